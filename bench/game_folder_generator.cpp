/*
 * Writes an invented game folder of configurable size and reads it back into a catalogue for the
 * benchmarks. WriteGameFolder runs four writers in turn. Each builds text in one shared Writer and
 * saves it file by file, and every Save adds that file's bytes to the caller's running total. Ids,
 * tags and keys come from small pure helpers, so the localisation keys written first match the
 * names used later in the technology, team and scenario files. FullSizeCatalogue writes the
 * default folder to a temporary directory, loads it, deletes it and keeps the loaded catalogue for
 * the rest of the program.
 */
#include "game_folder_generator.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vra::bench {

namespace {

namespace fs = std::filesystem;

// Read as kSpecialties[(n) % 12] throughout, so the list must keep exactly twelve entries or those
// reads leave the array.
const char* const kSpecialties[] = {"aeronautics",     "mechanics",  "electronics", "chemistry",
                                    "metallurgy",      "ballistics", "piloting",    "training",
                                    "nuclear_physics", "rocketry",   "medicine",    "management"};
// Twelve entries, one per month; used as localisation keys and texts and, through kMonths[n % 12],
// as the scenario start month.
const char* const kMonths[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                               "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

// Writes lines with CR LF ends (the game's files are Windows text files).
class Writer {
public:
    // Holds a reference to the caller's counter, which must outlive the Writer; each Save adds to
    // it.
    explicit Writer(long long& total) : total_(total) {}
    // Only buffers. Nothing reaches disk until Save, so every run of Line calls must end in a Save
    // or its lines land at the top of the next file.
    void Line(const std::string& line) {
        text_ += line;
        text_ += "\r\n";
    }
    void Save(const fs::path& path) {
        // Creates missing parent folders first, so writers can target paths such as db/tech/teams
        // without preparing them.
        fs::create_directories(path.parent_path());
        // Binary mode keeps the CR LF pairs exactly as written; in text mode on Windows each LF
        // would gain another CR.
        std::ofstream out(path, std::ios::binary);
        out.write(text_.data(), static_cast<std::streamsize>(text_.size()));
        total_ += static_cast<long long>(text_.size());
        // Clearing lets the same Writer go straight on to the next file with an empty buffer.
        text_.clear();
    }

private:
    long long& total_;
    std::string text_;
};

// Formats up to three long long arguments into at most 255 characters. Formats with fewer
// placeholders ignore the extra zeros, and int arguments are widened by the parameter types, so
// %lld always matches.
std::string Format(const char* format, long long a, long long b = 0, long long c = 0) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

// Three-letter tags AAA, AAB, ... skipping END.
std::string Tag(int i) {
    // Base-26 digits, most significant first: i = 0 gives AAA and i = 27 gives ABB; the first
    // letter wraps after 17576 tags.
    std::string tag = {static_cast<char>('A' + i / 676 % 26), static_cast<char>('A' + i / 26 % 26),
                       static_cast<char>('A' + i % 26)};
    // END is the terminator row of country.csv, so its index 3045 (4*676 + 13*26 + 3) gets ENE
    // instead, which is also the tag of index 3046.
    return tag == "END" ? "ENE" : tag;
}

// One localisation line: the key and four language columns.
std::string TextLine(const std::string& key, const std::string& text) {
    // For key K and text T this gives K, T, T de, T fr, then T after a word holding one non-ASCII
    // byte (so the Windows-1252 conversion is exercised), and a final x column.
    return key + ";" + text + ";" + text + " de;" + text + " fr;Caf\xE9 " + text + ";x";
}

// Category c = 0, technology t = 3 gives 1030, with components 1031 to 1035; ids of different
// categories stay apart while techsPerCategory is at most 100.
int TechId(int category, int tech) { return 1000 * (category + 1) + 10 * tech; }

// The game's nine category keys, so that the window's category list finds the
// technologies; further categories (a larger folder) get keys of their own.
std::string CategoryKey(int c) {
    static const char* const keys[] = {"TECH_AD_NAME",       "TECH_AIRCRAFT_NAME", "TECH_ARMOR_NAME",
                                       "TECH_INDUSTRY_NAME", "TECH_INFANTRY_NAME", "TECH_LD_NAME",
                                       "TECH_NAVAL_NAME",    "TECH_ND_NAME",       "TECH_SW_NAME"};
    // Categories 0 to 8 use the fixed keys; from 9 on a numbered key such as TECH_CAT_9.
    return c < 9 ? std::string(keys[c]) : Format("TECH_CAT_%lld", c);
}

void WriteLocalisation(const fs::path& root, const GameFolderSize& size, Writer& w) {
    // Every line is collected first so the lines can be dealt out round robin over the files
    // below.
    std::vector<std::string> lines;
    for (const char* month : kMonths) lines.push_back(TextLine(month, month));
    for (int d = 1; d <= 5; ++d) lines.push_back(TextLine(Format("FE_DIFFI%lld", d), Format("Difficulty %lld", d)));
    for (int c = 0; c < size.countries; ++c) lines.push_back(TextLine(Tag(c), "Country " + Tag(c)));
    for (int c = 0; c < size.categories; ++c) {
        lines.push_back(TextLine(CategoryKey(c), Format("Category %lld", c)));
        // Each technology adds one application line and five component lines, matching the five
        // components WriteTechs gives it.
        for (int t = 0; t < size.techsPerCategory; ++t) {
            int id = TechId(c, t);
            lines.push_back(TextLine(Format("TECH_APP_%lld", id), Format("Technology %lld", id)));
            for (int k = 1; k <= 5; ++k) {
                lines.push_back(TextLine(Format("TECH_CMP_%lld", id + k), Format("Component %lld", id + k)));
            }
        }
    }
    for (int s = 0; s < size.scenarios; ++s)
        lines.push_back(TextLine(Format("SCEN_%lld", s), Format("Scenario %lld", s)));
    // The rest: event and interface texts the catalogue never asks for.
    const char* const prefixes[] = {"EVT_", "MSG_", "EYR_", "WAR_", "UI_", "AI_", "PROV_", "1_", "_X", "ZZ"};
    // Tops the list up with filler lines until localisationLines is reached. With the defaults,
    // 2836 named lines come first, then 57164 fillers; when the named lines already reach the
    // target, none is added.
    for (int i = 0; static_cast<int>(lines.size()) < size.localisationLines; ++i) {
        // Prefixes cycle every ten lines, and the five-digit counter keeps every filler key
        // distinct; for example, i = 11 gives MSG_00011_DESC.
        lines.push_back(TextLine(std::string(prefixes[i % 10]) + Format("%05lld_DESC", i), Format("Text %lld", i)));
    }
    for (int f = 0; f < size.localisationFiles; ++f) {
        w.Line("#key;english;german;french;spanish;");
        // File f takes lines f, f + F, f + 2F and so on for F files. With the defaults each of the
        // six files gets 10000 lines under its header, and keys of every kind are spread over all
        // the files.
        for (size_t i = static_cast<size_t>(f); i < lines.size(); i += static_cast<size_t>(size.localisationFiles)) {
            w.Line(lines[i]);
        }
        w.Save(root / "config" / Format("text%lld.csv", f));
    }
}

void WriteTechs(const fs::path& root, const GameFolderSize& size, Writer& w) {
    for (int c = 0; c < size.categories; ++c) {
        w.Line("# Technologies of one category");
        w.Line("technology = {");
        w.Line("\tname = " + CategoryKey(c));
        for (int t = 0; t < size.techsPerCategory; ++t) {
            int id = TechId(c, t);
            w.Line("\tapplication = {");
            w.Line(Format("\t\tid = %lld", id));
            w.Line(Format("\t\tname = TECH_APP_%lld", id));
            w.Line(Format("\t\tdesc = TECH_APP_%lld_DESC", id));
            // Years run from 1934 to 1947 and repeat every 14 technologies.
            w.Line(Format("\t\tyear = %lld", 1934 + t % 14));
            for (int k = 1; k <= 5; ++k) {
                w.Line("\t\tcomponent = {");
                w.Line(Format("\t\t\tid = %lld", id + k));
                w.Line(Format("\t\t\tname = TECH_CMP_%lld", id + k));
                // Specialty and difficulty (2 to 10) follow from the component id: id 1031 gives
                // management and difficulty 7. Ids divisible by 7 also get double_time.
                w.Line(std::string("\t\t\ttype = ") + kSpecialties[(id + k) % 12]);
                w.Line(Format("\t\t\tdifficulty = %lld", 2 + (id + k) % 9));
                if ((id + k) % 7 == 0) w.Line("\t\t\tdouble_time = yes");
                w.Line("\t\t}");
            }
            // Each technology after the first needs the one at half its index and the one just
            // before it. For example, t = 6 in category 0 needs 1030 and 1050, and for t = 1 both
            // ids are 1000.
            if (t > 0) w.Line(Format("\t\trequired = { %lld %lld }", TechId(c, t / 2), TechId(c, t - 1)));
            w.Line("\t\teffects = {");
            // Every tenth technology from t = 3 also gets a research_mod of 1 + t % 5, which for
            // these t is always 4.
            if (t % 10 == 3) w.Line(Format("\t\t\tcommand = { type = research_mod value = %lld }", 1 + t % 5));
            // id + 10 is the id TechId gives the next technology of the same category.
            w.Line(Format("\t\t\tcommand = { type = activate which = %lld }", id + 10));
            w.Line("\t\t}");
            w.Line("\t}");
        }
        w.Line("}");
        // One file per category, named by its index.
        w.Save(root / "db" / "tech" / Format("category%lld.txt", c));
    }
}

void WriteCountriesAndTeams(const fs::path& root, const GameFolderSize& size, Writer& w) {
    w.Line("# country list;");
    // One row per country in Tag order, closed by the END row that Tag never returns.
    for (int c = 0; c < size.countries; ++c) w.Line(Tag(c) + ";x;");
    w.Line("END;;");
    w.Save(root / "db" / "country.csv");

    // Rounded-up share of countries per team file. For example, 100 countries over 10 files gives
    // 10, while 101 would give 11, leaving countries 99 and 100 to the last file.
    const int perFile = (size.countries + size.teamFiles - 1) / size.teamFiles;
    // Team ids run on across countries and files, from 1 to 1500 with the defaults.
    int id = 1;
    for (int f = 0; f < size.teamFiles; ++f) {
        for (int c = f * perFile; c < std::min(size.countries, (f + 1) * perFile); ++c) {
            // A country row with empty columns opens the block of that country's teams.
            w.Line(Tag(c) + ";;;;;;;;;;;;");
            for (int t = 0; t < size.teamsPerCountry; ++t, ++id) {
                // The name holds a non-ASCII byte; skill (1 to 9), start year (1930 to 1939) and
                // end year (1945 to 1949) all follow from the id.
                std::string line = Format("%lld;Team %lld M\xFCller;pic_%lld;", id, id, id) +
                                   Format("%lld;%lld;%lld;", 1 + id % 9, 1930 + id % 10, 1945 + id % 5);
                // Fills the first 2 + id % 4 of five specialty columns and leaves the rest empty.
                // For example, id 1 gives mechanics, metallurgy and training, then two empty
                // columns.
                for (int k = 0; k < 5; ++k)
                    line += (k < 2 + id % 4 ? kSpecialties[(id + 3 * k) % 12] : "") + std::string(";");
                w.Line(line);
            }
        }
        w.Save(root / "db" / "tech" / "teams" / Format("teams%lld.csv", f));
    }
}

void WriteConstantsAndScenarios(const fs::path& root, const GameFolderSize& size, Writer& w) {
    w.Line("# language");
    w.Line("0");
    // The language index 0.
    w.Save(root / "settings.cfg");

    w.Line("# economy");
    w.Line("0.5");
    w.Line("research = {");
    w.Line("2.5  # blueprint bonus");
    w.Line("0.0015");
    w.Save(root / "db" / "misc.txt");

    w.Line("#;very easy;easy;normal;hard;very hard;");
    w.Line("combat;10;5;0;-5;-10;");
    w.Line("research;20;10;0;-10;-20;");
    w.Save(root / "db" / "difficulty.csv");

    // Scenarios and saved games share one layout, and saved game s is named SCEN_s like scenario
    // s. For example, n = 13 starts in 1939, FEBRUARY, day 13, hour 13.
    auto writeEug = [&](const fs::path& path, long long n) {
        w.Line(Format("name = SCEN_%lld", n));
        w.Line("globaldata = {");
        w.Line("\tstartdate = {");
        w.Line(Format("\t\tyear = %lld", 1936 + n % 5));
        w.Line(std::string("\t\tmonth = ") + kMonths[n % 12]);
        w.Line(Format("\t\tday = %lld", n % 30));
        w.Line(Format("\t\thour = %lld", n % 24));
        w.Line("\t}");
        w.Line("\tenddate = { year = 1948 month = january day = 0 }");
        w.Line("}");
        w.Line("rules = {");
        w.Line("}");
        // Province lines, with owners cycling through 0 to 99, give each file bulk to read.
        for (int i = 0; i < 2000; ++i) w.Line(Format("province = { id = %lld owner = %lld }", i, i % 100));
        w.Save(path);
    };
    for (int s = 0; s < size.scenarios; ++s) writeEug(root / "scenarios" / Format("scenario%lld.eug", s), s);
    for (int s = 0; s < size.savedGames; ++s)
        writeEug(root / "scenarios" / "save games" / Format("save%lld.eug", s), s);
}

}  // namespace

// Writes into an existing or new folder; files of the same name are overwritten and others are
// left in place.
long long WriteGameFolder(const std::string& rootText, const GameFolderSize& size) {
    long long total = 0;
    Writer w(total);
    fs::path root(rootText);
    WriteLocalisation(root, size, w);
    WriteTechs(root, size, w);
    WriteCountriesAndTeams(root, size, w);
    WriteConstantsAndScenarios(root, size, w);
    return total;
}

const Catalogue& FullSizeCatalogue() {
    // A function-local static, so the lambda runs once, on the first call, and later calls return
    // the same object.
    static const Catalogue catalogue = [] {
        // The process id in the name keeps concurrent benchmark processes out of each other's
        // folders; remove_all then clears any leftover under the same name.
        const std::string root =
            (fs::temp_directory_path() / ("vra-bench-game-" + std::to_string(::getpid()))).string();
        fs::remove_all(root);
        WriteGameFolder(root);
        Catalogue c = LoadCatalogue(GameFolder(root));
        // The folder is removed as soon as it is loaded; only the returned catalogue remains.
        fs::remove_all(root);
        return c;
    }();
    return catalogue;
}

}  // namespace vra::bench
