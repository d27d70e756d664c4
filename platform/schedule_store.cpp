/*
 * Keeps the research schedule's inputs and each country's researched technologies in the settings
 * store as comma-separated id texts. Reading checks every value strictly and falls back to the
 * default or the empty list. Each write function flushes the store at once, so its result tells
 * whether the file was written.
 */
#include "platform/schedule_store.h"

#include <QStringList>
#include <algorithm>

#include "platform/settings_store.h"

namespace vra::platform {

namespace {

// A whole number written with digits only and an optional sign, in int range.
bool StrictId(const QString& text, int* value) {
    const QString t = text.trimmed();
    // Eleven characters fit every int with its sign ("-2147483648"); anything longer cannot be
    // one.
    if (t.isEmpty() || t.size() > 11) return false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        // QChar::isDigit also accepts digits of other scripts; only ASCII ones pass.
        if (c.isDigit() && c.unicode() < 128) continue;
        // A sign counts only in front and not alone: "+" and "5-" fail, "+5" gives 5.
        if (i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+')) && t.size() > 1) continue;
        return false;
    }
    bool ok = false;
    const int v = t.toInt(&ok);
    // toInt fails on overflow, so "99999999999" is refused.
    if (!ok) return false;
    *value = v;
    return true;
}

}  // namespace

std::vector<int> IdListFromText(const QString& text) {
    std::vector<int> ids;
    if (text.trimmed().isEmpty()) return ids;
    for (const QString& part : text.split(QLatin1Char(','))) {
        int id = 0;
        // One bad part, an empty one from "5,,6" included, empties the whole list.
        if (!StrictId(part, &id)) return {};
        // The first of any repeats is kept, so goal order survives: "7,3,7" gives {7,3}.
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

QString IdListToText(const std::vector<int>& ids) {
    QStringList parts;
    for (int id : ids) parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

QString ResearchedValueName(const QString& countryTag) {
    // Escaped without dots: "A/B.C" becomes "ScheduleResearched/A%2FB%2EC", one key inside the
    // group.
    return kScheduleResearchedValue + QLatin1Char('/') + EscapedNamePart(countryTag, false);
}

ScheduleChoices ReadScheduleChoices(const SettingsStore& store) {
    ScheduleChoices c;
    int count = 0;
    // Read with the defaults that are written back, so that a run leaving
    // them as they are does not count them as changed.
    if (StrictId(store.Read(kScheduleSlotsValue, QString::number(kDefaultScheduleSlots)), &count) &&
        count >= kMinScheduleSlots && count <= kMaxScheduleSlots) {
        // A count out of range, such as "12", leaves the default 3.
        c.slotCount = count;
    }
    c.goals = IdListFromText(store.ReadCommaSeparated(kScheduleGoalsValue));
    c.blueprints = IdListFromText(store.ReadCommaSeparated(kScheduleBlueprintsValue));
    // Only "1" turns it on; any other text reads as off.
    c.onlyAvailable = store.Read(kScheduleOnlyAvailableValue, QStringLiteral("0")).trimmed() == QLatin1String("1");
    return c;
}

std::vector<int> ReadResearched(const SettingsStore& store, const QString& countryTag) {
    // An empty tag names no country, so nothing is read.
    if (countryTag.isEmpty()) return {};
    return IdListFromText(store.ReadCommaSeparated(ResearchedValueName(countryTag)));
}

bool WriteScheduleChoices(SettingsStore& store, const ScheduleChoices& choices) {
    // Clamped so the store never holds a count that reading would reject: 0 is written as "1".
    store.Write(kScheduleSlotsValue,
                QString::number(std::clamp(choices.slotCount, kMinScheduleSlots, kMaxScheduleSlots)));
    store.Write(kScheduleGoalsValue, IdListToText(choices.goals));
    store.Write(kScheduleBlueprintsValue, IdListToText(choices.blueprints));
    store.Write(kScheduleOnlyAvailableValue, choices.onlyAvailable ? QStringLiteral("1") : QStringLiteral("0"));
    return store.Flush();
}

bool WriteResearched(SettingsStore& store, const QString& countryTag, const std::vector<int>& ids) {
    // Nothing is stored for an empty tag, so there is no failure to report.
    if (countryTag.isEmpty()) return true;
    store.Write(ResearchedValueName(countryTag), IdListToText(ids));
    return store.Flush();
}

}  // namespace vra::platform
