#include "adapters/home.h"
#include "adapters/media_copies.h"
#include "file_faults.h"
#include "temp_dir.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using namespace lumika;
using lumika::testing::FileSizeCap;
using lumika::testing::NamesIn;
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
    MediaCopies copies(m.choice);
    copies.copyRest();
    EXPECT_TRUE(copies.finish().empty());
    EXPECT_EQ(m.home.read("UFUT.WAV"), std::string(20000, 'u'));
    EXPECT_EQ(m.home.read("AH.WAV"), "RIFF-ah-clip");
    EXPECT_EQ(NamesIn(m.home.path()), (std::vector<std::string>{"AH.WAV", "UFUT.WAV"}));
}

TEST(Home, ACopyCutShortIsReplacedAndTheUsersOwnMediumKept) {
    Media m;
    m.home.write("UFUT.WAV", std::string(7000, 'u')); // an earlier start ran out of disk
    m.home.write("AH.WAV", "mine");                   // the user's own, shorter clip
    EXPECT_TRUE(MediaCopies(m.choice).finish().empty());
    EXPECT_EQ(m.home.read("UFUT.WAV"), std::string(20000, 'u'));
    EXPECT_EQ(m.home.read("AH.WAV"), "mine");
    EXPECT_FALSE(IsTruncatedCopy(m.home.file("AH.WAV"), m.source.file("AH.WAV")));
    EXPECT_FALSE(IsTruncatedCopy(m.source.file("AH.WAV"), m.source.file("AH.WAV")));
}

// Before the rest is copied, a file about to be read is copied if it is a medium of the home
// the home lacks, and nothing else is touched.
TEST(Home, AMediumIsCopiedJustBeforeItIsRead) {
    struct Case {
        std::string path; // relative to the home, or absolute
        std::vector<std::string> copied;
    } cases[] = {
        {"UFUT.WAV", {"UFUT.WAV"}},
        {"MINE.WAV", {}},            // no medium of that name
        {"DAY/UFUT.WAV", {}},        // a subfolder's file is the user's
        {"/elsewhere/UFUT.WAV", {}}, // outside the home
        {"", {}},                    // the home itself
    };
    for (const Case& c : cases) {
        Media m;
        fs::create_directory(m.home.file("DAY"));
        MediaCopies copies(m.choice);
        copies.ensure(c.path.starts_with("/") ? c.path : m.home.file(c.path));
        std::vector<std::string> copied = NamesIn(m.home.path());
        std::erase(copied, "DAY");
        EXPECT_EQ(copied, c.copied) << c.path;
        EXPECT_TRUE(fs::is_empty(m.home.file("DAY"))) << c.path;
        copies.finish();
        EXPECT_EQ(m.home.read("AH.WAV"), "RIFF-ah-clip") << c.path;
    }
}

// Files asked for one by one while the thread copies the rest, last first: each is whole when
// asked for, every one is copied once, and no temporary is left.
TEST(Home, MediaAskedForWhileTheRestIsCopiedAreWholeWhenAskedFor) {
    Media m;
    std::vector<std::string> names{"AH.WAV", "UFUT.WAV"};
    for (int k = 0; k < 60; ++k) {
        names.push_back("CLIP" + std::to_string(k) + ".WAV");
        m.source.write(names.back(), std::string(4000 + k * 100, static_cast<char>('a' + k % 26)));
    }
    MediaCopies copies(m.choice);
    copies.copyRest();
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        copies.ensure(m.home.file(*it));
        EXPECT_EQ(m.home.read(*it), m.source.read(*it)) << *it;
    }
    EXPECT_TRUE(copies.finish().empty());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(NamesIn(m.home.path()), names);
}

TEST(Home, AFailedCopyLeavesNeitherAPieceNorATemporary) {
    Media m;
    EXPECT_EQ(CopyIntoPlace(m.source.file("missing.WAV"), m.home.file("missing.WAV")), ENOENT);
    EXPECT_TRUE(fs::is_empty(m.home.path()));
}

TEST(Home, MediaADiskCannotTakeAreToldOnceWithTheirCause) {
    Media m;
    for (int k = 0; k < 8; ++k)
        m.source.write("CLIP" + std::to_string(k) + ".WAV", std::string(30000, 'c'));
    std::vector<MediaCopyFailure> missing;
    {
        FileSizeCap full(25000); // the files that do not fit fail as on a full disk
        MediaCopies copies(m.choice);
        copies.ensure(m.home.file("CLIP3.WAV")); // asked for before the rest: told once too
        copies.copyRest();
        missing = copies.finish();
    }
    ASSERT_EQ(missing.size(), 8u);
    EXPECT_EQ(m.home.read("AH.WAV"), "RIFF-ah-clip"); // what fits is there
    EXPECT_EQ(m.home.read("UFUT.WAV"), std::string(20000, 'u'));
    for (int k = 0; k < 8; ++k) {
        const MediaCopyFailure& f = missing[static_cast<std::size_t>(k)];
        EXPECT_EQ(f.name, "CLIP" + std::to_string(k) + ".WAV"); // by name
        EXPECT_EQ(f.error, EFBIG) << f.name;
        EXPECT_FALSE(fs::exists(m.home.file(f.name))) << f.name;
    }
    EXPECT_EQ(NamesIn(m.home.path()).size(), 2u); // and no temporary is left

    const std::string notice = *MediaCopyNotice({{"A.WAV", ENOSPC},
                                                 {"B.BMP", ENOSPC},
                                                 {"C.WAV", EACCES},
                                                 {"D.WAV", ENOSPC},
                                                 {"E.WAV", ENOSPC},
                                                 {"F.WAV", ENOSPC},
                                                 {"G.WAV", ENOSPC}},
                                                "/home/u/.local/share/lumika/");
    EXPECT_EQ(notice,
              "ルミカの声や絵のファイルを /home/u/.local/share/lumika/ に用意できませんでした。\n"
              "\n（ディスクがいっぱいです） A.WAV、B.BMP、D.WAV、E.WAV、F.WAV ほか 1 個"
              "\n（許可されていません） C.WAV"
              "\n\n用意できたものだけで始めます。空きを作ってから起動し直すと、"
              "足りないファイルが用意されます。");
    EXPECT_FALSE(MediaCopyNotice({}, "/home/u/"));
}

} // namespace
