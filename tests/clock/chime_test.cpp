/*
 * Plays the hourly signal on virtual time and checks when it sounds. A 500 ms timer hands the
 * clock's time, the shared state and the voice to SoundTimeSignal, and ChimeDone in that state
 * carries the memory from tick to tick. The last test puts the pure decision, ChimeStep, through a
 * table without any timer.
 */
#include "clock_rig.h"
#include "main/clock/chime.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace lumika;
using namespace lumika::testing;

namespace {

// Runs the clock's 500 ms tick from `from` for `ms`; returns the seconds-past-the-minute at
// which the signal was played.
std::vector<int> signalsBetween(ClockRig& r, DateTime from, long long ms) {
    r.clock.set(from);
    std::vector<int> at;
    auto tick = r.scheduler.createTimer(500, [&] {
        // The count taken before the call tells a signal played by this tick from one that is
        // already in the record.
        const std::size_t before = r.sound.played.size();
        SoundTimeSignal(r.clock.now(), r.state, r.voice);
        if (r.sound.played.size() > before && r.sound.names().back() == "TIME.WAV")
            at.push_back(r.clock.now().second);
    });
    tick->setEnabled(true);
    r.scheduler.advance(ms);
    return at;
}

// Ticks fall at 59:57.0 and 59:57.5. The first plays and raises ChimeDone, which keeps the second
// silent; the run stops at 59:59, before minute 0 could clear the flag.
TEST(TimeSignal, PlaysOnceAtFiftyNineFiftySevenAlthoughTwoTicksSeeIt) {
    ClockRig r;
    EXPECT_EQ(signalsBetween(r, At(2026, 12, 20, 10, 59, 50), 9000), std::vector<int>{57});
    EXPECT_EQ(r.sound.played, std::vector<std::string>{"async:/home/lumika/TIME.WAV"});
    EXPECT_TRUE(r.state.ChimeDone);
}

TEST(TimeSignal, NothingUpToFiftyNineFiftySix) {
    ClockRig r;
    // The last tick is at 59:56.5, half a second short of the signal.
    EXPECT_TRUE(signalsBetween(r, At(2026, 12, 20, 10, 59, 0), 56500).empty());
}

TEST(TimeSignal, MinuteZeroClearsTheFlagSoTheNextHourChimesAgain) {
    ClockRig r;
    signalsBetween(r, At(2026, 12, 20, 10, 59, 50), 9000);
    ASSERT_TRUE(r.state.ChimeDone);
    signalsBetween(r, At(2026, 12, 20, 11, 0, 30), 1000);
    EXPECT_FALSE(r.state.ChimeDone);
    EXPECT_EQ(signalsBetween(r, At(2026, 12, 20, 11, 59, 50), 9000), std::vector<int>{57});
}

TEST(TimeSignal, AnotherAsynchronousClipOfTheHourStandsInForIt) {
    ClockRig r;
    r.clock.set(At(2026, 12, 20, 10, 30, 0));
    // The clock then goes from 10:30 straight to 10:59:50, so no tick in minute 0 comes between
    // this clip and the signal.
    r.voice.PlayVoiceAsync("KOREDE.WAV");
    EXPECT_TRUE(signalsBetween(r, At(2026, 12, 20, 10, 59, 50), 9000).empty());
    EXPECT_EQ(r.sound.names(), std::vector<std::string>{"KOREDE.WAV"});
}

TEST(TimeSignal, SilentWithTheChimeOrTheVoiceSwitchedOff) {
    for (Option option : {Option::HourlyChime, Option::Voice}) {
        ClockRig r;
        r.state.settings.set(option, false);
        EXPECT_TRUE(signalsBetween(r, At(2026, 12, 20, 10, 59, 50), 9000).empty())
            << RowOf(option).key;
        EXPECT_TRUE(r.sound.played.empty()) << RowOf(option).key;
    }
}

TEST(TimeSignal, StepTable) {
    struct Case {
        int minute, second;
        bool done;
        ChimeAction action;
    };
    // Only second 57 plays: 59:58 stays silent even with the flag down, so a late tick does not
    // catch up. Clearing holds for all of minute 0 and ends at 1:00.
    for (const Case& c :
         {Case{59, 56, false, ChimeAction::None}, Case{59, 57, false, ChimeAction::Play},
          Case{59, 57, true, ChimeAction::None}, Case{59, 58, false, ChimeAction::None},
          Case{0, 0, true, ChimeAction::Clear}, Case{0, 59, true, ChimeAction::Clear},
          Case{1, 0, true, ChimeAction::None}})
        EXPECT_EQ(ChimeStep(At(2026, 1, 1, 10, c.minute, c.second), c.done), c.action)
            << c.minute << ":" << c.second << " done " << c.done;
}

} // namespace
