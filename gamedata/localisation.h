// The game's localisation tables (config\*.csv) and their lookup.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vra {

class GameFolder;

// Bucket of a text by its first two characters (1..703), as the game files
// are bucketed: AA..AZ = 1..26, A + non-letter = 27, ..., non-letter = 703.
int LocalisationBucket(std::string_view text);

// The table keeps, of each line, its key and the text of the language chosen
// before loading (LanguageIndex): the game's language is set once, from
// settings.cfg, before the table is filled, and the other columns are never
// shown.
class LocalisationTable {
public:
    // Fills the table from every config\*.csv of the folder (in listing order):
    // empty lines and lines starting with "#" are skipped, every other line is
    // filed by its first two characters; each bucket is then sorted
    // case-insensitively. Replaces what the table held.
    void Load(const GameFolder& folder);
    // Same, from lines already read (tests, fuzzing).
    void LoadLines(const std::vector<std::string>& lines);

    // The text of column 1 + LanguageIndex of the line whose key equals key
    // (case-insensitive); when missing: key itself if returnKeyIfMissing, else "".
    // Of duplicate keys, the one filed first is found.
    std::string Localise(std::string_view key, bool returnKeyIfMissing) const;

    int LanguageIndex() const { return languageIndex_; }
    // The language whose texts the next Load keeps (0 = the first text column).
    void SetLanguageIndex(int index) { languageIndex_ = index; }

    // Number of lines filed in a bucket (1..703).
    int BucketCount(int bucket) const;

private:
    class Filer;
    void Clear();
    // Line after line, the record "KEY;TEXT\n": the key with its ";", the
    // text of the chosen language, and a line break (which no text holds).
    std::unique_ptr<char[]> text_;
    size_t textSize_ = 0;
    std::vector<uint32_t> records_;            // where each record starts in text_, sorted, bucket after bucket
    std::array<uint32_t, 705> bucketStart_{};  // records of bucket b: [start[b], start[b + 1])
    std::array<uint32_t, 704> filed_{};        // lines filed per bucket (also those without ";")
    int languageIndex_ = 0;
};

}  // namespace vra
