// The languages the window can speak: the program's own catalogues, built in
// under ":/i18n/" (research-assistant_<code>.qm), and the player's choice of
// one, kept as the saved value Language ("System": the locale's).
#pragma once

#include <QString>
#include <QStringList>

namespace vra::platform {

class SettingsStore;

// The saved Language value that leaves the choice to the locale.
inline const QString kSystemLanguage = QStringLiteral("System");

// The languages the program has a catalogue of, as their codes ("de", "fr"),
// sorted; English, the language of the sources, needs none and is not listed.
QStringList AvailableLanguages();
// The built-in catalogue of a language (":/i18n/research-assistant_de.qm").
QString CatalogueFile(const QString& code);

// The language the player chose in View > Language ("de", "en", ...), or the
// empty text when the choice is left to the locale.
QString SavedLanguage(const SettingsStore& store);

}  // namespace vra::platform
