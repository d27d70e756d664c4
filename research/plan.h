// A research plan: an ordered chain of steps, each a team researching a
// technology, where every step starts on the day the step before it finishes.
// The days of each step come from the same recalculation the window shows
// (ComputeFinish), under the modifiers the step was added with.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "research/finish_date.h"
#include "research/model.h"
#include "research/modifiers.h"

namespace vra {

struct Catalogue;

// A step names its team and technology by their game ids, so that it survives
// a change of game folder and reads as such when one of them is gone. It
// keeps the modifiers in force when it was added (a blueprint is one for that
// step's technology): later changes in the main window leave it as it is.
struct PlanStep {
    int teamId = 0;
    int techId = 0;
    ModifierTexts modifiers;
    bool operator==(const PlanStep&) const = default;
};

struct ResearchPlan {
    GameDate start;  // when the first step starts
    std::vector<PlanStep> steps;
    bool operator==(const ResearchPlan& o) const;
};

// One step with its dates.
struct ScheduledStep {
    PlanStep step;
    int teamPosition = 0;  // TechTeams position of the team; 0: no team has the id
    int techPosition = 0;  // Techs position of the technology; 0: no technology has the id
    GameDate start;
    int days = 0;     // 0: no result (a part is missing, the modifiers give no
                      // result, or the research never finishes)
    GameDate finish;  // the start date plus days (the start when there is no result)
};

// The position of the first team, resp. technology row (not a component),
// with that id; 0 when there is none.
int TeamPositionOfId(const Catalogue& catalogue, int teamId);
int TechPositionOfId(const Catalogue& catalogue, int techId);
// The position of the technology that the first component row with that id
// belongs to (the technology row before it); 0 when no component has the id.
int TechPositionOfComponentId(const Catalogue& catalogue, int componentId);

// The dates of every step, each under its own modifiers: the first starts at
// plan.start, each later one at the finish of the step before it. A step
// without a result takes no time.
std::vector<ScheduledStep> SchedulePlan(const Catalogue& catalogue, const ResearchPlan& plan);

// The finish of the last step (plan.start for an empty plan).
GameDate PlanEnd(const std::vector<ScheduledStep>& schedule, const GameDate& planStart);

// --- editing ---
// Appends a step; the first step of an empty plan sets its start to `currentStart`.
void AppendStep(ResearchPlan& plan, const PlanStep& step, const GameDate& currentStart);
// Removes step `index`; false when there is no such step.
bool RemoveStep(ResearchPlan& plan, std::size_t index);
// Puts a step at `index` (0 to the number of steps), the later ones after it;
// false when the index lies beyond the end.
bool InsertStep(ResearchPlan& plan, std::size_t index, const PlanStep& step);
// Swaps step `index` with the one before (up) or after it; false when it cannot move.
bool MoveStepUp(ResearchPlan& plan, std::size_t index);
bool MoveStepDown(ResearchPlan& plan, std::size_t index);
// Every step takes the modifiers given, but keeps its own blueprint check (a
// blueprint is one for that step's technology; its bonus is the one given).
void TakeModifiers(ResearchPlan& plan, const ModifierTexts& modifiers);
// The index of the first step researching that technology; none when the plan has none.
std::optional<std::size_t> StepOfTech(const ResearchPlan& plan, int techId);

// --- the text form kept between runs ---
// "v2|1938-1-1-0|101:5030:1:2.0:1.00:0.00:-0.001:0:0;102:5020:0:...": a mark
// of the form, the start (year-month-day-hour), then the steps, each the team
// id, the technology id and its modifiers (blueprint 1 or 0, blueprint bonus,
// research modifier, difficulty adjustment, early-research penalty, rocket
// test site, nuclear reactor). The texts keep letters, digits, ".", "+" and
// "-" as they are; every other byte is written %XX (hexadecimal). An empty
// plan is the empty text.
std::string PlanToText(const ResearchPlan& plan);
// The plan of a text PlanToText wrote; none when the text is damaged. The
// empty text is the empty plan. The form written before steps kept their
// modifiers ("1938-1-1-0|101:5030;102:5020") is read as well: its steps take
// `modifiersOfOldSteps`, and *oldForm (when given) is set.
std::optional<ResearchPlan> PlanFromText(std::string_view text, const ModifierTexts& modifiersOfOldSteps = {},
                                         bool* oldForm = nullptr);

}  // namespace vra
