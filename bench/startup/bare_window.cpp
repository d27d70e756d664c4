// The yardstick of the start-up benchmark: a Qt window that does nothing but
// show an empty client area of the main window's size and, with
// --screenshot FILE.png, save a picture of itself and exit, as the main
// program does.
#include <QApplication>
#include <QMainWindow>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    auto* client = new QWidget(&window);
    client->setFixedSize(837, 679);
    window.setCentralWidget(client);
    window.setWindowTitle(QStringLiteral("Bare window"));

    const QStringList args = QApplication::arguments();
    const qsizetype option = args.indexOf(QStringLiteral("--screenshot"));
    window.show();
    if (option >= 0 && option + 1 < args.size()) {
        QApplication::processEvents();
        return window.grab().save(args[option + 1], "PNG") ? 0 : 1;
    }
    return QApplication::exec();
}
