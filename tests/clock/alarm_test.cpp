/*
 * Drives the alarm clock through scripted dialog answers and a fake clock, then compares the
 * prompts, sounds and pop-ups that were recorded. Each alarm test builds a rig at a chosen date
 * and time, enters an alarm time, and advances the clock in half-second ticks, since the alarm
 * rings only from its periodic check. The last test covers the time parser by itself, with
 * accepted spellings and rejected ones.
 */
#include "clock_rig.h"
#include "core/time_of_day.h"
#include "main/clock/alarm.h"

#include <gtest/gtest.h>

using namespace lumika;
using namespace lumika::testing;

namespace {

// Compared as a whole string, so the line breaks and the full-width space before hh:mm count.
const std::string EntryPrompt = "アラーム時間入力\r\n\r\n\r\n\r\n\r\n"
                                "ベルが鳴ります、呼び出しの時間を設定して下さい。"
                                "\r\n\r\n\r\n\r\n時間設定　hh:mm";

struct AlarmRig : ClockRig {
    AlarmClock alarm{services, popups};
    std::vector<std::string> events;

    explicit AlarmRig(DateTime start) : ClockRig(start) {
        // Stores how many pop-ups were open when each sound played, which is how a test can tell
        // that the sound came first.
        sound.onSync = [this](const std::string& p) {
            events.push_back(FileTitle(p) + " after " + std::to_string(popups.opened.size()));
        };
    }
    void enter(std::optional<std::string> answer) {
        // The answer has to be queued before the alarm asks for it; nullopt stands for a cancelled
        // dialog.
        dialogs.inputAnswers.push_back(std::move(answer));
        alarm.enter();
    }
    // Ticks every 500 ms for `seconds`.
    void run(long long seconds) {
        // The clock moves before each check, so run(9) from 9:29:50 makes 18 checks, the last at
        // exactly 9:29:59.
        for (long long ms = 0; ms < seconds * 1000; ms += 500) {
            clock.advance(500);
            alarm.check(clock.now());
        }
    }
};

TEST(Alarm, AsksWithItsTitlePromptAndTheCurrentTimeAsDefault) {
    AlarmRig r(At(2026, 12, 20, 9, 5, 30));
    r.enter("09:30");
    EXPECT_EQ(r.dialogs.asked,
              (std::vector<FakeDialogs::Asked>{
                  {.text = EntryPrompt, .title = "アラーム 時計", .defaultText = "09:05"}}));
    EXPECT_EQ(r.state.AlarmTime, "09:30");
    EXPECT_TRUE(r.alarm.armed());
}

TEST(Alarm, RingsAtItsTimeWithTheSoundThreeTimesBeforeThePopUp) {
    AlarmRig r(At(2026, 12, 20, 9, 29, 50));
    r.enter("9:30");
    r.run(9);
    EXPECT_TRUE(r.popups.opened.empty());
    // The second tick lands on 9:30:00, the first check at which the alarm is due.
    r.run(2);
    EXPECT_EQ(r.popups.opened, std::vector<std::string>{"alarm"});
    EXPECT_EQ(r.events,
              std::vector<std::string>(3, "alarm.wav after 0")); // all three before the pop-up
    r.run(600);
    EXPECT_EQ(r.popups.opened.size(), 1u); // once
}

TEST(Alarm, SetInThePastRingsAtTheNextTick) {
    AlarmRig r(At(2026, 12, 20, 9, 0, 0));
    r.enter("08:30");
    r.run(1); // two ticks
    EXPECT_EQ(r.popups.opened, std::vector<std::string>{"alarm"});
}

TEST(Alarm, RingsAgainTheNextDayAndANewEntryRingsEvenIfAlreadyPast) {
    AlarmRig r(At(2026, 12, 20, 8, 29, 55));
    r.enter("08:30");
    r.run(10);
    ASSERT_EQ(r.popups.opened.size(), 1u);
    r.clock.set(At(2026, 12, 20, 23, 59, 59));
    // Ticking across midnight matters: the checks from 00:00:00 on see the new date before the
    // clock jumps to the morning.
    r.run(3); // after midnight it is armed again
    r.clock.set(At(2026, 12, 21, 8, 29, 59));
    r.run(2);
    EXPECT_EQ(r.popups.opened.size(), 2u);
    r.enter("08:00"); // a new alarm, already past
    r.run(1);
    EXPECT_EQ(r.popups.opened.size(), 3u);
}

TEST(Alarm, WithoutTheAnnouncementSoundOnlyThePopUp) {
    AlarmRig r(At(2026, 12, 20, 9, 0, 0));
    r.state.settings.set(Option::PopupSound, false);
    r.enter("08:30");
    r.run(1);
    EXPECT_EQ(r.popups.opened, std::vector<std::string>{"alarm"});
    EXPECT_TRUE(r.events.empty());
}

TEST(Alarm, UnreadableEntryIsToldAndArmsNothingButStaysAsTheNextDefault) {
    AlarmRig r(At(2026, 12, 20, 9, 0, 0));
    r.enter("25:00");
    // The complaint is recorded in the same list as the prompt, so one bad entry makes two items.
    ASSERT_EQ(r.dialogs.asked.size(), 2u);
    EXPECT_EQ(r.dialogs.asked[1].text, "時間の指定方法が正しくありません。");
    EXPECT_EQ(r.dialogs.asked[1].title, "");
    EXPECT_FALSE(r.alarm.armed());
    r.enter(std::nullopt);
    ASSERT_EQ(r.dialogs.asked.size(), 3u);
    EXPECT_EQ(r.dialogs.asked[2].defaultText, "25:00");
    // 864 seconds, which takes the clock to 9:14:24.
    r.run(86400 / 100); // nothing rings
    EXPECT_TRUE(r.popups.opened.empty());
}

TEST(Alarm, EmptyAnswerOrCancelLeavesNoAlarm) {
    for (std::optional<std::string> answer :
         {std::optional<std::string>(""), std::optional<std::string>()}) {
        AlarmRig r(At(2026, 12, 20, 9, 0, 0));
        r.enter("09:10");
        r.enter(answer);
        EXPECT_FALSE(r.alarm.armed());
        EXPECT_EQ(r.state.AlarmTime, "");
        // Runs to 9:15:00, past the 09:10 alarm that the second answer cleared.
        r.run(900);
        EXPECT_TRUE(r.popups.opened.empty());
    }
}

TEST(TimeEntry, ReadsTheFormsUsersType) {
    EXPECT_EQ(ParseTimeOfDay("07:05")->seconds(), 7 * 3600 + 5 * 60);
    EXPECT_EQ(ParseTimeOfDay("7:5")->seconds(), 7 * 3600 + 5 * 60);
    EXPECT_EQ(ParseTimeOfDay(" 23:59:59 ")->seconds(), 86399);
    // Full-width digits and colon, as a Japanese input method produces them.
    EXPECT_EQ(ParseTimeOfDay("１２：３０")->seconds(), 12 * 3600 + 30 * 60);
    for (const char* bad :
         {"", "12", "24:00", "12:60", "12:30:60", "12:30abc", "ab:cd", "1:2:3:4", "123:00"})
        EXPECT_FALSE(ParseTimeOfDay(bad).has_value()) << bad;
}

} // namespace
