/*
 * Checks the calculations behind catching up and sleeping, without running a timer. ForwardJump
 * compares the wall clock with the steady clock and gives the span that was skipped;
 * LastDailyMomentIn then looks for a daily time in such a span. ClockTextWaitMs and NextDue work
 * out how long a timer may sleep. The last test covers the message shown when the system refuses
 * to end the session.
 */
#include "clock_rig.h"
#include "main/clock/due_times.h"
#include "main/clock/missed_calls.h"
#include "main/clock/timed_exit.h"

#include <gtest/gtest.h>

using namespace lumika;
using namespace lumika::testing;

namespace {

// A moment in December 2026 as civil milliseconds, so spans can be written as day and time.
long long ms(int day, int h, int m, int s = 0) {
    return CivilMs(At(2026, 12, day, h, m, s));
}

// The arguments are the wall and steady time of the reference, then both as they are now. What
// counts is how far the wall step exceeds the steady step: 65000 - 60000 = 5000 is still
// tolerated, 5001 is a jump. A clock set back gives a negative difference and no span.
TEST(ForwardJump, OnlyAWallClockAheadOfTheSteadyClockByMoreThanFiveSeconds) {
    struct Case {
        long long wallStep, steadyStep; // since the reference
        bool skipped;
    };
    for (const Case& c : {Case{60000, 60000, false},  // running together
                          Case{65000, 60000, false},  // trimmed by five seconds
                          Case{65001, 60000, true},   // ahead: skipped
                          Case{600000, 0, true},      // set ten minutes ahead
                          Case{-600000, 0, false},    // set back
                          Case{3600000, 1000, true}}) // a suspend of an hour
        EXPECT_EQ(ForwardJump(ms(20, 12, 0), 5000, ms(20, 12, 0) + c.wallStep, 5000 + c.steadyStep)
                      .has_value(),
                  c.skipped)
            << c.wallStep << " / " << c.steadyStep;

    // One steady minute after 11:59 the wall clock should read 12:00, but it reads 12:10. The
    // skipped span is therefore ten minutes, not the eleven since the reference.
    const auto span = ForwardJump(ms(20, 11, 59), 0, ms(20, 12, 10), 60000);
    ASSERT_TRUE(span);
    EXPECT_EQ(span->fromMs, ms(20, 12, 0)); // where the wall clock should have been
    EXPECT_EQ(span->toMs, ms(20, 12, 10));
}

TEST(ForwardJump, ACatchUpReachesBackAMonthAtMost) {
    // A wall clock that started in 1970 would give a span of decades, so its length is cut to
    // CatchUpLimitMs.
    const auto span = ForwardJump(CivilMs(At(1970, 1, 1, 0, 0)), 0, ms(20, 12, 0), 1000);
    ASSERT_TRUE(span);
    EXPECT_EQ(span->toMs - span->fromMs, CatchUpLimitMs);
}

TEST(SkippedMoments, TheLatestDailyMomentWhoseWindowReachedIntoTheSpan) {
    const TimeOfDay noon{12, 0, 0};
    const auto always = [](const DateTime&) { return true; };
    struct Case {
        SkippedSpan span;
        const char* found; // "" for none
    };
    // A moment before the span still counts while its announcement window is open: noon is found
    // from 12:00:20 on, but no longer from 12:00:30.
    for (const Case& c :
         {Case{{ms(20, 11, 59), ms(20, 12, 10)}, "2026-12-20 12:00:00"},
          Case{{ms(20, 12, 0, 20), ms(20, 12, 10)}, "2026-12-20 12:00:00"}, // window still open
          Case{{ms(20, 12, 0, 30), ms(20, 12, 10)}, ""},                    // window over
          Case{{ms(20, 11, 0), ms(20, 11, 59, 59)}, ""},                    // not yet
          Case{{ms(18, 13, 0), ms(20, 9, 0)}, "2026-12-19 12:00:00"},       // over two nights
          Case{{ms(18, 11, 0), ms(20, 13, 0)}, "2026-12-20 12:00:00"}}) {   // three noons: one
        // Only the latest match is returned, so a call missed on three days rings once.
        const auto m = LastDailyMomentIn(c.span, noon, AnnouncementWindowMs, always);
        EXPECT_EQ(m ? DateText(*m) + " " + TimeText(*m) : "", c.found)
            << TimeText(FromCivilMs(c.span.fromMs)) << " .. " << TimeText(FromCivilMs(c.span.toMs));
    }
    // A weekly call on Saturdays only (2026-12-19).
    const auto saturday = [](const DateTime& d) { return d.weekday == 7; };
    // The search has to go back past the noon of Sunday the 20th, which the filter rejects, to
    // reach the Saturday.
    const auto m =
        LastDailyMomentIn({ms(14, 0, 0), ms(21, 0, 0)}, noon, AnnouncementWindowMs, saturday);
    ASSERT_TRUE(m);
    EXPECT_EQ(DateText(*m), "2026-12-19");
}

// The wait runs to the next full minute, except in minute 59, where second 57 comes first: 59:00
// waits 57 s instead of 60. At 59:57 itself the signal's moment is no longer ahead, so the wait is
// the 3 s left to the minute.
TEST(DueTimes, TheClockWakesOnTheMinuteAndAtTheSignal) {
    struct Case {
        int m, s, ms;
        int wait;
    };
    for (const Case& c : {Case{5, 10, 0, 50000}, Case{5, 59, 999, 1}, Case{58, 30, 0, 30000},
                          Case{59, 0, 0, 57000}, Case{59, 57, 0, 3000}, Case{59, 56, 500, 500}})
        EXPECT_EQ(ClockTextWaitMs(AddMilliseconds(At(2026, 12, 20, 10, c.m, c.s), c.ms)), c.wait)
            << c.m << ":" << c.s << "." << c.ms;
}

TEST(DueTimes, TheEarliestMomentAndNeverLessThanAMillisecond) {
    const DateTime now = At(2026, 12, 20, 23, 0, 0);
    // With nothing entered the timer still wakes once a day.
    NextDue none(now);
    EXPECT_EQ(none.waitMs(), DayMs);
    NextDue due(now);
    due.atTimeOfDay(0, 0, 0);   // midnight, in an hour
    // 22:00 has already passed at 23:00, so it means the next day, 23 hours away.
    due.atTimeOfDay(22, 0, 0);  // tomorrow
    due.atTimeOfDay(23, 30, 0); // the earliest
    EXPECT_EQ(due.waitMs(), 30 * 60000);
    // A moment an hour in the past would give a negative wait; it is raised to 1 ms, so the timer
    // fires practically at once.
    due.at(ms(20, 22, 0)); // already past: at once
    EXPECT_EQ(due.waitMs(), 1);
}

TEST(SessionRefused, TellsWhyInPlainWords) {
    struct Case {
        SessionEnd how;
        int code;
        const char* reason;
    };
    for (const Case& c :
         {Case{SessionEnd::PowerOff, SessionNoService, "サービスに接続できません"},
          Case{SessionEnd::PowerOff, SessionDenied, "権限がありません"},
          Case{SessionEnd::Reboot, SessionInhibited, "ほかのプログラムが終了を止めています"},
          Case{SessionEnd::PowerOff, SessionBusy, "別の終了やスリープ"},
          Case{SessionEnd::PowerOff, SessionNoAnswer, "返事がありませんでした"},
          Case{SessionEnd::PowerOff, SessionOtherRefusal, "（Something odd）"}}) {
        // The same system text goes in each time. The known codes are answered with a fixed
        // reason, and the last case expects the system's own words in brackets. The opening
        // sentence depends on whether a power-off or a restart was refused.
        const std::string text = SessionRefusedMessage(c.how, Error{c.code, "Something odd"});
        EXPECT_EQ(text.rfind(c.how == SessionEnd::PowerOff
                                 ? "システムが終了を許可しませんでした。"
                                 : "システムがリスタートを許可しませんでした。",
                             0),
                  0u)
            << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        EXPECT_NE(text.find("このまま動き続けます。"), std::string::npos) << text;
    }
}

} // namespace
