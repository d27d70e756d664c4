// The sixteen choices the window keeps between runs, as the texts the store
// holds, in the order in which they are read and written, and the values of
// the program's own beside them: the places of the windows, which secondary
// windows were open, and per game folder the texts typed into four modifier
// boxes and the research-modifier list's selection. Code names a saved value
// by its Saved enumerator, never by its name: the tables below are the one
// place that gives each its name in the store and its default.
#pragma once

#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "research/modifiers.h"

namespace vra::platform {

class SettingsStore;

struct SavedChoice {
    const char* name;
    const char* defaultText;
    // Kept once per game folder, under "Folder/<folder>/<name>" (the folder's
    // path with every character other than a letter, digit, "_", "-" and "."
    // written as "%XX").
    bool perFolder = false;
};

// The difficulty of a fresh start, the one the command-line tool also takes
// when none is given, as a saved text.
inline constexpr char kDefaultDifficultyText[] = {static_cast<char>('0' + vra::kDefaultDifficultyPosition), '\0'};

// The saved values, in the table's order.
enum class Saved {
    Country,
    TechTeam,
    Category,
    Tech,
    RocketTest,
    NuclearReactor,
    Difficulty,
    Research,
    Hour,
    Day,
    Month,
    Year,
    TechTeamDate,
    TechTreeList,
    Blueprint,
    LoadMostRecentSavegame,
    // The program's own, beside the sixteen.
    MainWindow,      // the main window's place, size and state (Qt's saveGeometry, Base64)
    CompareWindow,   // the same of Compare Teams
    PlanWindow,      // of Research Plan
    ScheduleWindow,  // of Research Schedule
    OpenWindows,     // the secondary windows open at the close: "Compare", "Plan", "Schedule", ","
    // Per game folder: the texts of the boxes as the player left them, and
    // the research-modifier list's selection (positions, ","; "none").
    ResearchModifierText,
    BlueprintBonusText,
    EarlyResearchPenaltyText,
    DifficultyAdjustmentText,
    ResearchEntries,
    Language,  // the window's language: "System" (the locale's), "en", "de", ...
};
// The sixteen choices; the program's own values follow them.
inline constexpr size_t kSavedCount = 16;
inline constexpr size_t kOwnSavedCount = 11;
inline constexpr size_t kAllSavedCount = kSavedCount + kOwnSavedCount;

// Names and defaults, indexed by Saved.
inline constexpr std::array<SavedChoice, kSavedCount> kSavedChoices{{
    {"Country", "GER"},
    {"TechTeam", "0"},
    {"Category", "0"},
    {"Tech", "0"},
    {"RocketTest", "0"},
    {"NuclearReactor", "0"},
    {"Difficulty", kDefaultDifficultyText},
    {"Research", "0"},
    {"Hour", "0"},
    {"Day", "0"},
    {"Month", "0"},
    {"Year", "1936"},
    {"TechTeamDate", "1"},
    {"TechTreeList", "0"},
    {"Blueprint", "0"},
    {"LoadMostRecentSavegame", "0"},
}};

// The program's own values, indexed by Saved from MainWindow on. Empty: not
// stored.
inline constexpr std::array<SavedChoice, kOwnSavedCount> kOwnSavedChoices{{
    {"MainWindow", ""},
    {"CompareWindow", ""},
    {"PlanWindow", ""},
    {"ScheduleWindow", ""},
    {"OpenWindows", ""},
    {"ResearchModifier", "", true},
    {"BlueprintBonus", "", true},
    {"EarlyResearchPenalty", "", true},
    {"DifficultyAdjustment", "", true},
    {"ResearchEntries", "", true},
    {"Language", "System"},
}};

// The value's entry in the tables, and its name in the store ("Country").
constexpr const SavedChoice& EntryOf(Saved value) {
    const auto i = static_cast<size_t>(value);
    return i < kSavedCount ? kSavedChoices[i] : kOwnSavedChoices[i - kSavedCount];
}
QString NameOf(Saved value);
// The name in the store of a value kept per game folder
// ("Folder/%2Fhome%2Fanna%2FValdmark%202/ResearchModifier"); empty for a
// folder whose path is not text.
QString FolderValueName(Saved value, const QString& folder);

// The sixteen values, in the table's order.
constexpr std::array<Saved, kSavedCount> AllSaved() {
    std::array<Saved, kSavedCount> all{};
    for (size_t i = 0; i < kSavedCount; ++i) all[i] = static_cast<Saved>(i);
    return all;
}

// The program's own values, in their table's order.
constexpr std::array<Saved, kOwnSavedCount> OwnSaved() {
    std::array<Saved, kOwnSavedCount> all{};
    for (size_t i = 0; i < kOwnSavedCount; ++i) all[i] = static_cast<Saved>(kSavedCount + i);
    return all;
}

// The texts of the sixteen values, indexed like kSavedChoices, then those of
// the program's own; the values kept per game folder are those of `folder`.
struct SavedChoices {
    std::array<QString, kAllSavedCount> values;
    QString folder;  // the game folder of the per-folder values; empty: none

    // Every value at its default.
    static SavedChoices Defaults();

    const QString& Get(Saved value) const { return values[static_cast<size_t>(value)]; }
    void Set(Saved value, const QString& text) { values[static_cast<size_t>(value)] = text; }
    // The number the text begins with, rounded halves to even (0 without one).
    int Number(Saved value) const;
    double Real(Saved value) const;  // the number itself, unrounded
    // The entries of the research-modifier list (of listCount entries) the
    // "Research" value selects: its number rounded, halves to even, then
    // decoded as a bit set ("5.6" is 6: entries 0 and 1).
    QList<int> ResearchSelection(int listCount) const;
};

// Reads the sixteen values and the program's own that are not kept per
// folder, each with its default.
SavedChoices ReadSavedChoices(const SettingsStore& store);
// Reads the values kept for this game folder into `choices` (and sets its
// folder).
void ReadFolderChoices(const SettingsStore& store, const QString& folder, SavedChoices& choices);
// Writes the values kept per folder under the choices' folder (not saved).
void WriteFolderChoices(SettingsStore& store, const SavedChoices& choices);
// Writes every value in their order (those of the choices' folder among them)
// and saves the store; false, with *problem set (SettingsStore::Flush), when
// the file could not be written.
bool WriteSavedChoices(SettingsStore& store, const SavedChoices& choices, QString* problem = nullptr);

// The research-modifier list's selection as ResearchEntries holds it:
// positions separated by ",", "none" for no selection.
QString ResearchEntriesText(const QList<int>& positions);
// The positions (below listCount) a ResearchEntries text selects; none for an
// empty or damaged text.
std::optional<QList<int>> ResearchEntriesFromText(const QString& text, int listCount);

// The research-modifier selection as a bit set: entry i stands for 2^(i+1).
long long EncodeResearchSelection(const QList<int>& selectedPositions);
// The entries (highest first) a stored number restores, for a list of
// listCount entries.
QList<int> DecodeResearchSelection(long long stored, int listCount);

}  // namespace vra::platform
