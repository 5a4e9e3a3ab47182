#include "core/text_encoding.h"
#include "text_policy_cases.h"

#include <gtest/gtest.h>

using namespace lumika;

TEST(TextEncoding, Cp932RoundTripsTheCharactersTheProgramUses) {
    for (const char* s : {"ﾜﾝﾀｯﾁﾀｲﾏ", "①～－―", "C:\\DIR\\~A", "今日の予定は", "ｱﾀﾞﾙﾄ ﾓｰﾄﾞ"}) {
        const std::string cp = Utf8ToCp932(s);
        EXPECT_FALSE(IsValidUtf8(cp) && cp != s) << s;
        EXPECT_EQ(Cp932ToUtf8(cp), s);
    }
    EXPECT_EQ(Utf8ToCp932("\\~"), "\\~"); // stays ASCII, not yen and overline
}

TEST(TextEncoding, LengthsAndCuts) {
    EXPECT_EQ(Cp932Length("aあｱ"), 4u);
    EXPECT_EQ(CutToCp932Bytes("aあい", 4), "aあ");
    EXPECT_EQ(CutToCp932Bytes("aあい", 2), "a"); // never half of あ
    EXPECT_EQ(CutToChars("あいうえ", 2), "あい");
    EXPECT_EQ(CharCount("あaい"), 3u);
}

TEST(TextEncoding, TellsWellFormedUtf8) {
    EXPECT_TRUE(IsValidUtf8("ルミカ😀"));
    EXPECT_FALSE(IsValidUtf8("\xC0\x80"));     // overlong
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80")); // surrogate
    EXPECT_FALSE(IsValidUtf8("\xE3\x81"));     // cut short
}

class SystemTextPolicy : public ::testing::TestWithParam<lumika::testing::TextPolicyCase> {};

TEST_P(SystemTextPolicy, DecodesAndEncodesByThePolicy) {
    const auto& c = GetParam();
    const std::string text = CrLfLines(c.text); // no line-break conversion here
    EXPECT_EQ(DecodeSystemText(c.bytes), text);
    if (c.written) {
        EXPECT_EQ(EncodeSystemText(text), c.bytes);
        EXPECT_EQ(FitsCp932(text), !HasUtf8Mark(c.bytes));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SystemTextPolicy,
                         ::testing::ValuesIn(lumika::testing::TextPolicyCases()),
                         [](const auto& info) { return info.param.name; });

TEST(TextEncoding, CrLfLinesGivesEachLineBreakACarriageReturnOnce) {
    const struct {
        const char* text;
        const char* crLf;
    } cases[] = {
        {"", ""},
        {"one line", "one line"},
        {"a\nb\n", "a\r\nb\r\n"},
        {"\n\n", "\r\n\r\n"},
        {"a\r\nb", "a\r\nb"},   // already CR LF: kept
        {"a\rb\n", "a\rb\r\n"}, // a lone CR is no line break of ours: kept
        {"ﾃｽﾄ\n瀑", "ﾃｽﾄ\r\n瀑"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CrLfLines(c.text), c.crLf) << c.text;
}

TEST(TextEncoding, TextThatFitsCp932IsWrittenAsBefore) {
    for (const char* s : {"ﾜﾝﾀｯﾁﾀｲﾏ", "①～－―", "C:\\DIR\\~A", "今日の予定は\r\n", "ﾕｷ", ""})
        EXPECT_EQ(EncodeSystemText(s), Utf8ToCp932(s)) << s;
    EXPECT_FALSE(FitsCp932("\x95\x5C")); // bytes that are not UTF-8 text
}

TEST(TextEncoding, WholeCharacterLengthNeverEndsInsideACharacter) {
    struct Case {
        std::string bytes;
        std::size_t whole;
    };
    for (const Case& c :
         std::initializer_list<Case>{{"ab\x82", 2},       // CP932 lead byte without its trail
                                     {"ab\x82\xA0", 4},   // あ whole
                                     {"\xC3\xBD\xC4", 3}, // ﾃｽﾄ: single bytes
                                     {"ab\xE0", 2},       // 瀑's lead byte
                                     {"\xEF\xBB\xBF"
                                      "a\xE3\x81",
                                      4}, // UTF-8 behind the mark, あ cut
                                     {"\xEF\xBB\xBF"
                                      "a\xE3\x81\x82",
                                      7},             // あ whole
                                     {"\xEF\xBB", 2}, // a cut mark reads as one CP932 pair
                                     {"", 0}})
        EXPECT_EQ(WholeCharacterLength(c.bytes), c.whole) << c.bytes;
}

TEST(TextEncoding, NamesForDisplayFallBackToCp932PartByPart) {
    struct Case {
        std::string name, shown;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"/home/u/音楽/a.wav", "/home/u/音楽/a.wav"},
             {"/home/u/\x95\x5C.txt", "/home/u/表.txt"}, // CP932 from an old disk
             {"/home/u/日本/\x83\x5C\x83\x74\x83\x67", "/home/u/日本/ソフト"}, // parts differ
             {"\xC3\xBD\xC4", "ﾃｽﾄ"}, // not UTF-8 (a lone C4 ends it), CP932 then
             {"a:b\\c", "a:b\\c"},
             {"bad\xFF.txt", "bad\xEF\xBF\xBD.txt"}, // neither: the stray byte shows as U+FFFD
             {"", ""}})
        EXPECT_EQ(NameForDisplay(c.name), c.shown) << c.name;
}

// A byte that is no character, then a character read under its NEC-selected code (EE BB):
// its usual IBM code (FB D7) would join the stray EE into another character (EE FB), and in
// UTF-8 a run of stray bytes may spell a character too. The text goes back as it was read.
TEST(TextEncoding, AStrayLeadByteBeforeATwinKeepsTheCodeThatStandsApart) {
    for (const std::string& bytes : {std::string("\xEE\xEE\xBB"),
                                     std::string("\xEF\xEE\xEE\xBB\xBF\x5C\xF3\xBC\xEF\x83\x97")}) {
        const std::string text = DecodeSystemText(bytes);
        EXPECT_EQ(EncodeSystemText(text), bytes);
    }
}
