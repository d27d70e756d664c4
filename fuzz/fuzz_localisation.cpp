// Text lines, the localisation table and Localise: one config\*.csv file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_folder.h"
#include "gamedata/encoding.h"
#include "gamedata/localisation.h"
#include "gamedata/textfile.h"

using namespace vra;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::ScratchFolder& scratch = fuzz::Scratch();
    const std::string path = scratch.Write("config/text.csv", {reinterpret_cast<const char*>(data), size});

    // The whole file, and the file cut after a line count taken from the input.
    const std::vector<std::string> lines = ReadTextLines(path);
    const int maxLines = size > 0 ? 1 + data[0] % 64 : 1;
    const std::vector<std::string> head = ReadTextLines(path, maxLines);
    // Every line of the cut read but its last (which may end at a block
    // boundary) is the same line of the whole read.
    if (head.size() > lines.size()) std::abort();
    for (size_t i = 0; i + 1 < head.size(); ++i) {
        if (head[i] != lines[i]) std::abort();
    }

    LocalisationTable fromFolder, fromLines;
    fromFolder.Load(scratch.Game());
    fromLines.LoadLines(lines);
    for (int language = 0; language < 8; language += 3) {
        fromFolder.SetLanguageIndex(language);
        fromLines.SetLanguageIndex(language);
        // Look up the key of every line (and a few derived keys): both ways
        // of filling the table must give the same answers.
        size_t looked = 0;
        for (const std::string& line : lines) {
            if (++looked > 64) break;
            std::string_view key = std::string_view(line).substr(0, line.find(';'));
            for (std::string_view k : {key, key.substr(0, key.size() / 2), std::string_view(line)}) {
                std::string a = fromFolder.Localise(k, true);
                std::string b = fromLines.Localise(k, false);
                if (!b.empty() && a != b) std::abort();
                (void)Cp1252ToUtf8(a);
            }
        }
    }
    for (int bucket = 0; bucket <= 704; ++bucket) (void)fromFolder.BucketCount(bucket);
    return 0;
}
