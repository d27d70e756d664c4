// Research plans: chained dates, editing and the saved text form.
#include <gtest/gtest.h>

#include "research/calendar.h"
#include "research/plan.h"
#include "research_fixture.h"
#include "support/game_date_text.h"

namespace vra {
namespace {

using namespace vra::testing;

// Three technologies (ids 1010, 1020, 1030) and two teams (101, 102).
Catalogue PlanCatalogue() {
    Catalogue c;
    AddTech(c.Techs, 1010, "Field Gun", 1938, WorkedComponents());
    AddTech(c.Techs, 1020, "Heavy \"Long\" Gun", 1939,
            {{"artillery", 5}, {"chemistry", 5}, {"mechanics", 6}, {"mathematics", 4}, {"training", 3}});
    AddTech(c.Techs, 1030, "Sights, Optical", 1936,
            {{"electronics", 4}, {"mechanics", 3}, {"mathematics", 5}, {"training", 4}, {"chemistry", 3}});
    c.TechTeams.push_back(WorkedTeam());
    c.TechTeams.push_back(MakeTeam("Team B", 102, 7, {"electronics", "mathematics"}));
    return c;
}

GameDate Date(int year, int month, int day) { return GameDate{year, month, day, 0}; }

// A step under the worked example's modifiers.
PlanStep Step(int teamId, int techId) { return PlanStep{teamId, techId, WorkedModifierTexts()}; }

// Days of the window's own recalculation for a team and technology starting on `start`.
int WindowDays(const Catalogue& c, int teamPosition, int techPosition, const GameDate& start,
               const ModifierTexts& modifiers = WorkedModifierTexts()) {
    RecalcInputs in = WorkedInputs();
    in.modifiers = modifiers;
    in.teamPosition = teamPosition;
    in.techPosition = techPosition;
    in.dayPosition = start.Day - 1;
    in.monthPosition = start.Month - 1;
    in.yearText = std::to_string(start.Year);
    return ComputeFinish(c, in).lastResultDays;
}

// Every step starts when the one before it finishes, and takes the days the
// window would show for that start under the step's own modifiers.
void ExpectChained(const Catalogue& c, const ResearchPlan& plan, const std::vector<ScheduledStep>& s) {
    ASSERT_EQ(s.size(), plan.steps.size());
    GameDate start = plan.start;
    for (size_t i = 0; i < s.size(); ++i) {
        EXPECT_EQ(s[i].step, plan.steps[i]) << "step " << i;
        EXPECT_EQ(s[i].start, start) << "step " << i;
        EXPECT_GT(s[i].days, 0) << "step " << i;
        EXPECT_EQ(s[i].days, WindowDays(c, s[i].teamPosition, s[i].techPosition, s[i].start, plan.steps[i].modifiers))
            << "step " << i;
        EXPECT_EQ(s[i].finish, AddDays(s[i].start, s[i].days)) << "step " << i;
        start = s[i].finish;
    }
}

TEST(ResearchPlan, ThreeStepsChainAndFollowEdits) {
    const Catalogue c = PlanCatalogue();
    ResearchPlan plan;
    AppendStep(plan, Step(101, 1010), Date(1938, 1, 1));
    AppendStep(plan, Step(102, 1020), Date(1900, 5, 5));  // only the first step sets the start
    AppendStep(plan, Step(101, 1030), Date(1900, 5, 5));
    EXPECT_EQ(plan.start, Date(1938, 1, 1));

    std::vector<ScheduledStep> s = SchedulePlan(c, plan);
    ExpectChained(c, plan, s);
    EXPECT_EQ(s[0].days, 188);  // the worked example: 1 January to 9 July 1938
    EXPECT_EQ(s[0].finish, Date(1938, 7, 9));
    EXPECT_EQ(s[1].start, Date(1938, 7, 9));
    EXPECT_EQ(PlanEnd(s, plan.start), s[2].finish);

    ASSERT_TRUE(MoveStepDown(plan, 0));  // 1020, 1010, 1030
    EXPECT_EQ(plan.steps[0], Step(102, 1020));
    s = SchedulePlan(c, plan);
    ExpectChained(c, plan, s);
    EXPECT_EQ(s[0].start, Date(1938, 1, 1));

    ASSERT_TRUE(MoveStepUp(plan, 2));  // 1020, 1030, 1010
    EXPECT_EQ(plan.steps[1], Step(101, 1030));
    ExpectChained(c, plan, SchedulePlan(c, plan));

    ASSERT_TRUE(RemoveStep(plan, 0));  // 1030, 1010: the first now starts at the plan's start
    s = SchedulePlan(c, plan);
    ExpectChained(c, plan, s);
    EXPECT_EQ(s[0].start, Date(1938, 1, 1));

    EXPECT_FALSE(MoveStepUp(plan, 0));
    EXPECT_FALSE(MoveStepDown(plan, 1));
    EXPECT_FALSE(RemoveStep(plan, 2));
    EXPECT_EQ(plan.steps.size(), 2u);

    // A removed step put back where it was (what Undo does).
    EXPECT_FALSE(InsertStep(plan, 3, Step(102, 1020)));
    ASSERT_TRUE(InsertStep(plan, 0, Step(102, 1020)));  // 1020, 1030, 1010
    EXPECT_EQ(plan.steps[0], Step(102, 1020));
    EXPECT_EQ(plan.steps[1], Step(101, 1030));
    ASSERT_TRUE(InsertStep(plan, 3, Step(101, 1040)));  // at the end
    EXPECT_EQ(plan.steps.back(), Step(101, 1040));
}

// Each step keeps the modifiers it was added with; taking new ones is a
// command of its own, and leaves every step its own blueprint.
TEST(ResearchPlan, StepsKeepTheirOwnModifiers) {
    const Catalogue c = PlanCatalogue();
    ModifierTexts faster = WorkedModifierTexts();
    faster.researchModifier = "2.00";
    ModifierTexts blueprint = WorkedModifierTexts();
    blueprint.blueprint = true;
    ResearchPlan plan;
    AppendStep(plan, {101, 1010, faster}, Date(1938, 1, 1));
    AppendStep(plan, {102, 1020, WorkedModifierTexts()}, Date(1938, 1, 1));
    AppendStep(plan, {101, 1030, blueprint}, Date(1938, 1, 1));
    auto s = SchedulePlan(c, plan);
    ExpectChained(c, plan, s);
    EXPECT_LT(s[0].days, 188);  // the worked example under research modifier 2
    EXPECT_EQ(s[1].days, WindowDays(c, s[1].teamPosition, s[1].techPosition, s[1].start));
    EXPECT_LT(s[2].days, WindowDays(c, s[2].teamPosition, s[2].techPosition,
                                    s[2].start));  // the blueprint shortens only its own step

    TakeModifiers(plan, faster);
    for (const PlanStep& step : plan.steps) EXPECT_EQ(step.modifiers.researchModifier, "2.00");
    EXPECT_FALSE(plan.steps[0].modifiers.blueprint);
    EXPECT_FALSE(plan.steps[1].modifiers.blueprint);
    EXPECT_TRUE(plan.steps[2].modifiers.blueprint);
    s = SchedulePlan(c, plan);
    ExpectChained(c, plan, s);
    EXPECT_LT(s[1].days, WindowDays(c, s[1].teamPosition, s[1].techPosition, s[1].start));

    // Modifiers that give no result leave every step without days.
    faster.researchModifier = "0";
    TakeModifiers(plan, faster);
    for (const auto& step : SchedulePlan(c, plan)) EXPECT_EQ(step.days, 0);

    EXPECT_EQ(StepOfTech(plan, 1020), 1u);
    EXPECT_EQ(StepOfTech(plan, 1030), 2u);
    EXPECT_FALSE(StepOfTech(plan, 5555));
}

TEST(ResearchPlan, StepsWhosePartsAreGoneAreShownAndTakeNoTime) {
    const Catalogue c = PlanCatalogue();
    ResearchPlan plan;
    AppendStep(plan, Step(101, 1010), Date(1938, 1, 1));
    AppendStep(plan, Step(123, 1020), Date(1938, 1, 1));
    AppendStep(plan, Step(102, 5555), Date(1938, 1, 1));
    AppendStep(plan, Step(102, 1030), Date(1938, 1, 1));
    const auto s = SchedulePlan(c, plan);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[1].teamPosition, 0);  // team 123 no longer exists
    EXPECT_EQ(s[1].techPosition, 7);
    EXPECT_EQ(s[2].techPosition, 0);  // technology 5555 no longer exists
    EXPECT_EQ(s[2].teamPosition, 2);
    for (int i : {1, 2}) {
        EXPECT_EQ(s[i].days, 0);
        EXPECT_EQ(s[i].start, s[0].finish);
        EXPECT_EQ(s[i].finish, s[0].finish);
    }
    EXPECT_EQ(s[3].start, s[0].finish);
    EXPECT_GT(s[3].days, 0);
}

TEST(ResearchPlan, TextFormRoundTrip) {
    ResearchPlan plan;
    ModifierTexts odd;  // what a damaged misc.txt or a hand-edited store may put into the texts
    odd.blueprint = true;
    odd.blueprintBonus = "2;5";
    odd.researchModifier = "1:2|3%";
    odd.difficultyAdjustment = "";
    odd.earlyResearchPenalty = "-1.5e-3";
    odd.rocketSite = "caf\xE9 +1";
    AppendStep(plan, Step(101, 5030), GameDate{1938, 7, 9, 5});
    AppendStep(plan, {-1, 20, odd}, GameDate{});
    AppendStep(plan, Step(102, 5030), GameDate{});
    EXPECT_EQ(PlanToText(plan),
              "v2|1938-7-9-5|101:5030:0:2.0:1.00:0.00:-0.001:0:0;"
              "-1:20:1:2%3B5:1%3A2%7C3%25::-1.5e-3:caf%E9%20+1:0;"
              "102:5030:0:2.0:1.00:0.00:-0.001:0:0");
    bool oldForm = true;
    const auto back = PlanFromText(PlanToText(plan), ModifierTexts{}, &oldForm);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, plan);
    EXPECT_FALSE(oldForm);

    const auto empty = PlanFromText("");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->steps.empty());
    EXPECT_EQ(PlanToText(ResearchPlan{}), "");
}

// Plans saved before steps kept their modifiers: every step takes the
// modifiers given.
TEST(ResearchPlan, OldFormTakesTheModifiersGiven) {
    ModifierTexts now = WorkedModifierTexts();
    now.blueprint = true;
    now.rocketSite = "3";
    bool oldForm = false;
    const auto plan = PlanFromText("1938-7-9-5|101:5030;-1:20", now, &oldForm);
    ASSERT_TRUE(plan);
    EXPECT_TRUE(oldForm);
    EXPECT_EQ(plan->start, (GameDate{1938, 7, 9, 5}));
    ASSERT_EQ(plan->steps.size(), 2u);
    EXPECT_EQ(plan->steps[0], (PlanStep{101, 5030, now}));
    EXPECT_EQ(plan->steps[1], (PlanStep{-1, 20, now}));
    // Written again, it is in the current form.
    EXPECT_EQ(PlanToText(*plan).substr(0, 19), "v2|1938-7-9-5|101:5");
}

TEST(ResearchPlan, DamagedTextsReadAsNothing) {
    const char* const damaged[] = {
        // the old form
        "garbage",
        "1938-1-1-0|",
        "1938-1-1-0",
        "1938-13-1-0|1:2",
        "1938-1-31-0|1:2",
        "1938-1-1-24|1:2",
        "1938-1-1|1:2",
        "1938-1-1-0|1:2;",
        "1938-1-1-0|1:x",
        "1938-1-1-0|1:2;3",
        "1938-1-1-0|1:2 ",
        "1938-1-1-0|1:99999999999",
        "1938-1-1-0|1:2|3:4",
        "{\"steps\":[]}",
        "1938-1-1-0|1:2:0:2.0:1.00:0.00:-0.001:0:0",  // modifiers without the mark
        // the current form
        "v2|",
        "v2|1938-1-1-0|",
        "v2|1938-1-1-0|1:2",
        "v2|1938-1-1-0|1:2:0:2.0:1.00:0.00:-0.001:0",
        "v2|1938-1-1-0|1:2:0:2.0:1.00:0.00:-0.001:0:0:0",
        "v2|1938-1-1-0|1:2:2:2.0:1.00:0.00:-0.001:0:0",
        "v2|1938-1-1-0|1:2::2.0:1.00:0.00:-0.001:0:0",
        "v2|1938-1-1-0|1:2:0:2 0:1.00:0.00:-0.001:0:0",
        "v2|1938-1-1-0|1:2:0:2%3:1.00:0.00:-0.001:0:0",
        "v2|1938-1-1-0|1:2:0:2%G0:1.00:0.00:-0.001:0:0",
        "v2|1938-1-1-0|1:2:0:2.0:1.00:0.00:-0.001:0:%",
        "v2|1938-1-1-0|1:2:0:2.0:1.00:0.00:-0.001:0:0;",
        "v2|1938-1-1-0|1:2:0:2.0:1.00:0.00:-0.001:0:0;3:4",
        "v2|1938-1-1-0|1:2:0:2.0:1.00:0.00:-0.001:0:\xE9",
        "v2|1938-1-1-0|1:2:0:2.0:1.00:0.00:-0.001:0:0|",
        "V2|1938-1-1-0|1:2:0:2.0:1.00:0.00:-0.001:0:0",
        "v2|v2|1938-1-1-0|1:2:0:2.0:1.00:0.00:-0.001:0:0",
    };
    for (const char* text : damaged) EXPECT_FALSE(PlanFromText(text)) << text;
}

}  // namespace
}  // namespace vra
