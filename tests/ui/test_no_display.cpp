// The window program without a graphical display: help and version, pictures
// and state dumps need none; the window itself says in one line that there
// is none and ends with status 2; a platform named by the user is taken as it
// is. And the display checks themselves, against sockets made here.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

#include "app/display.h"
#include "support/program_runner.h"

using vra::testing::ProcessOptions;
using vra::testing::ProgramRun;

namespace {

const QString kApp = QStringLiteral(VRA_APP);
const QString kSample = QStringLiteral(VRA_SAMPLE_GAME);

// A listening socket, closed when done.
class Listener {
public:
    ~Listener() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A local socket at `path`.
    bool Local(const QByteArray& path) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::memcpy(a.sun_path, path.constData(), static_cast<size_t>(path.size()));
        return fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(fd_, 4) == 0;
    }
    // A TCP port of this machine's loopback address from 6000 up; its number.
    int Tcp() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof a;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 4) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &size) != 0) {
            return -1;
        }
        return ntohs(a.sin_port);
    }

private:
    int fd_ = -1;
};

}  // namespace

class NoDisplayTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home_;

    // The environment of a machine without a display (or with the given
    // variables), the settings in a folder of this test.
    ProcessOptions Environment(const QList<QPair<QString, QString>>& set = {}) const {
        ProcessOptions options;
        options.removed = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"};
        const std::string home = QFile::encodeName(home_.path()).toStdString();
        options.set = {{"XDG_CONFIG_HOME", home}, {"XDG_RUNTIME_DIR", home}};
        for (const auto& [name, value] : set) options.set.emplace_back(name.toStdString(), value.toStdString());
        return options;
    }

    ProgramRun Start(const QStringList& arguments, ProcessOptions options, int waitMs = 60000) const {
        options.timeoutMs = waitMs;
        return vra::testing::RunProgram(kApp, arguments, options);
    }

    QString SettingsFile() const { return vra::testing::SettingsFileUnder(home_.path()); }

private slots:
    void helpAndVersionNeedNoDisplay() {
        const ProgramRun help = Start({QStringLiteral("--help")}, Environment());
        QVERIFY(help.finished);
        QCOMPARE(help.exitCode, 0);
        QVERIFY2(help.standardOutput.contains("--screenshot <FILE.png>"), help.standardOutput.constData());
        QVERIFY(help.standardOutput.contains("--dump-state <FILE.json>"));
        QVERIFY(help.standardError.isEmpty());

        const ProgramRun version = Start({QStringLiteral("--version")}, Environment());
        QVERIFY(version.finished);
        QCOMPARE(version.exitCode, 0);
        QVERIFY2(version.standardOutput.startsWith("Valdmark II Research Assistant "),
                 version.standardOutput.constData());
        QVERIFY(version.standardError.isEmpty());
    }

    // No display at all, or displays that cannot be reached: one line, status 2,
    // nothing written.
    void windowWithoutDisplaySaysSoInOneLine() {
        const QByteArray expected =
            "research-assistant: no graphical display: set DISPLAY or WAYLAND_DISPLAY, or use research-assistant-cli\n";
        const QList<QList<QPair<QString, QString>>> environments = {
            {},
            {{QStringLiteral("DISPLAY"), QStringLiteral(":987")}},
            {{QStringLiteral("DISPLAY"), QStringLiteral("unix:987.0")}},
            {{QStringLiteral("DISPLAY"), QStringLiteral("rubbish")}},
            {{QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-none")}},
            {{QStringLiteral("DISPLAY"), QStringLiteral(":987")},
             {QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-none")},
             {QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland")}},
        };
        for (const auto& set : environments) {
            const ProgramRun r = Start({QStringLiteral("--game-folder"), kSample}, Environment(set));
            const QByteArray what = set.isEmpty() ? QByteArray("nothing set") : set.first().second.toUtf8();
            QVERIFY2(r.finished, what.constData());
            QCOMPARE(r.exitCode, 2);
            QCOMPARE(r.standardError, expected);
            QVERIFY(r.standardOutput.isEmpty());
            QVERIFY(!QFile::exists(SettingsFile()));
        }
    }

    void picturesAndDumpsDrawOffscreenByThemselves() {
        QTemporaryDir out;
        const QString png = out.filePath(QStringLiteral("w.png"));
        const QString json = out.filePath(QStringLiteral("w.json"));
        const ProgramRun r = Start({QStringLiteral("--game-folder"), kSample, QStringLiteral("--screenshot"), png,
                                    QStringLiteral("--dump-state"), json},
                                   Environment({{QStringLiteral("DISPLAY"), QStringLiteral(":987")}}));
        QVERIFY(r.finished);
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.standardError.isEmpty(), r.standardError.constData());
        QImage picture(png);
        QCOMPARE(picture.width() > 0, true);
        QFile dump(json);
        QVERIFY(dump.open(QIODevice::ReadOnly));
        QVERIFY(dump.readAll().contains("\"lblResearchFinished\""));
    }

    // A platform the user names is used even without a display: the window
    // runs (offscreen here) instead of the one-line refusal.
    void namedPlatformIsTaken() {
        const ProgramRun r =
            Start({QStringLiteral("--game-folder"), kSample},
                  Environment({{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}}), 3000);
        QVERIFY(!r.standardError.contains("no graphical display"));
        if (r.finished) QVERIFY(r.exitCode != 2);
    }

    void displayChecksConnectToTheSocket() {
        QTemporaryDir dir;
        // X: a server's socket given by its path, and a TCP port.
        const QByteArray xSocket = QFile::encodeName(dir.filePath(QStringLiteral("X5")));
        QVERIFY(!vra::app::XDisplayReachable((xSocket + ":5").constData()));
        Listener x;
        QVERIFY(x.Local(xSocket));
        QVERIFY(vra::app::XDisplayReachable((xSocket + ":5").constData()));
        Listener tcp;
        const int port = tcp.Tcp();
        QVERIFY(port > 0);
        if (port >= 6000) {
            QVERIFY(
                vra::app::XDisplayReachable(QByteArray("127.0.0.1:" + QByteArray::number(port - 6000)).constData()));
            QVERIFY(vra::app::XDisplayReachable(
                QByteArray("tcp/127.0.0.1:" + QByteArray::number(port - 6000) + ".0").constData()));
        }
        for (const char* unreachable :
             std::initializer_list<const char*>{"", ":987", ":987.0", "unix:987", ":", ":x", nullptr}) {
            QVERIFY2(!vra::app::XDisplayReachable(unreachable), unreachable);
        }

        // Wayland: a socket name under the runtime folder, or a full path.
        const QByteArray runtime = QFile::encodeName(dir.path());
        QVERIFY(!vra::app::WaylandReachable("wayland-7", runtime.constData()));
        Listener wayland;
        QVERIFY(wayland.Local(runtime + "/wayland-7"));
        QVERIFY(vra::app::WaylandReachable("wayland-7", runtime.constData()));
        QVERIFY(vra::app::WaylandReachable((runtime + "/wayland-7").constData(), nullptr));
        QVERIFY(!vra::app::WaylandReachable("wayland-7", nullptr));
        QVERIFY(!vra::app::WaylandReachable(nullptr, runtime.constData()));
    }
};

QTEST_GUILESS_MAIN(NoDisplayTest)
#include "test_no_display.moc"
