/*
 * Tests ComputeFinish, which turns a catalogue and the tool's input texts into a finish date, a
 * day count, a per-component breakdown and a withdrawal reason, along with the helpers it relies
 * on: ReadModifiers, InputWithdrawal, AddDays and the English date wording. Most cases start from
 * WorkedInputs, whose result is 188 days ending on 9 July 1938, change one input, and check that
 * the result fields agree with each other.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "formats/core_english.h"
#include "research/calendar.h"
#include "research/finish_date.h"
#include "research/modifiers.h"
#include "research_fixture.h"
#include "support/game_date_text.h"

namespace vra {
namespace {

using testing::EnglishMonths;
using testing::WorkedCatalogue;
using testing::WorkedInputs;

// The result as the tool words it; empty without one.
std::string Label(const RecalcResult& r) {
    // An empty text for an unset finish lets a withdrawn result be compared with "".
    return r.finish ? FinishedLabel(*r.finish, r.lastResultDays, EnglishMonths()) : std::string();
}

TEST(ComputeFinish, WorkedExampleLabel) {
    const Catalogue catalogue = WorkedCatalogue();
    const RecalcResult r = ComputeFinish(catalogue, WorkedInputs());
    EXPECT_EQ(Label(r), "Finished on July 9, 1938 (188 days)");
    ASSERT_TRUE(r.modelDays.has_value());
    EXPECT_EQ(*r.modelDays, 188);
    EXPECT_EQ(r.lastResultDays, 188);
    EXPECT_TRUE(r.buttonsEnabled);
    ASSERT_TRUE(r.finish.has_value());
    EXPECT_EQ(r.finish->Day, 9);
    EXPECT_EQ(r.finish->Month, 7);
    EXPECT_EQ(r.finish->Year, 1938);
    // The per-component days must add up exactly to the whole modelDays, 188 here.
    ASSERT_EQ(r.breakdown.count, 5);
    int sum = 0;
    for (int i = 0; i < r.breakdown.count; ++i) sum += r.breakdown.components[static_cast<size_t>(i)].days;
    EXPECT_EQ(sum, 188);
}

TEST(ComputeFinish, Preconditions) {
    const Catalogue catalogue = WorkedCatalogue();
    struct Case {
        const char* what;
        std::function<void(RecalcInputs&)> change;
        bool result;
    };
    // The year is checked as read, before rounding: 1849.9 and 999999.4 fail even though they
    // round to 1850 and 999999, while 1850 and 999999 themselves pass. A difficulty of -1 fails
    // however it is written, but -0.99 passes once a large blueprint bonus offsets it. Site sizes
    // that are not numbers read as 0 and still give a result.
    const Case cases[] = {
        {"no technology", [](RecalcInputs& in) { in.techPosition = 0; }, false},
        {"a component row", [](RecalcInputs& in) { in.techPosition = 2; }, false},
        {"past the catalogue", [](RecalcInputs& in) { in.techPosition = 99; }, false},
        {"no team", [](RecalcInputs& in) { in.teamPosition.reset(); }, false},
        {"unknown team", [](RecalcInputs& in) { in.teamPosition = 2; }, false},
        {"blueprint bonus cleared, unchecked", [](RecalcInputs& in) { in.modifiers.blueprintBonus = ""; }, false},
        {"blueprint bonus not a number", [](RecalcInputs& in) { in.modifiers.blueprintBonus = "abc"; }, false},
        {"research modifier 0", [](RecalcInputs& in) { in.modifiers.researchModifier = "0"; }, false},
        {"research modifier empty", [](RecalcInputs& in) { in.modifiers.researchModifier = ""; }, false},
        {"year 1849.9", [](RecalcInputs& in) { in.yearText = "1849.9"; }, false},
        {"year empty", [](RecalcInputs& in) { in.yearText = ""; }, false},
        {"year 1850", [](RecalcInputs& in) { in.yearText = "1850"; }, true},
        {"year 999999", [](RecalcInputs& in) { in.yearText = "999999"; }, true},
        {"year 999999.4", [](RecalcInputs& in) { in.yearText = "999999.4"; }, false},
        {"year 99999999999999", [](RecalcInputs& in) { in.yearText = "99999999999999"; }, false},
        {"difficulty -1", [](RecalcInputs& in) { in.modifiers.difficultyAdjustment = "-1"; }, false},
        {"difficulty -1.00", [](RecalcInputs& in) { in.modifiers.difficultyAdjustment = "-1.00"; }, false},
        {"difficulty -0.99 (made up by a blueprint)",
         [](RecalcInputs& in) {
             in.modifiers.difficultyAdjustment = "-0.99";
             in.modifiers.blueprint = true;
             in.modifiers.blueprintBonus = "100";
         },
         true},
        {"month outside the list", [](RecalcInputs& in) { in.monthPosition = 12; }, false},
        {"day outside the list", [](RecalcInputs& in) { in.dayPosition = -1; }, false},
        {"sites not numbers", [](RecalcInputs& in) { in.modifiers.rocketSite = "x"; }, true},
    };
    for (const auto& c : cases) {
        RecalcInputs in = WorkedInputs();
        c.change(in);
        const RecalcResult r = ComputeFinish(catalogue, in);
        EXPECT_EQ(r.modelDays.has_value(), c.result) << c.what;
        EXPECT_EQ(r.buttonsEnabled, c.result) << c.what;
        EXPECT_EQ(!Label(r).empty(), c.result) << c.what;
        // A failed case must also clear what a previous result would show: the last days, the date
        // and the breakdown.
        if (!c.result) {
            EXPECT_EQ(r.lastResultDays, 0) << c.what;
            EXPECT_FALSE(r.finish.has_value()) << c.what;
            EXPECT_EQ(r.breakdown.count, 0) << c.what;
        }
    }
}

TEST(ComputeFinish, WithdrawalReasonIsTheFirstRuleThatApplies) {
    const Catalogue catalogue = WorkedCatalogue();
    struct Case {
        const char* what;
        std::function<void(RecalcInputs&)> change;
        std::optional<Withdrawal> reason;  // none: a result
    };
    // The cases follow the order the checks run in: blueprint bonus zero, research modifier zero,
    // year below the lowest, year above the highest, difficulty stopping research, then a result
    // that never finishes. Non-numbers read as 0, so a bonus of "x" counts as zero and the year
    // "abc" is below the lowest.
    const Case cases[] = {
        {"nothing wrong", [](RecalcInputs&) {}, std::nullopt},
        {"blueprint bonus 0, unchecked", [](RecalcInputs& in) { in.modifiers.blueprintBonus = "0"; },
         Withdrawal::BlueprintBonusZero},
        {"bonus and modifier 0",
         [](RecalcInputs& in) {
             in.modifiers.blueprintBonus = "x";
             in.modifiers.researchModifier = "0";
         },
         Withdrawal::BlueprintBonusZero},
        {"modifier 0 and year 1800",
         [](RecalcInputs& in) {
             in.modifiers.researchModifier = "";
             in.yearText = "1800";
         },
         Withdrawal::ResearchModifierZero},
        {"year 1800 and difficulty -1",
         [](RecalcInputs& in) {
             in.yearText = "1800";
             in.modifiers.difficultyAdjustment = "-1";
         },
         Withdrawal::YearBelowLowest},
        {"year abc", [](RecalcInputs& in) { in.yearText = "abc"; }, Withdrawal::YearBelowLowest},
        {"year 1000000", [](RecalcInputs& in) { in.yearText = "1000000"; }, Withdrawal::YearAboveHighest},
        {"year 1e300", [](RecalcInputs& in) { in.yearText = "1e300"; }, Withdrawal::YearAboveHighest},
        {"difficulty -1", [](RecalcInputs& in) { in.modifiers.difficultyAdjustment = "-1.0"; },
         Withdrawal::DifficultyStopsResearch},
        {"research modifier tiny", [](RecalcInputs& in) { in.modifiers.researchModifier = "0.0001"; },
         Withdrawal::NeverFinishes},
    };
    for (const auto& c : cases) {
        RecalcInputs in = WorkedInputs();
        c.change(in);
        const RecalcResult r = ComputeFinish(catalogue, in);
        if (!c.reason) {
            EXPECT_FALSE(r.withdrawal.has_value()) << c.what;
            EXPECT_TRUE(r.buttonsEnabled) << c.what;
        } else {
            EXPECT_EQ(r.withdrawal, c.reason) << c.what;
            EXPECT_FALSE(r.buttonsEnabled) << c.what;
        }
    }
    // A search over teams or a step without a blueprint does not look at the bonus.
    ResearchModifiers m = ReadModifiers(WorkedInputs().modifiers);
    m.blueprintBonus = 0.0;
    EXPECT_FALSE(InputWithdrawal(m, "1938", /*blueprintBonusCounts=*/false).has_value());
    m.researchModifier = 0.0;
    EXPECT_FALSE(InputWithdrawal(m, "1938", false, /*researchModifierCounts=*/false).has_value());
    EXPECT_EQ(InputWithdrawal(m, "1000000", false, false), Withdrawal::YearAboveHighest);
}

TEST(ComputeFinish, YearIsRoundedHalvesToEven) {
    Catalogue catalogue = WorkedCatalogue();
    catalogue.Techs[0].Year = 1840;  // no early research from 1850 on
    // Only rounding moves the year here: 1850.5 rounds half to even to 1850, and 1850.4 rounds to
    // 1850.
    for (const char* year : {"1850", "1850.5", "1850.4"}) {
        RecalcInputs in = WorkedInputs();
        in.yearText = year;
        const RecalcResult r = ComputeFinish(catalogue, in);
        EXPECT_EQ(Label(r), "Finished on July 9, 1850 (188 days)") << year;
    }
    catalogue.Techs[0].Year = 1938;
    RecalcInputs in = WorkedInputs();
    in.yearText = "1937.5";  // 1938, the technology's year: no early term
    EXPECT_EQ(ComputeFinish(catalogue, in).lastResultDays, 188);
}

TEST(ComputeFinish, HourDoesNotChangeTheLabel) {
    const Catalogue catalogue = WorkedCatalogue();
    RecalcInputs in = WorkedInputs();
    // Even the hour at position 23 leaves the day and the label unchanged.
    in.hourPosition = 23;
    EXPECT_EQ(Label(ComputeFinish(catalogue, in)), "Finished on July 9, 1938 (188 days)");
}

TEST(ComputeFinish, ResultsOf9999DaysOrMoreAreWithdrawn) {
    // One specialist component at 4.26 points a day, slowed down by the
    // research modifier until it needs the given number of days.
    Catalogue catalogue;
    testing::AddTech(catalogue.Techs, 1, "Slow", 1938, {{"artillery", 3}});
    catalogue.TechTeams.push_back(testing::MakeTeam("T", 1, 1, {"artillery"}));
    struct Case {
        double daysNeeded;
        int modelDays;
        bool shown;
    };
    // 9998 days is the most that is still shown. From 9999 on, the model still reports its count,
    // but the result is withdrawn: no date, no buttons and lastResultDays 0.
    const Case cases[] = {{9997.5, 9998, true}, {9998.5, 9999, false}, {9999.5, 10000, false}};
    for (const auto& c : cases) {
        RecalcInputs in = WorkedInputs();
        char text[40];
        // The modifier makes the daily progress 4.26 × 100/(daysNeeded × 4.26) = 100/daysNeeded,
        // so the half-day counts round up: 9997.5 to 9998. %.17g writes enough digits for the
        // double to read back unchanged.
        std::snprintf(text, sizeof text, "%.17g", 100.0 / (c.daysNeeded * 4.26));
        in.modifiers.researchModifier = text;
        const RecalcResult r = ComputeFinish(catalogue, in);
        ASSERT_TRUE(r.modelDays.has_value());
        EXPECT_EQ(*r.modelDays, c.modelDays);
        EXPECT_EQ(r.buttonsEnabled, c.shown);
        EXPECT_EQ(r.lastResultDays, c.shown ? c.modelDays : 0);
        EXPECT_EQ(r.finish.has_value(), c.shown);
        // With 30-day months, 9998 days is 27 years of 360 days plus 278 days. From 1 January
        // 1938, 278 days ends on 9 October, in 1965.
        if (c.shown)
            EXPECT_EQ(Label(r), "Finished on October 9, 1965 (9998 days)");
        else
            EXPECT_EQ(Label(r), "");
    }
}

// Months have 30 days: day 30 exists, 30 days after 1 January is 1 February, and 30 December plus
// one day is 1 January of the next year. 188 days lands on 9 July because 180 days make six
// months.
TEST(EnglishDate, DatesAsTheToolWritesThem) {
    const auto months = EnglishMonths();
    const GameDate start{1938, 1, 1, 5};
    EXPECT_EQ(AddDays(start, 188), (GameDate{1938, 7, 9, 5}));  // the start's hour carried
    EXPECT_EQ(EnglishDate(AddDays(start, 188), months), "July 9, 1938");
    EXPECT_EQ(EnglishDate(AddDays(start, 29), months), "January 30, 1938");  // day 30 is shown
    EXPECT_EQ(EnglishDate(AddDays(start, 30), months), "February 1, 1938");
    EXPECT_EQ(EnglishDate(AddDays(GameDate{1938, 12, 30, 0}, 1), months), "January 1, 1939");
    EXPECT_EQ(FinishedLabel(AddDays(start, 95), 95, months), "Finished on April 6, 1938 (95 days)");
    // Month names are the game's bytes, used as they are.
    MonthNameList french = months;
    // Index 1 is the second month, as the February output shows.
    french[1] = "F\xe9vrier";
    EXPECT_EQ(EnglishDate(AddDays(start, 30), french), "F\xe9vrier 1, 1938");
}

// Each text is read as its leading number: a trailing letter is dropped (1.5x gives 1.5), a
// leading blank is skipped, and text with no number, including empty text, reads as 0.
TEST(Modifiers, TextsReadAsLeadingNumbers) {
    ModifierTexts t;
    t.blueprint = true;
    t.blueprintBonus = "1.5x";
    t.researchModifier = "abc";
    t.difficultyAdjustment = "-0.10";
    t.earlyResearchPenalty = " -0.0015";
    t.rocketSite = "3";
    t.nuclearReactor = "";
    const ResearchModifiers m = ReadModifiers(t);
    EXPECT_TRUE(m.hasBlueprint);
    EXPECT_DOUBLE_EQ(m.blueprintBonus, 1.5);
    EXPECT_DOUBLE_EQ(m.researchModifier, 0.0);
    EXPECT_DOUBLE_EQ(m.difficultyAdjustment, -0.10);
    EXPECT_DOUBLE_EQ(m.earlyResearchPenalty, -0.0015);
    EXPECT_DOUBLE_EQ(m.rocketSiteSize, 3.0);
    EXPECT_DOUBLE_EQ(m.nuclearReactorSize, 0.0);
}

TEST(Modifiers, FreshStartTexts) {
    EXPECT_EQ(DifficultyAdjustmentText(-10), "-0.10");
    EXPECT_EQ(DifficultyAdjustmentText(15), "0.15");
    EXPECT_EQ(DifficultyAdjustmentText(0), "0.00");
    Catalogue catalogue;
    catalogue.Misc.BlueprintBonus = "10.0";
    catalogue.Misc.EarlyResearchPenalty = "0.5";
    catalogue.DifficultyResearch = {-40, -30, -20, -10, 0};
    const ModifierTexts t = FreshStartModifierTexts(catalogue);
    EXPECT_FALSE(t.blueprint);
    EXPECT_EQ(t.blueprintBonus, "10.0");
    EXPECT_EQ(t.earlyResearchPenalty, "0.5");
    EXPECT_EQ(t.difficultyAdjustment, "-0.20");
    EXPECT_EQ(t.researchModifier, "1.00");
    EXPECT_EQ(t.rocketSite, "0");
    EXPECT_EQ(t.nuclearReactor, "0");
}

}  // namespace
}  // namespace vra
