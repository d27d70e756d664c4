#include "gamedata/localisation.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "gamedata/game_folder.h"
#include "gamedata/line_tools.h"
#include "gamedata/text_file.h"

namespace vra {

namespace {

bool IsCapital(unsigned char c) { return c >= 'A' && c <= 'Z'; }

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

// Files lines into the table: the records go into text_, an entry for each
// into entries_, in filing order; Finish sorts the entries bucket by bucket
// and keeps only where each record starts.
class LocalisationTable::Filer {
public:
    // expectedBytes: the size of the lines to come (no record is longer than
    // its line), so that the text block is taken once; pages of it that are
    // never written are never touched.
    Filer(LocalisationTable& table, size_t expectedBytes) : table_(table) {
        capacity_ = expectedBytes + 64;
        table_.text_.reset(new char[capacity_]);  // not cleared: records fill it
        entries_.reserve(expectedBytes / 24 + 16);
    }

    void File(std::string_view line) {
        if (line.empty() || line[0] == '#') return;
        const int bucket = LocalisationBucket(line);
        ++table_.filed_[static_cast<size_t>(bucket)];
        // A line without ";" has no key any lookup can match.
        const size_t semicolon = line.find(';');
        if (semicolon == std::string_view::npos) return;
        const std::string_view key = line.substr(0, semicolon + 1);
        const std::string_view text = FieldOf(line, 1 + table_.languageIndex_);
        const size_t length = key.size() + text.size() + 1;
        if (size_ + length > UINT32_MAX) return;  // beyond what offsets reach: the table is full
        if (size_ + length > capacity_) Grow(length);
        char* record = table_.text_.get() + size_;
        std::memcpy(record, key.data(), key.size());
        if (!text.empty())
            std::memcpy(record + key.size(), text.data(), text.size());  // an empty text may have no bytes at all
        record[length - 1] = '\n';
        entries_.push_back(Entry{UpperWord(key, 0), static_cast<uint32_t>(size_), static_cast<uint16_t>(bucket),
                                 static_cast<uint16_t>(std::min<size_t>(key.size(), kLongKey))});
        size_ += length;
        table_.textSize_ = size_;
    }

    void Finish() {
        auto& entries = entries_;
        // Sort heads are taken after the start that every key of a bucket
        // shares (up to eight bytes, as TECH_CMP_ in TECH_CMP_1001), which
        // decides nothing.
        std::array<uint64_t, 704> first{}, differ{};
        std::array<size_t, 704> shortest{};
        std::array<uint32_t, 704> count{};
        for (const Entry& e : entries) {
            const size_t b = e.bucket;
            const size_t length = KeyOf(e).size();
            if (count[b]++ == 0) {
                first[b] = e.head;
                shortest[b] = length;
            }
            differ[b] |= e.head ^ first[b];
            shortest[b] = std::min(shortest[b], length);
        }
        std::array<size_t, 704> shared{};
        for (size_t b = 0; b < 704; ++b) {
            shared[b] = std::min(static_cast<size_t>(std::countl_zero(differ[b])) / 8, shortest[b]);
        }
        for (Entry& e : entries) {
            const size_t skip = shared[e.bucket];
            if (skip == 0) continue;
            const int bits = static_cast<int>(skip) * 8;
            const uint64_t next = UpperWord(KeyOf(e), 8);
            e.head = bits == 64 ? next : (e.head << bits) | (next >> (64 - bits));
        }

        // The entries grouped by bucket, in place (each is swapped straight
        // to the next free place of its bucket).
        auto& start = table_.bucketStart_;
        start.fill(0);
        for (size_t b = 0; b < 704; ++b) start[b + 1] = start[b] + count[b];
        std::array<uint32_t, 704> next{};
        std::copy(start.begin(), start.end() - 1, next.begin());
        for (size_t b = 0; b < 704; ++b) {
            while (next[b] < start[b + 1]) {
                Entry& e = entries[next[b]];
                if (e.bucket == b) {
                    ++next[b];
                } else {
                    std::swap(e, entries[next[e.bucket]++]);
                }
            }
        }
        // Each bucket in the order of CompareNoCase on the keys (with their
        // ";", as the lookup compares them), heads first; keys equal but for
        // letter case in filing order.
        for (size_t b = 0; b < 704; ++b) {
            const size_t skip = shared[b] + 8;
            std::sort(entries.begin() + start[b], entries.begin() + start[b + 1], [&](const Entry& x, const Entry& y) {
                if (x.head != y.head) return x.head < y.head;
                std::string_view p = KeyOf(x), q = KeyOf(y);
                if (p.size() >= skip && q.size() >= skip) {
                    p.remove_prefix(skip);
                    q.remove_prefix(skip);
                }
                const int order = CompareNoCase(p, q);
                return order != 0 ? order < 0 : x.offset < y.offset;
            });
        }
        table_.records_.resize(entries.size());
        for (size_t i = 0; i < entries.size(); ++i) table_.records_[i] = entries[i].offset;
    }

private:
    // A filed line while loading: where its record is, and what sorts it.
    static constexpr uint16_t kLongKey = 0xFFFF;  // keyLength of a key that long or longer
    struct Entry {
        uint64_t head;    // eight upper-cased bytes of the key
        uint32_t offset;  // of the record in text_
        uint16_t bucket;
        uint16_t keyLength;  // with the ";"
    };

    // The key of an entry's record, with its ";".
    std::string_view KeyOf(const Entry& e) const {
        const char* record = table_.text_.get() + e.offset;
        if (e.keyLength < kLongKey) return {record, e.keyLength};
        return {record,
                static_cast<size_t>(static_cast<const char*>(std::memchr(record, ';', size_ - e.offset)) - record) + 1};
    }

    void Grow(size_t length) {
        capacity_ = std::max(capacity_ * 2, size_ + length);
        auto larger = std::unique_ptr<char[]>(new char[capacity_]);
        std::memcpy(larger.get(), table_.text_.get(), size_);
        table_.text_ = std::move(larger);
    }

    LocalisationTable& table_;
    std::vector<Entry> entries_;
    size_t size_ = 0, capacity_ = 0;
};

void LocalisationTable::Clear() {
    text_.reset();
    textSize_ = 0;
    records_ = {};
    bucketStart_.fill(0);
    filed_.fill(0);
}

void LocalisationTable::Load(const GameFolder& folder) {
    Clear();
    const std::string configFolder = folder.Resolve("config");
    std::vector<std::string> paths;
    size_t bytes = 0;
    for (const std::string& name : folder.List("config", ".csv")) {
        paths.push_back(configFolder + "/" + name);
        std::error_code ec;
        const auto size = std::filesystem::file_size(paths.back(), ec);
        if (!ec && size <= static_cast<std::uintmax_t>(kMaxGameFileBytes)) bytes += static_cast<size_t>(size);
    }
    Filer filer(*this, bytes);
    LineReader reader;
    for (const std::string& path : paths) {
        if (!reader.Open(path)) continue;
        std::string_view line;
        while (reader.Next(line)) filer.File(line);
    }
    filer.Finish();
}

void LocalisationTable::LoadLines(const std::vector<std::string>& lines) {
    Clear();
    size_t bytes = 0;
    for (const auto& line : lines) bytes += line.size() + 1;
    Filer filer(*this, bytes);
    // A line holding a line break is filed as the lines it would be in a file.
    for (const auto& line : lines) ForEachLine(line, [&filer](std::string_view part) { filer.File(part); });
    filer.Finish();
}

std::string LocalisationTable::Localise(std::string_view key, bool returnKeyIfMissing) const {
    auto missing = [&]() { return returnKeyIfMissing ? std::string(key) : std::string(); };
    // A key is at least two characters; it cannot hold the field separator or
    // a line break, which no line's key can.
    if (key.size() < 2) return missing();
    for (char c : key) {
        if (c == ';' || c == '\r' || c == '\n') return missing();
    }
    const size_t bucket = static_cast<size_t>(LocalisationBucket(key));
    const uint32_t* first = records_.data() + bucketStart_[bucket];
    const uint32_t* last = records_.data() + bucketStart_[bucket + 1];
    if (first == last) return missing();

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
    // A record is "KEY;TEXT\n": its first `length` bytes (the text and the
    // break after it may be shorter than the key asked for, so never more
    // than the record) are compared with "KEY;".
    const char* text = text_.get();
    auto recordOf = [text, this](uint32_t offset) {
        const char* record = text + offset;
        const void* end = std::memchr(record, '\n', textSize_ - offset);
        return std::string_view(record, static_cast<size_t>(static_cast<const char*>(end) - record));
    };
    auto comparePrefix = [&](std::string_view line) {
        std::string_view head = line.substr(0, std::min(length, line.size()));
        for (size_t w = 0; w < wordCount; ++w) {
            const uint64_t word = UpperWord(head, 8 * w);
            if (word != probeWords[w]) return word < probeWords[w] ? -1 : 1;
        }
        return head.size() < length ? -1 : 0;
    };
    const uint32_t* it =
        std::partition_point(first, last, [&](uint32_t offset) { return comparePrefix(recordOf(offset)) < 0; });
    if (it == last) return missing();
    const std::string_view record = recordOf(*it);
    if (comparePrefix(record) != 0) return missing();
    return std::string(record.substr(length));
}

int LocalisationTable::BucketCount(int bucket) const {
    if (bucket < 1 || bucket > 703) return 0;
    return static_cast<int>(filed_[static_cast<size_t>(bucket)]);
}

}  // namespace vra
