/*
 * Standard-library helpers for test files: writing and reading raw bytes, copying a folder tree,
 * joining lines with CR LF, and a TempFolder that creates a unique folder with mkdtemp and removes
 * it in its destructor. Failures show up as false or empty results. MakeFolder is the exception:
 * it uses the throwing create_directories.
 */
#include "files.h"

#include <unistd.h>

#include <fstream>
#include <iterator>

namespace vra::testing {

namespace fs = std::filesystem;

bool WriteFile(const fs::path& file, std::string_view bytes) {
    std::error_code ec;
    // The error code is ignored here. A folder that could not be made leaves the stream unopened,
    // and the function then returns false.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checking the stream state after close covers failures to open, to write and to close.
    return static_cast<bool>(out);
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool CopyFolder(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_directories(to, ec);
    if (ec) return false;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    return !ec;
}

std::string CrLf(std::initializer_list<std::string_view> lines) {
    std::string out;
    for (std::string_view line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

TempFolder::TempFolder() {
    // mkdtemp replaces the six X characters in place. On failure path_ stays empty, so the
    // destructor removes nothing.
    std::string pattern = (fs::temp_directory_path() / "vra-test-XXXXXX").string();
    if (char* made = ::mkdtemp(pattern.data())) path_ = made;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
}

std::string TempFolder::Write(std::string_view relative, std::string_view bytes) const {
    const fs::path full = fs::path(path_) / std::string(relative);
    WriteFile(full, bytes);
    return full.string();
}

std::string TempFolder::MakeFolder(std::string_view relative) const {
    const fs::path full = fs::path(path_) / std::string(relative);
    // The throwing overload: a failure raises std::filesystem_error.
    fs::create_directories(full);
    return full.string();
}

}  // namespace vra::testing
