#include <gtest/gtest.h>

#include "research/date_match.h"

namespace vra {
namespace {

TEST(MatchFinishDate, Table) {
    struct Case {
        int dayPosition, monthPosition;
        const char* year;
        int days;
        int newDayPosition, newMonthPosition;
        const char* newYear;
        bool pastYearLimit = false;
    };
    const Case cases[] = {
        {0, 0, "1938", 188, 8, 6, "1938"},    // 9 July 1938
        {0, 0, "1938", 359, 29, 11, "1938"},  // 30 December
        {0, 0, "1938", 360, 0, 0, "1939"},    // one day longer: 1 January next year
        {29, 11, "1938", 1, 0, 0, "1939"},
        {4, 2, "1938", 0, 4, 2, "1938"},                  // no result: the date stays
        {0, 0, "1938.7", 0, 0, 0, "1939"},                // the year box gets a whole number
        {0, 0, "1938.5", 188, 8, 6, "1938"},              // halves to even
        {0, 0, "999999", 359, 29, 11, "999999"},          // the last day the start may take
        {29, 11, "999999", 188, 29, 11, "999999", true},  // the year 1000000: the start stays
        {0, 0, "999999", 360, 0, 0, "999999", true},
    };
    for (const auto& c : cases) {
        const MatchedStart m = MatchFinishDate(c.dayPosition, c.monthPosition, c.year, c.days);
        EXPECT_EQ(m.dayPosition, c.newDayPosition) << c.year << " + " << c.days;
        EXPECT_EQ(m.monthPosition, c.newMonthPosition) << c.year << " + " << c.days;
        EXPECT_EQ(m.yearText, c.newYear) << c.year << " + " << c.days;
        EXPECT_EQ(m.pastYearLimit, c.pastYearLimit) << c.year << " + " << c.days;
    }
}

}  // namespace
}  // namespace vra
