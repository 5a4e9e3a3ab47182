/*
 * Checks how numbers, times and percentages turn into lists of sound clips. SayTime is fed through
 * SpokenClockAt, which takes a date and time, while SayNumber and SayPercent take the figure
 * directly. Clip names are compared exactly, order included.
 */
#include "fakes.h"
#include "main/clock/say_number.h"

#include <gtest/gtest.h>

using namespace lumika;
using lumika::testing::At;

namespace {

struct NumberCase {
    int n;
    ClipList clips;
};

class SayNumberTable : public ::testing::TestWithParam<NumberCase> {};

TEST_P(SayNumberTable, SaysTensThenUnits) {
    EXPECT_EQ(SayNumber(GetParam().n), GetParam().clips) << GetParam().n;
}

// Tens are built from a digit clip and the ten clip WAV201: 20 is 2 then ten, 99 is 9, ten, 9. A
// single ten has no digit before it and a zero unit is left out, so 10 is one clip. 100 and -1
// fall outside the range and give an empty list.
INSTANTIATE_TEST_SUITE_P(Numbers, SayNumberTable,
                         ::testing::Values(NumberCase{0, {"WAV00.WAV"}},
                                           NumberCase{7, {"WAV07.WAV"}},
                                           NumberCase{10, {"WAV201.WAV"}},
                                           NumberCase{15, {"WAV201.WAV", "WAV05.WAV"}},
                                           NumberCase{20, {"WAV02.WAV", "WAV201.WAV"}},
                                           NumberCase{99, {"WAV09.WAV", "WAV201.WAV", "WAV09.WAV"}},
                                           NumberCase{100, {}}, NumberCase{-1, {}}));

struct TimeCase {
    int hour, minute;
    ClipList clips;
};

class SayTimeTable : public ::testing::TestWithParam<TimeCase> {};

TEST_P(SayTimeTable, SaysHourMinutesAndTheirWords) {
    const TimeCase& c = GetParam();
    EXPECT_EQ(SayTime(SpokenClockAt(At(2026, 1, 1, c.hour, c.minute))), c.clips)
        << c.hour << ":" << c.minute;
}

// A full hour drops both the minute figure and its word. The word after the minutes varies: T1
// follows 7, T4 follows 10 and 34.
INSTANTIATE_TEST_SUITE_P(
    Times, SayTimeTable,
    ::testing::Values(
        TimeCase{15, 7, {"WAV03.WAV", "TWAV_T2.WAV", "WAV07.WAV", "TWAV_T1.WAV", "TWAV_T3.WAV"}},
        TimeCase{15, 10, {"WAV03.WAV", "TWAV_T2.WAV", "WAV201.WAV", "TWAV_T4.WAV", "TWAV_T3.WAV"}},
        TimeCase{3, 0, {"WAV03.WAV", "TWAV_T2.WAV", "TWAV_T3.WAV"}},
        // The 12-hour clock: midnight and noon are twelve; 4 takes the other counter word.
        TimeCase{0,
                 34,
                 {"WAV201.WAV", "WAV02.WAV", "TWAV_T2.WAV", "WAV03.WAV", "WAV201.WAV", "WAV04.WAV",
                  "TWAV_T4.WAV", "TWAV_T3.WAV"}},
        TimeCase{12, 0, {"WAV201.WAV", "WAV02.WAV", "TWAV_T2.WAV", "TWAV_T3.WAV"}}));

TEST(SayPercent, FollowsTheFigureWithItsWord) {
    EXPECT_EQ(SayPercent(62), (ClipList{"WAV06.WAV", "WAV201.WAV", "WAV02.WAV", "TWAV_X.WAV"}));
    // SayNumber gives no clips for 100, so the word stands alone.
    EXPECT_EQ(SayPercent(100), (ClipList{"TWAV_X.WAV"}));
}

} // namespace
