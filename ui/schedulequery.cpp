// TEMPORARY stand-in until the schedule core lands: one step per goal.
#include "ui/schedulequery.h"

#include "gamedata/catalogue.h"
#include "research/calendar.h"
#include "research/finish_date.h"
#include "research/plan.h"
#include "research/team_list.h"

namespace vra::ui {

// Two queries are equal only when the country, each modifier text, the hour, day, month and year
// selections, the slots, goals, researched, blueprints and only-available inputs all match; the
// modifier texts are compared one field at a time.
bool ScheduleQuery::operator==(const ScheduleQuery& o) const {
    const ModifierTexts& a = modifiers;
    const ModifierTexts& b = o.modifiers;
    return countryTag == o.countryTag && a.blueprint == b.blueprint && a.blueprintBonus == b.blueprintBonus &&
           a.researchModifier == b.researchModifier && a.difficultyAdjustment == b.difficultyAdjustment &&
           a.earlyResearchPenalty == b.earlyResearchPenalty && a.rocketSite == b.rocketSite &&
           a.nuclearReactor == b.nuclearReactor && dayPosition == o.dayPosition && monthPosition == o.monthPosition &&
           hourPosition == o.hourPosition && yearText == o.yearText && slotCount == o.slotCount && goals == o.goals &&
           researched == o.researched && blueprints == o.blueprints && onlyAvailable == o.onlyAvailable;
}

// Deals the goals out in their order and skips ids with no technology. The k-th kept goal gets
// team k modulo the team count and slot k modulo the slot count, and it starts when that slot's
// previous step finishes. With 2 slots and goals A, B, C, A and B start at the start date on slots
// 1 and 2, and C starts on slot 1 at A's finish.
ScheduleAnswer ComputeScheduleAnswer(const Catalogue& catalogue, const ScheduleQuery& query,
                                     const std::atomic<bool>* cancel) {
    ScheduleAnswer a;
    a.start = StartDateFromSelectors(query.dayPosition, query.monthPosition, query.yearText, query.hourPosition);
    const auto teams = CountryTeamPositions(catalogue.TechTeams, query.countryTag, false, 0);
    if (teams.empty()) {
        a.reason = "no team";
        return a;
    }
    std::vector<GameDate> slotFree(static_cast<size_t>(query.slotCount), a.start);
    int i = 0;
    for (int id : query.goals) {
        // Checked before each goal; the steps made so far stay in the answer, which is marked
        // cancelled.
        if (cancel && cancel->load()) {
            a.cancelled = true;
            return a;
        }
        const int pos = TechPositionOfId(catalogue, id);
        if (!pos) continue;
        ScheduleStepView s;
        s.techId = id;
        s.techPosition = pos;
        s.teamPosition = teams[static_cast<size_t>(i) % teams.size()];
        s.teamId = catalogue.TeamAt(s.teamPosition).Id;
        s.slot = i % query.slotCount + 1;
        s.start = slotFree[static_cast<size_t>(s.slot - 1)];
        RecalcInputs in;
        in.techPosition = pos;
        in.modifiers = query.modifiers;
        s.days = ResearchDays(catalogue.TechAt(pos), TechComponents(catalogue.Techs, pos), catalogue.TeamAt(s.teamPosition),
                              ReadModifiers(query.modifiers), s.start);
        s.finish = AddDays(s.start, s.days);
        slotFree[static_cast<size_t>(s.slot - 1)] = s.finish;
        a.steps.push_back(s);
        // totalDays is the latest finish counted from the start, so the finish is the last step to
        // end, not the last one made.
        a.totalDays = std::max(a.totalDays, DaysBetween(a.start, s.finish));
        a.finish = AddDays(a.start, a.totalDays);
        ++i;
    }
    // Nine tenths of totalDays, rounded down: 25 days gives 22.
    a.lowerBoundDays = a.totalDays * 9 / 10;
    a.json = "{}";
    return a;
}

}  // namespace vra::ui
