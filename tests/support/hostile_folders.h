// Game folders a player might point the program at that are broken in some
// way: made on the fly from the sample game (or from nothing), shared by the
// command-line tool's tests and the window's. Standard C++ only.
#pragma once

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "files.h"

namespace vra::testing::hostile {

namespace fs = std::filesystem;

// Random bytes heavy in the characters the readers look for.
inline std::string Junk(size_t size, unsigned seed) {
    // The length 31 is passed explicitly so the embedded '\0' and the bytes after it are kept. The
    // constructor that takes only a C string would stop at '\0'.
    static const std::string alphabet("\r\n;={}#\" \t0123456789.-\0\xFF\x81\xE9xyzAB", 31);
    std::mt19937 random(seed);
    std::string out(size, ' ');
    // About one character in four is a fully random byte; the rest come from the alphabet. The
    // same seed always gives the same bytes, so every case repeats exactly.
    for (char& c : out) c = random() % 4 == 0 ? static_cast<char>(random()) : alphabet[random() % alphabet.size()];
    return out;
}

// Every regular file under root (not following links).
inline std::vector<fs::path> DataFiles(const fs::path& root) {
    std::vector<fs::path> files;
    // recursive_directory_iterator does not enter directory links by default, and file links are
    // excluded by is_symlink, so link loops cannot trap this walk.
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && !entry.is_symlink()) files.push_back(entry.path());
    }
    return files;
}

inline bool IsBitmap(const fs::path& file) {
    std::string ext = file.extension().string();
    // Only the extensions .bmp and .BMP count. Bitmaps are skipped by ReplaceLineEnds so their
    // pixel bytes stay unchanged.
    return ext == ".bmp" || ext == ".BMP";
}

// Replaces a file by an (empty) folder of the same name, or the reverse.
inline void FileToFolder(const fs::path& file) {
    // remove_all then create_directories, so a file named file becomes an empty folder.
    fs::remove_all(file);
    fs::create_directories(file);
}
inline void FolderToFile(const fs::path& folder) {
    fs::remove_all(folder);
    WriteFile(folder, "not a folder\r\n");
}

inline void ReplaceLineEnds(const fs::path& root, std::string_view to) {
    for (const fs::path& file : DataFiles(root)) {
        if (IsBitmap(file)) continue;
        std::string text = ReadFile(file), out;
        out.reserve(text.size());
        for (size_t i = 0; i < text.size(); ++i) {
            // Only CR LF pairs are replaced; a lone CR or LF is copied as it is. For example,
            // "a\r\nb\n" with to = "\r" becomes "a\rb\n".
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                out += to;
                ++i;
            } else {
                out += text[i];
            }
        }
        WriteFile(file, out);
    }
}

// One broken-folder scenario. Its flags, in aggregate order after make, say how the programs are
// expected to refuse it.
struct Case {
    std::string name;
    // Fills the (existing, empty) folder root; sample is the sample game.
    std::function<void(const fs::path& root, const fs::path& sample)> make;
    // The third aggregate member, so {"empty folder", fn, true} sets only this flag.
    bool notAGameFolder = false;  // neither db nor config: refused with exit status 2
    // No country or no technology read: the window refuses it (exit status
    // 2); the command-line tool reads it as it is.
    bool noCatalogue = false;
};

inline void CopySample(const fs::path& root, const fs::path& sample) { CopyFolder(sample, root); }

inline const std::vector<Case>& Cases() {
    // A function-local static, built once on its first call.
    static const std::vector<Case> cases = {
        {"empty folder", [](const fs::path&, const fs::path&) {}, true},
        {"only db", [](const fs::path& root, const fs::path&) { fs::create_directories(root / "db"); }, false, true},
        {"binary junk in every data file",
         [](const fs::path& root, const fs::path& sample) {
             CopySample(root, sample);
             unsigned seed = 1;
             // Every data file gets its own seed, counting up from 1, and 8192 junk bytes.
             for (const fs::path& file : DataFiles(root)) WriteFile(file, Junk(8192, seed++));
         },
         false, true},
        {"one data file a single 50 MB line",
         [](const fs::path& root, const fs::path& sample) {
             CopySample(root, sample);
             // 50u << 20 is 52,428,800 bytes. The first eight are replaced by the literal
             // "ENG;abc;", and no line end follows.
             std::string line(50u << 20, 'x');
             line.replace(0, 8, "ENG;abc;");
             WriteFile(root / "config" / "huge.csv", line);
         }},
        {"folders where files are expected",
         [](const fs::path& root, const fs::path& sample) {
             CopySample(root, sample);
             for (const char* file :
                  {"settings.cfg", "db/country.csv", "db/misc.txt", "db/difficulty.csv", "config/text.csv",
                   "db/tech/armor_tech.txt", "db/tech/teams/teams_ger.csv", "scenarios/1936_prelude.eug",
                   "scenarios/save games/Quicksave.eug", "GFX/Interface/bg_techdetail_tanks.bmp",
                   "GFX/Interface/pics/ger_kessler.bmp", "GFX/Interface/tech/3010.bmp"}) {
                 // Each of these paths in the copied sample becomes an empty folder.
                 FileToFolder(root / file);
             }
         },
         false, true},
        {"files where folders are expected",
         [](const fs::path& root, const fs::path& sample) {
             CopySample(root, sample);
             for (const char* folder :
                  {"config", "db/tech/teams", "scenarios/save games", "GFX/Interface/pics", "GFX/Interface/tech"}) {
                 FolderToFile(root / folder);
             }
         }},
        {"symbolic-link loops in config",
         [](const fs::path& root, const fs::path& sample) {
             CopySample(root, sample);
             // Relative link targets resolve inside config. This makes a link to itself, a
             // two-link cycle, a link to the parent folder, and a folder link whose name ends in
             // .csv.
             fs::create_symlink("self.csv", root / "config" / "self.csv");
             fs::create_symlink("b.csv", root / "config" / "a.csv");
             fs::create_symlink("a.csv", root / "config" / "b.csv");
             fs::create_directory_symlink("..", root / "config" / "up");
             fs::create_directory_symlink("../config", root / "config" / "config.csv");
         }},
        {"LF-only line ends",
         [](const fs::path& root, const fs::path& sample) {
             CopySample(root, sample);
             ReplaceLineEnds(root, "\n");
         }},
        {"CR-only line ends",
         [](const fs::path& root, const fs::path& sample) {
             CopySample(root, sample);
             ReplaceLineEnds(root, "\r");
         }},
        {"file names that are not UTF-8",
         [](const fs::path& root, const fs::path& sample) {
             CopySample(root, sample);
             // File names containing single high bytes, which are not valid UTF-8, both for new
             // files and for copies of sample files.
             WriteFile(root / "config" / "caf\xE9.csv", "ZZ_CAFE;Caf\xE9;\r\n");
             WriteFile(root / "db" / "tech" / "\xFF\xFE.txt", "name = \"Junk \xE9\"\r\napplication = {\r\nid = 9\r\n");
             fs::copy_file(sample / "scenarios" / "1938_thaw.eug", root / "scenarios" / "d\xE9gel\xC0.eug");
             WriteFile(root / "scenarios" / "save games" / "caf\xE9.eug", "name = x\r\n");
             fs::copy_file(sample / "GFX" / "Interface" / "tech" / "1010.bmp",
                           root / "GFX" / "Interface" / "tech" / "\xE9.bmp");
         }},
        {"5,000 files in config",
         [](const fs::path& root, const fs::path& sample) {
             CopySample(root, sample);
             // 5000 one-line files, each with its own key, from many_0.csv to many_4999.csv.
             for (int i = 0; i < 5000; ++i) {
                 std::string n = std::to_string(i);
                 WriteFile(root / "config" / ("many_" + n + ".csv"), "KEY_" + n + ";Text " + n + ";\r\n");
             }
         }},
        {"team file with short lines",
         [](const fs::path& root, const fs::path& sample) {
             CopySample(root, sample);
             // Team lines with varied field counts, from a bare number up to twelve fields, plus
             // an empty line.
             WriteFile(root / "db" / "tech" / "teams" / "teams_short.csv",
                       "GER;\r\n901\r\n902;\r\n903;Short\r\n904;A;b;3;1936;1940;x;y\r\n\r\n"
                       "905;Whole;pic;3;1936;1940;a;b;c;d;e;x\r\n906;A;b;3;1936;1940;x;y;z;w\r\n");
         }},
        {".eug files of 10 MB without line breaks",
         [](const fs::path& root, const fs::path& sample) {
             CopySample(root, sample);
             std::string line = "name = SCEN_HUGE globaldata = { startdate = { year = 1940 ";
             // resize pads the line with 'z' to 10 MiB, leaving the opening braces unclosed and no
             // line break.
             line.resize(10u << 20, 'z');
             WriteFile(root / "scenarios" / "huge.eug", line);
             WriteFile(root / "scenarios" / "save games" / "huge.eug", line);
         }},
    };
    return cases;
}

// A fresh folder under the system's temporary folder, removed with the object.
using Folder = TempFolder;

}  // namespace vra::testing::hostile
