#include "adapters/lha_archiver.h"
#include "core/text_encoding.h"
#include "lzh_writer.h"
#include "temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace lumika;
using namespace lumika::testing;

namespace {

TEST(LhaArchiver, ExtractsFilesWithTheirFolders) {
    TempDir dir;
    dir.write("a.lzh", MakeStoredLzh({{"README.TXT", "hello\r\n"},
                                      {"DOC\\MEMO.TXT", "memo"},
                                      {Utf8ToCp932("日本語.TXT"), "jp"}}));
    LhaArchiver lha;
    ASSERT_TRUE(lha.extract(dir.file("a.lzh"), dir.file("out")));
    // DOS archives store names in capitals; they come out in small letters, as usual.
    EXPECT_EQ(dir.read("out/readme.txt"), "hello\r\n");
    EXPECT_EQ(dir.read("out/doc/memo.txt"), "memo");
    EXPECT_EQ(dir.read("out/日本語.txt"), "jp");
}

TEST(LhaArchiver, NeverWritesOutsideTheTarget) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("out"));
    std::filesystem::create_directory_symlink(dir.path(), dir.file("out/link"));
    dir.write("evil.lzh", MakeStoredLzh({{"..\\..\\escaped.txt", "x"},
                                         {"/tmp/lumika-absolute.txt", "x"},
                                         {"link\\through-link.txt", "x"},
                                         {"ok.txt", "fine"}}));
    LhaArchiver lha;
    lha.extract(dir.file("evil.lzh"), dir.file("out"));
    EXPECT_EQ(dir.read("out/ok.txt"), "fine");
    EXPECT_FALSE(std::filesystem::exists(dir.file("escaped.txt")));
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "../escaped.txt"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/lumika-absolute.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("through-link.txt")));
}

TEST(LhaArchiver, MissingOrBrokenArchiveIsAnError) {
    TempDir dir;
    LhaArchiver lha;
    EXPECT_FALSE(lha.extract(dir.file("none.lzh"), dir.file("out")));
    dir.write("junk.lzh", "not an archive at all");
    lha.extract(dir.file("junk.lzh"), dir.file("out")); // no crash, nothing written
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("out")));
}

TEST(SafeEntryPath, RefusesWhatWouldClimbOut) {
    EXPECT_EQ(SafeEntryPath("A\\B.TXT"), "A/B.TXT");
    EXPECT_EQ(SafeEntryPath("./a//b"), "a/b");
    EXPECT_EQ(SafeEntryPath("../a"), "");
    EXPECT_EQ(SafeEntryPath("a/../../b"), "");
    EXPECT_EQ(SafeEntryPath("/etc/passwd"), "");
    EXPECT_EQ(SafeEntryPath("C:\\x"), "");
    EXPECT_EQ(SafeEntryPath(""), "");
}

} // namespace
