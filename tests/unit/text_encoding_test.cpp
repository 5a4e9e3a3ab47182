#include "core/text_encoding.h"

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

TEST(TextEncoding, FileTextAcceptsEitherEncoding) {
    EXPECT_EQ(DecodeFileText("ルミカ"), "ルミカ");
    EXPECT_EQ(DecodeFileText(Utf8ToCp932("ルミカ")), "ルミカ");
    EXPECT_FALSE(IsValidUtf8("\xC0\x80"));     // overlong
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80")); // surrogate
    EXPECT_FALSE(IsValidUtf8("\xE3\x81"));     // cut short
}
