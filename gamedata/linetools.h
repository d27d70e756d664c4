// Small line-scanning helpers shared by the readers of the game's files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vra {

inline bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

inline char UpperChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
inline char LowerChar(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// The eight bytes of a text from `pos` on (zero past its end), letters
// upper-cased, as one number whose order is that of the bytes read as
// unsigned: eight steps of CompareNoCase at once.
uint64_t UpperWord(std::string_view text, size_t pos);

// The line up to its first "#" (the comment character of the game's files).
inline std::string_view CutComment(std::string_view line) {
    size_t hash = line.find('#');
    return hash == std::string_view::npos ? line : line.substr(0, hash);
}

// The text without blanks and tabs at both ends, as a view.
std::string_view TrimView(std::string_view s);

// True when the text holds nothing but blanks and tabs (or nothing at all).
inline bool IsBlankText(std::string_view s) { return TrimView(s).empty(); }

// Position of `word` in `text` ignoring the case of ASCII letters, from `from`.
size_t FindNoCase(std::string_view text, std::string_view word, size_t from = 0);
inline bool ContainsNoCase(std::string_view text, std::string_view word) {
    return FindNoCase(text, word) != std::string_view::npos;
}

// The ";"-separated fields of a line, as views into it (no trimming).
std::vector<std::string_view> SplitFields(std::string_view line, char separator = ';');

// The text with every occurrence of `c` removed.
std::string RemoveChar(std::string_view text, char c);

}  // namespace vra
