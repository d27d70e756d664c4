// The research schedule's inputs kept between runs, as values of the program's
// own beside the sixteen choices:
//   ScheduleSlots          "1" to "10" (default "3")
//   ScheduleGoals          technology ids in goal order, separated by ","
//   ScheduleBlueprints     technology ids with a blueprint, ","
//   ScheduleOnlyAvailable  "0" or "1" (default "0")
//   ScheduleResearched/<TAG>  the technologies a country has researched, ","
// A damaged value (a part that is not a whole number, a number of slots out of
// range) reads as empty or as its default; it never stops the start.
#pragma once

#include <QString>
#include <vector>

namespace vra::platform {

class SettingsStore;

inline const QString kScheduleSlotsValue = QStringLiteral("ScheduleSlots");
inline const QString kScheduleGoalsValue = QStringLiteral("ScheduleGoals");
inline const QString kScheduleBlueprintsValue = QStringLiteral("ScheduleBlueprints");
inline const QString kScheduleOnlyAvailableValue = QStringLiteral("ScheduleOnlyAvailable");
inline const QString kScheduleResearchedValue = QStringLiteral("ScheduleResearched");

constexpr int kMinScheduleSlots = 1;
constexpr int kMaxScheduleSlots = 10;
constexpr int kDefaultScheduleSlots = 3;

struct ScheduleChoices {
    int slotCount = kDefaultScheduleSlots;
    std::vector<int> goals;       // in goal order, no repeats
    std::vector<int> blueprints;  // no repeats
    bool onlyAvailable = false;
    bool operator==(const ScheduleChoices&) const = default;
};

// "5030,5020" -> {5030, 5020}; repeats after the first are dropped. A text
// with any part that is not a whole number (digits, an optional sign) reads
// as the empty list; so does the empty text.
std::vector<int> IdListFromText(const QString& text);
QString IdListToText(const std::vector<int>& ids);

// The value name of a country's researched technologies:
// "ScheduleResearched/GER". Characters of the tag other than letters, digits,
// "_" and "-" are written as "%XX" (their UTF-8 bytes), so that no tag of a
// modded game can reach into another key.
QString ResearchedValueName(const QString& countryTag);

ScheduleChoices ReadScheduleChoices(const SettingsStore& store);
std::vector<int> ReadResearched(const SettingsStore& store, const QString& countryTag);

// Write the values and flush the store; false when the file could not be written.
bool WriteScheduleChoices(SettingsStore& store, const ScheduleChoices& choices);
bool WriteResearched(SettingsStore& store, const QString& countryTag, const std::vector<int>& ids);

}  // namespace vra::platform
