// The settings store file: QSettings reading a damaged INI file through the
// program's own store, then writing one choice back.
#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/settingsstore.h"
#include "fuzz/fuzz_folder.h"

using vra::app::SettingsStore;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const vra::fuzz::ScratchFolder& scratch = vra::fuzz::Scratch();
    const std::string path = scratch.Write("valdmark2-research-assistant/settings.ini",
                                           {reinterpret_cast<const char*>(data), size});
    const QString file = QString::fromStdString(path);
    {
        SettingsStore store(file);
        for (const char* name : {"Country", "Category", "Left", "TechTeam", "Difficulty"}) {
            (void)store.Read(QString::fromLatin1(name), QStringLiteral("default"));
        }
        (void)store.ReadGamePath();
        // A value name taken from the input itself.
        (void)store.Read(QString::fromLatin1(reinterpret_cast<const char*>(data), size < 12 ? size : 12));
        store.Write(QStringLiteral("Country"), QStringLiteral("ENG"));
        if (!store.Flush()) return 0;
    }
    // What was written reads back.
    SettingsStore again(file);
    if (again.Read(QStringLiteral("Country")) != QStringLiteral("ENG")) std::abort();
    return 0;
}
