// The general number format, the leading-number reading and how a result fits the display.

#include "calculator/number_text.h"

#include <gtest/gtest.h>

using namespace lumika::calc;

namespace {

// Fifteen digits hide the rounding of binary fractions: 0.1 + 0.2 is stored a little above 0.3 but
// comes out as 0.3, while 2/3 is rounded up to end in 7. Zeros after the point and before the
// first other digit do not count, which is why 1/99999999999 keeps its tail. Negative zero loses
// its sign.
TEST(GeneralFormat, WritesFifteenSignificantDigitsWithoutExponentOrTrailingZeros) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {5.0, "5"},
        {-15.0, "-15"},
        {0.05, "0.05"},
        {2.0 / 3.0, "0.666666666666667"},
        {0.1 + 0.2, "0.3"},
        {1234.5, "1234.5"},
        {100000000.0, "100000000"},
        {1e20, "100000000000000000000"},
        {1.0 / 99999999999.0, "0.0000000000100000000001"},
        {-0.000123, "-0.000123"},
        {999999999999.0, "999999999999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GeneralFormat(c.value), c.text) << c.value;
}

// Reading stops at the first character that cannot go on the number, so "1.2.3" gives 1.2. A
// leading space is skipped, and a text without a leading number gives 0, not an error.
TEST(LeadingNumber, ReadsTheNumberATextBeginsWith) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12.", 12}, {"-3.", -3}, {"53.2", 53.2}, {"", 0},        {"-", 0},  {".", 0},
        {"-0.", 0},  {" 7x", 7},  {"0.05", 0.05}, {"1.2.3", 1.2}, {"+4", 4}, {"abc", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << c.text;
}

// text is cut to twelve characters and length counts them. place is the number of characters
// before the point, sign included, so -0.5 has place 2. shown keeps at most three decimals after
// that and cuts without rounding: 1234.56789012345 gives 1234.567, where rounding would give
// 1234.568.
TEST(ResultDisplay, ShowsTheIntegerPartAndUpToThreeDecimals) {
    const struct {
        double value;
        const char* text;
        int length, place;
        const char* shown;
    } cases[] = {
        {5, "5", 1, 1, "5"},
        {-15, "-15", 3, 3, "-15"},
        {1234, "1234", 4, 4, "1234"},
        {2.0 / 3.0, "0.6666666666", 12, 1, "0.666"},
        {1.05, "1.05", 4, 1, "1.05"},
        {-0.5, "-0.5", 4, 2, "-0.5"},
        {1234.56789012345, "1234.5678901", 12, 4, "1234.567"},
        {999999999999, "999999999999", 12, 12, "999999999999"},
    };
    for (const auto& c : cases) {
        const ResultText r = ResultDisplay(c.value);
        EXPECT_EQ(r.text, c.text) << c.value;
        EXPECT_EQ(r.length, c.length) << c.value;
        EXPECT_EQ(r.place, c.place) << c.value;
        EXPECT_EQ(r.shown, c.shown) << c.value;
    }
}

// An unset operand differs from zero, which shows "0".
TEST(ResultDisplay, AnUnsetOperandShowsNothing) {
    const ResultText r = ResultDisplay(std::nullopt);
    EXPECT_EQ(r.shown, "");
    EXPECT_EQ(r.length, 0);
}

// Only the part before the point is limited, so 0.000000000001 fits despite its many decimals. The
// sign takes one of the twelve places: -99999999999 fills them exactly, and -100000000000 needs
// thirteen.
TEST(FitsDisplay, TakesIntegerPartsOfUpToTwelveCharactersSignIncluded) {
    EXPECT_TRUE(FitsDisplay(999999999999.0));
    EXPECT_TRUE(FitsDisplay(-99999999999.0));
    EXPECT_TRUE(FitsDisplay(0.000000000001));
    EXPECT_FALSE(FitsDisplay(1000000000000.0));
    EXPECT_FALSE(FitsDisplay(-100000000000.0));
}

} // namespace
