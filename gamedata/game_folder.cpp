#include "gamedata/game_folder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace vra {

namespace fs = std::filesystem;

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Something of that name exists (a dangling symlink counts: it is there,
// reading it will just fail like a missing file).
bool NameExists(const std::string& path) {
    std::error_code ec;
    fs::file_status st = fs::symlink_status(path, ec);
    return !ec && fs::exists(st);
}

// File names on disk are not the game's Windows-1252 text (a copy made on
// Linux holds them in UTF-8), so they are matched ignoring the case of ASCII
// letters only: a UTF-8 byte is never taken for another.
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

bool SameFileName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}

// Ignoring ASCII letter case, then by the bytes.
bool FileNameBefore(const std::string& a, const std::string& b) {
    const bool before = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(AsciiUpper(x)) < static_cast<unsigned char>(AsciiUpper(y));
    });
    if (before) return true;
    if (!SameFileName(a, b)) return false;
    return a < b;
}

// The entry of `folder` whose name equals `name` ignoring letter case; the
// smallest by bytes when several differ only in case. Empty when none.
std::string FindNameNoCase(const std::string& folder, std::string_view name) {
    std::error_code ec;
    std::string best;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder),
                              fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (SameFileName(entry, name) && (best.empty() || entry < best)) best = std::move(entry);
    }
    return best;
}

}  // namespace

GameFolder::GameFolder(std::string root) : root_(std::move(root)) {
    if (!root_.empty() && root_.back() != '/') root_.push_back('/');
}

std::string GameFolder::Resolve(std::string_view relative) const {
    if (root_.empty()) return {};  // no game folder: nothing resolves
    std::string current = root_;
    bool searching = true;  // false once a component matched nothing
    size_t pos = 0;
    bool first = true;
    while (pos < relative.size()) {
        while (pos < relative.size() && IsSeparator(relative[pos])) ++pos;
        if (pos >= relative.size()) break;
        size_t end = pos;
        while (end < relative.size() && !IsSeparator(relative[end])) ++end;
        std::string_view component = relative.substr(pos, end - pos);
        pos = end;

        if (!first) current.push_back('/');
        first = false;
        std::string exact = current + std::string(component);
        if (searching && !NameExists(exact)) {
            std::string match = FindNameNoCase(current, component);
            if (match.empty()) {
                searching = false;
            } else {
                exact = current + match;
            }
        }
        current = std::move(exact);
    }
    if (!relative.empty() && IsSeparator(relative.back()) && !current.empty() && current.back() != '/') {
        current.push_back('/');
    }
    return current;
}

bool GameFolder::FileExists(std::string_view relative) const {
    std::error_code ec;
    return fs::is_regular_file(Resolve(relative), ec);
}

bool GameFolder::FolderExists(std::string_view relative) const {
    std::error_code ec;
    return fs::is_directory(Resolve(relative), ec);
}

GameFolderCheck CheckGameFolder(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !fs::is_directory(path, ec)) return GameFolderCheck::NotAFolder;
    const GameFolder folder(path);
    if (folder.FolderExists("db") || folder.FolderExists("config")) return GameFolderCheck::Usable;
    return GameFolderCheck::NoGameFiles;
}

std::vector<std::string> GameFolder::List(std::string_view relativeFolder, std::string_view extension) const {
    std::vector<std::string> names;
    std::string folder = Resolve(relativeFolder);
    if (folder.empty()) return names;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return names;
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc) || typeEc) continue;  // folders, broken links, devices
        std::string name = it->path().filename().string();
        if (name.size() < extension.size()) continue;
        if (!SameFileName(std::string_view(name).substr(name.size() - extension.size()), extension)) continue;
        names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), FileNameBefore);
    return names;
}

}  // namespace vra
