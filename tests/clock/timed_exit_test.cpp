/*
 * Drives a TimedExit through fake dialogs, sounds, system and clock, and checks what it asks, what
 * it leaves in the state and in which order clips and hooks follow. A test queues its answers
 * first and then releases an icon, clicks the star or runs a check, because the boxes are answered
 * inside that call. Time passes only when a test sets the clock, and a set exit acts only when
 * something calls into it afterwards. The shared state holds the exit time and its password as
 * strings, so the tests read them there and also plant stored values in it.
 */
#include "clock_rig.h"
#include "core/password.h"
#include "main/clock/timed_exit.h"

#include <gtest/gtest.h>

using namespace lumika;
using namespace lumika::testing;

namespace {

// The prompts are written out whole because the tests compare them exactly, down to the line
// breaks and half-width kana.
const std::string TimePrompt = "Windows 終了時間入力\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
                               "Windowsを強制終了\r\n強制終了させたい\r\n"
                               "時間を設定して下さい。\r\n時間設定　hh:mm";
const std::string SetPrompt = "Windows 終了ﾊﾟｽﾜｰﾄﾞ\r\n\r\n\r\n\r\n\r\n\r\n\r\nWindowsを強制終了\r\n"
                              "させたい設定時間の\r\nﾊﾟｽﾜｰﾄﾞを設定して下さい。";
// The box for an existing password has the same title as the one for a new password, so only this
// text tells the two apart.
const std::string UnlockPrompt =
    "Windows 終了ﾊﾟｽﾜｰﾄﾞ\r\n\r\n\r\n\r\n\r\n\r\n\r\nWindowsを強制終了\r\n"
    "設定時間、解除用の\r\nﾊﾟｽﾜｰﾄﾞを設定して下さい。";

// `hooks` has to stay declared before `exit`, since members are initialised in that order and
// `exit` is built from it.
struct ExitRig : ClockRig {
    ClockHooks hooks;
    TimedExit exit{services, hooks};
    std::vector<std::string> log; // hooks, clips and session ends in order

    // Hooks and clips write to one vector, so a single comparison shows their order. Session ends
    // are counted apart, in the fake system. The lambdas capture `this`, so a rig must stay where
    // it was built.
    explicit ExitRig(DateTime start = At(2026, 12, 20, 12, 0, 0)) : ClockRig(start) {
        hooks.prepareExit = [this] { log.push_back("prepare"); };
        hooks.quit = [this] { log.push_back("quit"); };
        sound.onSync = [this](const std::string& p) { log.push_back(FileTitle(p)); };
    }
    int sessionEnds() const { return static_cast<int>(system.sessionEnds.size()); }
    // A refused request still counts in sessionEnds(); only the answer given to the program
    // changes.
    void refuse() { system.sessionAnswer = Error{2, "inhibited"}; }
    // Goes through the exit icon's right button (false), so it works only while no password is
    // set; a locked exit would ask for the password instead.
    void setTime(const char* answer) {
        dialogs.inputAnswers.push_back(answer);
        exit.exitIconReleased(false);
    }
    // Sets a password through the star: "No" (password mode), then the two entries.
    void lock(const char* first, const char* second) {
        // Needs a set time and no password yet, otherwise the star does not open the question that
        // takes this "No".
        dialogs.boxAnswers.push_back(Box::No);
        dialogs.inputAnswers.push_back(first);
        dialogs.inputAnswers.push_back(second);
        exit.starClicked();
    }
    // The date is fixed, so a test reaches "the next day" by going back to an earlier hour of the
    // same date.
    void tickAt(int h, int m, int s) {
        clock.set(At(2026, 12, 20, h, m, s));
        exit.check(clock.now());
    }
};

TEST(ExitIcon, LeftButtonAsksThenSavesSpeaksAndEndsTheSession) {
    ExitRig r;
    r.dialogs.boxAnswers.push_back(Box::Yes);
    r.exit.exitIconReleased(true);
    ASSERT_EQ(r.dialogs.asked.size(), 1u);
    EXPECT_EQ(r.dialogs.asked[0].text, "Windows を終了してもいいですか？\n");
    EXPECT_EQ(r.dialogs.asked[0].title, "Windows の終了確認");
    EXPECT_EQ(r.dialogs.asked[0].style, Box::YesNo | Box::Question);
    EXPECT_EQ(r.system.sessionEnds, std::vector<SessionEnd>{SessionEnd::PowerOff});
    // The whole sequence is compared: "quit" must come last, after the preparation and the
    // farewell clip.
    EXPECT_EQ(r.log, (std::vector<std::string>{"HAIT.WAV", "prepare", "OTUTOME.WAV", "quit"}));
}

TEST(ExitIcon, NoOrARefusalKeepsTheProgramRunningAndSaysOk) {
    ExitRig no;
    no.dialogs.boxAnswers.push_back(Box::No);
    no.exit.exitIconReleased(true);
    EXPECT_EQ(no.sessionEnds(), 0);
    EXPECT_EQ(no.log, (std::vector<std::string>{"HAIT.WAV", "OK!.WAV"}));

    // By the time the system refuses, the preparation and the farewell clip have already happened,
    // so "OK!.WAV" stands where "quit" would have been.
    ExitRig refused;
    refused.refuse();
    refused.dialogs.boxAnswers.push_back(Box::Yes);
    refused.exit.exitIconReleased(true);
    EXPECT_EQ(refused.sessionEnds(), 1);
    EXPECT_EQ(refused.log,
              (std::vector<std::string>{"HAIT.WAV", "prepare", "OTUTOME.WAV", "OK!.WAV"}));
}

TEST(RestartIcon, AsksThenRestartsOrSaysOk) {
    ExitRig r;
    r.dialogs.boxAnswers.push_back(Box::Yes);
    r.exit.restartIconReleased();
    EXPECT_EQ(r.dialogs.asked[0].text, "Windows をリスタートしてもいいですか？\n");
    EXPECT_EQ(r.dialogs.asked[0].title, "Windows リスタート の確認");
    EXPECT_EQ(r.system.sessionEnds, std::vector<SessionEnd>{SessionEnd::Reboot});
    EXPECT_EQ(r.log, (std::vector<std::string>{"HAIT.WAV", "prepare", "WAKARI.WAV", "quit"}));

    ExitRig refused;
    refused.refuse();
    refused.dialogs.boxAnswers.push_back(Box::Yes);
    refused.exit.restartIconReleased();
    EXPECT_EQ(refused.log.back(), "OK!.WAV");
}

TEST(TimedExit, EntryAsksWithNowAsDefaultAndShowsTheTime) {
    // The start has 40 seconds in it to show that the default drops them: 11:05:40 is offered as
    // "11:05".
    ExitRig r(At(2026, 12, 20, 11, 5, 40));
    r.setTime("12:30");
    EXPECT_EQ(r.dialogs.asked,
              (std::vector<FakeDialogs::Asked>{
                  {.text = TimePrompt, .title = "Windows の終了時間", .defaultText = "11:05"}}));
    // The state keeps seconds, "12:30:00", while the label shows only hours and minutes.
    EXPECT_EQ(r.state.TimerEnd, "12:30:00");
    EXPECT_EQ(r.exit.timeLabel(), "12:30");
    // The first character is the place of the "P" that a password brings; without one it is a
    // space.
    EXPECT_EQ(r.exit.starLabel(), " ☆");
    r.exit.blinkStar();
    EXPECT_EQ(r.exit.starLabel(), " ★");
    r.exit.blinkStar();
    EXPECT_EQ(r.exit.starLabel(), " ☆");
}

TEST(TimedExit, UnreadableOrEmptyEntrySetsNoTimedExit) {
    ExitRig r(At(2026, 12, 20, 12, 29, 0));
    r.setTime("12:30");
    // The bad entry replaces a good one, so this also shows that the earlier 12:30 does not live
    // on behind it.
    r.setTime("12:30x");
    EXPECT_EQ(r.dialogs.asked.back().text, "時間の指定方法が正しくありません。");
    EXPECT_EQ(r.state.TimerEnd, "12:30x"); // the next default
    EXPECT_EQ(r.exit.timeLabel(), "");
    // A blink must not bring the star back when no exit is set.
    r.exit.blinkStar();
    EXPECT_EQ(r.exit.starLabel(), "");
    // 12:30 is both the replaced time and the readable start of "12:30x", so neither may fire
    // here.
    r.tickAt(12, 30, 0);
    EXPECT_EQ(r.sessionEnds(), 0); // never fires

    r.setTime("");
    EXPECT_EQ(r.state.TimerEnd, "");
    r.tickAt(12, 30, 1);
    EXPECT_EQ(r.sessionEnds(), 0);
}

TEST(TimedExit, FiresOnceAtTheSetMinuteAndARefusalIsNotRetriedWithinIt) {
    // An entry with seconds must also give exactly one request over the whole minute; at which
    // second it comes is left open.
    for (const char* entry : {"12:30", "12:30:15"}) {
        ExitRig r(At(2026, 12, 20, 12, 0, 0));
        // With a refusal the program keeps running, so a repeated request within the minute would
        // show up in the count.
        r.refuse();
        r.setTime(entry);
        r.log.clear();
        r.tickAt(12, 29, 59);
        EXPECT_EQ(r.sessionEnds(), 0) << entry;
        // One check per second gives sixty chances to ask again.
        for (int s = 0; s < 60; ++s)
            r.tickAt(12, 30, s);
        EXPECT_EQ(r.sessionEnds(), 1) << entry;
        EXPECT_EQ(r.log, (std::vector<std::string>{"prepare", "OTUTOME.WAV", "OK!.WAV"})) << entry;
        // A refused attempt counts as done too, which is what holds back the remaining checks of
        // that minute.
        EXPECT_TRUE(r.exit.done());
        // Before the minute again (the next day) it is ready once more.
        r.tickAt(0, 0, 1);
        r.tickAt(12, 30, 0);
        EXPECT_EQ(r.sessionEnds(), 2) << entry;
    }
}

TEST(TimedExit, AcceptedEndQuitsTheProgram) {
    ExitRig r(At(2026, 12, 20, 12, 0, 0));
    r.setTime("12:30");
    r.tickAt(12, 30, 0);
    EXPECT_EQ(r.system.sessionEnds, std::vector<SessionEnd>{SessionEnd::PowerOff});
    EXPECT_EQ(r.log.back(), "quit");
}

// Each of the timed exit's own boxes left open from 12:29:50 over its set minute, 12:30, while
// the checks run, and answered at 12:31: nothing is asked of the system while it is open, and
// then the answer decides whether the minute that came ends the session after all.
TEST(TimedExitHold, NoBoxOfItsOwnLetsTheExitActWhileOpenAndTheAnswerDecidesAfter) {
    using Inputs = std::vector<std::optional<std::string>>;
    // Each case expects 1 where the 12:30 exit survives the answer, and 0 where the answer cancels
    // it, moves it or removes it.
    struct Case {
        const char* what;
        bool locked;         // a password was set before
        bool exitIcon;       // opened from the exit icon's right button, else from the star
        const char* heldBox; // the title (or, without one, the text) of the box held open
        std::vector<int> boxAnswers;
        Inputs inputs;
        int endsAfter; // session ends asked once the boxes have closed
    };
    const char* question = "時限Windows 終了 の確認";
    const char* password = "Windows の終了パスワード";
    const char* timeBox = "Windows の終了時間";
    // A closed box (nullopt) means different things: closing the password box keeps the timed
    // exit, while closing the time box removes it.
    for (const Case& c : {
             Case{"question kept", false, false, question, {Box::Cancel}, {}, 1},
             Case{"question: cancel", false, false, question, {Box::Yes}, {}, 0},
             Case{"new password", false, false, password, {Box::No}, {"pw", "pw"}, 1},
             Case{"confirmation mismatched",
                  false,
                  false,
                  "パスワードの再確認",
                  {Box::No},
                  {"pw", "other"},
                  1},
             Case{"cancel: right password", true, false, password, {}, {"himitsu"}, 0},
             Case{"cancel: wrong password", true, false, password, {}, {"wrong"}, 1},
             Case{"cancel: box closed", true, false, password, {}, {std::nullopt}, 1},
             Case{"told it is locked",
                  true,
                  true,
                  "パスワードが設定してあります。",
                  {Box::Ok},
                  {"wrong"},
                  1},
             Case{"told it is locked, then unlocked",
                  true,
                  true,
                  "パスワードが設定してあります。",
                  {Box::Ok},
                  {"himitsu"},
                  0},
             Case{"exit time kept", false, true, timeBox, {}, {"12:30"}, 1},
             Case{"exit time changed", false, true, timeBox, {}, {"13:15"}, 0},
             Case{"exit time removed", false, true, timeBox, {}, {std::nullopt}, 0},
         }) {
        ExitRig r(At(2026, 12, 20, 12, 0, 0));
        r.setTime("12:30");
        if (c.locked)
            r.lock("himitsu", "himitsu");
        // Drops the clips of the setup, so that the log holds only what the held box and its
        // answer cause.
        r.log.clear();
        r.clock.set(At(2026, 12, 20, 12, 29, 50));
        for (int a : c.boxAnswers)
            r.dialogs.boxAnswers.push_back(a);
        for (const auto& in : c.inputs)
            r.dialogs.inputAnswers.push_back(in);
        // Stays at -1 if the held box never opens, so the check for 0 below fails then as well.
        int endsWhileOpen = -1;
        r.dialogs.whileOpen = [&](const FakeDialogs::Asked& box) {
            // Acts once, and only for the held box; the other boxes on the way to it are answered
            // at once.
            if (endsWhileOpen >= 0 || (box.title != c.heldBox && box.text != c.heldBox))
                return;
            for (int s = 0; s < 60; s += 5)
                r.tickAt(12, 30, s);
            // One more check after the minute has passed, still with the box open, must not act on
            // it late either.
            r.tickAt(12, 31, 0);
            endsWhileOpen = r.sessionEnds();
            // Only the clock moves here, with no check, so an end counted after the click comes
            // from the closing of the box itself.
            r.clock.set(At(2026, 12, 20, 12, 31, 5)); // answered now
        };
        if (c.exitIcon)
            r.exit.exitIconReleased(false);
        else
            r.exit.starClicked();
        EXPECT_EQ(endsWhileOpen, 0) << c.what;
        EXPECT_EQ(r.sessionEnds(), c.endsAfter) << c.what;
        if (c.endsAfter == 1) {
            // Only the last three entries are compared, since the clips before them differ from
            // case to case.
            EXPECT_EQ(std::vector<std::string>(r.log.end() - 3, r.log.end()),
                      (std::vector<std::string>{"prepare", "OTUTOME.WAV", "quit"}))
                << c.what;
        }
        r.tickAt(12, 31, 30); // decided once: not asked again within the day
        EXPECT_EQ(r.sessionEnds(), c.endsAfter) << c.what;
    }
}

TEST(TimedExitStar, YesCancelsTheTimedExitAndCancelKeepsIt) {
    ExitRig r;
    r.setTime("12:30");
    r.dialogs.boxAnswers.push_back(Box::Cancel);
    r.exit.starClicked();
    // `box` refers to an element of `asked`, so it is used up before the next click adds another.
    const auto& box = r.dialogs.asked.back();
    EXPECT_EQ(box.title, "時限Windows 終了 の確認");
    EXPECT_EQ(box.text, "時限Windows 終了を解除しますか？\nパスワードモードヘ移行しますか？\n\n"
                        "解除　    　ﾊﾟｽﾜｰﾄﾞﾓｰﾄﾞ");
    EXPECT_EQ(box.style, Box::YesNoCancel | Box::Question);
    EXPECT_EQ(r.state.TimerEnd, "12:30:00");

    r.dialogs.boxAnswers.push_back(Box::Yes);
    r.exit.starClicked();
    EXPECT_EQ(r.state.TimerEnd, "");
    EXPECT_EQ(r.exit.timeLabel(), "");
    EXPECT_EQ(r.exit.starLabel(), "");
}

TEST(TimedExitPassword, SetWithConfirmationIsStoredAsAHashAndLocksTheStar) {
    ExitRig r;
    r.setTime("12:30");
    r.log.clear();
    r.lock("himitsu", "himitsu");
    // The four boxes are the time entry, the star's question, the password and its confirmation,
    // hence the indexes 2 and 3 below.
    ASSERT_EQ(r.dialogs.asked.size(), 4u);
    EXPECT_EQ(r.dialogs.asked[2].title, "Windows の終了パスワード");
    EXPECT_EQ(r.dialogs.asked[2].text, SetPrompt);
    EXPECT_EQ(r.dialogs.asked[3].title, "パスワードの再確認");
    EXPECT_EQ(r.dialogs.asked[3].text,
              "Windows 終了ﾊﾟｽﾜｰﾄﾞ確認\r\n\r\n\r\n\r\n\r\n\r\n\r\nWindowsを強制終了\r\n"
              "させたい設定時間の\r\nﾊﾟｽﾜｰﾄﾞを再確認します。");
    EXPECT_TRUE(r.dialogs.asked[2].masked);
    EXPECT_TRUE(r.dialogs.asked[3].masked);
    EXPECT_EQ(r.log, (std::vector<std::string>{"HAIT.WAV", "OK!.WAV"}));
    EXPECT_TRUE(IsPasswordHash(r.state.TimerPassword));
    // The clear password must not appear even as a part of the stored value.
    EXPECT_EQ(r.state.TimerPassword.find("himitsu"), std::string::npos);
    EXPECT_TRUE(PasswordMatches(r.state.TimerPassword, "himitsu"));
    r.exit.blinkStar();
    EXPECT_EQ(r.exit.starLabel(), "P☆");
    r.exit.blinkStar();
    EXPECT_EQ(r.exit.starLabel(), "P★");
    EXPECT_EQ(r.exit.timeLabel(), "12:30");
}

TEST(TimedExitPassword, MismatchedConfirmationLeavesNoPasswordAndTheTimedExitAsItWas) {
    // An empty confirmation counts as a mismatch, just like a different word.
    for (const char* second : {"himitsu2", ""}) {
        ExitRig r;
        r.setTime("12:30");
        r.lock("himitsu", second);
        EXPECT_EQ(r.dialogs.asked.back().text, "パスワードが合いません、解除します。");
        EXPECT_EQ(r.state.TimerPassword, "");
        EXPECT_EQ(r.state.TimerEnd, "12:30:00");
        EXPECT_EQ(r.exit.timeLabel(), "12:30");
    }
}

TEST(TimedExitPassword, EmptyFirstEntrySetsNothing) {
    ExitRig r;
    r.setTime("12:30");
    r.lock("", "");
    // Time entry, question and first password make three; the second queued answer is never taken.
    EXPECT_EQ(r.dialogs.asked.size(), 3u); // no confirmation asked
    EXPECT_EQ(r.state.TimerPassword, "");
}

TEST(TimedExitPassword, ExitIconWhenLockedTellsAndAsksAWrongPasswordChangesNothing) {
    ExitRig r;
    r.setTime("12:30");
    r.lock("himitsu", "himitsu");
    // Kept to show that a wrong password leaves the stored value unchanged to the letter.
    const std::string hash = r.state.TimerPassword;
    r.dialogs.asked.clear();
    r.dialogs.inputAnswers.push_back("wrong");
    r.exit.exitIconReleased(false);
    ASSERT_EQ(r.dialogs.asked.size(), 2u);
    EXPECT_EQ(r.dialogs.asked[0].text, "パスワードが設定してあります。");
    EXPECT_EQ(r.dialogs.asked[1].title, "Windows の終了パスワード");
    EXPECT_EQ(r.dialogs.asked[1].text, UnlockPrompt);
    EXPECT_TRUE(r.dialogs.asked[1].masked);
    EXPECT_EQ(r.state.TimerPassword, hash);
    EXPECT_EQ(r.state.TimerEnd, "12:30:00");

    // The right password, given through the star this time, removes the password and the exit time
    // together.
    r.dialogs.inputAnswers.push_back("himitsu");
    r.exit.starClicked();
    EXPECT_EQ(r.state.TimerPassword, "");
    EXPECT_EQ(r.state.TimerEnd, "");
    EXPECT_EQ(r.exit.timeLabel(), "");
}

TEST(TimedExitPassword, AClearValueFromAnOlderFileStillUnlocks) {
    ExitRig r;
    // Written straight into the state without hashing, so the comparison has to accept a clear
    // value too.
    r.state.TimerPassword = "oldpass";
    r.state.TimerEnd = "22:00:00";
    r.exit.blinkStar();
    EXPECT_EQ(r.exit.timeLabel(), "22:00"); // restored with its password, shown at once
    // One letter short, to show that a mere beginning of the password does not unlock.
    r.dialogs.inputAnswers.push_back("oldpas");
    r.exit.starClicked();
    EXPECT_EQ(r.state.TimerEnd, "22:00:00");
    r.dialogs.inputAnswers.push_back("oldpass");
    r.exit.starClicked();
    EXPECT_EQ(r.state.TimerEnd, "");
}

} // namespace
