// The sixteen choices the window keeps between runs, as the texts the store
// holds, in the order in which they are read and written.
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

inline constexpr std::array<SavedChoice, 16> kSavedChoices{{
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

// The texts of the sixteen values, indexed like kSavedChoices.
struct SavedChoices {
    std::array<QString, 16> values;

    QString Get(const char* name) const;
    void Set(const char* name, const QString& text);
    // The number the text begins with, rounded halves to even (0 without one).
    int Number(const char* name) const;
    double Real(const char* name) const;  // the number itself, unrounded
    // The entries of the research-modifier list (of listCount entries) the
    // "Research" value selects: its number rounded, halves to even, then
    // decoded as a bit set ("5.6" is 6: entries 0 and 1).
    QList<int> ResearchSelection(int listCount) const;
};

// Reads the sixteen values, each with its default.
SavedChoices ReadSavedChoices(const SettingsStore& store);
// Writes the sixteen values in their order and saves the store; false, with
// *problem set (SettingsStore::Flush), when the file could not be written.
bool WriteSavedChoices(SettingsStore& store, const SavedChoices& choices, QString* problem = nullptr);

// The research-modifier selection as a bit set: entry i stands for 2^(i+1).
long long EncodeResearchSelection(const QList<int>& selectedPositions);
// The entries (highest first) a stored number restores, for a list of
// listCount entries.
QList<int> DecodeResearchSelection(long long stored, int listCount);

}  // namespace vra::platform
