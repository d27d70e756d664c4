#include "research/date_match.h"

#include "gamedata/numbers.h"
#include "research/calendar.h"
#include "research/finish_date.h"

namespace vra {

// Builds the start from the selector positions, adds the days (a negative count as 0) and turns
// the result back into positions. A finish beyond kHighestYear instead returns the unmoved start,
// flagged.
MatchedStart MatchFinishDate(int dayPosition, int monthPosition, std::string_view yearText, int lastResultDays) {
    const GameDate start = StartDateFromSelectors(dayPosition, monthPosition, yearText, 0);
    const GameDate finish = AddDays(start, lastResultDays < 0 ? 0 : lastResultDays);
    if (finish.Year > kHighestYear) return MatchedStart{start.Day - 1, start.Month - 1, IntText(start.Year), true};
    return MatchedStart{finish.Day - 1, finish.Month - 1, IntText(finish.Year)};
}

}  // namespace vra
