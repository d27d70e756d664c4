/*
 * Lists the built-in translation catalogues by scanning the resource folder for files named with
 * the catalogue prefix and ".qm". Maps a language code back to its catalogue path and reads the
 * saved language choice, turning the "System" value into the empty text.
 */
#include "platform/languages.h"

#include <QDir>

#include "platform/saved_choices.h"
#include "platform/settings_store.h"

namespace vra::platform {

namespace {

const QString kCatalogueFolder = QStringLiteral(":/i18n");
const QString kCataloguePrefix = QStringLiteral("research-assistant_");

}  // namespace

QStringList AvailableLanguages() {
    QStringList codes;
    const QStringList files =
        QDir(kCatalogueFolder).entryList({kCataloguePrefix + QStringLiteral("*.qm")}, QDir::Files);
    // "research-assistant_de.qm" loses its prefix to give "de.qm", and chopped(3) removes ".qm" to
    // leave "de".
    for (const QString& file : files) codes.append(file.mid(kCataloguePrefix.size()).chopped(3));
    codes.sort();
    return codes;
}

QString CatalogueFile(const QString& code) {
    return kCatalogueFolder + QLatin1Char('/') + kCataloguePrefix + code + QStringLiteral(".qm");
}

QString SavedLanguage(const SettingsStore& store) {
    const QString saved =
        store.Read(NameOf(Saved::Language), QString::fromLatin1(EntryOf(Saved::Language).defaultText)).trimmed();
    // The comparison ignores case and the value is trimmed first, so " system " also leaves the
    // choice to the locale.
    return saved.compare(kSystemLanguage, Qt::CaseInsensitive) == 0 ? QString() : saved;
}

}  // namespace vra::platform
