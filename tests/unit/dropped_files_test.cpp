// The rules of dropped files: what a drop's URI list names, how names split and show, and
// what a failure tells.

#include "core/text_encoding.h"
#include "main/dropped_files.h"
#include "temp_dir.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace lumika;
using namespace lumika::testing;

namespace {

// The second argument, "box", is the name of this machine: a host part counts as local when it is
// missing, empty, localhost or that name in either case. Percent escapes turn into raw bytes and
// are not checked as UTF-8, so "%95%5C" gives the two bytes 0x95 0x5C of a CP932 name.
TEST(UriList, GivesTheBytesOfLocalFiles) {
    const struct {
        const char* list;
        // Expected in the order of the list. An empty vector means that the list names no local
        // file, which is no error.
        std::vector<std::string> paths;
    } cases[] = {
        {"file:///home/u/a.txt\r\n", {"/home/u/a.txt"}},
        {"file:///a%20b.txt\r\nfile:///c.txt", {"/a b.txt", "/c.txt"}}, // no last CR LF
        {"file:///%95%5C%8E%A6.txt\r\n", {"/\x95\x5c\x8e\xa6.txt"}},    // CP932 bytes
        {"file:///%e3%81%82\n", {"/\xe3\x81\x82"}},                     // lower-case hex
        {"file://localhost/x\r\nfile://box/y\r\nfile://BOX/z\r\n", {"/x", "/y", "/z"}}, // this host
        {"file://elsewhere/x\r\n", {}}, // another host
        {"# a comment\r\nfile:///x\r\n\r\n", {"/x"}},
        {"FILE:///x\r\n", {"/x"}},
        {"file:/x\r\n", {"/x"}},
        {"http://box/x\r\nsmb://box/x\r\n", {}},
        {"file:///a%00b\r\nfile:///ok\r\n", {"/ok"}}, // a NUL cannot be in a name
        {"file:///100%\r\nfile:///%zz\r\n", {"/100%", "/%zz"}},
        {"file:///a%23b%3Fc\r\nfile:///d#frag\r\nfile:///e?q\r\n", {"/a#b?c", "/d", "/e"}},
        {"file:///a:b%5Cc\r\n", {"/a:b\\c"}},
        {"file://\r\nfile:relative\r\n", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocalPathsFromUriList(c.list, "box"), c.paths) << c.list;
}

// The cut comes after the last "/", and `dir` keeps that slash, so `dir` + `name` gives the path
// again. A ":" or a "\" is an ordinary byte of a name here: "/home/u/C:\TEMP\x.txt" gives the name
// "C:\TEMP\x.txt".
TEST(DroppedFileNames, OnlyASlashSeparates) {
    const struct {
        const char* path;
        const char* dir;
        const char* name;
    } cases[] = {
        {"/home/u/a.txt", "/home/u/", "a.txt"},
        {"/a.txt", "/", "a.txt"},
        {"/home/u/a:b.txt", "/home/u/", "a:b.txt"},
        {"/home/u/C:\\TEMP\\x.txt", "/home/u/", "C:\\TEMP\\x.txt"},
        {"/d/\x95\x5c.txt", "/d/", "\x95\x5c.txt"}, // 表: its second byte is "\"
    };
    for (const auto& c : cases) {
        const DroppedFile f = DescribeDrop(c.path);
        EXPECT_EQ(f.path, c.path);
        EXPECT_EQ(f.dir, c.dir) << c.path;
        EXPECT_EQ(f.name, c.name) << c.path;
    }
}

// Valid UTF-8 must pass unchanged, and only other bytes are read as CP932. 0xB6 cannot begin a
// UTF-8 character, so "\xb6\xc5" is taken as two half-width katakana.
TEST(DroppedFileNames, ShowAsUtf8OrElseAsCp932) {
    EXPECT_EQ(NameForDisplay("/home/u/メモ.txt"), "/home/u/メモ.txt");
    EXPECT_EQ(NameForDisplay("/d/\x95\x5c\x8e\xa6.txt"), "/d/表示.txt");
    EXPECT_EQ(NameForDisplay("\xb6\xc5"), "ｶﾅ"); // half-width katakana
    // EF BF BD is U+FFFD in UTF-8. At least one such mark is asked for, not an exact number, and
    // the readable "a" has to stay in front.
    const std::string broken = NameForDisplay("a\x80\xff");
    EXPECT_EQ(broken.substr(0, 1), "a");
    EXPECT_NE(broken.find("\xEF\xBF\xBD"), std::string::npos); // readable, with a mark
}

// Some codes replace the given sentence with one of their own, as 70 and 71 do, while others put
// the reason in brackets after it. A code without a text, such as 9999, still gets a general
// reason, and the number itself is not shown.
TEST(FileFailures, NameTheFileAndGiveNoErrorNumber) {
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {53, "ディスクが書き込み禁止です｡\n/d/表示.txt"},
        {70, "ディスクが書き込み禁止です。\n/d/表示.txt"},
        {71, "ドライブの準備が出来ていません。\n/d/表示.txt"},
        {EISDIR, "燃やせませんでした。（フォルダーです）\n/d/表示.txt"},
        {61, "燃やせませんでした。（ディスクがいっぱいです）\n/d/表示.txt"},
        {EFBIG, "燃やせませんでした。（ファイルが大きすぎます）\n/d/表示.txt"},
        {EBUSY, "燃やせませんでした。（使用中です）\n/d/表示.txt"},
        {EIO, "燃やせませんでした。（ディスクの読み書きに失敗しました）\n/d/表示.txt"},
        {ELOOP, "燃やせませんでした。（リンクをたどれません）\n/d/表示.txt"},
        {9999, "燃やせませんでした。（思いがけない理由です）\n/d/表示.txt"},
    };
    // The path goes in as CP932 bytes and has to come out as UTF-8 on the second line of the
    // message.
    for (const auto& c : cases)
        EXPECT_EQ(FileFailureNamingFile("燃やせませんでした。", c.code, "/d/\x95\x5c\x8e\xa6.txt"),
                  c.text)
            << c.code;
}

TEST(FileFacts, GiveTheSizeOrWhyNot) {
    TempDir d;
    d.write("a.txt", "12345");
    const Result<FileFacts> facts = ReadFileFacts(d.file("a.txt"));
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->size, 5);
    // 10 characters of date, a space and 8 of time make 19.
    EXPECT_EQ(facts->stamp.size(), 19u); // yyyy/mm/dd hh:mm:ss
    EXPECT_EQ(ReadFileFacts(d.file("missing")).error().code, 53);
    // a.txt is a file, so the system answers ENOTDIR for a name below it; that is told as 76,
    // apart from 53 for a name that is missing.
    EXPECT_EQ(ReadFileFacts(d.file("a.txt/under")).error().code, 76);
}

TEST(FirstLine, OpensOnlyRegularFiles) {
    TempDir d;
    d.write("a.txt", "first\nsecond");
    d.write("empty", "");
    ASSERT_EQ(mkfifo(d.file("pipe").c_str(), 0600), 0); // would block if it were opened
    // The line break is not part of the result.
    EXPECT_EQ(FirstLineOf(d.file("a.txt")), "first");
    EXPECT_EQ(FirstLineOf(d.file("empty")), "");
    EXPECT_EQ(FirstLineOf(d.file("pipe")), "（読めません：普通のファイルではありません）");
    EXPECT_EQ(FirstLineOf(d.path()), "（読めません：フォルダーです）");
    EXPECT_EQ(FirstLineOf(d.file("missing")), "（読めません：見つかりません）");
    // This device never ends and holds no line break, so a search for the end of its first line
    // would not finish.
    EXPECT_EQ(FirstLineOf("/dev/zero"), "（読めません：普通のファイルではありません）");
}

TEST(OverwriteQuestion, ShowsCp932NamesReadably) {
    const std::string q = OverwriteQuestion("/d/\x95\x5c.txt", {3, "2026/01/02 03:04:05"},
                                            "/k/\x95\x5c.txt", {4, "2026/01/02 03:04:06"}, "end");
    // The searched text runs over the line break, so name, size and time must belong to the same
    // file; a question with the two files exchanged would not match.
    EXPECT_NE(q.find(" From : /d/表.txt\n         3ﾊﾞｲﾄ 2026/01/02 03:04:05"), std::string::npos);
    EXPECT_NE(q.find(" TO   : /k/表.txt\n         4ﾊﾞｲﾄ 2026/01/02 03:04:06"), std::string::npos);
}

} // namespace
