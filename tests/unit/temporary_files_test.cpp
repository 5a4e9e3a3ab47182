/*
 * Checks the temporary files that stand beside a file while it is written: how they are named and
 * recognised, how leftovers are swept up, and how a write passes through symbolic links. Naming
 * and sweeping depend on each other, since a leftover is removed only if its name fits the pattern
 * that the writer uses. One further case checks the range of the stored window position.
 */
#include "core/profile_file.h"
#include "core/settings_store.h"
#include "core/temporary_files.h"
#include "temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace lumika;
using lumika::testing::NamesIn;
using lumika::testing::TempDir;
namespace fs = std::filesystem;

namespace {

TEST(TemporaryFiles, NamesAreHiddenMarkedAndRecognised) {
    // The folder stays in front of the name, so the temporary file lies beside its target and on
    // the same file system, as rename() requires. mkstemp replaces the six X.
    EXPECT_EQ(TemporaryTemplateFor("/h/LUMIKAP.INI"), "/h/.LUMIKAP.INI.lumika-XXXXXX");
    EXPECT_EQ(TemporaryTemplateFor("a.txt"), ".a.txt.lumika-XXXXXX");
    struct Case {
        const char* name;
        // ours is the hidden form with the lumika mark; older is a file name of the program
        // followed by a dot and six letters or digits, which is why ab-def does not pass.
        bool ours, older;
    } cases[] = {
        {".LUMIKAP.INI.lumika-a1B2c3", true, false},
        {".x.lumika-a1B2c", false, false},           // five characters: not mkstemp's
        {"LUMIKAP.INI.lumika-a1B2c3", false, false}, // not hidden
        {"LUMIKAP.INI.Ab12Cd", false, true},
        {"PST3.ini.zzzzzz", false, true},
        {"20261220.DAY.Q1w2E3", false, true},
        {"DAY_MARK2026.DAT.abcdef", false, true},
        {"report.txt.abcdef", false, false}, // a user's file is nothing of ours
        {"LUMIKAP.INI", false, false},
        {"LUMIKAP.INI.ab-def", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsOurTemporaryName(c.name), c.ours) << c.name;
        EXPECT_EQ(IsOlderTemporaryName(c.name), c.older) << c.name;
    }
}

TEST(TemporaryFiles, StaleOnesGoAndEverythingElseStays) {
    TempDir dir;
    for (const char* n : {".LUMIKAP.INI.lumika-a1B2c3", "LUMIKAP.INI.Ab12Cd", "LUMIKAP.INI",
                          "report.txt.abcdef", "PST1.INI"})
        dir.write(n, "x");
    fs::create_directory(dir.file(".sub.lumika-abcdef")); // a folder is never removed
    // With false only the hidden name goes. The second sweep, with true, also takes
    // LUMIKAP.INI.Ab12Cd, so each call removes one file.
    EXPECT_EQ(RemoveStaleTemporaries(dir.path(), false), 1);
    EXPECT_EQ(RemoveStaleTemporaries(dir.path(), true), 1);
    EXPECT_EQ(NamesIn(dir.path()), (std::vector<std::string>{".sub.lumika-abcdef", "LUMIKAP.INI",
                                                             "PST1.INI", "report.txt.abcdef"}));
    EXPECT_EQ(RemoveStaleTemporaries(dir.file("missing/"), true), 0);
}

TEST(TemporaryFiles, WriteThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink) {
    TempDir dir;
    fs::create_directory(dir.file("real"));
    dir.write("real/LUMIKAP.INI", "[a]\nk=1\n");
    // mkstemp creates files with mode 0600, so finding 0640 after the write shows that the mode
    // was carried over from the old file.
    chmod(dir.file("real/LUMIKAP.INI").c_str(), 0640);
    fs::create_symlink("real/LUMIKAP.INI", dir.file("LUMIKAP.INI"));    // relative
    fs::create_symlink(dir.file("LUMIKAP.INI"), dir.file("chain.ini")); // a link to the link

    // The write goes from chain.ini over LUMIKAP.INI to real/LUMIKAP.INI. The middle link is
    // relative and must be resolved from the link's own folder, not from the working directory.
    ASSERT_TRUE(WriteProfileString(dir.file("chain.ini"), "a", "k", "2"));
    EXPECT_TRUE(fs::is_symlink(dir.file("chain.ini")));
    EXPECT_TRUE(fs::is_symlink(dir.file("LUMIKAP.INI")));
    EXPECT_EQ(dir.read("real/LUMIKAP.INI"), "[a]\nk=2\n");
    EXPECT_EQ(fs::status(dir.file("real/LUMIKAP.INI")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Lists the folder of the real file, where a temporary file left behind would show as a second
    // name.
    EXPECT_EQ(NamesIn(dir.file("real")), (std::vector<std::string>{"LUMIKAP.INI"}));
}

TEST(TemporaryFiles, LinksAreFollowedToTheEndButNotRoundALoop) {
    TempDir dir;
    dir.write("f", "x");
    fs::create_symlink("f", dir.file("a"));
    fs::create_symlink("a", dir.file("b"));
    // Joining a relative link target to its folder can change how the path is spelled, so both
    // sides are compared as normalised paths.
    EXPECT_EQ(fs::path(FollowLinks(dir.file("b"))).lexically_normal(), fs::path(dir.file("f")));
    EXPECT_EQ(FollowLinks(dir.file("f")), dir.file("f"));
    fs::create_symlink("loop2", dir.file("loop1"));
    fs::create_symlink("loop1", dir.file("loop2"));
    // With no end to reach, the path comes back as it was given.
    EXPECT_EQ(FollowLinks(dir.file("loop1")), dir.file("loop1"));
    // A loop names no file: the write replaces the link itself, as it would any plain file.
    ASSERT_TRUE(WriteFileAtomically(dir.file("loop1"), "x"));
    EXPECT_FALSE(fs::is_symlink(dir.file("loop1")));
    // A dangling link gets its target made and stays a link.
    fs::create_symlink("new.ini", dir.file("dangling"));
    ASSERT_TRUE(WriteFileAtomically(dir.file("dangling"), "y"));
    EXPECT_TRUE(fs::is_symlink(dir.file("dangling")));
    EXPECT_EQ(dir.read("new.ini"), "y");
    EXPECT_EQ(NamesIn(dir.path()),
              (std::vector<std::string>{"a", "b", "dangling", "f", "loop1", "loop2", "new.ini"}));
}

// The values lie outside the signed 16-bit range of -32768 to 32767. Cut to 16 bits, 45000 would
// come back as -20536 and -40000 as 25536.
TEST(SettingsStore, WindowPositionsAreNotCutToSixteenBits) {
    TempDir dir;
    SharedState s;
    SetProgramDir(s, dir.path());
    dir.write("LUMIKAP.INI", "[Sample_FormPos]\nFormLeft=45000\nFormTop=-40000\n");
    LoadWindowPos(s, ProfileFile::Load(s.SettingsPath));
    EXPECT_EQ(s.WinLeft, 45000);
    EXPECT_EQ(s.WinTop, -40000);
}

} // namespace
