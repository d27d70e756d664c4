#include "ui/guide_window.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/keyboard_use.h"

// The guide is built into the ui library (doc/guide/guide.qrc); a static
// library's resources are registered by name, outside any namespace.
static void RegisterGuideResource() { Q_INIT_RESOURCE(guide); }

namespace vra::ui {

QString GuideResource() {
    // The catalogue in use names its own language, so the guide speaks the
    // window's language; English when no catalogue is installed or the
    // language has no guide of its own.
    const QString language = QCoreApplication::translate(
        "Guide", "en", "The code of this catalogue's language (de, fr, ...): the guide shown is guide.<code>.html.");
    const QString path = QStringLiteral(":/guide/guide.%1.html").arg(language);
    RegisterGuideResource();
    return QFile::exists(path) ? path : QStringLiteral(":/guide/guide.en.html");
}

QWidget* ShowGuide(QWidget* owner) {
    auto* window = owner->findChild<QWidget*>(QStringLiteral("frmGuide"), Qt::FindDirectChildrenOnly);
    if (!window) {
        RegisterGuideResource();
        window = new QWidget(owner, Qt::Window);
        window->setObjectName(QStringLiteral("frmGuide"));
        window->setWindowTitle(QCoreApplication::translate("Guide", "Research Assistant Guide"));
        auto* browser = new QTextBrowser(window);
        browser->setObjectName(QStringLiteral("txtGuide"));
        browser->setOpenLinks(true);
        browser->setOpenExternalLinks(false);
        QFile file(GuideResource());
        if (file.open(QIODevice::ReadOnly)) browser->setHtml(QString::fromUtf8(file.readAll()));
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(browser);
        CloseOnEscape(window);
        window->resize(620, 560);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace vra::ui
