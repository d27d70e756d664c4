#include "platform/saved_choices.h"

#include "gamedata/numbers.h"
#include "platform/settings_store.h"

namespace vra::platform {

QString NameOf(Saved value) { return QString::fromLatin1(EntryOf(value).name); }

SavedChoices SavedChoices::Defaults() {
    SavedChoices c;
    for (Saved v : AllSaved()) c.Set(v, QString::fromLatin1(EntryOf(v).defaultText));
    return c;
}

int SavedChoices::Number(Saved value) const {
    const QByteArray bytes = Get(value).toLatin1();
    return vra::ReadWholeNumber(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

double SavedChoices::Real(Saved value) const {
    const QByteArray bytes = Get(value).toLatin1();
    return vra::ReadNumber(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

QList<int> SavedChoices::ResearchSelection(int listCount) const {
    return DecodeResearchSelection(vra::RoundHalfEvenLong(Real(Saved::Research)), listCount);
}

SavedChoices ReadSavedChoices(const SettingsStore& store) {
    SavedChoices c;
    for (Saved v : AllSaved()) c.Set(v, store.Read(NameOf(v), QString::fromLatin1(EntryOf(v).defaultText)));
    return c;
}

bool WriteSavedChoices(SettingsStore& store, const SavedChoices& choices, QString* problem) {
    for (Saved v : AllSaved()) store.Write(NameOf(v), choices.Get(v));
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
