// Runs a built program (the window program VRA_APP, the tool VRA_CLI, or any
// other) as a separate process under a time limit, with Qt strings: the
// process runner of process.h, whose options it takes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/saved_choices.h"
#include "process.h"

namespace vra::testing {

struct ProgramRun {
    bool started = false;   // false: the program could not be run at all
    bool finished = false;  // false: still running at the time limit (then killed)
    bool crashed = false;   // ended by a signal
    int exitCode = -1;      // its exit status when it ended by itself, else -1
    QByteArray standardOutput;
    QByteArray standardError;
    qint64 milliseconds = 0;
};

// Offscreen, with XDG_CONFIG_HOME set to configHome (left as it is when
// empty), so the store is configHome/valdmark2-research-assistant/settings.ini.
ProgramRun RunProgram(const QString& program, const QStringList& arguments, const QString& configHome,
                      int timeoutMs = 60000);

// With the environment and limits of `options` as they are.
ProgramRun RunProgram(const QString& program, const QStringList& arguments, const ProcessOptions& options);

// The store file under a configuration folder.
QString SettingsFileUnder(const QString& configHome);

// The key under which the store file keeps a value of the program's key
// ("Software/Korvenne/Valdmark 2/Research Assistant/Year"), as QSettings
// reads and writes it.
QString StoreKey(platform::Saved value);
QString StoreKey(const QString& valueName);

// Reads a whole file (empty when it cannot be read).
QByteArray FileBytes(const QString& path);

}  // namespace vra::testing
