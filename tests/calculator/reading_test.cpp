// Reading a result aloud with the place words.

#include "calculator/number_text.h"
#include "calculator/reading.h"

#include <gtest/gtest.h>

using namespace lumika::calc;

namespace {

// Passes the values on as the display makes them. length belongs to the longer text, not to shown:
// for 2/3 it is 12, while shown has just the five characters of 0.666.
ClipList read(double value) {
    const ResultText r = ResultDisplay(value);
    return ReadAloud(r.shown, r.length, r.place);
}

// Clips 201 to 205 say ten, hundred, thousand, ten thousand and hundred million. Hundred changes
// its sound after some digits: 207 after 3, 206 after 6 and 8. A one before ten or hundred is left
// out, so 110 is 202, 201. Before thousand it is left out in 1234 but spoken in 11000000, which
// reads one, thousand, hundred, ten thousand. Zeros are skipped except for a lone 0, the 0 before
// a point and the decimals.
TEST(ReadAloud, SaysDigitsWithPlaceWords) {
    const struct {
        double value;
        ClipList clips;
    } cases[] = {
        {1234, {"WAV203", "WAV02", "WAV202", "WAV03", "WAV201", "WAV04"}},
        {10000, {"WAV01", "WAV204"}},
        {300, {"WAV03", "WAV207"}},
        {600, {"WAV06", "WAV206"}},
        {800, {"WAV08", "WAV206"}},
        {500, {"WAV05", "WAV202"}},
        {110, {"WAV202", "WAV201"}},
        {-5, {"WAV109", "WAV05"}},
        {-15, {"WAV109", "WAV201", "WAV05"}},
        {-1234, {"WAV109", "WAV203", "WAV02", "WAV202", "WAV03", "WAV201", "WAV04"}},
        {1.05, {"WAV01", "WAV107", "WAV00", "WAV05"}},
        {0, {"WAV00"}},
        {0.5, {"WAV00", "WAV107", "WAV05"}},
        {0.1, {"WAV00", "WAV107", "WAV01"}},
        {100000, {"WAV201", "WAV204"}},
        {11000000, {"WAV01", "WAV203", "WAV202", "WAV204"}},
        {100000000, {"WAV01", "WAV205"}},
        {100010000, {"WAV01", "WAV205", "WAV01", "WAV204"}},
        {999999999999, {"WAV09", "WAV203", "WAV09", "WAV202", "WAV09", "WAV201", "WAV09", "WAV205",
                        "WAV09", "WAV203", "WAV09", "WAV202", "WAV09", "WAV201", "WAV09", "WAV204",
                        "WAV09", "WAV203", "WAV09", "WAV202", "WAV09", "WAV201", "WAV09"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read(c.value), c.clips) << c.value;
}

TEST(ReadAloud, EndsWithTheThirdDecimalThatTheDisplayShows) {
    // Three sixes and no more: the reading follows the cut display, although the length handed
    // over is 12.
    EXPECT_EQ(read(2.0 / 3.0), (ClipList{"WAV00", "WAV107", "WAV06", "WAV06", "WAV06"}));
}

TEST(ReadAloud, ATextStartingWithThePointCountsAsHavingNoPoint) {
    // ".5": no point before the first character, so the whole text stands at places 2 and 1.
    EXPECT_EQ(ReadAloud(".5", 2, 2), (ClipList{"WAV107", "WAV05"}));
}

} // namespace
