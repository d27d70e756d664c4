// A throw-away game folder for the tests: files are written with the bytes
// given (CR LF, LF or none, as each test needs) and the folder is removed at
// the end of the test.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "gamedata/gamefolder.h"

namespace vra::testing {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vra-test-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) path_ = made;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(std::string_view relative) const { return path_ + "/" + std::string(relative); }
    GameFolder Game() const { return GameFolder(path_); }

    // Writes bytes to a file relative to the folder ("/" separators),
    // creating its folders; returns the full path.
    std::string Write(std::string_view relative, std::string_view bytes) const {
        std::filesystem::path full = std::filesystem::path(path_) / std::string(relative);
        std::filesystem::create_directories(full.parent_path());
        std::ofstream out(full, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return full.string();
    }

    std::string MakeFolder(std::string_view relative) const {
        std::filesystem::path full = std::filesystem::path(path_) / std::string(relative);
        std::filesystem::create_directories(full);
        return full.string();
    }

private:
    std::string path_;
};

// Joins lines with CR LF, the game files' line end (and one after the last).
inline std::string CrLf(std::initializer_list<std::string_view> lines) {
    std::string out;
    for (std::string_view line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

}  // namespace vra::testing
