/*
 * Checks how the program's home folder is chosen from the command line and then filled with media.
 * ChooseHome gives a folder, and PrepareHome copies into it what is missing from the media source
 * or was cut short. Each seeding test builds both folders anew, so no test sees the files of
 * another.
 */
#include "adapters/home.h"
#include "temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using namespace lumika;
using lumika::testing::TempDir;
namespace fs = std::filesystem;

namespace {

// LUMIKA_HOME is cleared first, so that the environment of the test run cannot decide. The folder
// comes back with one slash at its end however it was written, and the first of two choices wins:
// "/tmp/c" before "/tmp/d".
TEST(Home, ChosenFromTheCommandLineInEitherSpelling) {
    ::unsetenv("LUMIKA_HOME");
    struct Case {
        std::vector<std::string> args;
        std::string dir;
    } cases[] = {
        {{"lumika", "--home", "/tmp/a"}, "/tmp/a/"},
        {{"lumika", "--home=/tmp/b/"}, "/tmp/b/"},
        {{"lumika", "-x", "--home=/tmp/c", "--home", "/tmp/d"}, "/tmp/c/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseHome(c.args, "/nowhere").dir, c.dir) << c.args.back();
    // An empty value or a missing one is no choice: the usual folder is taken.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"lumika", "--home="}, {"lumika", "--home"}})
        EXPECT_TRUE(ChooseHome(args, "/nowhere").dir.ends_with("lumika/")) << args.back();
}

// A source with two media and an empty home, joined by `choice` as PrepareHome takes them.
struct Media {
    TempDir source, home;
    HomeChoice choice;
    Media() {
        choice.dir = home.path();
        choice.mediaSource = source.path();
        source.write("UFUT.WAV", std::string(20000, 'u'));
        source.write("AH.WAV", "RIFF-ah-clip");
    }
};

TEST(Home, SeedingCopiesWhatIsMissingAndLeavesNoTemporary) {
    Media m;
    ASSERT_TRUE(PrepareHome(m.choice));
    EXPECT_EQ(m.home.read("UFUT.WAV"), std::string(20000, 'u'));
    EXPECT_EQ(m.home.read("AH.WAV"), "RIFF-ah-clip");
    // Any temporary left behind would be a third file.
    int files = 0;
    for (const auto& e : fs::directory_iterator(m.home.path()))
        files += e.is_regular_file();
    EXPECT_EQ(files, 2);
}

// A copy counts as cut short when it is shorter than the source and equals its beginning: 7000 of
// 20000 "u" do. "mine" is shorter too but begins differently, so it stays.
TEST(Home, ACopyCutShortIsReplacedAndTheUsersOwnMediumKept) {
    Media m;
    m.home.write("UFUT.WAV", std::string(7000, 'u')); // an earlier start ran out of disk
    m.home.write("AH.WAV", "mine");                   // the user's own, shorter clip
    ASSERT_TRUE(PrepareHome(m.choice));
    EXPECT_EQ(m.home.read("UFUT.WAV"), std::string(20000, 'u'));
    EXPECT_EQ(m.home.read("AH.WAV"), "mine");
    EXPECT_FALSE(IsTruncatedCopy(m.home.file("AH.WAV"), m.source.file("AH.WAV")));
    EXPECT_FALSE(IsTruncatedCopy(m.source.file("AH.WAV"), m.source.file("AH.WAV")));
}

TEST(Home, AFailedCopyLeavesNeitherAPieceNorATemporary) {
    Media m;
    EXPECT_FALSE(CopyIntoPlace(m.source.file("missing.WAV"), m.home.file("missing.WAV")));
    EXPECT_TRUE(fs::is_empty(m.home.path()));
}

} // namespace
