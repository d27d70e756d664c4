/*
 * Runs a program with QProcess, in this program's environment plus XDG_CONFIG_HOME and the
 * offscreen platform, and reports how it ended. Standard output goes to the null device and only
 * standard error is kept, read after the end.
 */
#include "program_runner.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>

namespace vra::testing {

ProgramRun RunProgram(const QString& program, const QStringList& arguments, const QString& configHome, int timeoutMs) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Inserted even when configHome is empty, unlike the POSIX runner.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardOutputFile(QProcess::nullDevice());

    ProgramRun run;
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    // A program that does not start within 10 seconds leaves every field at its default.
    if (!process.waitForStarted(10000)) return run;
    run.finished = process.waitForFinished(timeoutMs);
    run.milliseconds = timer.elapsed();
    // A run past the limit is killed and given up to 5 seconds to end; its exit and standard error
    // are not read.
    if (!run.finished) {
        process.kill();
        process.waitForFinished(5000);
        return run;
    }
    run.crashed = process.exitStatus() == QProcess::CrashExit;
    run.exitCode = process.exitCode();
    run.standardError = process.readAllStandardError();
    return run;
}

QString SettingsFileUnder(const QString& configHome) {
    return configHome + QStringLiteral("/valdmark2-research-assistant/settings.ini");
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace vra::testing
