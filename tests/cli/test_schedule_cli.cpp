// The `schedule` command on a small game folder made for each test.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "formats/schedule_text.h"
#include "support/files.h"
#include "support/process.h"

namespace vra {
namespace {

using json = nlohmann::json;
using testing::CrLf;
using testing::RunResult;
using testing::TempFolder;

// One-component technologies: P (10, artillery), Q (20, electronics, needs P),
// R (30, electronics), and 40 and 50 that require each other. Team A (skill
// 9, artillery and electronics) needs 12 days for each; team B (skill 5,
// artillery) 16 for P and 30 for Q or R. The best plan with two slots gives P
// to B and Q and R to A: 28 days.
class ScheduleCommand : public ::testing::Test {
protected:
    // Writes one game folder per test. Language 0 picks the English column of text.csv, whose
    // month keys give the month names in the printed dates. USA is listed as a country but no team
    // row names it, which the no-teams case uses.
    void SetUp() override {
        dir_.Write("settings.cfg", CrLf({"# language", "0"}));
        dir_.Write("config/text.csv",
                   CrLf({"# Key;English;", "JANUARY;January;", "FEBRUARY;February;", "MARCH;March;", "APRIL;April;",
                         "MAY;May;", "JUNE;June;", "JULY;July;", "AUGUST;August;", "SEPTEMBER;September;",
                         "OCTOBER;October;", "NOVEMBER;November;", "DECEMBER;December;", "GER;Germany;",
                         "USA;United States;", "TECH_CAT;Infantry;"}));
        dir_.Write("db/country.csv", CrLf({"Country;Capital;", "GER;1;", "USA;2;"}));
        std::vector<std::string> lines = {"technology = {", "\tname = TECH_CAT"};
        // Appends one application to the technology block with a single component whose id is id +
        // 1, so component 21 belongs to Radio Sights (20). Every technology has year 1936 and
        // difficulty 3; they differ only in component type and requirement.
        auto tech = [&](int id, const char* name, const char* type, int required) {
            lines.push_back("\tapplication = {");
            lines.push_back("\t\tid = " + std::to_string(id));
            lines.push_back(std::string("\t\tname = \"") + name + "\"");
            lines.push_back("\t\tyear = 1936");
            lines.push_back("\t\tcomponent = {");
            lines.push_back("\t\t\tid = " + std::to_string(id + 1));
            lines.push_back(std::string("\t\t\ttype = ") + type);
            lines.push_back("\t\t\tdifficulty = 3");
            lines.push_back("\t\t}");
            // A requirement of 0 means none, since no technology here has id 0.
            if (required) lines.push_back("\t\trequired = { " + std::to_string(required) + " }");
            lines.push_back("\t}");
        };
        tech(10, "Gun Drill", "artillery", 0);
        tech(20, "Radio Sights", "electronics", 10);
        tech(30, "Field Radio", "electronics", 0);
        // 40 and 50 require each other, which makes the loop that the notes test expects to be
        // broken.
        tech(40, "Loop A", "artillery", 50);
        tech(50, "Loop B", "artillery", 40);
        lines.push_back("}");
        std::string text;
        // Joined by hand with CR LF after every line, giving the same bytes CrLf would.
        for (const auto& l : lines) text += l + "\r\n";
        dir_.Write("db/tech/infantry.txt", text);
        // The first row names the country that the following team rows belong to. Each team row
        // gives id, name, picture, skill, start year and end year, then the specialties.
        dir_.Write("db/tech/teams/teams.csv",
                   CrLf({"GER;;;;;;;;;;;x", "1;Team A;pic_a;9;1930;1950;artillery;electronics;;;;x",
                         "2;Team B;pic_b;5;1930;1950;artillery;;;;;x"}));
        // The research block's two values are the blueprint bonus 2.0 and then the early research
        // penalty -0.001.
        dir_.Write("db/misc.txt", CrLf({"research = {", "\t2.0", "\t-0.001", "}"}));
        dir_.Write("db/difficulty.csv", CrLf({"research;-10;-5;0;5;10;"}));
    }

    // Options in more come after these defaults. Several tests rely on a repeated option such as
    // --year, --month, --day or --country taking its last value.
    RunResult Cli(const std::vector<std::string>& more) const {
        std::vector<std::string> all = {"--game-folder", dir_.Path(), "schedule", "--country", "GER", "--year",
                                        "1936",          "--month",   "1",        "--day",     "1"};
        all.insert(all.end(), more.begin(), more.end());
        return testing::RunCli(all);
    }

    // A fresh folder for each test, removed by its destructor.
    TempFolder dir_;
};

TEST_F(ScheduleCommand, TextOneLinePerStepAndTheFinish) {
    // Traced: slot 1 gives Gun Drill to Team B for 16 days (1 to 17 January) and slot 2 gives
    // Field Radio to Team A for 12 days (1 to 13 January). Radio Sights needs Gun Drill, so it
    // waits for 17 January, and Team A ends it 12 days later on 29 January, 28 days in all.
    const RunResult run = Cli({"--slots", "2", "--goal", "20", "--goal", "30"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Each step prints its slot, start, end, days, technology and team. Dates step through 30-day
    // months, so 17 January plus 12 days is 29 January.
    EXPECT_EQ(run.out,
              "Slot 1: January 1, 1936 to January 17, 1936 (16 days): 10 Gun Drill, team 2 Team B\n"
              "Slot 2: January 1, 1936 to January 13, 1936 (12 days): 30 Field Radio, team 1 Team A\n"
              "Slot 1: January 17, 1936 to January 29, 1936 (12 days): 20 Radio Sights, team 1 Team A\n"
              "Finished on January 29, 1936 (28 days), optimal\n");
    // With no repeats, loops or known goals there are no notes.
    EXPECT_EQ(run.err, "");
}

TEST_F(ScheduleCommand, JsonMembers) {
    const RunResult run = Cli({"--slots", "2", "--goal", "20", "--goal", "30", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    // ordered_json keeps members in the order they were written, so it checks the key order, while
    // the plain json is used to compare values.
    const nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(run.out);
    const json j = json::parse(run.out);
    std::vector<std::string> keys;
    for (auto it = ordered.begin(); it != ordered.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"steps", "finish", "totalDays", "optimal", "finishOptimal",
                                              "lowerBoundDays", "reason"}));
    // The three steps are Gun Drill, Field Radio and Radio Sights, as in the text test.
    ASSERT_EQ(j["steps"].size(), 3u);
    const json& first = j["steps"][0];
    std::vector<std::string> stepKeys;
    for (auto it = ordered["steps"][0].begin(); it != ordered["steps"][0].end(); ++it) stepKeys.push_back(it.key());
    EXPECT_EQ(stepKeys, (std::vector<std::string>{"techId", "teamId", "slot", "start", "finish", "days"}));
    // Dates are objects of year, month and day, with months counted from 1.
    EXPECT_EQ(first, json({{"techId", 10},
                           {"teamId", 2},
                           {"slot", 1},
                           {"start", {{"year", 1936}, {"month", 1}, {"day", 1}}},
                           {"finish", {{"year", 1936}, {"month", 1}, {"day", 17}}},
                           {"days", 16}}));
    EXPECT_EQ(j["steps"][2]["techId"], 20);
    EXPECT_EQ(j["steps"][2]["slot"], 1);
    EXPECT_EQ(j["finish"], json({{"year", 1936}, {"month", 1}, {"day", 29}}));
    EXPECT_EQ(j["totalDays"], 28);
    EXPECT_EQ(j["optimal"], true);
    EXPECT_EQ(j["finishOptimal"], true);
    // The bound is only checked to be no higher than the schedule found.
    EXPECT_LE(j["lowerBoundDays"].get<int>(), 28);
    // A schedule exists, so there is no reason to report.
    EXPECT_EQ(j["reason"], nullptr);
}

TEST_F(ScheduleCommand, NotesGoToStandardErrorAlsoWithJson) {
    // Goal 20 is given twice, 30 is both known and a goal, and 40 brings in the 40-50 loop. One
    // slot puts every step in a single line of work.
    const RunResult run = Cli(
        {"--slots", "1", "--goal", "20", "--goal", "20", "--goal", "30", "--known", "30", "--goal", "40", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The notes go to standard error, so standard output still parses as JSON below.
    EXPECT_EQ(run.err,
              "Note: goal Radio Sights (20) is given more than once; the repeat is ignored\n"
              "Note: goal Field Radio (30) is already researched; it is dropped\n"
              "Note: prerequisite loop: Loop B (50) requires Loop A (40), which itself needs Loop B (50) first; that "
              "requirement is ignored\n");
    const json j = json::parse(run.out);
    // Field Radio is dropped as researched. Loop B's requirement on Loop A is the one ignored, so
    // 50 comes before 40.
    EXPECT_EQ(j["steps"].size(), 4u);  // 10, 20, 50, 40
    EXPECT_EQ(j["reason"], nullptr);
}

// Every id of a `required` list counts, also across files; a loop between
// two files is broken where the walk closes it, and the note names both.
TEST_F(ScheduleCommand, EveryRequiredIdAndALoopAcrossFiles) {
    // Builds a file with one technology that has a single artillery component, and places the
    // given required line inside its application.
    auto file = [](int id, const char* name, const char* required) {
        return CrLf({"technology = {", "\tname = TECH_CAT", "\tapplication = {",
                     ("\t\tid = " + std::to_string(id)).c_str(), (std::string("\t\tname = \"") + name + "\"").c_str(),
                     "\t\tyear = 1936", "\t\tcomponent = {", "\t\t\ttype = artillery", "\t\t\tdifficulty = 3", "\t\t}",
                     required, "\t}", "}"});
    };
    // Loop C (60) needs 70, 10 and 30; Loop D (70), in another file, needs 60, which closes the
    // loop.
    dir_.Write("db/tech/more.txt", file(60, "Loop C", "\t\trequired = { 70 10 30 }"));
    dir_.Write("db/tech/zmore.txt", file(70, "Loop D", "\t\trequired = { 60 }"));
    const RunResult run = Cli({"--slots", "3", "--goal", "60", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The requirement of 70 on 60 is the one dropped, so 70 can be researched before 60.
    EXPECT_EQ(run.err,
              "Note: prerequisite loop: Loop D (70) requires Loop C (60), which itself needs Loop D (70) first; that "
              "requirement is ignored\n");
    const json j = json::parse(run.out);
    std::map<int, json> steps;
    for (const json& s : j["steps"]) steps[s["techId"].get<int>()] = s;
    // Goal 60 alone pulls in all three of its requirements.
    ASSERT_EQ(steps.size(), 4u);  // 70, 10, 30 and 60
    // Orders dates as month times 30 plus day. The year is left out, so the check assumes all four
    // steps fall in the same year.
    auto day = [](const json& d) { return d["month"].get<int>() * 30 + d["day"].get<int>(); };
    // Loop C starts only after each of its three requirements has finished, so every id in the
    // list counted, not just the first.
    for (int before : {70, 10, 30}) EXPECT_GE(day(steps[60]["start"]), day(steps[before]["finish"])) << before;
}

TEST_F(ScheduleCommand, NoScheduleSaysWhy) {
    struct Case {
        std::vector<std::string> more;
        std::string reason;
    };
    // Each option makes a schedule impossible and must give its own one-line reason. Gun Drill is
    // in the plan because Radio Sights needs it, so its zero blueprint bonus counts. --country usa
    // is written in lower case, and the reason names USA.
    const Case cases[] = {
        {{"--research-modifier", "0"}, "the research modifier is 0"},
        {{"--blueprint-for", "10", "--blueprint-bonus", "0"}, "the blueprint bonus is 0"},
        {{"--year", "1849"}, "the year is below 1850"},
        {{"--difficulty-adjustment", "-1"}, "the difficulty adjustment is -1"},
        {{"--research-modifier", "0.0001"}, "no team of GER can finish Gun Drill (10) within 9998 days"},
        // Gun Drill from 20 December takes 12 days at the soonest: Radio Sights would start in the year 1000000.
        {{"--year", "999999", "--month", "12", "--day", "20"}, "a step would start after the year 999999"},
        {{"--country", "usa"}, "USA has no research teams"},
    };
    for (const auto& c : cases) {
        // Goal 20 with two slots plans Gun Drill and then Radio Sights.
        std::vector<std::string> more = {"--slots", "2", "--goal", "20"};
        more.insert(more.end(), c.more.begin(), c.more.end());
        const RunResult text = Cli(more);
        // No schedule is still a successful run: status 0, with the reason on standard output.
        EXPECT_EQ(text.status, 0) << c.reason << text.err;
        EXPECT_EQ(text.out, "No schedule: " + c.reason + "\n");
        // The same arguments again with --json must give the same reason as a member.
        more.push_back("--json");
        const RunResult run = Cli(more);
        EXPECT_EQ(run.status, 0) << c.reason;
        const json j = json::parse(run.out);
        // Steps is an empty array, not null, while finish and totalDays become null and both proof
        // flags become false.
        EXPECT_EQ(j["steps"], json::array()) << c.reason;
        EXPECT_EQ(j["reason"], c.reason);
        EXPECT_EQ(j["finish"], nullptr) << c.reason;
        EXPECT_EQ(j["totalDays"], nullptr) << c.reason;
        EXPECT_EQ(j["optimal"], false) << c.reason;
        EXPECT_EQ(j["finishOptimal"], false) << c.reason;
    }
    // A blueprint bonus of 0 without a blueprint in the plan withdraws nothing.
    EXPECT_EQ(json::parse(Cli({"--slots", "2", "--goal", "20", "--blueprint-bonus", "0", "--json"}).out)["reason"],
              nullptr);
}

TEST_F(ScheduleCommand, BadInputIsStatusTwo) {
    // Each case must fail with status 2 and no output. The cases are an unknown id, a bad number,
    // a slot count outside 1 to 10, no --slots or --goal, a zero budget, a bare --blueprint, an
    // unknown country, and --goal with no value.
    const std::vector<std::vector<std::string>> cases = {
        {"--slots", "2", "--goal", "21"},  // a component, not a technology
        {"--slots", "2", "--goal", "20", "--known", "99"},
        {"--slots", "2", "--goal", "20", "--blueprint-for", "x"},
        {"--slots", "0", "--goal", "20"},
        {"--slots", "11", "--goal", "20"},
        {"--goal", "20"},  // no --slots
        {"--slots", "2"},  // no --goal
        {"--slots", "2", "--goal", "20", "--budget", "0"},
        {"--slots", "2", "--goal", "20", "--blueprint"},  // a blueprint belongs to its technology
        {"--slots", "2", "--goal", "20", "--country", "XYZ"},
        {"--slots", "2", "--goal"},
    };
    for (const auto& c : cases) {
        const RunResult run = Cli(c);
        // c.back() labels the failing case; for the last case it is --goal itself.
        EXPECT_EQ(run.status, 2) << c.back();
        // Only the component case has its full message checked.
        if (c.back() == "21") {
            EXPECT_EQ(run.err,
                      "research-assistant-cli: schedule: 21 is a component of Radio Sights (20), not a "
                      "technology\n");
        }
        EXPECT_EQ(run.out, "") << c.back();
        // There must be exactly one line on standard error, and it must start with the tool and
        // command name.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.err.rfind("research-assistant-cli: schedule: ", 0), 0u) << run.err;
    }
}

// One wording of what is proven, for the tool and the window alike.
TEST(ScheduleWords, WhatIsProven) {
    struct Case {
        bool optimal, finishOptimal;
        int totalDays, lowerBoundDays;
        const char* words;
    };
    // The cases show how the words are chosen. optimal comes first, then a proven finish whatever
    // the bound, then the gap to the bound rounded up to a whole percent. For example, 792 against
    // 746 is 46/746, about 6.2%, printed as 7%, and 101 against 100 is exactly 1%. A bound of 0
    // gives no percentage.
    const Case cases[] = {
        {true, true, 99, 99, "optimal"},
        {false, true, 99, 99, "earliest possible finish"},
        {false, true, 99, 90, "earliest possible finish"},  // the exact search proved the finish
        {false, false, 792, 746, "within 7% of the best possible"},
        {false, false, 101, 100, "within 1% of the best possible"},
        {false, false, 10, 0, "the best schedule found"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScheduleProofWords(c.optimal, c.finishOptimal, c.totalDays, c.lowerBoundDays), c.words) << c.words;
}

TEST_F(ScheduleCommand, BudgetAndHelp) {
    // The same inputs give the same schedule; a budget of one step still gives one.
    const RunResult a = Cli({"--slots", "2", "--goal", "20", "--goal", "30", "--goal", "40", "--budget", "1"});
    const RunResult b = Cli({"--slots", "2", "--goal", "20", "--goal", "30", "--goal", "40", "--budget", "1"});
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out.find("Finished on "), std::string::npos) << a.out;
    // The words follow the JSON's two flags.
    const json j = json::parse(
        Cli({"--slots", "2", "--goal", "20", "--goal", "30", "--goal", "40", "--budget", "1", "--json"}).out);
    // The JSON members convert to bool and int. The words built from them must appear in the
    // text's finish line, right after the day count.
    const std::string words = ScheduleProofWords(j["optimal"], j["finishOptimal"], j["totalDays"], j["lowerBoundDays"]);
    EXPECT_NE(a.out.find("days), " + words + "\n"), std::string::npos) << a.out;
    // The words may not read "not proven", even on a budget this small.
    EXPECT_EQ(a.out.find("not proven"), std::string::npos) << a.out;

    // The command's own help must list each option and the `required` list it reads; the top-level
    // help must at least name the command.
    const RunResult help = testing::RunCli({"--game-folder", dir_.Path(), "schedule", "--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* word : {"--slots S", "1 to 10", "--goal ID", "--known ID", "--blueprint-for ID",
                             "--only-available", "--budget N", "--early-penalty", "--json", "`required`"})
        EXPECT_NE(help.out.find(word), std::string::npos) << word;
    const RunResult usage = testing::RunCli({"--help"});
    EXPECT_NE(usage.out.find("schedule"), std::string::npos);
}

}  // namespace
}  // namespace vra
