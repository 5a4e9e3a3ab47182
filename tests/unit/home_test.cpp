#include "adapters/home.h"
#include "file_faults.h"
#include "temp_dir.h"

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
    const PreparedHome prepared = PrepareHome(m.choice);
    EXPECT_TRUE(prepared.writable);
    EXPECT_TRUE(prepared.missing.empty());
    EXPECT_EQ(m.home.read("UFUT.WAV"), std::string(20000, 'u'));
    EXPECT_EQ(m.home.read("AH.WAV"), "RIFF-ah-clip");
    int files = 0;
    for (const auto& e : fs::directory_iterator(m.home.path()))
        files += e.is_regular_file();
    EXPECT_EQ(files, 2);
}

TEST(Home, ACopyCutShortIsReplacedAndTheUsersOwnMediumKept) {
    Media m;
    m.home.write("UFUT.WAV", std::string(7000, 'u')); // an earlier start ran out of disk
    m.home.write("AH.WAV", "mine");                   // the user's own, shorter clip
    ASSERT_TRUE(PrepareHome(m.choice).writable);
    EXPECT_EQ(m.home.read("UFUT.WAV"), std::string(20000, 'u'));
    EXPECT_EQ(m.home.read("AH.WAV"), "mine");
    EXPECT_FALSE(IsTruncatedCopy(m.home.file("AH.WAV"), m.source.file("AH.WAV")));
    EXPECT_FALSE(IsTruncatedCopy(m.source.file("AH.WAV"), m.source.file("AH.WAV")));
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
    PreparedHome prepared;
    {
        FileSizeCap full(25000); // the files that do not fit fail as on a full disk
        prepared = PrepareHome(m.choice);
    }
    EXPECT_TRUE(prepared.writable);
    ASSERT_EQ(prepared.missing.size(), 8u);
    EXPECT_EQ(m.home.read("AH.WAV"), "RIFF-ah-clip"); // what fits is there
    EXPECT_EQ(m.home.read("UFUT.WAV"), std::string(20000, 'u'));
    for (const MediaCopyFailure& f : prepared.missing) {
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
