/*
 * Picks one interface language and installs its catalogues on the application. WantedLanguages
 * yields either the --language text or the system's interface languages. ChooseLanguage walks that
 * list in order, cuts each locale name to its language code with LanguageCode, and stops at the
 * first code with a built-in catalogue or at English. InstallTranslations then loads the program's
 * catalogue through LoadCatalogue, whose CatalogueTranslator retries a namespaced context by its
 * last segment, and Qt's qtbase catalogue from Qt's translations path; both are parented to the
 * application.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstring>

#include "platform/languages.h"

namespace vra::app {

namespace {

// The language part of a locale name: "de_DE", "de-AT", "de_DE.UTF-8" and
// "de_DE@euro" give "de"; empty for "C" and "POSIX".
QString LanguageCode(const QString& name) {
    QString code = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    code = code.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
    if (code == QLatin1String("c") || code == QLatin1String("posix")) return {};
    return code;
}

// The catalogues name a class's texts by the class alone ("PlanWindow"), as
// lupdate reads them; tr() asks with the class's whole name
// ("vra::ui::PlanWindow").
class CatalogueTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override {
        QString found = QTranslator::translate(context, sourceText, disambiguation, n);
        if (found.isNull() && context) {
            // strrchr finds the last ':', so "vra::ui::PlanWindow" is retried as "PlanWindow"; a
            // context without ':' gets no retry and the null result is returned as it is.
            if (const char* name = std::strrchr(context, ':'))
                found = QTranslator::translate(name + 1, sourceText, disambiguation, n);
        }
        return found;
    }
};

}  // namespace

QTranslator* LoadCatalogue(const QString& language, QObject* parent) {
    auto* catalogue = new CatalogueTranslator(parent);
    if (catalogue->load(platform::CatalogueFile(language))) return catalogue;
    delete catalogue;
    return nullptr;
}

QString ChooseLanguage(const QStringList& wanted, const QStringList& available) {
    for (const QString& name : wanted) {
        const QString code = LanguageCode(name);
        // English ends the walk even when a later entry has a catalogue: ["en_US", "de_DE"] gives
        // "en", not "de".
        if (code == QLatin1String("en")) break;
        if (available.contains(code)) return code;
    }
    return QStringLiteral("en");
}

QStringList WantedLanguages(const QString& requested) {
    if (!requested.isEmpty()) return {requested};
    return QLocale::system().uiLanguages();
}

LanguageChoice InstallTranslations(QCoreApplication& app, const QString& requested) {
    LanguageChoice choice;
    choice.language = ChooseLanguage(WantedLanguages(requested), platform::AvailableLanguages());
    if (choice.language == QLatin1String("en")) return choice;

    if (QTranslator* own = LoadCatalogue(choice.language, &app)) QCoreApplication::installTranslator(own);
    auto* qt = new QTranslator(&app);
    // Qt's own catalogue is optional: on a failed load the translator is deleted and
    // choice.qtCatalogue stays false.
    if (qt->load(QStringLiteral("qtbase_") + choice.language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        choice.qtCatalogue = true;
    } else {
        delete qt;
    }
    return choice;
}

}  // namespace vra::app
