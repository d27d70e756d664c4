// The game's text files are Windows-1252. The core keeps their bytes; text is
// decoded once, where it reaches the window or the command-line tool.
#pragma once

#include <string>
#include <string_view>

namespace vra {

// Windows-1252 bytes to UTF-8 (the five unassigned bytes map to U+FFFD).
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252 bytes; characters the code page lacks become "?".
std::string Utf8ToCp1252(std::string_view utf8);

}  // namespace vra
