// The language the window speaks: the program's own catalogue (built in as
// ":/i18n/research-assistant_<lang>.qm") and Qt's catalogue for its own
// dialogs and buttons (qtbase_<lang>.qm, installed with Qt), chosen by the
// user's locale or by the --language option.
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;
class QObject;
class QTranslator;

namespace vra::app {

// The first of the wanted languages (locale names such as "de_DE", "de-AT",
// "fr") that the program speaks: the code of a built-in catalogue, or "en"
// when English comes first or none of them has a catalogue ("C", "POSIX" and
// unknown names count as none). `available`: platform::AvailableLanguages().
QString ChooseLanguage(const QStringList& wanted, const QStringList& available);

// The wanted languages: `requested` (--language) when given, else the user's
// interface languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as QLocale reads
// them).
QStringList WantedLanguages(const QString& requested);

// The program's own catalogue of a language ("de"), owned by parent, not yet
// installed; nullptr when the program has none.
QTranslator* LoadCatalogue(const QString& language, QObject* parent);

struct LanguageChoice {
    QString language;          // "de", "fr", ... or "en"
    bool qtCatalogue = false;  // Qt's own catalogue of that language was installed too
};

// Installs the chosen language's catalogues on the application. English
// installs nothing, so an English run is exactly as without translations.
// The default QLocale is left as it is: numbers keep "." as their decimal
// mark in every language.
LanguageChoice InstallTranslations(QCoreApplication& app, const QString& requested);

}  // namespace vra::app
