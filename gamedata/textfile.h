// Reading the game's text files into lines.
#pragma once

#include <string>
#include <vector>

namespace vra {

// Reads a file as 8-bit text into lines. CR LF, CR alone and LF alone each end
// a line; the text after the last line break is a line of its own (so an empty
// file gives one empty line, "a\r\nb\r\n" gives "a", "b", ""). The file is read
// in blocks of 255 bytes; with maxLines > 0 reading stops after the block in
// which the count of lines reached maxLines (so a few more lines may come and
// the last may be cut at the block boundary).
// A file that cannot be read (missing, a folder, no permission) gives one empty
// line, exactly like an empty file, and sets *ok to false when ok is given.
std::vector<std::string> ReadTextLines(const std::string& path, int maxLines = 0, bool* ok = nullptr);

}  // namespace vra
