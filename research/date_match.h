// Moving the start date to the finish date of the result shown, so that the
// next research starts on the day the previous one ends.
#pragma once

#include <string>
#include <string_view>

namespace vra {

// The new start date as the start-date selectors take it.
struct MatchedStart {
    int dayPosition = 0;    // day - 1
    int monthPosition = 0;  // month - 1
    std::string yearText;   // the year as a whole number
    // The finish lies after the highest year the calculation takes: the date
    // above is the start as it was, not moved.
    bool pastYearLimit = false;
};

// The date lastResultDays after the start (day and month list positions, year
// text rounded halves to even). With 0 days the date stays as it is (the year
// text becomes a whole number all the same). The hour is not involved. A
// finish after the year 999999 leaves the start where it is (pastYearLimit).
MatchedStart MatchFinishDate(int dayPosition, int monthPosition, std::string_view yearText, int lastResultDays);

}  // namespace vra
