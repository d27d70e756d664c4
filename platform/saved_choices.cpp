/*
 * Moves the window's saved values between SavedChoices and the settings store, and converts the
 * research-modifier selection between position text (ResearchEntries) and a bit-set number
 * (Research). Values kept per game folder stay empty until ReadFolderChoices fills them under
 * names built from the folder's cleaned path. Writing ends with one flush, so nothing reaches the
 * file before it.
 */
#include "platform/saved_choices.h"

#include <QDir>
#include <QStringList>

#include "gamedata/numbers.h"
#include "platform/safe_file.h"
#include "platform/settings_store.h"

namespace vra::platform {

QString NameOf(Saved value) { return QString::fromLatin1(EntryOf(value).name); }

QString FolderValueName(Saved value, const QString& folder) {
    // Trailing slashes are dropped but a lone "/" is kept, so "/games/v2/" and "/games/v2" share
    // one name, "Folder/%2Fgames%2Fv2/ResearchModifier".
    QString path = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
    // An empty name tells callers to skip the value: reading sets it empty, writing leaves the
    // store as it is.
    if (path.isEmpty() || !IsTextPath(path)) return QString();
    return QStringLiteral("Folder/%1/%2").arg(EscapedNamePart(path, true), NameOf(value));
}

SavedChoices SavedChoices::Defaults() {
    SavedChoices c;
    // Only the sixteen choices get defaults here; the program's own values stay empty.
    for (Saved v : AllSaved()) c.Set(v, QString::fromLatin1(EntryOf(v).defaultText));
    return c;
}

int SavedChoices::Number(Saved value) const {
    // toLatin1 turns any character outside Latin-1 into "?" before the number is read.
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
    for (Saved v : OwnSaved()) {
        // The values kept per folder are skipped; they stay empty until ReadFolderChoices.
        if (!EntryOf(v).perFolder) c.Set(v, store.Read(NameOf(v), QString::fromLatin1(EntryOf(v).defaultText)));
    }
    return c;
}

void ReadFolderChoices(const SettingsStore& store, const QString& folder, SavedChoices& choices) {
    choices.folder = folder;
    for (Saved v : OwnSaved()) {
        if (!EntryOf(v).perFolder) continue;
        const QString name = FolderValueName(v, folder);
        choices.Set(v, name.isEmpty() ? QString() : store.Read(name));
    }
}

void WriteFolderChoices(SettingsStore& store, const SavedChoices& choices) {
    for (Saved v : OwnSaved()) {
        if (!EntryOf(v).perFolder) continue;
        const QString name = FolderValueName(v, choices.folder);
        // Nothing known of the folder is not written over what another run kept.
        if (!name.isEmpty() && !choices.Get(v).isEmpty()) store.Write(name, choices.Get(v));
    }
}

bool WriteSavedChoices(SettingsStore& store, const SavedChoices& choices, QString* problem) {
    for (Saved v : AllSaved()) store.Write(NameOf(v), choices.Get(v));
    for (Saved v : OwnSaved()) {
        // The sixteen are written even when empty, the program's own only when they hold text, so
        // an empty window place does not replace one another run stored.
        if (!EntryOf(v).perFolder && !choices.Get(v).isEmpty()) store.Write(NameOf(v), choices.Get(v));
    }
    WriteFolderChoices(store, choices);
    return store.Flush(problem);
}

QString ResearchEntriesText(const QList<int>& positions) {
    if (positions.isEmpty()) return QStringLiteral("none");
    QStringList parts;
    for (int p : positions) parts << QString::number(p);
    return parts.join(QLatin1Char(','));
}

std::optional<QList<int>> ResearchEntriesFromText(const QString& text, int listCount) {
    // "none" is a kept empty selection; the empty text means nothing was stored, told apart by
    // nullopt.
    if (text == QLatin1String("none")) return QList<int>();
    if (text.isEmpty()) return std::nullopt;
    QList<int> positions;
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int p = part.trimmed().toInt(&ok);
        // One part that is not a number, or is negative, makes the whole text unusable. With
        // listCount 5, "3,1,3,9" gives {3,1}: the repeated 3 and the 9 past the list are dropped,
        // not treated as damage.
        if (!ok || p < 0) return std::nullopt;
        if (p < listCount && !positions.contains(p)) positions << p;
    }
    return positions;
}

long long EncodeResearchSelection(const QList<int>& selectedPositions) {
    long long sum = 0;
    for (int i : selectedPositions) {
        // Positions outside 0 to 61 are left out so the shift stays inside long long; bit 0 is
        // never used. {0,2} gives 2 + 8 = 10.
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
        // The quotient is 1 only when remaining lies in [bit, 2*bit), so this is its highest bit
        // left. 10 selects 2 (bit 8), leaving 2, then 0 (bit 2): {2,0}. An odd number's 1 matches
        // no position and is ignored.
        if (remaining / bit == 1) {
            // A position past the list is still subtracted, so the lower bits decode the same, but
            // it is not returned.
            if (listCount > i) selected.append(i);
            remaining -= bit;
        }
    }
    return selected;
}

}  // namespace vra::platform
