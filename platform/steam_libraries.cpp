/*
 * Finds where the game may be installed under Steam. LibraryPathsFromVdf runs a small tokenizer
 * over a libraryfolders.vdf text and follows the block nesting to pick out library paths.
 * SteamLibraries feeds it the vdf files of the two usual Steam roots and keeps each existing
 * library once, judged by canonical path. SteamGameFolders then walks each library's
 * steamapps/common folders and its Proton prefixes, keeping the folders that HoldsGameFiles
 * accepts.
 */
#include "platform/steam_libraries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cstdio>
#include <optional>

#include "gamedata/game_folder.h"
#include "platform/game_folder_locator.h"
#include "platform/safe_file.h"

namespace vra::platform {

namespace {

// One token of a Valve key-value text: a string (quoted or bare), "{" or "}".
struct VdfToken {
    enum Kind { Text, Open, Close } kind = Text;
    QByteArray text;
};

// Keeps a reference to the text, so the QByteArray must outlive the tokenizer.
class VdfTokens {
public:
    explicit VdfTokens(const QByteArray& text) : s_(text) {}

    // Returns a brace, a quoted string with its escapes resolved, or a bare run of bytes, and
    // nullopt once the text is used up.
    std::optional<VdfToken> Next() {
        for (;;) {
            while (i_ < s_.size() && isSpace(s_[i_])) ++i_;
            if (i_ >= s_.size()) return std::nullopt;
            // A comment is only seen where a token would start, so "//" inside a token stays part
            // of it.
            if (s_[i_] == '/' && i_ + 1 < s_.size() && s_[i_ + 1] == '/') {  // comment to the end of the line
                while (i_ < s_.size() && s_[i_] != '\n') ++i_;
                continue;
            }
            break;
        }
        const char c = s_[i_];
        if (c == '{' || c == '}') {
            ++i_;
            return VdfToken{c == '{' ? VdfToken::Open : VdfToken::Close, {}};
        }
        VdfToken t;
        if (c == '"') {
            ++i_;
            while (i_ < s_.size() && s_[i_] != '"') {
                char ch = s_[i_++];
                // Only \n and \t become control characters; any other escaped byte stands for
                // itself, so \" gives a quote inside the text. A lone backslash at the very end is
                // kept as it is.
                if (ch == '\\' && i_ < s_.size()) {
                    const char e = s_[i_++];
                    ch = e == 'n' ? '\n' : e == 't' ? '\t' : e;
                }
                t.text.append(ch);
            }
            ++i_;  // the closing quote (past the end for a truncated text)
        } else {
            // A bare token ends at a blank, a brace or a quote, so key"value" splits without
            // spaces. It always holds at least one byte.
            while (i_ < s_.size() && !isSpace(s_[i_]) && s_[i_] != '{' && s_[i_] != '}' && s_[i_] != '"') {
                t.text.append(s_[i_++]);
            }
        }
        return t;
    }

private:
    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    const QByteArray& s_;
    qsizetype i_ = 0;
};

bool AllDigits(const QByteArray& s) {
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// QFileInfo follows symbolic links, so a link to a folder counts as a folder.
bool IsFolder(const QString& path) { return QFileInfo(path).isDir(); }

// Sub-folders of a folder, sorted by name (letter case ignored).
QStringList SubFolders(const QString& folder) {
    QDir dir(folder);
    // Hidden folders are included, and the sort makes the search order independent of the order of
    // the folder listing.
    QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QStringList out;
    for (const QString& n : names) out << dir.filePath(n);
    return out;
}

// The sub-folder of that name, matched case-insensitively when the exact name
// is missing; empty when there is none.
QString Child(const QString& folder, const QString& name) {
    // The exact spelling is tried first and needs no listing; otherwise the first case-insensitive
    // match in sorted order wins.
    if (IsFolder(folder + QLatin1Char('/') + name)) return folder + QLatin1Char('/') + name;
    for (const QString& sub : SubFolders(folder)) {
        if (QFileInfo(sub).fileName().compare(name, Qt::CaseInsensitive) == 0) return sub;
    }
    return QString();
}

// Game folders inside one Wine prefix's drive_c.
QStringList GameFoldersInDriveC(const QString& driveC) {
    QStringList found;
    // The installer's own folders first, in the order the Wine defaults use.
    for (const QString& programFiles : {QStringLiteral("Program Files"), QStringLiteral("Program Files (x86)")}) {
        const QString maker = Child(Child(driveC, programFiles), QStringLiteral("Brightmoor"));
        if (maker.isEmpty()) continue;
        for (const QString& game : {QStringLiteral("Valdmark 2"), QStringLiteral("Valdmark II")}) {
            const QString folder = Child(maker, game);
            if (!folder.isEmpty() && HoldsGameFiles(folder)) found << folder;
        }
    }
    // Then any folder one or two levels down (the game copied elsewhere);
    // Windows' own folders are not searched.
    for (const QString& top : SubFolders(driveC)) {
        const QString name = QFileInfo(top).fileName().toLower();
        if (name == QLatin1String("windows") || name == QLatin1String("users") ||
            name == QLatin1String("programdata")) {
            continue;
        }
        // A folder that holds the game is not searched further. A folder the first pass found
        // under Program Files is found again here at the third level (Program
        // Files/Brightmoor/Valdmark 2); SteamGameFolders drops such repeats by canonical path.
        if (HoldsGameFiles(top)) {
            found << top;
            continue;
        }
        for (const QString& second : SubFolders(top)) {
            if (HoldsGameFiles(second)) {
                found << second;
                continue;
            }
            if (name.startsWith(QLatin1String("program files"))) {  // maker/game
                for (const QString& third : SubFolders(second)) {
                    if (HoldsGameFiles(third)) found << third;
                }
            }
        }
    }
    return found;
}

}  // namespace

// Reads key-value pairs and keeps a stack of the keys of the open blocks. In "libraryfolders" {
// "0" { "path" "/mnt/games/SteamLibrary" } } the "0" opens a block and the "path" inside it gives
// the path. In the older "libraryfolders" { "1" "/mnt/games/SteamLibrary" } the numbered key right
// inside libraryfolders gives it. Repeats are kept.
QStringList LibraryPathsFromVdf(const QByteArray& text) {
    QStringList paths;
    VdfTokens tokens(text);
    QList<QByteArray> blocks;  // keys of the open blocks
    for (;;) {
        std::optional<VdfToken> key = tokens.Next();
        if (!key) break;
        if (key->kind == VdfToken::Close) {
            if (!blocks.isEmpty()) blocks.removeLast();
            continue;
        }
        if (key->kind == VdfToken::Open) {  // a block without a key
            blocks.append(QByteArray());
            continue;
        }
        if (key->text.startsWith('[')) continue;  // a platform condition such as [$WIN32]
        std::optional<VdfToken> value = tokens.Next();
        if (!value) break;
        if (value->kind == VdfToken::Open) {
            blocks.append(key->text);
            continue;
        }
        if (value->kind == VdfToken::Close) {
            if (!blocks.isEmpty()) blocks.removeLast();
            continue;
        }
        // A "path" key counts at any depth. A numbered key counts only directly inside a top-level
        // libraryfolders block, and only with a string value, since a "{" value was handled above.
        const bool pathEntry = key->text.compare("path", Qt::CaseInsensitive) == 0;
        const bool oldForm = blocks.size() == 1 && blocks.first().compare("libraryfolders", Qt::CaseInsensitive) == 0 &&
                             AllDigits(key->text);
        if ((pathEntry || oldForm) && !value->text.isEmpty()) paths << QString::fromUtf8(value->text);
    }
    return paths;
}

// The two roots come first, then the libraries their vdf files list, in file order. A folder
// counts only when it has a steamapps sub-folder.
QStringList SteamLibraries(const QString& home) {
    QStringList libraries;
    QSet<QString> seen;
    auto add = [&](const QString& folder) {
        if (!IsFolder(folder + QStringLiteral("/steamapps"))) return;
        // Keyed by canonical path, so a root that links to the other, or a library listed by both
        // roots, is kept once, under the spelling met first. The path stored is the one given, not
        // the canonical one.
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (canonical.isEmpty() || seen.contains(canonical)) return;
        seen.insert(canonical);
        libraries << folder;
    };
    const QStringList roots = {home + QStringLiteral("/.steam/steam"), home + QStringLiteral("/.local/share/Steam")};
    for (const QString& root : roots) add(root);
    for (const QString& root : roots) {
        for (const QString& vdf : {root + QStringLiteral("/steamapps/libraryfolders.vdf"),
                                   root + QStringLiteral("/config/libraryfolders.vdf")}) {
            QByteArray text;
            QString why;
            const ReadResult read = ReadRegularFile(vdf, kMaxVdfBytes, &text, &why);
            // A missing vdf file passes silently; any other failure gets a note and the file is
            // skipped.
            if (read == ReadResult::Missing) continue;
            if (read != ReadResult::Read) {
                std::fprintf(stderr, "research-assistant: note: the Steam library list \"%s\" was not read: %s\n",
                             OneLine(vdf).toLocal8Bit().constData(), why.toLocal8Bit().constData());
                continue;
            }
            for (const QString& path : LibraryPathsFromVdf(text)) add(path);
        }
    }
    return libraries;
}

bool HoldsGameFiles(const QString& folder) {
    if (!IsFolder(folder)) return false;
    const GameFolder game = GameFolderOf(folder);
    return game.FolderExists("db/tech") && game.FolderExists("config");
}

QStringList SteamGameFolders(const QString& home, int most) {
    QStringList found;
    auto enough = [&] { return most >= 0 && found.size() >= most; };
    QSet<QString> seen;
    auto add = [&](const QString& folder) {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (seen.contains(canonical)) return;
        seen.insert(canonical);
        found << folder;
    };
    for (const QString& library : SteamLibraries(home)) {
        for (const QString& folder : SubFolders(library + QStringLiteral("/steamapps/common"))) {
            if (HoldsGameFiles(folder)) add(folder);
            if (enough()) return found;
        }
        for (const QString& app : SubFolders(library + QStringLiteral("/steamapps/compatdata"))) {
            const QString driveC = app + QStringLiteral("/pfx/drive_c");
            if (!IsFolder(driveC)) continue;
            // add drops repeats by canonical path, including a folder found twice within one
            // prefix.
            for (const QString& folder : GameFoldersInDriveC(driveC)) add(folder);
            // One prefix can add several folders at once, so the list is cut back to most.
            if (enough()) return found.mid(0, most);
        }
    }
    return found;
}

}  // namespace vra::platform
