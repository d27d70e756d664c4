// The game's installation folder and the paths of its files.
//
// The game's own paths are written with "\" (db\tech\teams\). A copy of the
// folder on Linux may differ in letter case ("gfx/interface" for
// "GFX\Interface"): when the exact name is missing, each path component is
// matched case-insensitively.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vra {

class GameFolder {
public:
    GameFolder() = default;
    // root: the folder; a "/" is appended when it ends in no separator.
    explicit GameFolder(std::string root);

    const std::string& Root() const { return root_; }
    bool Empty() const { return root_.empty(); }

    // Full path of a file or folder given relative to the game folder with "\"
    // or "/" separators. Each component that does not exist as written is
    // matched case-insensitively; when nothing matches, the path as written
    // is returned (and will simply not exist). An empty GameFolder resolves
    // every path to "" (which names no file).
    std::string Resolve(std::string_view relative) const;

    // A regular file (not a folder) of that relative name exists.
    bool FileExists(std::string_view relative) const;
    // A folder of that relative name exists.
    bool FolderExists(std::string_view relative) const;

    // Names (without folder) of the regular files in the relative folder whose
    // extension equals `extension` (".csv"), case-insensitively; sorted by name,
    // case-insensitively (ties by the bytes), so every run reads them in the
    // same order. A missing folder gives an empty list.
    std::vector<std::string> List(std::string_view relativeFolder, std::string_view extension) const;

private:
    std::string root_;
};

// Whether a folder can be read as the game's: it must exist and hold a "db"
// or a "config" folder (letter case ignored). Each caller tells the user in
// its own words.
enum class GameFolderCheck {
    Usable,
    NotAFolder,   // missing, or not a folder
    NoGameFiles,  // a folder, but neither db nor config in it
};
GameFolderCheck CheckGameFolder(const std::string& path);

// Case-insensitive comparisons used for keys, tags, types, specialties,
// names and file-format words throughout the program: the letters of
// Windows-1252 (a/A, é/É, š/Š, ÿ/Ÿ ...) count as equal to their capitals, and
// order as their capitals (UpperChar). The localisation sort and its lookup
// use CompareNoCase.
bool EqualsNoCase(std::string_view a, std::string_view b);
int CompareNoCase(std::string_view a, std::string_view b);  // <0, 0, >0
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
std::string TrimBlanks(std::string_view s);  // blanks (and tabs) at both ends

}  // namespace vra
