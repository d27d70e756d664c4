/*
 * Checks the game calendar's date arithmetic on GameDate, whose tables show 30-day months and
 * 360-day years. Equality compares all four fields, and AddDays keeps the hour. A sweep over every
 * start day checks that DaysBetween counts back exactly what AddDays added. A huge year is held at
 * the int maximum instead of wrapping.
 */
#include <gtest/gtest.h>

#include "research/calendar.h"
#include "support/game_date_text.h"

namespace vra {
namespace {

// Arguments are given day, month, year, as the dates are written; GameDate itself is built year
// first.
GameDate D(int day, int month, int year, int hour = 0) { return GameDate{year, month, day, hour}; }

// Two dates are the same moment only when all four fields are: the hour
// counts as much as the day.
TEST(GameDate, EqualOnlyWhenEveryFieldIs) {
    const GameDate date = D(9, 7, 1938, 5);
    EXPECT_EQ(date, D(9, 7, 1938, 5));
    for (const GameDate& other : {D(9, 7, 1938, 6), D(10, 7, 1938, 5), D(9, 8, 1938, 5), D(9, 7, 1939, 5)}) {
        EXPECT_NE(date, other) << GameDateText(other);
    }
}

TEST(DaysBetween, Table) {
    struct Case {
        GameDate from, to;
        int days;
    };
    // 15 June to 1 January is 16 days to 1 July plus six months of 30, which makes 196. A start
    // after the end gives 0, never a negative count.
    const Case cases[] = {
        {D(1, 1, 1937), D(1, 1, 1938), 360}, {D(15, 6, 1937), D(1, 1, 1938), 196}, {D(30, 12, 1937), D(1, 1, 1938), 1},
        {D(1, 1, 1938), D(1, 1, 1937), 0},   {D(1, 1, 1938), D(1, 1, 1938), 0},    {D(5, 3, 1938), D(20, 3, 1938), 15},
        {D(20, 3, 1938), D(5, 3, 1938), 0},  {D(28, 2, 1938), D(3, 5, 1938), 65},  {D(1, 5, 1938), D(30, 4, 1938), 0},
        {D(1, 1, 1936), D(1, 1, 1938), 720},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DaysBetween(c.from, c.to), c.days) << c.from.Day << "." << c.from.Month << "." << c.from.Year
                                                     << " -> " << c.to.Day << "." << c.to.Month << "." << c.to.Year;
}

TEST(AddDays, Table) {
    struct Case {
        GameDate date;
        int n;
        GameDate expected;
    };
    // 1 January plus 100 days is three months and 10 days, which gives 11 April. 10000 days is 27
    // years of 360 plus 280 days, which is nine months and 10 days, so the result is 11 October
    // 1965. 29 February exists in this calendar.
    const Case cases[] = {
        {D(1, 1, 1938), 100, D(11, 4, 1938)},    {D(30, 12, 1938), 1, D(1, 1, 1939)},
        {D(15, 6, 1937), 365, D(20, 6, 1938)},   {D(1, 1, 1938), 188, D(9, 7, 1938)},
        {D(1, 1, 1938), 0, D(1, 1, 1938)},       {D(1, 1, 1938), 29, D(30, 1, 1938)},
        {D(1, 1, 1938), 30, D(1, 2, 1938)},      {D(30, 1, 1938), 29, D(29, 2, 1938)},
        {D(1, 1, 1938), 359, D(30, 12, 1938)},   {D(1, 1, 1938), 360, D(1, 1, 1939)},
        {D(30, 12, 1938), 359, D(29, 12, 1939)}, {D(1, 1, 1938), 10000, D(11, 10, 1965)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AddDays(c.date, c.n), c.expected) << c.n;
    }
}

TEST(AddDays, CarriesTheHourAndStaysInsideTheCalendar) {
    EXPECT_EQ(AddDays(D(1, 1, 1938, 17), 188).Hour, 17);
    // Every valid start date and step: day 1..30, month 1..12, and the days
    // counted back equal the days added.
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= 30; ++day)
            for (int n : {0, 1, 29, 30, 31, 59, 60, 329, 359, 360, 361, 719, 1000, 9999}) {
                // Steps that cross month and year ends must land on a real date, and DaysBetween
                // must give back n.
                const GameDate start = D(day, month, 1938);
                const GameDate end = AddDays(start, n);
                ASSERT_GE(end.Day, 1);
                ASSERT_LE(end.Day, 30);
                ASSERT_GE(end.Month, 1);
                ASSERT_LE(end.Month, 12);
                ASSERT_EQ(DaysBetween(start, end), n) << day << "." << month << " + " << n;
            }
}

TEST(AddDays, HugeYearDoesNotOverflow) {
    // 999900 days is about 2777 years, which from this start passes the int maximum.
    const GameDate end = AddDays(D(1, 1, 2147483000), 9999 * 100);
    EXPECT_EQ(end.Year, 2147483647);
}

}  // namespace
}  // namespace vra
