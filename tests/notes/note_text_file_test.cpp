// The note text files: raw text with CR LF breaks (CP932, or UTF-8 behind the mark), read back
// whole up to 60000 bytes.

#include "core/text_encoding.h"
#include "file_faults.h"
#include "notes/note_text_file.h"
#include "temp_dir.h"
#include "text_policy_cases.h"
#include "without_file_powers.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace lumika;
using namespace lumika::testing;

TEST(NoteTextFile, IsWrittenAsRawCp932WithCrLfAndReadBackAsTyped) {
    TempDir dir;
    // Besides kanji and kana this holds a full-width space, half-width katakana and a circled
    // digit, which CP932 can store, and an empty line, so that two breaks in a row are tested.
    const std::string text = "買い物メモ\n牛乳　ﾊﾟﾝ ①\n\n最後の行";
    ASSERT_TRUE(WriteNoteTextFile(dir.file("PST2.INI"), text));
    EXPECT_EQ(dir.read("PST2.INI"), Utf8ToCp932("買い物メモ\r\n牛乳　ﾊﾟﾝ ①\r\n\r\n最後の行"));
    EXPECT_EQ(*ReadNoteTextFile(dir.file("PST2.INI")), text);
}

class NoteTextPolicy : public ::testing::TestWithParam<TextPolicyCase> {};

TEST_P(NoteTextPolicy, ReadsAndWritesByThePolicy) {
    const TextPolicyCase& c = GetParam();
    TempDir dir;
    dir.write("PST1.INI", c.bytes);
    EXPECT_EQ(*ReadNoteTextFile(dir.file("PST1.INI")), c.text);
    // Cases without this flag check reading only. For the others, writing the text must give back
    // exactly the bytes it was read from.
    if (c.written) {
        ASSERT_TRUE(WriteNoteTextFile(dir.file("PST2.INI"), c.text));
        EXPECT_EQ(dir.read("PST2.INI"), c.bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NoteTextPolicy, ::testing::ValuesIn(TextPolicyCases()),
                         [](const auto& info) { return info.param.name; });

TEST(NoteTextFile, ReplacesTheOldTextWholeAndLeavesNoTemporaryFileBehind) {
    TempDir dir;
    // The old text takes 6000 bytes in CP932, far more than the new one, so writing over it
    // without cutting the file would leave a visible tail.
    ASSERT_TRUE(WriteNoteTextFile(dir.file("PST1.INI"), Repeat("長い古い文章", 500)));
    ASSERT_TRUE(WriteNoteTextFile(dir.file("PST1.INI"), "短い"));
    EXPECT_EQ(*ReadNoteTextFile(dir.file("PST1.INI")), "短い");
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST(NoteTextFile, AcceptsUtf8BehindTheMarkAndOlderLineBreaks) {
    TempDir dir;
    dir.write("PST3.INI", "\xEF\xBB\xBFUTF-8 のメモ\r\n二行目\rCR だけ\n");
    // The mark is not part of the text. CR LF becomes a single break, not two, and a lone CR
    // counts as a break as well.
    EXPECT_EQ(*ReadNoteTextFile(dir.file("PST3.INI")), "UTF-8 のメモ\n二行目\nCR だけ\n");
}

TEST(NoteTextFile, AnEmptyFileGivesAnEmptyNote) {
    TempDir dir;
    dir.write("PST5.INI", "");
    // An empty file is a successful read, unlike a missing one, which comes back as an error.
    EXPECT_EQ(*ReadNoteTextFile(dir.file("PST5.INI")), "");
}

// A missing file is a note not written yet; the note window tells the other causes.
class NoteTextReadFailure : public ::testing::TestWithParam<ReadFailureCase> {};

TEST_P(NoteTextReadFailure, TellsItsCause) {
    TempDir dir;
    // Root passes permission checks, so the denied case needs these powers dropped for as long as
    // the read runs.
    WithoutFilePowers asAnOrdinaryUser;
    MakeUnreadable(dir, "PST5.INI", GetParam().how, "メモ");
    const Result<std::string> read = ReadNoteTextFile(dir.file("PST5.INI"));
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().code, GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Causes, NoteTextReadFailure, ::testing::ValuesIn(ReadFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NoteTextFile, AWriteIntoAFolderNobodyMayWriteTellsWhy) {
    TempDir dir;
    WithoutFilePowers asAnOrdinaryUser;
    ::chmod(dir.path().c_str(), 0500);
    // The result is kept and checked only after the folder's mode is restored: a failing ASSERT
    // leaves the test at once, and the folder would stay unwritable when it has to be removed.
    const Status st = WriteNoteTextFile(dir.file("PST1.INI"), "メモ");
    ::chmod(dir.path().c_str(), 0700);
    ASSERT_FALSE(st);
    EXPECT_EQ(st.error().code, 70);
}

// The limit counts bytes of the file, while the expected text is UTF-8 and may be longer: 30000
// two-byte CP932 characters fill 60000 bytes of file but give 90000 bytes of text.
struct LongText {
    const char* what;
    std::string bytes;    // the file
    std::string expected; // what the note shows
};

class LongNoteText : public ::testing::TestWithParam<LongText> {};

TEST_P(LongNoteText, ShowsOnlyTheFirst60000BytesAndNeverHalfACharacter) {
    TempDir dir;
    dir.write("PST1.INI", GetParam().bytes);
    const std::string read = *ReadNoteTextFile(dir.file("PST1.INI"));
    EXPECT_EQ(read.size(), GetParam().expected.size());
    EXPECT_EQ(read, GetParam().expected);
}

// In "cp932 split" the file has 1 + 2 × 30000 = 60001 bytes. The first 60000 hold the "a", 29999
// whole characters and one lead byte, which is dropped. The literal in "utf-8 split" is in two
// pieces because a and b are hex digits and would otherwise extend the escape before them.
INSTANTIATE_TEST_SUITE_P(
    Cuts, LongNoteText,
    ::testing::Values(
        LongText{"ascii", Repeat("a", 70000), Repeat("a", 60000)},
        LongText{"cp932 on a boundary", Utf8ToCp932(Repeat("あ", 30001)), Repeat("あ", 30000)},
        LongText{"cp932 split", "a" + Utf8ToCp932(Repeat("あ", 30000)), "a" + Repeat("あ", 29999)},
        // The mark's three bytes count: 59997 bytes of text remain, 2 + 3 × 19998 + 1.
        LongText{"utf-8 split",
                 "\xEF\xBB\xBF"
                 "ab" +
                     Repeat("あ", 20000),
                 "ab" + Repeat("あ", 19998)},
        LongText{"exactly 60000", Repeat("b", 60000), Repeat("b", 60000)}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in a parameter's name, so "cp932
        // split" becomes "cp932_split". Names have to stay different after this change.
        std::string n = info.param.what;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return n;
    });
