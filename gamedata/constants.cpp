// settings.cfg, db\misc.txt and db\difficulty.csv: the language column and the
// research constants.
#include <algorithm>
#include <cmath>

#include "gamedata/game_folder.h"
#include "gamedata/line_tools.h"
#include "gamedata/numbers.h"
#include "gamedata/readers.h"
#include "gamedata/text_file.h"

namespace vra {

namespace {

// The line without its comment; a line holding only blanks and tabs after
// that counts as empty (an indented comment line is not a value line).
std::string_view Content(std::string_view line) {
    std::string_view cut = CutComment(line);
    return IsBlankText(cut) ? std::string_view() : cut;
}

std::string CommaToPoint(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

}  // namespace

int LoadLanguage(const GameFolder& folder, int current) {
    for (const std::string& line : ReadTextLines(folder.Resolve("settings.cfg"))) {
        std::string_view content = Content(line);
        if (content.empty()) continue;
        return Clamp(ReadWholeNumber(content), 0, 7);
    }
    return current;
}

MiscResearch LoadMiscResearch(const GameFolder& folder, MiscResearch current) {
    bool inSection = false;
    int valuesRead = 0;
    for (const std::string& line : ReadTextLines(folder.Resolve("db\\misc.txt"))) {
        std::string_view content = Content(line);
        if (content.empty()) continue;
        if (ContainsNoCase(content, "research")) {
            inSection = true;  // never a value line, and the count goes on
            continue;
        }
        if (!inSection) continue;
        double value = ReadNumber(content);
        if (valuesRead == 0) {
            current.BlueprintBonus = CommaToPoint(FormatFixed(value, 1));
            valuesRead = 1;
        } else {
            current.EarlyResearchPenalty = CommaToPoint(ShortestDecimal(value));
            break;
        }
    }
    return current;
}

std::array<double, 5> LoadDifficulty(const GameFolder& folder, std::array<double, 5> current) {
    for (const std::string& line : ReadTextLines(folder.Resolve("db\\difficulty.csv"))) {
        std::string_view content = Content(line);
        if (content.empty() || !ContainsNoCase(content, "research")) continue;
        // Columns 2 to 6; a column the line lacks reads as 0. The last column
        // is taken up to the end of the line when its ";" is missing.
        std::vector<std::string_view> fields = SplitFields(content);
        // A number too large for a double reads as 0, like any other value
        // that is no usable number.
        for (size_t k = 0; k < 5; ++k) {
            double value = k + 1 < fields.size() ? ReadNumber(fields[k + 1]) : 0.0;
            current[k] = std::isfinite(value) ? value : 0.0;
        }
        break;
    }
    return current;
}

}  // namespace vra
