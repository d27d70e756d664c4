// Runs the built window program (the tests' VRA_APP) offscreen as a separate process,
// with its settings store in a folder of the test's choosing, under a time
// limit.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace vra::testing {

struct ProgramRun {
    bool finished = false;  // false: still running at the time limit (then killed)
    bool crashed = false;   // ended by a signal
    int exitCode = -1;
    QByteArray standardError;
    qint64 milliseconds = 0;
};

// XDG_CONFIG_HOME is set to configHome, so the store is
// configHome/valdmark2-research-assistant/settings.ini.
ProgramRun RunProgram(const QString& program, const QStringList& arguments, const QString& configHome, int timeoutMs = 60000);

// The store file under a configuration folder.
QString SettingsFileUnder(const QString& configHome);

// Reads a whole file (empty when it cannot be read).
QByteArray FileBytes(const QString& path);

}  // namespace vra::testing
