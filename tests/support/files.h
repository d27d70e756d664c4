// Files and folders for the tests, standard C++ only: a throw-away folder,
// writing and reading a file's bytes as they are (CR LF, LF or none, as each
// test needs), and copying a folder with everything in it. The window tests'
// helpers of the same names take Qt strings and call these.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "gamedata/game_folder.h"

namespace vra::testing {

// Writes bytes to a file, creating its folders and replacing what was there;
// false when it cannot be written in full.
bool WriteFile(const std::filesystem::path& file, std::string_view bytes);

// A whole file's bytes (empty when it cannot be read).
std::string ReadFile(const std::filesystem::path& file);

// Copies a folder with everything in it into `to` (made when missing; files
// already there are replaced); false when something cannot be copied.
bool CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to);

// Joins lines with CR LF, the game files' line end (and one after the last).
std::string CrLf(std::initializer_list<std::string_view> lines);

// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(std::string_view relative) const { return path_ + "/" + std::string(relative); }
    GameFolder Game() const { return GameFolder(path_); }

    // Writes bytes to a file relative to the folder ("/" separators),
    // creating its folders; returns the full path.
    std::string Write(std::string_view relative, std::string_view bytes) const;

    // Makes a folder relative to this one (and those above it); its full path.
    std::string MakeFolder(std::string_view relative) const;

private:
    std::string path_;
};

}  // namespace vra::testing
