/*
 * Checks the playing of clips, the timed wait and the night rule of Voice, and after them the file
 * title and date functions. Voice runs on a fake clock, scheduler and sound. The scheduler shares
 * the clock, so waiting moves the time that Voice reads, and the sound records what it was asked
 * to play.
 */
#include "core/voice.h"
#include "fakes.h"

#include <gtest/gtest.h>

using namespace lumika;
using namespace lumika::testing;

namespace {

// Members are built in the order they are declared: the scheduler needs the clock, and voice needs
// the four members above it, so voice stays last.
struct Rig {
    SharedState state;
    FakeClock clock;
    FakeScheduler scheduler{clock};
    FakeSound sound;
    Voice voice{state, sound, clock, scheduler};
    Rig() { state.ProgramDir = "/home/u/lumika/"; }
};

TEST(Voice, ClipsComeFromTheProgramFolderWhileVoiceIsOn) {
    Rig r;
    r.voice.PlayVoice("UFUT.WAV");
    r.voice.PlayVoiceAsync("TIME.WAV");
    r.voice.PlayWaveFile("/x/T.WAV");
    EXPECT_EQ(r.sound.played,
              (std::vector<std::string>{"sync:/home/u/lumika/UFUT.WAV",
                                        "async:/home/u/lumika/TIME.WAV", "sync:/x/T.WAV"}));
    // ChimeDone starts out false in the next test and stays so with the voice off, so it is a clip
    // that sets it.
    EXPECT_TRUE(r.state.ChimeDone);
}

TEST(Voice, VoiceOffSilencesAllButPlaySoundAndWait) {
    Rig r;
    r.state.settings.set(Option::Voice, false);
    r.voice.PlayVoice("UFUT.WAV");
    r.voice.PlayVoiceAsync("TIME.WAV");
    r.voice.PlayWaveFile("/x/T.WAV");
    r.voice.PlaySoundAndWait("/x/CARD01.WAV");
    EXPECT_EQ(r.sound.played, (std::vector<std::string>{"sync:/x/CARD01.WAV"}));
    EXPECT_FALSE(r.state.ChimeDone);
}

TEST(Voice, AsyncClipThatDoesNotStartLeavesChimeDoneFalse) {
    Rig r;
    r.sound.asyncStarts = false;
    // Set to true first, so the check shows that a failed start clears the flag and does not
    // merely leave it alone.
    r.state.ChimeDone = true;
    r.voice.PlayVoiceAsync("TIME.WAV");
    EXPECT_FALSE(r.state.ChimeDone);
}

TEST(WaitSeconds, WaitsWhileTimersRunAndSleepsInSlices) {
    Rig r;
    int ticks = 0;
    auto t = r.scheduler.createTimer(500, [&] { ++ticks; });
    t->setEnabled(true);
    r.voice.WaitSeconds(2);
    EXPECT_EQ(r.scheduler.elapsed(), 2000);
    // Ticks fall at 500, 1000, 1500 and 2000 ms, so the one at the very end of the wait still
    // counts.
    EXPECT_EQ(ticks, 4);
    EXPECT_LE(r.scheduler.waits(), 8); // a few sleeps, not a spin
    EXPECT_FALSE(r.state.Waiting);
}

TEST(WaitSeconds, NestedWaitReturnsAtOnce) {
    Rig r;
    // -1 means not yet measured, so only the first tick, which fires inside the outer wait, tries
    // a nested one. Had that waited, the result would be 5000.
    long long nestedTook = -1;
    auto t = r.scheduler.createTimer(100, [&] {
        if (nestedTook < 0) {
            long long before = r.scheduler.elapsed();
            r.voice.WaitSeconds(5);
            nestedTook = r.scheduler.elapsed() - before;
        }
    });
    t->setEnabled(true);
    r.voice.WaitSeconds(1);
    EXPECT_EQ(nestedTook, 0);
}

TEST(WaitSeconds, EndsAtMidnight) {
    Rig r;
    r.clock.set(At(2026, 12, 31, 23, 59, 59));
    r.voice.WaitSeconds(2);
    // Midnight is one second away, so the wait of two seconds ends early: 1000 ms plus at most 250
    // for the slice that notices the change of day.
    EXPECT_LE(r.scheduler.elapsed(), 1250);
    EXPECT_EQ(r.clock.now().hour, 0);
}

TEST(WaitSeconds, FractionalSeconds) {
    Rig r;
    r.voice.WaitSeconds(0.3);
    EXPECT_EQ(r.scheduler.elapsed(), 300);
}

// The window runs over midnight from 21:00:00 to 06:00:00, and both ends belong to it: 20:59:59
// and 06:00:01 are outside.
TEST(IsNight, OnlyInAdultModeAndInsideTheWindow) {
    struct Case {
        int hour, minute, second;
        bool adult, night;
    } cases[] = {{21, 0, 0, true, true},  {20, 59, 59, true, false}, {3, 0, 0, true, true},
                 {6, 0, 0, true, true},   {6, 0, 1, true, false},    {12, 0, 0, true, false},
                 {23, 0, 0, false, false}};
    for (const Case& c : cases) {
        Rig r;
        r.state.settings.set(Option::AdultMode, c.adult);
        r.clock.set(At(2026, 5, 1, c.hour, c.minute, c.second));
        EXPECT_EQ(r.voice.IsNight(), c.night) << c.hour << ":" << c.minute << ":" << c.second;
    }
}

TEST(FileTitle, IsThePartAfterTheLastSeparator) {
    EXPECT_EQ(FileTitle("C:\\DIR\\A.TXT"), "A.TXT");
    // A drive colon counts as a separator too, even with no backslash after it.
    EXPECT_EQ(FileTitle("C:A.TXT"), "A.TXT");
    EXPECT_EQ(FileTitle("/home/u/b.txt"), "b.txt");
    EXPECT_EQ(FileTitle("plain"), "plain");
}

TEST(Clock, DateArithmeticAndWeekdays) {
    // Weekdays count from 1 for Sunday, so Thursday is 5.
    EXPECT_EQ(WeekdayOf(2026, 12, 20), 1); // a Sunday
    EXPECT_EQ(WeekdayOf(2024, 2, 29), 5);  // a Thursday
    // 1500 ms after 23:59:59 is half a second into the next day, which in the leap year 2024 is 29
    // February.
    DateTime t = AddMilliseconds(At(2024, 2, 28, 23, 59, 59), 1500);
    EXPECT_EQ(DateText(t), "2024-02-29");
    EXPECT_EQ(TimeText(t), "00:00:00");
    EXPECT_EQ(t.millisecond, 500);
    EXPECT_EQ(DateText(AddMilliseconds(At(2000, 1, 1, 0, 0, 0), -1)), "1999-12-31");
}

} // namespace
