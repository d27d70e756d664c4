// The choices the window keeps between runs, as the texts the store
// holds, in the order in which they are read and written. Code names a saved
// value by its Saved enumerator, never by its name: the table below is the one
// place that gives each its name in the store and its default.
#pragma once

#include <QList>
#include <QString>
#include <array>

#include "research/modifiers.h"

namespace vra::platform {

class SettingsStore;

struct SavedChoice {
    const char* name;
    const char* defaultText;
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
    Language,  // the window's language: "System" (the locale's), "en", "de", ...
};
inline constexpr size_t kSavedCount = 17;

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
    {"Language", "System"},
}};

// The value's entry in the table, and its name in the store ("Country").
constexpr const SavedChoice& EntryOf(Saved value) { return kSavedChoices[static_cast<size_t>(value)]; }
QString NameOf(Saved value);

// Every saved value, in the table's order.
constexpr std::array<Saved, kSavedCount> AllSaved() {
    std::array<Saved, kSavedCount> all{};
    for (size_t i = 0; i < kSavedCount; ++i) all[i] = static_cast<Saved>(i);
    return all;
}

// The texts of the saved values, indexed like kSavedChoices.
struct SavedChoices {
    std::array<QString, kSavedCount> values;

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

// Reads the saved values, each with its default.
SavedChoices ReadSavedChoices(const SettingsStore& store);
// Writes the saved values in their order and saves the store; false, with
// *problem set (SettingsStore::Flush), when the file could not be written.
bool WriteSavedChoices(SettingsStore& store, const SavedChoices& choices, QString* problem = nullptr);

// The research-modifier selection as a bit set: entry i stands for 2^(i+1).
long long EncodeResearchSelection(const QList<int>& selectedPositions);
// The entries (highest first) a stored number restores, for a list of
// listCount entries.
QList<int> DecodeResearchSelection(long long stored, int listCount);

}  // namespace vra::platform
