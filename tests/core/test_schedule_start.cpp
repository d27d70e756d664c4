// The day a research schedule starts from, as the schedule and the window's
// empty schedule both take it.
#include <gtest/gtest.h>

#include "gamedata/catalogue.h"
#include "research/schedule.h"

namespace vra {
namespace {

TEST(ScheduleStart, DayMonthAndTheYearTextRounded) {
    struct Case {
        int day;
        int month;
        const char* year;
        GameDate expected;
        bool calendarDay;  // the schedule accepts it as a start
    };
    const Case cases[] = {
        {1, 1, "1936", {1936, 1, 1, 0}, true},
        {30, 12, "1938", {1938, 12, 30, 0}, true},
        {15, 6, "1936.5", {1936, 6, 15, 0}, true},  // halves to the even year
        {15, 6, "1937.5", {1938, 6, 15, 0}, true},
        {1, 1, "1939 and more", {1939, 1, 1, 0}, true},
        {1, 1, "", {0, 1, 1, 0}, true},
        {31, 1, "1936", {1936, 1, 31, 0}, false},
        {1, 13, "1936", {1936, 13, 1, 0}, false},
        {0, 0, "1936", {1936, 0, 0, 0}, false},
    };
    const Catalogue empty;
    for (const Case& c : cases) {
        ScheduleProblem p;
        p.day = c.day;
        p.month = c.month;
        p.yearText = c.year;
        p.goalIds = {1};
        const GameDate start = ScheduleStart(p);
        const std::string what = std::to_string(c.day) + "/" + std::to_string(c.month) + "/" + c.year;
        EXPECT_EQ(start.Year, c.expected.Year) << what;
        EXPECT_EQ(start.Month, c.expected.Month) << what;
        EXPECT_EQ(start.Day, c.expected.Day) << what;
        EXPECT_EQ(start.Hour, 0) << what;
        // The schedule reports the same start, with or without a schedule.
        const ScheduleResult r = ComputeSchedule(empty, p);
        EXPECT_EQ(r.start.Year, start.Year) << what;
        EXPECT_EQ(r.start.Month, start.Month) << what;
        EXPECT_EQ(r.start.Day, start.Day) << what;
        EXPECT_EQ(r.failure && r.failure->kind == ScheduleFailureKind::DateOutsideCalendar, !c.calendarDay) << what;
    }
}

}  // namespace
}  // namespace vra
