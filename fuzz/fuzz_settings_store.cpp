// The settings store file: the program's own reading of a damaged INI file
// against QSettings' reading of the same bytes, then writing one choice back.
#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_folder.h"
#include "platform/settings_store.h"

using vra::platform::SettingsStore;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const vra::fuzz::ScratchFolder& scratch = vra::fuzz::Scratch();
    // A new name each time: QSettings keeps what it read of a file while its
    // size and time stay the same, which two inputs in a row may share.
    static unsigned run = 0;
    const std::string path = scratch.Write("valdmark2-research-assistant/settings-" + std::to_string(++run) + ".ini",
                                           {reinterpret_cast<const char*>(data), size});
    const QString file = QString::fromStdString(path);
    {
        SettingsStore store(file);
        QSettings reference(file, QSettings::IniFormat);
        // What QSettings reports on opening (a section header without "]");
        // lines it skips later do not make the file unreadable.
        const bool readable = reference.status() == QSettings::NoError;
        for (const char* name : {"Country", "Category", "Left", "TechTeam", "Difficulty"}) {
            const QString read = store.Read(QString::fromLatin1(name), QStringLiteral("default"));
            // The same text QSettings reads (a typed value or a list counts as missing).
            QString expected = QStringLiteral("default");
            const QVariant v = reference.value(SettingsStore::KeyOf(
                QString::fromLatin1(name), vra::platform::kFirstPart, vra::platform::kSettingsSubPath));
            if (readable && v.typeId() == QMetaType::QString) {
                QString text = v.toString();
                if (text.indexOf(QChar(u'\0')) >= 0) text.truncate(text.indexOf(QChar(u'\0')));
                if (!text.isEmpty()) expected = text;
            }
            if (read != expected) std::abort();
        }
        (void)store.ReadGamePath();
        // A value name taken from the input itself.
        (void)store.Read(QString::fromLatin1(reinterpret_cast<const char*>(data), size < 12 ? size : 12));
        store.Write(QStringLiteral("Country"), QStringLiteral("ENG"));
        if (!store.Flush()) {
            std::remove(path.c_str());
            return 0;
        }
    }
    // What was written reads back.
    SettingsStore again(file);
    if (again.Read(QStringLiteral("Country")) != QStringLiteral("ENG")) std::abort();
    std::remove(path.c_str());
    return 0;
}
