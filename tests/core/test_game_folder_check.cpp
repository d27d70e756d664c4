// Whether a folder is taken as the game's: the one check the window and the
// command-line tool share.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "gamedata/game_folder.h"
#include "support/files.h"

namespace vra {
namespace {

using testing::TempFolder;

// Each case pairs a path with the verdict CheckGameFolder must give. A folder passes when it holds
// a subfolder named db or config, whatever its letter case ("upper" has DB, "configonly" has
// Config). "dbfile" fails because its db is a file, not a folder.
TEST(CheckGameFolder, ExistsAndHoldsDbOrConfig) {
    const TempFolder tmp;
    tmp.MakeFolder("plain/db");  // a copy with both folders in place
    tmp.MakeFolder("plain/config");
    tmp.MakeFolder("upper/DB");
    tmp.MakeFolder("configonly/Config");
    tmp.MakeFolder("empty");
    tmp.MakeFolder("other/gfx");
    tmp.Write("dbfile/db", "not a folder");
    tmp.Write("afile", "x");
    std::error_code ec;
    // The "link" case points at "upper" and checks that a symlinked folder is followed. If the
    // link cannot be made, the test fails here instead of reporting a wrong verdict for a link
    // that does not exist.
    std::filesystem::create_directory_symlink(tmp / "upper", tmp / "link", ec);
    ASSERT_FALSE(ec);

    struct Case {
        std::string path;
        GameFolderCheck expected;
    };
    const Case cases[] = {
        {tmp / "plain", GameFolderCheck::Usable},
        {tmp / "plain/", GameFolderCheck::Usable},
        {tmp / "upper", GameFolderCheck::Usable},
        {tmp / "configonly", GameFolderCheck::Usable},
        {tmp / "link", GameFolderCheck::Usable},
        {tmp / "empty", GameFolderCheck::NoGameFiles},
        {tmp / "other", GameFolderCheck::NoGameFiles},
        {tmp / "dbfile", GameFolderCheck::NoGameFiles},
        {tmp / "afile", GameFolderCheck::NotAFolder},
        {tmp / "missing", GameFolderCheck::NotAFolder},
        {"", GameFolderCheck::NotAFolder},
    };
    // Streaming c.path names the failing row, since all rows share one EXPECT.
    for (const Case& c : cases) EXPECT_EQ(CheckGameFolder(c.path), c.expected) << c.path;
}

}  // namespace
}  // namespace vra
