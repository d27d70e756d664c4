// The game's localisation tables (config\*.csv) and their lookup.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vra {

class GameFolder;

// Bucket of a text by its first two characters (1..703), as the game files
// are bucketed: AA..AZ = 1..26, A + non-letter = 27, ..., non-letter = 703.
int LocalisationBucket(std::string_view text);

class LocalisationTable {
public:
    // Fills the table from every config\*.csv of the folder (in listing order):
    // empty lines and lines starting with "#" are skipped, every other line is
    // filed by its first two characters; each bucket is then sorted
    // case-insensitively. Replaces what the table held.
    void Load(const GameFolder& folder);
    // Same, from lines already read (tests, fuzzing).
    void LoadLines(const std::vector<std::string>& lines);

    // The text of column 1 + languageIndex of the line whose key equals key
    // (case-insensitive); when missing: key itself if returnKeyIfMissing, else "".
    std::string Localise(std::string_view key, bool returnKeyIfMissing) const;

    int LanguageIndex() const { return languageIndex_; }
    void SetLanguageIndex(int index) { languageIndex_ = index; }

    // Number of lines filed in a bucket (1..703).
    int BucketCount(int bucket) const;

private:
    void AddBuffer(std::unique_ptr<char[]> block, size_t size);
    void SortBuckets();
    std::vector<std::unique_ptr<char[]>> storage_;                 // file contents
    std::array<std::vector<std::string_view>, 704> buckets_{};      // index 1..703
    int languageIndex_ = 0;
};

}  // namespace vra
