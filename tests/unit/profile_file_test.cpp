/*
 * Checks how INI files are read, edited and saved: lookups answer as Windows does, and a save
 * changes the lines that were set and leaves the other bytes alone. Most tests write a file into a
 * fresh TempDir, go through ProfileFile (Load, setString, save) or the one-call ReadProfileString
 * and WriteProfileString, and compare the raw bytes afterwards. Text is UTF-8 on the caller's side
 * and CP932 in the file, unless a UTF-8 mark stands before a value or the whole file. The later
 * tests take away folders and permissions to see which error code comes back and that the old file
 * survives.
 */
#include "core/profile_file.h"
#include "core/text_encoding.h"
#include "file_faults.h"
#include "temp_dir.h"
#include "text_policy_cases.h"
#include "without_file_powers.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

using namespace lumika;
using lumika::testing::MakeUnreadable;
using lumika::testing::ReadFailureCase;
using lumika::testing::ReadFailureCases;
using lumika::testing::TempDir;
using lumika::testing::WithoutFilePowers;

namespace {

// `buffer` counts the terminating zero, as the Windows call does: 4 leaves room for "abc". `name`
// becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct ReadCase {
    const char* name;
    const char* file;
    const char* section;
    const char* key;
    std::size_t buffer;
    const char* expected;
};

class ProfileRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ProfileRead, GivesTheWindowsAnswer) {
    const ReadCase& c = GetParam();
    TempDir dir;
    dir.write("a.ini", c.file);
    // DEF stands in none of the files, so getting it back means that nothing was found. A key that
    // is there with an empty value gives the empty string and not DEF.
    EXPECT_EQ(ReadProfileString(dir.file("a.ini"), c.section, c.key, "DEF", c.buffer), c.expected);
}

// The cut is counted in CP932 bytes even for a UTF-8 value: あいう takes 9 bytes behind the mark, but
// a buffer of 6 still gives あい, 4 bytes, as う would need 6 and the zero a seventh. In
// invalid_cp932_byte the lone lead byte 0x82 reads as U+F0082, a private-use character with the
// byte in its low bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileRead,
    ::testing::Values(
        ReadCase{"plain", "[pach]\r\nTS1=0\r\n", "pach", "TS1", 50, "0"},
        ReadCase{"missing_key", "[pach]\r\nTS1=0\r\n", "pach", "TS2", 50, "DEF"},
        ReadCase{"missing_section", "[pach]\r\nTS1=0\r\n", "other", "TS1", 50, "DEF"},
        ReadCase{"case_insensitive", "[PaCh]\nts1 = 1 \n", "pach", "TS1", 50, "1"},
        ReadCase{"first_section_wins", "[a]\nk=1\n[a]\nk=2\n", "a", "k", 50, "1"},
        ReadCase{"first_key_wins", "[a]\nk=1\nk=2\n", "a", "k", 50, "1"},
        ReadCase{"key_in_other_section", "[a]\n[b]\nk=2\n", "a", "k", 50, "DEF"},
        ReadCase{"line_without_equals", "[a]\ngarbage\nk=3\n", "a", "k", 50, "3"},
        ReadCase{"comment", "[a]\n;k=1\nk=4\n", "a", "k", 50, "4"},
        ReadCase{"quotes_stripped", "[a]\nk=\" x \"\n", "a", "k", 50, " x "},
        ReadCase{"empty_value", "[a]\nk=\n", "a", "k", 50, ""},
        ReadCase{"buffer_cut", "[a]\nk=abcdefgh\n", "a", "k", 4, "abc"},
        ReadCase{"default_cut_too", "[a]\n", "a", "k", 3, "DE"},
        // あいう is 6 bytes in CP932: a 6-byte buffer holds 5 bytes, so two characters.
        ReadCase{"cp932_cut_whole_chars", "[a]\nk=\x82\xa0\x82\xa2\x82\xa4\n", "a", "k", 6, "あい"},
        ReadCase{"utf8_counted_as_cp932", "[a]\nk=\xEF\xBB\xBFあいう\n", "a", "k", 6, "あい"},
        // Without the mark UTF-8 bytes are CP932: ﾃｽﾄ is also well-formed UTF-8 (ý).
        ReadCase{"no_guessing_from_the_bytes", "[a]\nNAME=\xC3\xBD\xC4\n", "a", "name", 50, "ﾃｽﾄ"},
        ReadCase{"invalid_cp932_byte", "[a]\nk=\x82\n", "a", "k", 50, "\xF3\xB0\x82\x82"},
        ReadCase{"no_final_newline", "[a]\nk=5", "a", "k", 50, "5"}),
    [](const auto& info) { return info.param.name; });

TEST(ProfileFile, MissingFileGivesDefaults) {
    TempDir dir;
    // Load gives a usable, empty profile for a file that is not there; only Read reports the
    // failure.
    ProfileFile p = ProfileFile::Load(dir.file("none.ini"));
    EXPECT_EQ(p.getString("a", "k", "x", 50), "x");
    EXPECT_EQ(p.getInt("a", "k", 7), 7);
}

TEST(ProfileFile, IntegersReadTheirLeadingDigits) {
    TempDir dir;
    dir.write("a.ini", "[a]\nf=2287.5\nn=-12x\np=+3\nw=abc\ne=\nbig=99999999999\n");
    ProfileFile p = ProfileFile::Load(dir.file("a.ini"));
    // Reading stops at the first character that is no digit, after an optional sign. With no
    // digits at all the default comes back, and a number too big for an int stops at the largest
    // one.
    EXPECT_EQ(p.getInt("a", "f", 0), 2287);
    EXPECT_EQ(p.getInt("a", "n", 0), -12);
    EXPECT_EQ(p.getInt("a", "p", 0), 3);
    EXPECT_EQ(p.getInt("a", "w", 9), 9);
    EXPECT_EQ(p.getInt("a", "e", 9), 9);
    EXPECT_EQ(p.getInt("a", "big", 0), 2147483647);
}

TEST(ProfileFile, WriteKeepsEveryOtherLineInOrder) {
    TempDir dir;
    const std::string before =
        "; comment\r\n[a]\r\nx=1\r\nnoise line\r\nK=old\r\n\r\n[b]\r\ny=2\r\n";
    dir.write("a.ini", before);
    // "A" and "k" match [a] and K without regard to case, and the file's own spelling K stays. The
    // new key z goes after the last filled line of [a], before the blank line, and the new section
    // c goes to the end of the file.
    ASSERT_TRUE(WriteProfileString(dir.file("a.ini"), "A", "k", "new"));
    ASSERT_TRUE(WriteProfileString(dir.file("a.ini"), "a", "z", "9"));
    ASSERT_TRUE(WriteProfileString(dir.file("a.ini"), "c", "q", "3"));
    EXPECT_EQ(dir.read("a.ini"),
              "; comment\r\n[a]\r\nx=1\r\nnoise line\r\nK=new\r\nz=9\r\n\r\n[b]\r\ny=2\r\n"
              "[c]\r\nq=3\r\n");
}

// The file `before` as a profile saves it unchanged, and as it saves it after `edit`.
std::pair<std::string, std::string>
savedAsReadAndEdited(const std::string& before, const std::function<void(ProfileFile&)>& edit) {
    TempDir dir;
    dir.write("a.ini", before);
    ProfileFile p = ProfileFile::Load(dir.file("a.ini"));
    // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and this function
    // returns a pair. The same profile is saved twice, so the edit starts from an object that has
    // already been saved once.
    EXPECT_TRUE(p.save());
    const std::string asRead = dir.read("a.ini");
    edit(p);
    EXPECT_TRUE(p.save());
    return {asRead, dir.read("a.ini")};
}

TEST(ProfileFile, EveryLineKeepsItsOwnLineBreak) {
    struct Case {
        const char* before;
        const char* after; // once k is set to 2 and n=1 is added to [a]
    };
    // A changed line keeps its own break, and an added line takes the file's first one: in the
    // second case [a] ends in LF, so k=2 keeps CRLF while n=1 gets LF. With no line break to copy,
    // CRLF is used. A file whose last line had no break still ends without one.
    for (const Case& c : std::initializer_list<Case>{
             {"[a]\r\nk=1\nx=\x83\x8b\n\n[b]\r\n", "[a]\r\nk=2\nx=\x83\x8b\nn=1\r\n\n[b]\r\n"},
             {"[a]\nk=1\r\n", "[a]\nk=2\r\nn=1\n"},
             {"1,\r", "1,\r\r\n[a]\r\nk=2\r\nn=1"}, // a lone CR at the end stays
             {"[a]\r\nk=1\r", "[a]\r\nk=2\r\nn=1"},
             {"[a]\r\nk=1\rx=3\n", "[a]\r\nk=2\nn=1\r\n"}}) { // a CR inside a line is its value
        const auto [asRead, edited] = savedAsReadAndEdited(c.before, [](ProfileFile& p) {
            p.setString("a", "k", "2");
            p.setString("a", "n", "1");
        });
        EXPECT_EQ(asRead, c.before);
        EXPECT_EQ(edited, c.after) << c.before;
    }
}

TEST(ProfileFile, KeysAddedGoBeforeAFinalCtrlZ) {
    // A reader that stops at the DOS end-of-file mark still sees every key.
    struct Case {
        const char* before;
        const char* after; // once k is set to 2, n=1 added to [a] and [new] made
    };
    // The marks at the very end are set apart from the last value: k=1 with two marks behind it
    // reads as 1, and both marks return after x=3 with no break between. In the last case the mark
    // has a 1 after it, so it is part of the value and goes when k is set. That literal is split
    // because the 1 would otherwise join the hex escape.
    for (const Case& c : std::initializer_list<Case>{
             {"[a]\r\nk=1\r\n\x1A", "[a]\r\nk=2\r\nn=1\r\n[new]\r\nx=3\r\n\x1A"},
             {"[a]\r\nk=1\x1A\x1A", "[a]\r\nk=2\r\nn=1\r\n[new]\r\nx=3\x1A\x1A"},
             {"\x1A", "[a]\r\nk=2\r\nn=1\r\n[new]\r\nx=3\r\n\x1A"},
             {"[a]\r\nk=\x1A"
              "1\r\n",
              "[a]\r\nk=2\r\nn=1\r\n[new]\r\nx=3\r\n"}}) {
        const auto [asRead, edited] = savedAsReadAndEdited(c.before, [](ProfileFile& p) {
            p.setString("a", "k", "2");
            p.setString("a", "n", "1");
            p.setString("new", "x", "3");
        });
        EXPECT_EQ(asRead, c.before);
        EXPECT_EQ(edited, c.after) << c.before;
    }
}

TEST(ProfileFile, WritesCp932AndKeepsWhatCp932CannotHold) {
    TempDir dir;
    // The encoding is chosen value by value. The first text fits CP932 and is stored that way; the
    // emoji does not, so it alone is stored as UTF-8. The second write must also leave the first
    // value's bytes as they are.
    ASSERT_TRUE(WriteProfileString(dir.file("a.ini"), "a", "k", "ルミカ①～"));
    ASSERT_TRUE(WriteProfileString(dir.file("a.ini"), "a", "e", "😀"));
    const std::string raw = dir.read("a.ini");
    EXPECT_NE(raw.find("k=" + Utf8ToCp932("ルミカ①～") + "\r\n"), std::string::npos);
    EXPECT_NE(raw.find("e=\xEF\xBB\xBF😀\r\n"), std::string::npos); // whole, behind the mark
    EXPECT_EQ(ReadProfileString(dir.file("a.ini"), "a", "k", "", 50), "ルミカ①～");
    EXPECT_EQ(ReadProfileString(dir.file("a.ini"), "a", "e", "", 50), "😀");
}

class ProfileTextPolicy : public ::testing::TestWithParam<lumika::testing::TextPolicyCase> {};

TEST_P(ProfileTextPolicy, ReadsAndWritesValuesByThePolicy) {
    const auto& c = GetParam();
    TempDir dir;
    const std::string file = "[a]\r\nk=" + c.bytes + "\r\nz=1\r\n";
    dir.write("a.ini", file);
    ProfileFile p = ProfileFile::Load(dir.file("a.ini"));
    EXPECT_EQ(p.getString("a", "k", "x", 4096), c.text);
    // Set to what it reads, the value keeps its bytes, whichever they are.
    p.setString("a", "k", c.text);
    ASSERT_TRUE(p.save());
    EXPECT_EQ(dir.read("a.ini"), file);
    // Different bytes may read as the same text, but a new file gets just one form. `written`
    // marks the cases whose bytes are that form.
    if (c.written) {
        ASSERT_TRUE(WriteProfileString(dir.file("b.ini"), "a", "k", c.text));
        EXPECT_EQ(dir.read("b.ini"), "[a]\r\nk=" + c.bytes + "\r\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileTextPolicy,
                         ::testing::ValuesIn(lumika::testing::OneLineTextPolicyCases()),
                         [](const auto& info) { return info.param.name; });

TEST(ProfileFile, UntouchedValuesOfRandomBytesComeBackByteForByte) {
    // The fixed seed repeats the same values on every run, so a round number in a failure can be
    // found again.
    std::mt19937 random(20261221);
    std::uniform_int_distribution<int> length(0, 40), byte(0, 255);
    TempDir dir;
    for (int round = 0; round < 300; ++round) {
        std::string value;
        for (int n = length(random); n > 0; --n) {
            const char b = static_cast<char>(byte(random));
            // A line break would end the value's line, so it is left out and the value comes out
            // shorter. A length of 0 gives an empty value, which must survive too.
            if (b != '\r' && b != '\n')
                value += b;
        }
        const std::string file = "[FILE_CP]\r\nFILE_1=" + value + "\r\n[NAME_NAME]\r\nNAME=x\r\n";
        dir.write("a.ini", file);
        ProfileFile p = ProfileFile::Load(dir.file("a.ini"));
        const std::string read = p.getString("FILE_CP", "FILE_1", "", 4096);
        // The text read may differ from what the bytes say literally, as with blanks at the ends,
        // which are taken off. Setting a value to what it reads therefore has to count as no
        // change, or the save would lose them.
        p.setString("FILE_CP", "FILE_1", read); // what the program does at exit
        p.setString("NAME_NAME", "NAME", "x");
        ASSERT_TRUE(p.save());
        ASSERT_EQ(dir.read("a.ini"), file) << "round " << round;
    }
}

TEST(ProfileFile, APathComesBackAsTheSameBytes) {
    // File names are bytes: UTF-8, CP932 from an old disk (表 is 95 5C), what CP932 lacks,
    // what it would change (the wave dash), bytes neither code page defines.
    for (const std::string path : {"/home/u/音楽/a.wav", "/mnt/old/\x95\x5C.WAV", "/home/u/😀.wav",
                                   "/home/u/〜.wav", "/tmp/\xFF\xFE", "/home/u/\xED\x40.wav"}) {
        TempDir dir;
        ASSERT_TRUE(WriteProfileString(dir.file("a.ini"), "FILE_WAV1", "FILE_WAV1", path));
        // 音楽 goes in as UTF-8 and must come out as UTF-8 although the file holds it in CP932,
        // while the path with 95 5C goes in as CP932 bytes and must come out as those. The stored
        // value has to keep the two apart.
        EXPECT_EQ(ProfileFile::Load(dir.file("a.ini")).getPath("FILE_WAV1", "FILE_WAV1", ""), path);
    }
    TempDir dir;
    ASSERT_TRUE(WriteProfileString(dir.file("a.ini"), "a", "k", "/home/u/音楽"));
    EXPECT_EQ(dir.read("a.ini"), "[a]\r\nk=/home/u/" + Utf8ToCp932("音楽") + "\r\n"); // as before
}

TEST(ProfileFile, AFileThatBeginsWithTheMarkIsUtf8Throughout) {
    TempDir dir;
    dir.write("a.ini", "\xEF\xBB\xBF[名前]\r\nNAME=ルミカ😀\r\n");
    ProfileFile p = ProfileFile::Load(dir.file("a.ini"));
    EXPECT_EQ(p.getString("名前", "NAME", "", 50), "ルミカ😀");
    // CP932 could hold ﾕｷ, but the mark at the start of the file decides: the new value is written
    // as UTF-8 and gets no mark of its own.
    p.setString("名前", "NEW", "ﾕｷ");
    ASSERT_TRUE(p.save());
    EXPECT_EQ(dir.read("a.ini"), "\xEF\xBB\xBF[名前]\r\nNAME=ルミカ😀\r\nNEW=ﾕｷ\r\n");
}

TEST(ProfileFile, ValueWithLineBreaksCannotAddKeys) {
    TempDir dir;
    // CR and LF each become one blank, hence the two blanks in the value read below. Written as
    // they are, they would start a new line and make TIMER_PAS a key.
    ASSERT_TRUE(WriteProfileString(dir.file("a.ini"), "a", "k", "x\r\nTIMER_PAS=1"));
    ProfileFile p = ProfileFile::Load(dir.file("a.ini"));
    EXPECT_FALSE(p.hasKey("a", "TIMER_PAS"));
    EXPECT_EQ(p.getString("a", "k", "", 50), "x  TIMER_PAS=1");
}

TEST(ProfileFile, HugeLinesAndBinaryJunkAreKeptAndDoNotDisturbReads) {
    TempDir dir;
    std::string junk(10 * 1024 * 1024, 'x');
    // A zero byte inside the line: code that took the line for a C string would lose the rest of
    // it.
    junk[5] = '\0';
    const std::string before = "[a]\nlong=" + junk + "\n\x01\x02\xff\xfe\nk=1\n";
    dir.write("a.ini", before);
    EXPECT_EQ(ReadProfileString(dir.file("a.ini"), "a", "long", "", 5), "xxxx");
    ASSERT_TRUE(WriteProfileString(dir.file("a.ini"), "a", "k", "2"));
    const std::string after = dir.read("a.ini");
    EXPECT_EQ(after.size(), before.size());
    // Everything but the last two bytes, k's digit and its line break, must be the same. Since 1
    // and 2 are one byte each, the size does not change either.
    EXPECT_EQ(after.substr(0, before.size() - 2), before.substr(0, before.size() - 2));
    EXPECT_EQ(ReadProfileString(dir.file("a.ini"), "a", "k", "", 5), "2");
}

TEST(ProfileFile, FailedSaveLeavesTheOldFileWhole) {
    TempDir dir;
    WithoutFilePowers asAnOrdinaryUser;
    dir.write("a.ini", "[a]\nk=1\n");
    ProfileFile p = ProfileFile::Load(dir.file("a.ini"));
    p.setString("a", "k", "2");
    // Without write permission on the folder no new file can be made beside the old one, so the
    // save fails before it can replace anything. Root passes over permission bits, which is why
    // the test gives up its file powers first.
    chmod(dir.path().c_str(), 0500);
    Status st = p.save();
    // Restored before the assertions, so that a failing ASSERT cannot leave the folder locked.
    chmod(dir.path().c_str(), 0700);
    ASSERT_FALSE(st);
    EXPECT_EQ(st.error().code, 70);
    EXPECT_EQ(dir.read("a.ini"), "[a]\nk=1\n");
}

TEST(ProfileFile, SaveReplacesTheFileAtomically) {
    TempDir dir;
    dir.write("a.ini", "[a]\nk=1\n");
    // Zeroed, so if both stat calls failed the inode numbers would be equal and the check below
    // would fail.
    struct stat before {};
    stat(dir.file("a.ini").c_str(), &before);
    ASSERT_TRUE(WriteProfileString(dir.file("a.ini"), "a", "k", "2"));
    struct stat after {};
    stat(dir.file("a.ini").c_str(), &after);
    // A new file was renamed into place (the old one was never rewritten in place), and no
    // temporary file is left behind.
    EXPECT_NE(before.st_ino, after.st_ino);
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path()))
        entries += e.is_regular_file();
    EXPECT_EQ(entries, 1);
}

} // namespace

namespace {

TEST(ProfileFile, SaveIntoAVanishedFolderReportsTheError) {
    std::string path;
    {
        // The inner block ends TempDir's life and with it the folder; only the path is left. A
        // missing file is no error for a write, but a missing folder gives 53.
        TempDir dir;
        path = dir.file("a.ini");
    }
    Status st = WriteProfileString(path, "a", "k", "1");
    ASSERT_FALSE(st);
    EXPECT_EQ(st.error().code, 53);
}

} // namespace

namespace {

class ProfileReadFailure : public ::testing::TestWithParam<ReadFailureCase> {};

TEST_P(ProfileReadFailure, TellsItsCause) {
    TempDir dir;
    WithoutFilePowers asAnOrdinaryUser;
    MakeUnreadable(dir, "a.ini", GetParam().how, "[a]\nk=1\n");
    // Read hands the cause to the caller at once, where Load would give an empty profile and keep
    // the cause for later.
    const Result<ProfileFile> read = ProfileFile::Read(dir.file("a.ini"));
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().code, GetParam().code);
}

// A file that is there but cannot be read is not written over with only the keys set since.
TEST_P(ProfileReadFailure, ASaveAfterAFailedLoadKeepsTheFileOrMakesANewOne) {
    TempDir dir;
    WithoutFilePowers asAnOrdinaryUser;
    MakeUnreadable(dir, "a.ini", GetParam().how, "[a]\nk=1\n");
    ProfileFile p = ProfileFile::Load(dir.file("a.ini"));
    EXPECT_FALSE(p.hasKey("a", "k"));
    p.setString("a", "new", "2");
    const Status st = p.save();
    // 53 means that there was no file, so nothing can be lost and the save makes one. For the
    // other causes the save is refused with the error of the failed load, because the profile
    // holds only `new` and would wipe out k.
    if (GetParam().code == 53) {
        EXPECT_TRUE(st);
        EXPECT_EQ(dir.read("a.ini"), "[a]\r\nnew=2\r\n");
        return;
    }
    ASSERT_FALSE(st);
    EXPECT_EQ(st.error().code, GetParam().code);
    EXPECT_EQ(p.readFailure().error().code, GetParam().code);
    if (GetParam().code == 70) {
        ::chmod(dir.file("a.ini").c_str(), 0600);
        EXPECT_EQ(dir.read("a.ini"), "[a]\nk=1\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Causes, ProfileReadFailure, ::testing::ValuesIn(ReadFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileFile, ReadsAFileWhole) {
    TempDir dir;
    dir.write("a.ini", "[a]\nk=1\n");
    const Result<ProfileFile> read = ProfileFile::Read(dir.file("a.ini"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->getInt("a", "k", 0), 1);
    // readFailure() is a Status, which is true when there is no error: true here means that the
    // read went well.
    EXPECT_TRUE(read->readFailure());
}

} // namespace
