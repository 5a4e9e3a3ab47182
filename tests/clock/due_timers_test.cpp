// The clock's timers on virtual time: the boxes that take a time act only on their answer, a
// refused end is told, what a jump of the wall clock skipped is announced once, and the
// timers sleep until something is due.
#include "timekeeping_rig.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace lumika;
using namespace lumika::testing;

namespace {

// Adds to the timekeeping rig a watch that reports jumps of the wall clock, and one log in which
// saves, synchronous clips and session ends share a single order. Tests set their entries first,
// then call start, then move time.
struct DueRig : TimekeepingRig {
    // watch.jump moves the clock and reports it, clock.advance moves the clock unreported, and
    // scheduler.stall lets time pass while no timer runs. The tests below depend on these
    // differences.
    FakeWallClockWatch watch{scheduler, clock};
    std::vector<std::string> log; // saves, clips and session ends in order

    explicit DueRig(DateTime start) : TimekeepingRig(start) {
        hooks.wallClock = &watch;
        hooks.prepareExit = [this] { log.push_back("save"); };
        // This hook takes the place of the rig's own, so it has to keep the quits counter going as
        // well as the log.
        hooks.quit = [this] {
            ++quits;
            log.push_back("quit");
        };
        sound.onSync = [this](const std::string& p) { log.push_back(FileTitle(p)); };
    }
    // The exit-time box, answered with `answer` after it has been open for `openMs`.
    void exitBox(std::optional<std::string> answer, long long openMs) {
        // The answer is queued before the click, because the click below returns only once the box
        // has been answered.
        dialogs.inputAnswers.push_back(std::move(answer));
        // Advancing the scheduler inside the callback plays the part of the box's own event loop:
        // timers go on firing while the box is open. The title check keeps any other box that
        // opens meanwhile from moving time again.
        dialogs.whileOpen = [this, openMs](const FakeDialogs::Asked& box) {
            if (box.title == "Windows の終了時間")
                scheduler.advance(openMs);
        };
        panel().image13Released(Qt::RightButton);
        // Cleared so that boxes opened later in the test take no time.
        dialogs.whileOpen = nullptr;
        // Drops the clip played by the icon itself, so that a test's log holds only what happens
        // after the answer.
        log.clear();
    }
    // Switches on break entry i. The time is parsed from text as in the settings, so it has to be
    // readable by ParseTimeOfDay.
    void breakAt(int i, const char* time) {
        ReminderEntry& e = state.reminders[ReminderKind::Breaks].entry(i);
        e.on = true;
        e.at = ParseTimeOfDay(time);
    }
    // The date goes through ParseEntryDate unchecked here, which lets a test enter days that are
    // not in the calendar.
    void annualAt(int i, const char* date, const char* time) {
        ReminderEntry& e = state.reminders[ReminderKind::Annual].entry(i);
        e.on = true;
        e.date = ParseEntryDate(date);
        e.at = ParseTimeOfDay(time);
    }
    // Counts one clip among the recorded sounds, for tests where other clips may play in between.
    long long count(const std::string& name) const {
        const auto n = sound.names();
        return std::count(n.begin(), n.end(), name);
    }
};

TEST(TimedExitBox, LeftOpenAcrossTheMinuteItOffersStoresSavesSoundsAndEndsNothing) {
    DueRig r(At(2026, 12, 20, 12, 29, 10));
    r.start();
    // The star blinks only when the panel is shown and a time is set. With the panel shown, the
    // stopped StarTimer at the end can only mean that no time was stored.
    r.keeping->setManagementVisible(true);
    std::vector<std::string> seenWhileOpen;
    r.dialogs.inputAnswers.push_back(std::nullopt); // finally cancelled
    // Records the offered time together with the stored one, then the panel's text after three
    // minutes. "12:29|" means that 12:29 was offered while nothing was stored; the time then runs
    // on to 12:32:10.
    r.dialogs.whileOpen = [&](const FakeDialogs::Asked& box) {
        seenWhileOpen.push_back(box.defaultText + "|" + r.state.TimerEnd);
        r.scheduler.advance(3 * 60 * 1000); // over 12:29, the offered minute, and beyond
        seenWhileOpen.push_back(r.panel().Label8()->text().toStdString());
    };
    r.panel().image13Released(Qt::RightButton);
    EXPECT_EQ(seenWhileOpen, (std::vector<std::string>{"12:29|", ""}));
    EXPECT_TRUE(r.system.sessionEnds.empty());
    EXPECT_EQ(r.log, std::vector<std::string>{"HAIT.WAV"}); // nothing after the icon's answer
    EXPECT_EQ(r.state.TimerEnd, "");
    EXPECT_FALSE(r.keeping->StarTimer().enabled());
}

TEST(TimedExitBox, ATimeSetBeforeIsHeldWhileTheBoxChangingItIsOpen) {
    DueRig r(At(2026, 12, 20, 12, 0, 0));
    r.start();
    r.exitBox("12:30", 0);
    r.scheduler.advance(29 * 60 * 1000 + 50 * 1000); // 12:29:50
    // The box opens at 12:29:50 and is answered at 12:31:50. The old time of 12:30 passes
    // meanwhile and must neither fire under the box nor be caught up after it.
    r.exitBox("13:15", 2 * 60 * 1000);               // open over 12:30
    EXPECT_TRUE(r.system.sessionEnds.empty());
    EXPECT_EQ(r.state.TimerEnd, "13:15:00");
    // Runs to 13:31:50, well past the new time, so that a second session end would show up as
    // well.
    r.scheduler.advance(60 * 60 * 1000);
    EXPECT_EQ(r.system.sessionEnds, std::vector<SessionEnd>{SessionEnd::PowerOff});
}

TEST(TimedExitBox, AConfirmedAnswerArmsItForItsMinute) {
    DueRig r(At(2026, 12, 20, 12, 29, 10));
    r.start();
    r.exitBox("12:30", 20 * 1000); // answered at 12:29:30
    EXPECT_EQ(r.state.TimerEnd, "12:30:00");
    // Stops at 12:29:59, one second short of the minute; the next 1.5 s cross 12:30:00.
    r.scheduler.advance(29 * 1000);
    EXPECT_TRUE(r.system.sessionEnds.empty());
    r.scheduler.advance(1500);
    EXPECT_EQ(r.system.sessionEnds, std::vector<SessionEnd>{SessionEnd::PowerOff});
    // The order matters: the data is saved before the session is asked to end, and the program
    // quits last, once the system has agreed.
    EXPECT_EQ(r.log, (std::vector<std::string>{"save", "OTUTOME.WAV", "quit"}));
}

TEST(TimedExitBox, TheOfferedMinuteConfirmedEndsTheSessionAtOnce) {
    DueRig r(At(2026, 12, 20, 12, 29, 10));
    r.start();
    // Answered at 12:29:15, inside the very minute it names. A minute already running counts as
    // due, so the end comes within the next 100 ms and not a day later.
    r.exitBox("12:29", 5000);
    r.scheduler.advance(100);
    EXPECT_EQ(r.system.sessionEnds.size(), 1u);
}

TEST(AlarmBox, NothingIsStoredWhileItIsOpen) {
    DueRig r(At(2026, 12, 20, 9, 0, 0));
    r.start();
    // Starts as "?" so that the empty string expected later proves that the callback ran and found
    // nothing stored.
    std::string storedWhileOpen = "?";
    r.dialogs.inputAnswers.push_back("09:05");
    r.dialogs.whileOpen = [&](const FakeDialogs::Asked&) {
        r.scheduler.advance(60 * 1000);
        storedWhileOpen = r.state.AlarmTime;
    };
    r.face().label1Released(Qt::RightButton);
    r.dialogs.whileOpen = nullptr;
    EXPECT_EQ(r.dialogs.asked[0].defaultText, "09:00");
    EXPECT_EQ(storedWhileOpen, "");
    EXPECT_TRUE(r.popups.opened.empty());
    // The box was open from 09:00 to 09:01, so this reaches 09:05:00.5, just after the alarm's
    // minute begins.
    r.scheduler.advance(4 * 60 * 1000 + 500);
    EXPECT_EQ(r.popups.opened, std::vector<std::string>{"alarm"});
}

TEST(RefusedExit, TellsWhyAndTheProgramGoesOn) {
    DueRig r(At(2026, 12, 20, 12, 29, 50));
    // Makes the fake system refuse the session end. The message box then has to give the reason in
    // the program's own words.
    r.system.sessionAnswer = Error{SessionDenied, "Interactive authentication required."};
    r.start();
    r.keeping->setManagementVisible(true);
    r.exitBox("12:30", 0);
    r.scheduler.advance(15 * 1000);
    ASSERT_EQ(r.system.sessionEnds.size(), 1u);
    EXPECT_EQ(r.quits, 0);
    // The refusal comes after the save and the farewell clip. In place of "quit" the log shows the
    // clip that goes with the message.
    EXPECT_EQ(r.log, (std::vector<std::string>{"save", "OTUTOME.WAV", "OK!.WAV"}));
    const auto& box = r.dialogs.asked.back();
    EXPECT_EQ(box.title, "注意");
    EXPECT_EQ(box.text.rfind("システムが終了を許可しませんでした。", 0), 0u);
    EXPECT_NE(box.text.find("権限がありません"), std::string::npos);
    // Not tried again within its minute; the panel still works.
    r.scheduler.advance(60 * 1000);
    EXPECT_EQ(r.system.sessionEnds.size(), 1u);
    // Answers the question that the click on the time brings up. The refused time is still stored
    // until this cancels it.
    r.dialogs.boxAnswers.push_back(Box::Yes);
    r.panel().label9Released(Qt::LeftButton); // cancels the timed exit
    EXPECT_EQ(r.state.TimerEnd, "");
    EXPECT_EQ(r.panel().Label9()->text().toStdString(), "");
}

TEST(RefusedExit, AMessageNobodyAnswersHoldsUpNoReminder) {
    DueRig r(At(2026, 12, 20, 22, 59, 0));
    r.system.sessionAnswer = Error{SessionDenied, "denied"};
    r.breakAt(1, "23:10");
    r.start();
    r.exitBox("23:00", 0);
    // Stays at -1 if the message never opens, so that case cannot pass for a box under which no
    // reminder came.
    int openedDuringBox = -1;
    r.dialogs.whileOpen = [&](const FakeDialogs::Asked& box) {
        if (box.title == "注意") { // the user is away for half an hour
            // Time moves inside the box's callback, from 23:00 to 23:30. The checks must therefore
            // not be waiting for the message to close, or the break of 23:10 would be lost.
            r.scheduler.advance(30 * 60 * 1000);
            openedDuringBox = static_cast<int>(r.popups.opened.size());
        }
    };
    r.scheduler.advance(2 * 60 * 1000);
    EXPECT_EQ(r.system.sessionEnds.size(), 1u);
    EXPECT_EQ(openedDuringBox, 1); // the break of 23:10 opened under the message
}

TEST(SessionAnswer, TheClockAndThePopUpsGoOnWhileTheSystemHasNotAnswered) {
    DueRig r(At(2026, 12, 20, 12, 29, 0));
    // The request is recorded but gets no answer until the test calls answerSessionEnd, so
    // everything in between shows what the program does while it waits.
    r.system.holdSessionAnswers = true; // a login manager that takes its time, or never answers
    r.breakAt(1, "12:31");
    r.start();
    r.exitBox("12:30", 0);
    r.scheduler.advance(2 * 60 * 1000 + 5000); // 12:31:05
    EXPECT_EQ(r.system.sessionEnds, std::vector<SessionEnd>{SessionEnd::PowerOff});
    EXPECT_EQ(r.popups.opened, std::vector<std::string>{"break"}); // on time
    EXPECT_EQ(r.label1(), "12:31PM");
    // Asked again from the exit icon meanwhile: the request that waits decides, none is added.
    r.dialogs.boxAnswers.push_back(Box::Yes);
    r.panel().image13Released(Qt::LeftButton);
    // The count stays at one because a request is still pending: a second one from the icon is not
    // sent.
    EXPECT_EQ(r.system.sessionEnds.size(), 1u);
    // The call times out at last: told, and the program goes on.
    ASSERT_TRUE(r.system.answerSessionEnd(Error{SessionNoAnswer, "no reply"}));
    r.scheduler.advance(100);
    EXPECT_EQ(r.dialogs.asked.back().title, "注意");
    EXPECT_NE(r.dialogs.asked.back().text.find("返事がありませんでした"), std::string::npos);
    EXPECT_EQ(r.quits, 0);
    EXPECT_EQ(r.count("OK!.WAV"), 1);
}

TEST(SessionAnswer, ALateAgreementEndsTheProgramAndOneAfterTheClockIsGoneIsDropped) {
    // Runs the same late agreement twice: once with the timekeeping object alive, once after it
    // has been destroyed.
    for (const bool gone : {false, true}) {
        DueRig r(At(2026, 12, 20, 12, 29, 50));
        r.system.holdSessionAnswers = true;
        r.start();
        r.exitBox("12:30", 0);
        r.scheduler.advance(70 * 1000);
        EXPECT_EQ(r.system.sessionEnds.size(), 1u);
        EXPECT_EQ(r.quits, 0);
        if (gone)
            r.keeping.reset(); // the program's windows went first
        // The answer is delivered in both runs. When the object is gone, the callback must notice
        // this and do nothing, so quits stays at 0.
        ASSERT_TRUE(r.system.answerSessionEnd(Status::ok()));
        EXPECT_EQ(r.quits, gone ? 0 : 1);
        if (!gone) {
            EXPECT_EQ(r.log, (std::vector<std::string>{"save", "OTUTOME.WAV", "quit"}));
        }
    }
}

TEST(ClockJump, TenMinutesForwardOverABreakAndAnAnnualCallRingsEachOnceWithOneSound) {
    DueRig r(At(2026, 12, 20, 11, 58, 0));
    r.breakAt(3, "12:00");
    r.annualAt(7, "2026-12-20", "12:05");
    r.breakAt(4, "12:20"); // after the jump: in its own time
    r.start();
    r.scheduler.advance(60 * 1000); // 11:59:00
    // The jump covers 11:59 to 12:09, so 12:00 and 12:05 fall inside it and 12:20 does not. Both
    // missed entries open, but only the first one plays its sound.
    r.watch.jump(10 * 60 * 1000);   // 12:09:00, a suspend or a clock set ahead
    EXPECT_EQ(r.popups.opened, (std::vector<std::string>{"break", "annual:7"}));
    EXPECT_EQ(r.sound.names(), std::vector<std::string>{"break.wav"}); // one sound for both
    // Runs to 12:19, before the last break. What the jump caught up must not ring a second time in
    // its later checks.
    r.scheduler.advance(10 * 60 * 1000);
    EXPECT_EQ(r.popups.opened, (std::vector<std::string>{"break", "annual:7"}));
    r.scheduler.advance(2 * 60 * 1000); // 12:21
    EXPECT_EQ(r.popups.opened, (std::vector<std::string>{"break", "annual:7", "break"}));
}

TEST(ClockJump, AMissedAlarmAndWeeklyCallRingOnceAndTheHourlySignalIsNotCaughtUp) {
    DueRig r(At(2026, 12, 20, 12, 50, 0)); // a Sunday
    r.state.reminders[ReminderKind::Weekly].entry(2).on = true;
    r.state.reminders[ReminderKind::Weekly].entry(2).at = TimeOfDay{13, 0};
    r.state.reminders[ReminderKind::Weekly].entry(2).weekday = Weekday::Sunday;
    r.start();
    r.dialogs.inputAnswers.push_back("12:55");
    r.face().label1Released(Qt::RightButton);
    // The jump from 12:50 passes the alarm at 12:55, the weekly call at 13:00 and three full
    // hours. Reminders are caught up; hourly signals are not, since a late one would tell the
    // wrong time.
    r.watch.jump(3 * 60 * 60 * 1000); // asleep until 15:50
    EXPECT_EQ(r.popups.opened, (std::vector<std::string>{"alarm", "weekly:2"}));
    EXPECT_EQ(r.sound.names(), std::vector<std::string>{"alarm.wav"});
    EXPECT_EQ(r.count("TIME.WAV"), 0);
    // Runs to 16:50, which takes in one signal only, just before 16:00.
    r.scheduler.advance(60 * 60 * 1000);
    EXPECT_EQ(r.popups.opened.size(), 2u);
    EXPECT_EQ(r.count("TIME.WAV"), 1); // 15:59:57 sounds as usual
}

TEST(ClockJump, SetBackOverARungAlarmAndBreakNothingRingsTwiceThatDay) {
    DueRig r(At(2026, 12, 20, 8, 29, 0));
    r.breakAt(1, "08:31");
    r.start();
    r.dialogs.inputAnswers.push_back("08:30");
    r.face().label1Released(Qt::RightButton);
    r.scheduler.advance(3 * 60 * 1000);
    ASSERT_EQ(r.popups.opened, (std::vector<std::string>{"alarm", "break"}));
    // From 08:32 back to 08:12. The next 30 minutes pass 08:30 and 08:31 a second time, so the
    // entries must be remembered as rung for this date.
    r.watch.jump(-20 * 60 * 1000); // 08:12
    r.scheduler.advance(30 * 60 * 1000);
    EXPECT_EQ(r.popups.opened, (std::vector<std::string>{"alarm", "break"}));
    // The next day they ring again.
    r.scheduler.advance(24 * 60 * 60 * 1000);
    EXPECT_EQ(r.popups.opened, (std::vector<std::string>{"alarm", "break", "alarm", "break"}));
}

TEST(ClockJump, AShiftTheSystemDoesNotReportIsNoticedOnTheNextMinute) {
    // Summer time begins: the local time moves an hour ahead without the clock being set.
    DueRig r(At(2026, 12, 20, 1, 58, 30));
    r.breakAt(1, "02:30");
    r.breakAt(2, "03:05");
    r.start();
    r.scheduler.advance(60 * 1000);                                // 01:59:30
    // Moves the clock without telling the watch. By the next minute the wall clock has gone 61
    // minutes ahead while the timers ran for one, and that difference gives the shift away.
    r.clock.advance(60 * 60 * 1000);                               // 02:59:30, unreported
    r.scheduler.advance(60 * 1000);                                // the minute after
    EXPECT_EQ(r.popups.opened, std::vector<std::string>{"break"}); // 02:30, late
    r.scheduler.advance(6 * 60 * 1000);
    EXPECT_EQ(r.popups.opened, (std::vector<std::string>{"break", "break"})); // 03:05 in time
}

// Skipped by a jump over midnight or by a process stopped over it: an annual call is caught
// up only on a date that exists and is written as the on-time check compares it.
TEST(ClockJump, ADateThatDoesNotExistNeverRingsAfterAGap) {
    // Each case starts two minutes before midnight with a call at 00:05, so the gap runs over both
    // midnight and the time of the call.
    struct Case {
        const char* date;
        DateTime start; // two minutes before midnight
        bool rings;
    };
    for (const Case& c : {Case{"2027-02-29", At(2027, 2, 28, 23, 58, 0), false}, // not 03-01
                          Case{"2027-02-31", At(2027, 3, 2, 23, 58, 0), false},  // not 03-03
                          Case{"2027-02-30", At(2027, 3, 1, 23, 58, 0), false},  // not 03-02
                          Case{"2027-3-1", At(2027, 2, 28, 23, 58, 0), false},
                          Case{"2027-02-31", At(2027, 2, 28, 23, 58, 0), false},
                          Case{"2028-02-29", At(2028, 2, 28, 23, 58, 0), true},
                          Case{"2027-03-01", At(2027, 2, 28, 23, 58, 0), true}})
        for (const bool stopped : {false, true}) {
            // A fresh rig for each combination, so that no entry is marked as rung from the run
            // before.
            DueRig r(c.start);
            r.annualAt(1, c.date, "00:05");
            r.start();
            r.scheduler.advance(60 * 1000);
            // The two ways to miss a time: a stalled process, where no timer runs for ten minutes,
            // and a reported jump of the wall clock. Both lead from 23:59 to 00:09 and must give
            // the same result.
            if (stopped)
                r.scheduler.stall(10 * 60 * 1000); // to 00:09
            else
                r.watch.jump(10 * 60 * 1000);
            // Gives the late checks a full minute to run, so an empty list means that the call was
            // refused and not merely still to come.
            r.scheduler.advance(60 * 1000);
            EXPECT_EQ(r.popups.opened,
                      c.rings ? std::vector<std::string>{"annual:1"} : std::vector<std::string>{})
                << c.date << (stopped ? " stopped" : " jumped");
        }
}

TEST(LateChecks, AStoppedProcessAnnouncesWhatFellInTheGapOnceWithOneSound) {
    DueRig r(At(2026, 12, 20, 9, 58, 0));
    r.breakAt(1, "10:00");
    r.state.reminders[ReminderKind::Weekly].entry(2).on = true;
    r.state.reminders[ReminderKind::Weekly].entry(2).at = TimeOfDay{10, 5};
    r.state.reminders[ReminderKind::Weekly].entry(2).weekday = Weekday::EveryDay;
    r.start();
    r.scheduler.advance(60 * 1000);    // 09:59
    r.scheduler.stall(10 * 60 * 1000); // stopped until 10:09: both clocks ran on
    r.scheduler.advance(1000);
    EXPECT_EQ(r.popups.opened, (std::vector<std::string>{"break", "weekly:2"}));
    EXPECT_EQ(r.sound.names(), std::vector<std::string>{"break.wav"});
    r.scheduler.advance(60 * 60 * 1000);
    EXPECT_EQ(r.popups.opened.size(), 2u);
}

TEST(LateChecks, AReminderOpensOnceHoweverLongTheProcessStoodStill) {
    // From 11:59:50: still inside its window, just past it, hours past it.
    for (const long long stallMs : {20 * 1000LL, 45 * 1000LL, 2 * 60 * 60 * 1000LL}) {
        DueRig r(At(2026, 12, 20, 11, 59, 0));
        r.breakAt(1, "12:00");
        r.start();
        r.scheduler.advance(50 * 1000);
        r.scheduler.stall(stallMs);
        r.scheduler.advance(1000);
        EXPECT_EQ(r.popups.opened, std::vector<std::string>{"break"}) << stallMs;
        r.scheduler.advance(30 * 60 * 1000);
        EXPECT_EQ(r.popups.opened.size(), 1u) << stallMs;
        EXPECT_EQ(r.count("break.wav"), 1) << stallMs;
    }
}

TEST(LateChecks, ALongAlarmSoundDoesNotSwallowTheReminderDueWhileItPlays) {
    DueRig r(At(2026, 12, 20, 9, 59, 0));
    r.breakAt(1, "10:01");
    // Only the alarm's own file holds the loop. Three plays of 40 s last from 10:00 to 10:02, past
    // the window of the 10:01 break, so the break can open only as a late one.
    r.sound.onSync = [&r](const std::string& path) {
        if (path == r.state.soundPath(PopupKind::Alarm))
            r.scheduler.stall(40 * 1000); // each of the three plays holds the loop 40 s
    };
    r.start();
    r.dialogs.inputAnswers.push_back("10:00");
    r.face().label1Released(Qt::RightButton);
    r.scheduler.advance(61 * 1000); // rings at 10:00 and plays until 10:02
    r.scheduler.advance(1000);
    EXPECT_EQ(r.popups.opened, (std::vector<std::string>{"alarm", "break"}));
}

TEST(ClockJump, WithoutJumpReportsAForwardStepSkipsTheWindowAsBefore) {
    // Uses the plain rig on purpose: it sets no wall clock watch, which DueRig does. Without one,
    // the step from 11:59 to 12:09 goes unnoticed and the break of 12:00 is not made up.
    TimekeepingRig r(At(2026, 12, 20, 11, 58, 0));
    r.state.reminders[ReminderKind::Breaks].entry(1).on = true;
    r.state.reminders[ReminderKind::Breaks].entry(1).at = TimeOfDay{12, 0};
    r.start();
    r.scheduler.advance(60 * 1000);
    r.clock.advance(10 * 60 * 1000);
    r.scheduler.advance(5 * 60 * 1000);
    EXPECT_TRUE(r.popups.opened.empty());
}

TEST(DueTimers, AnIdleHourWakesForTheMinutesAndTheSignalOnly) {
    DueRig r(At(2026, 12, 20, 10, 0, 30));
    r.start();
    // Lets the first ticks after the start pass, so that the count begins with every timer already
    // set to its next due moment.
    r.scheduler.advance(1000);
    const long long before = r.scheduler.ticks();
    r.scheduler.advance(60 * 60 * 1000); // 10:00:31 .. 11:00:31
    // 60 minutes of the clock text, the signal at 10:59:57, nothing of the checks (next due:
    // midnight).
    EXPECT_EQ(r.scheduler.ticks() - before, 61);
    EXPECT_EQ(r.count("TIME.WAV"), 1);
    EXPECT_EQ(r.label1(), "11:00AM");
}

TEST(DueTimers, TheStarBlinksOnlyWhileATimedExitIsSetAndShown) {
    // Goes through the conditions one at a time: panel hidden, shown without a time, time set,
    // hidden again, shown again, cancelled. The star may run only where both hold.
    DueRig r(At(2026, 12, 20, 10, 0, 0));
    r.start();
    EXPECT_FALSE(r.keeping->StarTimer().enabled());
    r.keeping->setManagementVisible(true);
    EXPECT_FALSE(r.keeping->StarTimer().enabled());
    r.exitBox("23:00", 0);
    EXPECT_TRUE(r.keeping->StarTimer().enabled());
    r.keeping->setManagementVisible(false);
    EXPECT_FALSE(r.keeping->StarTimer().enabled());
    r.keeping->setManagementVisible(true);
    r.dialogs.boxAnswers.push_back(Box::Yes);
    r.panel().label9Released(Qt::LeftButton); // cancelled
    EXPECT_FALSE(r.keeping->StarTimer().enabled());
}

TEST(DueTimers, AnEntryAddedInTheSettingsIsTimedAtOnce) {
    DueRig r(At(2026, 12, 20, 10, 0, 0));
    r.start();
    r.scheduler.advance(1000); // Timer8 now sleeps until midnight
    r.breakAt(1, "10:05");
    // The sleeping timer has to be told of the change, since nothing else would wake it before
    // midnight and 10:05 would pass.
    r.keeping->settingsChanged();
    r.scheduler.advance(5 * 60 * 1000);
    EXPECT_EQ(r.popups.opened, std::vector<std::string>{"break"});
}

} // namespace
