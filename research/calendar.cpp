/*
 * Does arithmetic on the game calendar by splitting a span into whole years, whole months and
 * days. It works in long long and clamps to int, so large spans do not overflow.
 */
#include "research/calendar.h"

#include <algorithm>
#include <limits>

namespace vra {

int DaysBetween(const GameDate& from, const GameDate& to) {
    const int d1 = from.Day, m1 = from.Month, y1 = from.Year;
    const int d2 = to.Day, m2 = to.Month, y2 = to.Year;
    long long days = 0;
    if (y2 > y1) {
        // From 25.11.1936 to 3.2.1937: 0 full years, 30 days for December, 30 for January, 5 to
        // the end of November and 3 days in February, giving 68.
        days = 360LL * (static_cast<long long>(y2) - y1 - 1) + 30LL * (12 - m1) + 30LL * (m2 - 1) + (30 - d1) + d2;
    } else if (y2 == y1 && m2 > m1) {
        days = 30LL * (m2 - m1 - 1) + (30 - d1) + d2;
    } else if (y2 == y1 && m2 == m1 && d2 > d1) {
        days = d2 - d1;
    }
    return static_cast<int>(std::clamp<long long>(days, 0, std::numeric_limits<int>::max()));
}

GameDate AddDays(const GameDate& date, int n) {
    long long year = date.Year;
    int month = date.Month;
    int day = date.Day;
    // Trace for 25.11.1936 plus 400 days: a year gives 1937 with 40 left, a month gives month 12
    // with 10 left, then day 35 carries to day 5 of month 13, and month 13 carries to 5.1.1938. A
    // negative n leaves the date as it is.
    while (n > 0) {
        if (n >= kDaysPerYear) {
            year += n / kDaysPerYear;
            n %= kDaysPerYear;
        } else if (n >= kDaysPerMonth) {
            month += n / kDaysPerMonth;
            n %= kDaysPerMonth;
        } else {
            day += n;
            n = 0;
        }
        if (day > kDaysPerMonth) {
            month += day / kDaysPerMonth;
            day %= kDaysPerMonth;
        }
        if (month > kMonthsPerYear) {
            year += month / kMonthsPerYear;
            month %= kMonthsPerYear;
        }
    }
    GameDate result = date;
    result.Year = static_cast<int>(std::min<long long>(year, std::numeric_limits<int>::max()));
    result.Month = month;
    result.Day = day;
    return result;
}

}  // namespace vra
