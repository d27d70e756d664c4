#include "platform/saved_choices.h"

#include <cstring>

#include "gamedata/numbers.h"
#include "platform/settings_store.h"

namespace vra::platform {

namespace {

int IndexOf(const char* name) {
    for (size_t i = 0; i < kSavedChoices.size(); ++i) {
        if (std::strcmp(kSavedChoices[i].name, name) == 0) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

QString SavedChoices::Get(const char* name) const {
    const int i = IndexOf(name);
    return i < 0 ? QString() : values[static_cast<size_t>(i)];
}

void SavedChoices::Set(const char* name, const QString& text) {
    const int i = IndexOf(name);
    if (i >= 0) values[static_cast<size_t>(i)] = text;
}

int SavedChoices::Number(const char* name) const {
    const QByteArray bytes = Get(name).toLatin1();
    return vra::ReadWholeNumber(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

double SavedChoices::Real(const char* name) const {
    const QByteArray bytes = Get(name).toLatin1();
    return vra::ReadNumber(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

QList<int> SavedChoices::ResearchSelection(int listCount) const {
    return DecodeResearchSelection(vra::RoundHalfEvenLong(Real("Research")), listCount);
}

SavedChoices ReadSavedChoices(const SettingsStore& store) {
    SavedChoices c;
    for (size_t i = 0; i < kSavedChoices.size(); ++i) {
        c.values[i] =
            store.Read(QString::fromLatin1(kSavedChoices[i].name), QString::fromLatin1(kSavedChoices[i].defaultText));
    }
    return c;
}

bool WriteSavedChoices(SettingsStore& store, const SavedChoices& choices, QString* problem) {
    for (size_t i = 0; i < kSavedChoices.size(); ++i) {
        store.Write(QString::fromLatin1(kSavedChoices[i].name), choices.values[i]);
    }
    return store.Flush(problem);
}

long long EncodeResearchSelection(const QList<int>& selectedPositions) {
    long long sum = 0;
    for (int i : selectedPositions) {
        if (i >= 0 && i < 62) sum += 1LL << (i + 1);
    }
    return sum;
}

QList<int> DecodeResearchSelection(long long stored, int listCount) {
    QList<int> selected;
    long long remaining = stored;
    // Positions 0 to 21 decode exactly as they always have; entries further
    // down a long list (up to position 51, as far as the stored number stays
    // exact) come back as well instead of making the whole value unreadable.
    for (int i = 51; i >= 0 && remaining != 0; --i) {
        const long long bit = 1LL << (i + 1);
        if (remaining / bit == 1) {
            if (listCount > i) selected.append(i);
            remaining -= bit;
        }
    }
    return selected;
}

}  // namespace vra::platform
