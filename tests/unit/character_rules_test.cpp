/*
 * Checks the rules behind the character's behaviour, the launcher captions and the composer
 * without opening a window. Most rules are plain functions tested from tables of inputs and
 * results. Others keep their memory in a small struct that the caller passes in again on each
 * call, such as WindowShifts, ResourceMonitor and Doze, so for those the order of the calls is
 * part of the test.
 */
#include "fakes.h"
#include "main/character_rules.h"
#include "main/window_shifts.h"

#include <deque>
#include <gtest/gtest.h>

using namespace lumika;

namespace {

// The wide view moves the window left by 4900, so 6000 becomes 1100 and the undo gives 6000 back.
// The move starts at 4900 exactly; 4899 stays.
TEST(WindowShifts, WideViewMovesLeftAndBack) {
    struct Case {
        int left;
        bool enabled;
        int shifted, restored;
    } cases[] = {
        {6000, true, 1100, 6000}, // the usual case
        {4900, true, 0, 0},       // lands on 0, which reads "not shifted": stays there
        {4899, true, 4899, 4899}, // fits: no move
        {6000, false, 6000, 6000},
    };
    for (const Case& c : cases) {
        WindowShifts s;
        const int shifted = ShiftForWideView(c.left, s, c.enabled);
        EXPECT_EQ(shifted, c.shifted) << c.left;
        EXPECT_EQ(UndoWideShift(shifted, s, c.enabled), c.restored) << c.left;
        EXPECT_EQ(s.ShiftedLeft, 0);
        EXPECT_EQ(s.ShiftOrigin, 0);
    }
}

// The second call must neither subtract again nor replace the remembered origin, or the undo would
// return 1100 instead of 6000.
TEST(WindowShifts, SecondWideViewDoesNotShiftAgain) {
    WindowShifts s;
    int left = ShiftForWideView(6000, s, true);
    left = ShiftForWideView(left, s, true);
    EXPECT_EQ(left, 1100);
    EXPECT_EQ(UndoWideShift(left, s, true), 6000);
}

// This shift is 1555, from 5000 to 3445. Undoing it clears the memory, which is why a second undo
// leaves the value alone.
TEST(WindowShifts, StorageShift) {
    WindowShifts s;
    EXPECT_EQ(ShiftForStorage(5000, s, true), 3445);
    EXPECT_EQ(UndoStorageShift(3445, s, true), 5000);
    EXPECT_EQ(UndoStorageShift(3445, s, true), 3445); // only once
    WindowShifts t;
    EXPECT_EQ(ShiftForStorage(4000, t, true), 4000);
    EXPECT_EQ(ShiftForStorage(5000, t, false), 5000);
}

// The number of touches matters at night: mood 5 gives frames 13 and 11 with none, but 14 and 7
// with 25.
TEST(IdleFrames, ByMoodTimeAndResources) {
    struct Case {
        int mood;
        bool low, night;
        int touches, first, second;
    } cases[] = {
        {1, false, false, 0, 18, 0}, {4, false, true, 0, 12, 11},  {2, false, true, 20, 9, 7},
        {3, true, true, 20, 8, 21},  {5, false, false, 0, 19, 10}, {5, false, true, 0, 13, 11},
        {5, false, true, 25, 14, 7}, {5, true, false, 0, 3, 20},
    };
    for (const Case& c : cases) {
        IdleLook look{c.low, c.night, c.touches};
        EXPECT_EQ(IdleFirstFrame(c.mood, look), c.first) << c.mood << c.low << c.night;
        EXPECT_EQ(IdleSecondFrame(c.mood, look), c.second) << c.mood << c.low << c.night;
    }
    EXPECT_EQ(IdlePauseSeconds(5), 0.5);
    EXPECT_EQ(IdlePauseSeconds(1), 0.3);
}

// One monitor runs through the whole list. It warns at 20, stays quiet at 15 and 19, is ready
// again once 21 is reached, and so warns at the first 10 but not at the second.
TEST(ResourceMonitor, WarnsOncePerFall) {
    ResourceMonitor m;
    std::vector<bool> warned;
    for (int free : {50, 20, 15, 19, 21, 10, 10})
        warned.push_back(CheckResources(m, free).warn);
    EXPECT_EQ(warned, (std::vector<bool>{false, true, false, false, false, true, false}));
}

TEST(ResourceMonitor, ReadoutsShowWhenLowOrPinned) {
    ResourceMonitor m;
    EXPECT_TRUE(CheckResources(m, 100).readoutsEmptied);
    EXPECT_FALSE(CheckResources(m, 100).warn); // 100 % gives no warning
    m.pinned = true;
    ResourceTick t = CheckResources(m, 100);
    EXPECT_FALSE(t.readoutsEmptied);
    EXPECT_TRUE(t.readoutsEnabled);
    EXPECT_EQ(ResourceReadout('S', 100), "S100%");
}

// The seconds are cut off, not rounded: 09:05:33 shows as 09:05.
TEST(Captions, MinimisedCaption) {
    EXPECT_EQ(MinimisedCaption("09:05:33", 62, 71), "時間09:05分 S_62%:U_71%");
}

// The bands are separate from the highlight: from 1 to 400 the pointer is in band 0 but nothing is
// lit, and 401 lights it. The highlight tops lie 18 apart, so band 3 gives 2 + 3 × 18 = 56.
TEST(MenuBands, EndsAreExcluded) {
    struct Case {
        int y, band, highlight;
    } cases[] = {{0, -1, -1},   {1, 0, -1},    {400, 0, -1},   {401, 0, 2},  {549, 0, 2},
                 {550, -1, -1}, {551, 1, 20},  {800, -1, -1},  {900, 2, 38}, {1200, 3, 56},
                 {1500, 4, 74}, {1999, 5, 92}, {2000, -1, -1}, {-5, -1, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(MenuBand(c.y), c.band) << c.y;
        EXPECT_EQ(MenuHighlightTop(c.y), c.highlight) << c.y;
    }
}

// Movement is judged by the sum x + y alone. That is why (800, 0) does not wake her although it is
// far from the last point, while (0, 0) changes the sum and does.
TEST(Doze, DiagonalMovesDoNotCountAsMovement) {
    Doze d;
    EXPECT_TRUE(DozeMoved(d, 500, 300).counts);
    for (int i = 1; i <= 600; ++i)
        EXPECT_FALSE(DozeMoved(d, 500 + i, 300 - i).counts); // x + y stays 800
    EXPECT_TRUE(DozeMinuteUp(d));
    EXPECT_TRUE(d.Sleeping);
    EXPECT_FALSE(DozeMinuteUp(d)); // asleep already
    EXPECT_FALSE(DozeMoved(d, 800, 0).wakes);
    const DozeMove m = DozeMoved(d, 0, 0);
    EXPECT_TRUE(m.counts);
    EXPECT_TRUE(m.wakes);
    EXPECT_FALSE(d.Sleeping);
}

// Each roll becomes a number from 1 to 10, and a 1 means a blink, so 0.5 gives 6 and 0.95 gives
// 10. The ticks count the draws made, up to the limit of 4 passed below.
TEST(IdleBlink, DrawnTickByTickWithTheBlinksChance) {
    struct Case {
        std::deque<double> rolls;
        NextBlink next;
    } cases[] = {
        {{0.05}, {1, true}},                // r = 1 at once
        {{0.5, 0.95, 0.0}, {3, true}},      // r = 6, 10, then 1
        {{0.1, 0.1, 0.1, 0.1}, {4, false}}, // r = 2 throughout: the draw runs out
    };
    for (Case& c : cases) {
        lumika::testing::FakeRandom random;
        random.values = c.rolls;
        const NextBlink n = DrawNextBlink(random, 4);
        EXPECT_EQ(n.ticks, c.next.ticks);
        EXPECT_EQ(n.blinks, c.next.blinks);
    }
}

TEST(NightHotspot, ReactionsByCount) {
    using R = HotspotReaction;
    // The position in the table is the count, so its 26 entries must match the loop's limit of 26.
    const R expected[] = {R::Dameee, R::Ah,   R::None, R::Ah,     R::Ah,    R::None, R::Dameee,
                          R::Ah,     R::None, R::None, R::Dameee, R::Ah,    R::None, R::None,
                          R::Ah,     R::None, R::None, R::Dameee, R::None,  R::None, R::Hayaku,
                          R::Hayaku, R::None, R::None, R::Lonely, R::Lonely};
    for (int count = 0; count < 26; ++count)
        EXPECT_EQ(NightHotspotReaction(count), expected[count]) << count;
}

} // namespace

#include "main/accessories.h"

namespace {

// An empty first argument marks a button without a program, whatever its name says.
TEST(LauncherCaption, DropsAnExeEndingAndNamesEmptyButtons) {
    EXPECT_EQ(LauncherCaption("", "anything"), "未登録");
    EXPECT_EQ(LauncherCaption("calc", "CALC.EXE"), "CALC");
    EXPECT_EQ(LauncherCaption("n", "NOTEPAD.EXE"), "NOTEPAD");
    EXPECT_EQ(LauncherCaption("n", "notepad.exe"), "notepad.exe"); // the test is case-sensitive
    EXPECT_EQ(LauncherCaption("x", "EXE"), "EXE"); // nothing before the ending to keep
    EXPECT_EQ(LauncherCaption("x", "端末"), "端末");
}

} // namespace

#include "main/composer_rules.h"

namespace {

// Five steps lead from 12 points back to 12. Each step starts from the size the last one returned,
// so a wrong size anywhere spoils the rest.
TEST(ComposerRules, SizeCycleFromTheStart) {
    double size = 12;
    std::vector<std::string> choices;
    for (int i = 0; i < 5; ++i) {
        auto step = NextComposerSize(size);
        ASSERT_TRUE(step);
        size = step->points;
        choices.push_back(step->choice);
    }
    EXPECT_EQ(size, 12);
    EXPECT_EQ(choices, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_FALSE(NextComposerSize(20)); // outside the cycle: unchanged
}

// Hour 15 is written 03 with 午後, and midnight is 12 with 午前, not 00. Month and day have no leading
// zero, but hour and minute do.
TEST(ComposerRules, DateStampIsJapaneseWithTwelveHourTime) {
    DateTime t;
    t.year = 2026;
    t.month = 3;
    t.day = 5;
    t.hour = 15;
    t.minute = 7;
    t.weekday = WeekdayOf(2026, 3, 5);
    EXPECT_EQ(DateStamp(t), "3月5日(木)03時07分 午後");
    t.hour = 0;
    EXPECT_EQ(DateStamp(t), "3月5日(木)12時07分 午前");
}

} // namespace
