// scenarios\*.eug and scenarios\save games\*.eug: start dates and names.
#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>

#include "gamedata/game_folder.h"
#include "gamedata/line_tools.h"
#include "gamedata/localisation.h"
#include "gamedata/numbers.h"
#include "gamedata/readers.h"
#include "gamedata/text_file.h"

namespace vra {

namespace {

// Only the head of a .eug file is read: the start date comes first.
constexpr int kStartInfoLines = 130;

// A month's number is its place here (january = 0), as ScenarioEntry.Month counts; a value is
// lower-cased and trimmed before it is matched, so "March" gives 2 and an unknown word leaves
// Month unchanged.
constexpr std::array<std::string_view, 12> kMonthWords = {"january",   "february", "march",    "april",
                                                          "may",       "june",     "july",     "august",
                                                          "september", "october",  "november", "december"};

// Set as keys are met and never cleared within one file; they gate which date keys count and when
// a closing "}" may end reading.
struct StartFlags {
    bool globalData = false;
    bool startDate = false;
    bool rules = false;
    bool endDate = false;
};

// Applies one "key = value" line; false when reading must stop.
bool ApplyKey(std::string_view key, std::string_view value, const LocalisationTable& loc, StartFlags& flags,
              ScenarioEntry& entry) {
    // Every key handled below is 3 to 10 characters long ("day" to "globaldata" and "technology"),
    // so other lengths are passed over without the comparisons.
    if (key.size() < 3 || key.size() > 10) return true;
    if (EqualsNoCase(key, "day")) {
        // Once enddate has been seen, day, hour, month and year keys belong to the end date and
        // are ignored.
        if (!flags.endDate) entry.Day = Clamp(ReadWholeNumber(value), 0, 29);
    } else if (EqualsNoCase(key, "hour")) {
        if (!flags.endDate) entry.Hour = Clamp(ReadWholeNumber(value), 0, 23);
    } else if (EqualsNoCase(key, "month")) {
        if (!flags.endDate) {
            std::string word = LowerCase(TrimView(value));
            for (size_t m = 0; m < kMonthWords.size(); ++m) {
                if (word == kMonthWords[m]) entry.Month = static_cast<int>(m);
            }
        }
    } else if (EqualsNoCase(key, "year")) {
        // A year counts only after startdate inside globaldata, so a year elsewhere leaves the
        // 1936 set by globaldata.
        if (flags.startDate && !flags.endDate) entry.Year = ReadWholeNumber(value);
    } else if (EqualsNoCase(key, "name")) {
        // The first name wins; its quotes are removed and blanks trimmed, and a key without
        // localisation stays as written.
        if (entry.Name.empty()) entry.Name = loc.Localise(TrimBlanks(RemoveChar(value, '"')), true);
    } else if (EqualsNoCase(key, "globaldata")) {
        entry.Year = 1936;
        flags.globalData = true;
    } else if (EqualsNoCase(key, "startdate")) {
        if (flags.globalData) flags.startDate = true;
    } else if (EqualsNoCase(key, "rules")) {
        flags.rules = true;
    } else if (EqualsNoCase(key, "enddate")) {
        flags.endDate = true;
    } else if (EqualsNoCase(key, "technology")) {
        if (EqualsNoCase(TrimView(value), "no")) {
            // Clearing the name makes ListScenarios leave the file out; false ends reading at
            // once.
            entry.Name.clear();  // not usable as a start date
            return false;
        }
    }
    return true;
}

// An unreadable time gives 0.
long long ModifiedNanoseconds(const std::string& path) {
    std::error_code ec;
    auto written = std::filesystem::last_write_time(path, ec);
    if (ec) return 0;
    // Converted to the system clock so that the count runs from the system clock's epoch.
    auto system = std::chrono::file_clock::to_sys(written);
    return std::chrono::duration_cast<std::chrono::nanoseconds>(system.time_since_epoch()).count();
}

}  // namespace

ScenarioEntry ReadStartInfo(const std::string& path, const LocalisationTable& loc, bool* missing) {
    ScenarioEntry entry;
    bool ok = true;
    // ok is false when the file cannot be read; only the first kStartInfoLines lines are returned.
    std::vector<std::string> lines = ReadTextLines(path, kStartInfoLines, &ok);
    if (missing) *missing = !ok;
    if (!ok) return entry;

    StartFlags flags;
    std::string line;
    for (const std::string& raw : lines) {
        if (raw.empty()) continue;
        // The comment is cut before tabs are removed, and tabs go so that keys and values compare
        // without them.
        line = RemoveChar(CutComment(raw), '\t');
        size_t equals = line.find('=');
        if (equals == std::string::npos) {
            // A closing "}" ends reading only once globaldata, startdate and rules have all been
            // seen; before that such lines are skipped.
            if (flags.globalData && flags.startDate && flags.rules) {
                std::string_view trimmed = TrimView(line);
                if (!trimmed.empty() && trimmed.front() == '}') break;
            }
            continue;
        }
        std::string_view view = line;
        // Only the key is trimmed here; ApplyKey trims or skips blanks in the value where it reads
        // it.
        if (!ApplyKey(TrimView(view.substr(0, equals)), view.substr(equals + 1), loc, flags, entry)) break;
    }
    return entry;
}

std::vector<ScenarioEntry> ListScenarios(const GameFolder& folder, const LocalisationTable& loc) {
    std::vector<ScenarioEntry> scenarios;
    const std::string scenarioFolder = folder.Resolve("scenarios");
    for (const std::string& name : folder.List("scenarios", ".eug")) {
        ScenarioEntry entry = ReadStartInfo(scenarioFolder + "/" + name, loc);
        if (!entry.Name.empty()) scenarios.push_back(std::move(entry));
    }
    return scenarios;
}

std::vector<SavedGameEntry> ListSavedGames(const GameFolder& folder) {
    std::vector<SavedGameEntry> saved;
    const std::string savedFolder = folder.Resolve("scenarios\\save games");
    for (const std::string& name : folder.List("scenarios\\save games", ".eug")) {
        saved.push_back(SavedGameEntry{name, ModifiedNanoseconds(savedFolder + "/" + name)});
    }
    // Newest first; stable, so files with equal times, such as several with an unreadable time,
    // keep the folder listing's order.
    std::stable_sort(saved.begin(), saved.end(),
                     [](const SavedGameEntry& a, const SavedGameEntry& b) { return a.Modified > b.Modified; });
    return saved;
}

}  // namespace vra
