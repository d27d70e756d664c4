// What the window tests under Xvfb share: running programs and xdotool,
// reading the window's state dumps, and starting the test inside xvfb-run.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

#include "support/process.h"

namespace vra::xvfb {

inline constexpr int kSkipped = 77;

// Counts a failure, with a word on standard output.
void Fail(const QString& what);
void Check(bool ok, const QString& what);
int Failures();

// Runs a program to its end; false (with a word) when it fails or hangs.
bool Run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr, int timeoutMs = 30000);
QJsonObject ReadJson(const QString& path);
// Points HOME and XDG_CONFIG_HOME into `home` and the programs at this X
// server, then asks the window where its controls lie as this server lays it
// out (a state dump on `game`). Empty, with a word, when there is no dump.
QJsonObject UseHomeAndReadLayout(const QTemporaryDir& home, const QString& app, const QString& game);
// The text of a control in a state dump.
QString Text(const QJsonObject& dump, const char* control);
// The point inside a control, in window coordinates, a third of the way in.
QStringList PointOf(const QJsonObject& layout, const char* control);

// xdotool driving the window with this X window id.
class Xdotool {
public:
    Xdotool();
    const QString& Path() const { return path_; }
    // The ids of the visible windows named so (a regular expression).
    QStringList Visible(const QString& name) const;
    // Waits (up to about 30 s) for a visible window of that name other than
    // those given; its id, or empty.
    QString WaitForNew(const QString& name, const QStringList& known) const;
    void Focus(const QString& id) const;
    void ClickAt(const QString& id, const QJsonObject& layout, const char* control) const;
    void Key(const char* keys) const;
    void Type(const char* text) const;

private:
    QString path_;
};

// How a test runs the main window while it types into it: the window's output
// shown, the run ended `timeoutMs` after `drive` returns. `drive` gets the
// process id and the main window's X id once the window shows; when it never
// shows, the run is killed, with a word, and `drive` is not called.
vra::testing::ProcessOptions DriveMainWindow(const Xdotool& xdo, int timeoutMs,
                                             std::function<void(int pid, const QString& window)> drive);

// main() of a test under Xvfb: run with APP GAME_FOLDER, it starts itself
// inside xvfb-run (or says it is skipped, status 77, when xvfb-run, xauth or
// xdotool is missing), where `session` runs with the two and gives the status.
int RunUnderXvfb(int argc, char* argv[], const std::function<int(const QString&, const QString&)>& session);

}  // namespace vra::xvfb
