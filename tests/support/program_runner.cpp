/*
 * Adapts the POSIX process runner to Qt strings: paths and arguments become local 8-bit bytes
 * through QFile::encodeName, the run goes through RunProcess, and its RunResult is mapped onto
 * ProgramRun. The store helpers build the settings file path and the INI key the program itself
 * uses, so a test can prepare or read that file directly.
 */
#include "program_runner.h"

#include <QFile>

#include "files.h"
#include "platform/settings_store.h"

namespace vra::testing {

ProgramRun RunProgram(const QString& program, const QStringList& arguments, const QString& configHome, int timeoutMs) {
    ProcessOptions options;
    // XDG_CONFIG_HOME is set only when a folder is given; with an empty configHome the child
    // inherits this program's value and its store lands wherever that points.
    if (!configHome.isEmpty()) options.set.emplace_back("XDG_CONFIG_HOME", QFile::encodeName(configHome).toStdString());
    options.set.emplace_back("QT_QPA_PLATFORM", "offscreen");
    options.timeoutMs = timeoutMs;
    return RunProgram(program, arguments, options);
}

ProgramRun RunProgram(const QString& program, const QStringList& arguments, const ProcessOptions& options) {
    std::vector<std::string> command{QFile::encodeName(program).toStdString()};
    for (const QString& argument : arguments) command.push_back(QFile::encodeName(argument).toStdString());
    const RunResult process = RunProcess(command, options);
    ProgramRun run;
    run.started = process.started;
    run.finished = process.finished;
    run.crashed = process.Crashed();
    // exitCode is passed on only for a program that ended by itself; a run killed at the limit or
    // ended by a signal reports -1 whatever RunResult holds.
    run.exitCode = process.finished && !process.Crashed() ? process.exitCode : -1;
    run.standardOutput = QByteArray::fromStdString(process.out);
    run.standardError = QByteArray::fromStdString(process.err);
    run.milliseconds = process.milliseconds;
    return run;
}

QString SettingsFileUnder(const QString& configHome) {
    return configHome + QStringLiteral("/valdmark2-research-assistant/settings.ini");
}

QByteArray FileBytes(const QString& path) {
    return QByteArray::fromStdString(ReadFile(QFile::encodeName(path).toStdString()));
}

QString StoreKey(const QString& valueName) {
    // Built by the store's own key function with the same first part and sub-path, so the key
    // matches what the program reads and writes.
    return platform::SettingsStore::KeyOf(valueName, platform::kFirstPart, platform::kSettingsSubPath);
}

QString StoreKey(platform::Saved value) { return StoreKey(platform::NameOf(value)); }

}  // namespace vra::testing
