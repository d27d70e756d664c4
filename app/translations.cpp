#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vra::app {

namespace {

const QString kCatalogueFolder = QStringLiteral(":/i18n");
const QString kCataloguePrefix = QStringLiteral("research-assistant_");

// The language part of a locale name: "de_DE", "de-AT", "de_DE.UTF-8" and
// "de_DE@euro" give "de"; empty for "C" and "POSIX".
QString LanguageCode(const QString& name) {
    QString code = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    code = code.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
    if (code == QLatin1String("c") || code == QLatin1String("posix")) return {};
    return code;
}

}  // namespace

QStringList AvailableLanguages() {
    QStringList codes;
    const QStringList files =
        QDir(kCatalogueFolder).entryList({kCataloguePrefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString& file : files) codes.append(file.mid(kCataloguePrefix.size()).chopped(3));
    codes.sort();
    return codes;
}

QString ChooseLanguage(const QStringList& wanted, const QStringList& available) {
    for (const QString& name : wanted) {
        const QString code = LanguageCode(name);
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
    choice.language = ChooseLanguage(WantedLanguages(requested), AvailableLanguages());
    if (choice.language == QLatin1String("en")) return choice;

    auto* own = new QTranslator(&app);
    if (own->load(kCatalogueFolder + QLatin1Char('/') + kCataloguePrefix + choice.language + QStringLiteral(".qm"))) {
        QCoreApplication::installTranslator(own);
    } else {
        delete own;
    }
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + choice.language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        choice.qtCatalogue = true;
    } else {
        delete qt;
    }
    return choice;
}

}  // namespace vra::app
