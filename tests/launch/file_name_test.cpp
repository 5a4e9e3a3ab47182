// Splitting dropped paths into name and extension, in UTF-8 and in Shift-JIS.
#include "file_name.h"
#include "test_host.h"

#include <QFile>

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks how a dropped path is split into name and extension, and which files count as programs.
// launch_split_file_name gives byte offsets and lengths into the path, and the tests cut the
// pieces out with them; the extension keeps its dot. launch_is_program gets a path that doesn't
// exist where the extension alone should decide, and real files with an empty extension where the
// file itself should.
struct SplitCase {
    const char* path;
    const char* name;
    const char* ext;
};

class FileNameSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(FileNameSplit, FindsNameAndExtension) {
    const SplitCase& c = GetParam();
    const std::string path = c.path;
    const LaunchFileParts parts = launch_split_file_name(c.path);
    EXPECT_EQ(path.substr(parts.name_start, parts.name_length), c.name);
    EXPECT_EQ(path.substr(parts.ext_start, parts.ext_length), c.ext);
}

// The last dot after the last separator starts the extension, so the dot in "/opt/x.d/noext"
// doesn't count. A drive colon separates too: in "C:game.com" the name starts at 2 with length 4,
// and the extension at 6 with length 4.
INSTANTIATE_TEST_SUITE_P(
    Paths, FileNameSplit,
    testing::Values(SplitCase{"C:\\TOOLS\\calc.exe", "calc", ".exe"},
                    SplitCase{"/home/u/a.tar.gz", "a.tar", ".gz"},
                    SplitCase{"/opt/x.d/noext", "noext", ""},
                    SplitCase{"C:game.com", "game", ".com"}, SplitCase{"plain", "plain", ""},
                    SplitCase{"/home/u/.hidden", "", ".hidden"},
                    // UTF-8: "あ" is E3 81 82; no byte of it is a lead-and-dot pair.
                    SplitCase{"/home/u/\xE3\x81\x82.exe", "\xE3\x81\x82", ".exe"},
                    // Shift-JIS: the second byte of 0x95 0x5C is no separator.
                    SplitCase{"C:\\APPS\\\x95\x5C.EXE", "\x95\x5C", ".EXE"},
                    SplitCase{"C:\\\x95\x5C\\\x83\x5C\x83\x74\x83\x67.exe",
                              "\x83\x5C\x83\x74\x83\x67", ".exe"}));

TEST(FileNameSplit, LongNamesAreCutWithoutSplittingACharacter) {
    std::string path = "/d/";
    for (int i = 0; i < 100; ++i)
        path += "\xE3\x81\x82"; // 300 bytes of name
    path += ".exe";
    const LaunchFileParts parts = launch_split_file_name(path.c_str());
    // 85 whole characters of 3 bytes make 255. The extension is still found in full after the cut
    // name.
    EXPECT_EQ(parts.name_length, 255u);
    EXPECT_EQ(parts.ext_length, 4u);
}

struct ProgramCase {
    const char* name;
    bool program;
};

TEST(ProgramFiles, ExtensionsCountWithoutAsciiCase) {
    // The extension has to match as a whole, so ".exe" with a space behind it is no program.
    const ProgramCase cases[] = {{".exe", true},     {".EXE", true},  {".Com", true},
                                 {".desktop", true}, {".TXT", false}, {"", false},
                                 {".exe ", false}};
    for (const ProgramCase& c : cases)
        EXPECT_EQ(launch_is_program("/nonexistent/file", c.name, std::string(c.name).size()) != 0,
                  c.program)
            << c.name;
}

TEST(ProgramFiles, AnExecutableFileCountsWhateverItsName) {
    launchtest::TempFiles files;
    // The named byte arrays keep the pointers from constData() valid for the calls below.
    const QByteArray tool = QFile::encodeName(files.write("tool", "#!/bin/sh\n", true));
    const QByteArray data = QFile::encodeName(files.write("data", "x"));
    EXPECT_TRUE(launch_is_program(tool.constData(), "", 0));
    EXPECT_FALSE(launch_is_program(data.constData(), "", 0));
    EXPECT_FALSE(launch_is_program(QFile::encodeName(files.path("")).constData(), "", 0));
}

} // namespace
