// db\tech\*.txt: the technology catalogue. A line-oriented key scanner: it
// recognises a fixed set of keys on single lines and gives each to the row
// it belongs to by position.
#include <algorithm>

#include "gamedata/game_folder.h"
#include "gamedata/line_tools.h"
#include "gamedata/localisation.h"
#include "gamedata/numbers.h"
#include "gamedata/readers.h"
#include "gamedata/text_file.h"

namespace vra {

namespace {

constexpr int kNone = -1;

// The reader's position in the catalogue; kept across files.
struct ScanState {
    int currentRow = kNone;
    int currentTech = kNone;
    int previousTech = kNone;
};

// A display name from a `name` value: quoted text is shown as written without
// its quotes, anything else is a localisation key.
std::string DisplayName(std::string_view value, const LocalisationTable& loc) {
    std::string_view trimmed = TrimView(value);
    if (trimmed.find('"') != std::string_view::npos) return RemoveChar(trimmed, '"');
    return loc.Localise(trimmed, true);
}

// Index of the line that names the file's category (comments cut first: the
// first line with "name" followed later by "="); the category goes to
// `category`. -1 when the file has no such line.
long FindCategoryLine(const std::vector<std::string_view>& lines, const LocalisationTable& loc, std::string& category) {
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = CutComment(lines[i]);
        size_t name = FindNoCase(line, "name");
        if (name == std::string_view::npos) continue;
        size_t equals = line.find('=', name + 4);
        if (equals == std::string_view::npos) continue;
        category = DisplayName(line.substr(equals + 1), loc);
        return static_cast<long>(i);
    }
    return -1;
}

// The research bonus of a `command` line naming research_mod: the number
// after the first "=" from the second character after the word "value" on
// (from the line's second character when the line has no "value"); when no
// "=" follows, the number from that character on.
int ReadResearchMod(std::string_view line) {
    const size_t value = FindNoCase(line, "value");
    const size_t from = std::min(value == std::string_view::npos ? size_t{1} : value + 6, line.size());
    const size_t equals = line.find('=', from);
    return equals == std::string_view::npos ? ReadWholeNumber(line.substr(from))
                                            : ReadWholeNumber(line.substr(equals + 1));
}

// Keeps the tech's whole `required = { ... }` list, and chooses its one
// prerequisite for the tree: the tech read just before it when listed,
// otherwise the last item listed.
void ChooseRequired(std::string_view line, std::vector<TechEntry>& techs, const ScanState& state) {
    if (state.currentTech == kNone) return;
    size_t brace = line.find('{');
    if (brace == std::string_view::npos) return;
    std::string_view list = line.substr(brace + 1);
    std::vector<int> items;
    size_t pos = 0;
    while (pos < list.size()) {
        while (pos < list.size() && IsBlankOrTab(list[pos])) ++pos;
        if (pos >= list.size()) break;
        size_t end = pos;
        while (end < list.size() && !IsBlankOrTab(list[end])) ++end;
        int number = ReadWholeNumber(list.substr(pos, end - pos));
        if (number == 0) break;  // the closing brace, or anything not a number
        items.push_back(number);
        pos = end;
    }
    if (items.empty()) return;
    TechEntry& tech = techs[static_cast<size_t>(state.currentTech)];
    tech.RequiredIds = items;
    if (state.previousTech == kNone) {
        tech.RequiredId = items.front();
        return;
    }
    const int previousId = techs[static_cast<size_t>(state.previousTech)].Id;
    for (int item : items) {
        tech.RequiredId = item;
        if (item == previousId) break;
    }
}

// The text with every tab turned into a blank (the scanner reads the values
// of `name` and `type` that way); the text itself when it holds no tab, else
// the changed copy in `scratch`.
std::string_view TabsAsBlanks(std::string_view text, std::string& scratch) {
    if (text.find('\t') == std::string_view::npos) return text;
    scratch.assign(text);
    for (char& c : scratch) {
        if (c == '\t') c = ' ';
    }
    return scratch;
}

void ScanLine(std::string_view line, const std::string& category, const LocalisationTable& loc,
              std::vector<TechEntry>& techs, ScanState& state, std::string& scratch) {
    while (!line.empty() && IsBlankOrTab(line.front())) line.remove_prefix(1);
    size_t equals = line.find('=');
    if (equals == std::string_view::npos || equals == 0) return;
    std::string_view value = line.substr(equals + 1);
    // The key starts with the line's first non-blank, so trimming its end
    // never empties it.
    std::string_view rawKey = line.substr(0, equals);
    while (IsBlankOrTab(rawKey.back())) rawKey.remove_suffix(1);
    // The key in lower case; the keys the scanner knows have at most eleven
    // letters, so a longer one is simply none of them.
    char lowered[11];
    std::string_view key;
    if (rawKey.size() <= sizeof lowered) {
        for (size_t i = 0; i < rawKey.size(); ++i) lowered[i] = LowerChar(rawKey[i]);
        key = std::string_view(lowered, rawKey.size());
    }

    const bool isApplication = key == "application";
    if (isApplication || key == "component") {
        if (value.find('{') == std::string_view::npos) return;
        TechEntry& row = techs.emplace_back();
        row.Category = category;
        row.IsComponent = !isApplication;
        state.currentRow = static_cast<int>(techs.size()) - 1;
        if (isApplication) {
            state.previousTech = state.currentTech;
            state.currentTech = state.currentRow;
        }
        return;
    }
    if (key == "command") {
        if (state.currentTech != kNone && ContainsNoCase(line, "research_mod")) {
            techs[static_cast<size_t>(state.currentTech)].ResearchMod = ReadResearchMod(line);
        }
        return;
    }
    if (key == "required") {
        if (value.find('{') != std::string_view::npos) ChooseRequired(line, techs, state);
        return;
    }
    if (state.currentRow == kNone) return;  // nothing to give the key to yet
    TechEntry& row = techs[static_cast<size_t>(state.currentRow)];
    if (key == "id") {
        row.Id = ReadWholeNumber(value);
    } else if (key == "name") {
        row.Name = DisplayName(TabsAsBlanks(value, scratch), loc);
    } else if (key == "year") {
        row.Year = ReadWholeNumber(value);
    } else if (key == "difficulty") {
        row.Difficulty = ReadWholeNumber(value);
    } else if (key == "type") {
        if (row.ComponentType.empty()) row.ComponentType = TrimBlanks(TabsAsBlanks(value, scratch));
    } else if (key == "double_time") {
        row.DoubleTime = true;
    }
}

}  // namespace

std::vector<TechEntry> LoadTechs(const GameFolder& folder, const LocalisationTable& loc) {
    std::vector<TechEntry> techs;
    techs.reserve(3000);
    ScanState state;
    std::string scratch;
    FileContent content;
    std::vector<std::string_view> lines;
    const std::string techFolder = folder.Resolve("db\\tech");
    for (const std::string& name : folder.List("db\\tech", ".txt")) {
        // The file stays in one buffer; the lines are views into it.
        if (!ReadWholeFile(techFolder + "/" + name, content)) continue;
        lines.clear();
        ForEachLine(content.View(), [&lines](std::string_view line) { lines.push_back(line); });
        std::string category;
        long categoryLine = FindCategoryLine(lines, loc, category);
        if (categoryLine < 0) continue;
        for (size_t i = static_cast<size_t>(categoryLine) + 1; i < lines.size(); ++i) {
            ScanLine(lines[i], category, loc, techs, state, scratch);
        }
    }
    techs.shrink_to_fit();
    return techs;
}

}  // namespace vra
