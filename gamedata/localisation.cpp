#include "gamedata/localisation.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "gamedata/gamefolder.h"
#include "gamedata/linetools.h"
#include "gamedata/textfile.h"

namespace vra {

namespace {

bool IsCapital(unsigned char c) { return c >= 'A' && c <= 'Z'; }

// Case-insensitive "less" over the upper-cased bytes: the order of the bucket
// sort and of the lookup's binary search (they must agree).
bool LessNoCase(std::string_view a, std::string_view b) { return CompareNoCase(a, b) < 0; }

// A line of a bucket with its sort head: eight of its bytes, upper-cased, as
// one number (UpperWord), compared before the line itself.
struct Keyed {
    uint64_t head;
    size_t index;  // the line's place in the bucket as filed
};

// The ";"-terminated field `index` of a line (0 = the key); empty when the
// line has fewer fields or the field is not followed by ";".
std::string_view FieldOf(std::string_view line, int index) {
    size_t start = 0;
    for (int i = 0; i < index; ++i) {
        size_t semi = line.find(';', start);
        if (semi == std::string_view::npos) return {};
        start = semi + 1;
    }
    size_t end = line.find(';', start);
    if (end == std::string_view::npos) return {};
    return line.substr(start, end - start);
}

}  // namespace

int LocalisationBucket(std::string_view text) {
    unsigned char c1 = text.size() > 0 ? static_cast<unsigned char>(UpperChar(text[0])) : 0;
    unsigned char c2 = text.size() > 1 ? static_cast<unsigned char>(UpperChar(text[1])) : 0;
    if (!IsCapital(c1)) return 703;
    if (IsCapital(c2)) return (c1 - 65) * 27 + (c2 - 64);
    return (c1 - 64) * 27;
}

void LocalisationTable::Load(const GameFolder& folder) {
    storage_.clear();
    for (auto& bucket : buckets_) bucket.clear();
    std::string configFolder = folder.Resolve("config");
    for (const std::string& name : folder.List("config", ".csv")) {
        FileContent content;
        if (!ReadWholeFile(configFolder + "/" + name, content)) continue;
        AddBuffer(std::move(content.data), content.size);
    }
    SortBuckets();
}

void LocalisationTable::LoadLines(const std::vector<std::string>& lines) {
    storage_.clear();
    for (auto& bucket : buckets_) bucket.clear();
    std::string joined;
    size_t total = 0;
    for (const auto& line : lines) total += line.size() + 1;
    joined.reserve(total);
    for (const auto& line : lines) {
        // A line holding a line break would be split here; lines from
        // ReadTextLines never do.
        joined += line;
        joined.push_back('\n');
    }
    auto block = std::make_unique<char[]>(joined.size());
    std::memcpy(block.get(), joined.data(), joined.size());
    AddBuffer(std::move(block), joined.size());
    SortBuckets();
}

void LocalisationTable::AddBuffer(std::unique_ptr<char[]> block, size_t size) {
    std::string_view text(block.get(), size);
    storage_.push_back(std::move(block));
    ForEachLine(text, [this](std::string_view line) {
        if (line.empty() || line[0] == '#') return;
        buckets_[static_cast<size_t>(LocalisationBucket(line))].push_back(line);
    });
}

void LocalisationTable::SortBuckets() {
    // std::sort with a comparator that answers exactly as LessNoCase on the
    // lines, only cheaper: the order, even of lines equal but for letter
    // case, is the one the table has always had.
    std::vector<Keyed> keyed;
    std::vector<std::string_view> sorted;
    for (auto& bucket : buckets_) {
        if (bucket.size() < 2) continue;
        // The heads are taken after the start that every line of the bucket
        // shares (up to eight bytes, as TECH_CMP_ in TECH_CMP_1001), which
        // decides nothing.
        keyed.resize(bucket.size());
        const uint64_t firstHead = UpperWord(bucket.front(), 0);
        uint64_t differ = 0;  // the bits in which some line's first eight bytes differ from the first line's
        size_t shortest = bucket.front().size();
        for (size_t i = 0; i < bucket.size(); ++i) {
            const uint64_t head = UpperWord(bucket[i], 0);
            differ |= head ^ firstHead;
            shortest = std::min(shortest, bucket[i].size());
            keyed[i] = Keyed{head, i};
        }
        const size_t shared = std::min(static_cast<size_t>(std::countl_zero(differ)) / 8, shortest);
        if (shared > 0) {
            const int bits = static_cast<int>(shared) * 8;
            for (Keyed& k : keyed) {
                const uint64_t next = UpperWord(bucket[k.index], 8);
                k.head = bits == 64 ? next : (k.head << bits) | (next >> (64 - bits));
            }
        }
        // The order of LessNoCase: heads first, on equal heads the rest of
        // the lines (whole, when a line ends within the head's bytes).
        auto less = [&bucket, shared](const Keyed& a, const Keyed& b) {
            if (a.head != b.head) return a.head < b.head;
            std::string_view x = bucket[a.index], y = bucket[b.index];
            const size_t skip = x.size() >= shared + 8 && y.size() >= shared + 8 ? shared + 8 : 0;
            return LessNoCase(x.substr(skip), y.substr(skip));
        };
        std::sort(keyed.begin(), keyed.end(), less);
        sorted.resize(bucket.size());
        for (size_t i = 0; i < keyed.size(); ++i) sorted[i] = bucket[keyed[i].index];
        bucket.swap(sorted);
    }
}

std::string LocalisationTable::Localise(std::string_view key, bool returnKeyIfMissing) const {
    auto missing = [&]() { return returnKeyIfMissing ? std::string(key) : std::string(); };
    // A key is at least two characters; it cannot hold the field separator or
    // a line break, which no line's key can.
    if (key.size() < 2) return missing();
    for (char c : key) {
        if (c == ';' || c == '\r' || c == '\n') return missing();
    }
    const auto& bucket = buckets_[static_cast<size_t>(LocalisationBucket(key))];
    if (bucket.empty()) return missing();

    // Compare "KEY;" with the same number of leading characters of each line,
    // eight bytes at a time (CompareNoCase's order); the words of "KEY;" are
    // made once (on the stack for any key of up to 31 characters).
    const size_t length = key.size() + 1;
    const size_t wordCount = (length + 7) / 8;
    uint64_t shortWords[4];
    std::vector<uint64_t> longWords(wordCount > 4 ? wordCount : 0);
    uint64_t* probeWords = wordCount > 4 ? longWords.data() : shortWords;
    for (size_t w = 0; w < wordCount; ++w) probeWords[w] = UpperWord(key, 8 * w);
    const size_t semicolon = key.size() % 8;  // its place in the last word
    probeWords[wordCount - 1] |= uint64_t{';'} << (56 - 8 * semicolon);
    auto comparePrefix = [&](std::string_view line) {
        std::string_view head = line.substr(0, std::min(length, line.size()));
        for (size_t w = 0; w < wordCount; ++w) {
            const uint64_t word = UpperWord(head, 8 * w);
            if (word != probeWords[w]) return word < probeWords[w] ? -1 : 1;
        }
        return head.size() < length ? -1 : 0;
    };
    auto it = std::partition_point(bucket.begin(), bucket.end(),
                                   [&](std::string_view line) { return comparePrefix(line) < 0; });
    if (it == bucket.end() || comparePrefix(*it) != 0) return missing();
    return std::string(FieldOf(*it, 1 + languageIndex_));
}

int LocalisationTable::BucketCount(int bucket) const {
    if (bucket < 1 || bucket > 703) return 0;
    return static_cast<int>(buckets_[static_cast<size_t>(bucket)].size());
}

}  // namespace vra
