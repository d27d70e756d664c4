// A scratch game folder for the fuzz targets: each input is written into
// files of one folder (on /dev/shm when there is one, so no disk is touched)
// and the readers read it back through a GameFolder, exactly as they read a
// player's folder.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/game_folder.h"

namespace vra::fuzz {

// One input holds the contents of several files, separated by this line.
inline constexpr std::string_view kFileSeparator = "\n@@FILE@@\n";

// The input cut at the separators (at most maxParts parts; the last takes the rest).
inline std::vector<std::string_view> SplitInput(std::string_view all, size_t maxParts) {
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < maxParts) {
        size_t cut = all.find(kFileSeparator);
        if (cut == std::string_view::npos) break;
        parts.push_back(all.substr(0, cut));
        all.remove_prefix(cut + kFileSeparator.size());
    }
    parts.push_back(all);
    return parts;
}

class ScratchFolder {
public:
    ScratchFolder() {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        std::string pattern = (base / "vra-fuzz-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) root_ = made;
        if (root_.empty()) std::abort();
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    const std::string& Root() const { return root_; }
    GameFolder Game() const { return GameFolder(root_); }
    std::string operator/(std::string_view relative) const { return root_ + "/" + std::string(relative); }

    // Writes bytes to a file relative to the folder, creating its folders.
    std::string Write(std::string_view relative, std::string_view bytes) const {
        std::filesystem::path full = std::filesystem::path(root_) / std::string(relative);
        std::error_code ec;
        std::filesystem::create_directories(full.parent_path(), ec);
        std::ofstream out(full, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return full.string();
    }

private:
    std::string root_;
};

// The fuzzer's input as text.
inline std::string_view Input(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// One scratch folder per fuzzing process, removed at exit. Each target writes
// the same set of files for every input (empty ones for absent parts), so
// nothing from an earlier input is left to read.
inline const ScratchFolder& Scratch() {
    static ScratchFolder folder;
    return folder;
}

}  // namespace vra::fuzz
