/*
 * Tests when reminders open, from the rule for a single moment up to whole days.
 * ReminderWindowStep and WeeklyCallDueOn are called directly first. The Checks rig then runs
 * PeriodicChecks from a 500 ms timer on virtual time and records when each pop-up opened and which
 * sound followed it. Tests fill in entries and options, run the clock over the due time and
 * compare the lists of openings.
 */
#include "clock_rig.h"
#include "main/clock/reminder_checks.h"

#include <gtest/gtest.h>

using namespace lumika;
using namespace lumika::testing;

namespace {

// From second 0 to 30 an entry not yet shown opens; from 32 on a shown one is reset. Second 31
// does neither, which keeps the two steps apart: an entry can never be reset while its window
// would still open it again.
TEST(ReminderWindow, OpensAfterTheMinuteUpToThirtySecondsAndResetsFromThirtyTwo) {
    struct Case {
        const char* entry;
        const char* now;
        bool shown;
        WindowStep step;
    };
    for (const Case& c : {Case{"12:00", "11:59:59", false, WindowStep::None},
                          Case{"12:00", "12:00:00", false, WindowStep::Open},
                          Case{"12:00", "12:00:30", false, WindowStep::Open},
                          Case{"12:00", "12:00:31", false, WindowStep::None},
                          Case{"12:00", "12:00:15", true, WindowStep::None},
                          Case{"12:00", "12:00:31", true, WindowStep::None},
                          Case{"12:00", "12:00:32", true, WindowStep::Reset},
                          Case{"12:00", "23:00:00", true, WindowStep::Reset},
                          // Seconds do not count; a one-digit hour still works.
                          Case{"12:00:45", "12:00:10", false, WindowStep::Open},
                          Case{"9:05", "09:05:10", false, WindowStep::Open}})
        EXPECT_EQ(ReminderWindowStep(*ParseTimeOfDay(c.entry), c.now, c.shown), c.step)
            << c.entry << " at " << c.now << " shown " << c.shown;
}

TEST(WeeklyCall, EveryDayWithEightAndThreeOnlyOnWednesdays) {
    // The clock counts 1 Sunday … 7 Saturday; the table 1 Monday … 7 Sunday.
    for (int weekday = 1; weekday <= 7; ++weekday) {
        EXPECT_TRUE(WeeklyCallDueOn(Weekday::EveryDay, weekday)) << weekday;
        // The two numberings differ, so they cannot be compared directly: Wednesday is 4 for the
        // clock and 3 in the table, Sunday 1 and 7.
        EXPECT_EQ(WeeklyCallDueOn(Weekday::Wednesday, weekday), weekday == 4) << weekday;
        EXPECT_EQ(WeeklyCallDueOn(Weekday::Sunday, weekday), weekday == 1) << weekday;
        EXPECT_FALSE(WeeklyCallDueOn(std::nullopt, weekday)) << weekday; // a number of no day
    }
}

// Timer8's checks ticking every 500 ms on virtual time.
struct Checks : ClockRig {
    AlarmClock alarm{services, popups};
    ClockHooks hooks;
    TimedExit exit{services, hooks};
    // Takes exit and alarm, so both must be declared above it: members are constructed in the
    // order of their declaration.
    PeriodicChecks checks{services, popups, exit, alarm};
    // Declared after checks, which its callback uses, so it is also destroyed before them.
    std::unique_ptr<Timer> timer8 = scheduler.createTimer(500, [this] { checks.run(); });
    std::vector<std::string> openedAt; // the time text at each opening
    std::vector<std::string> events;   // sync sounds, with the pop-ups open at that moment

    explicit Checks(DateTime start) : ClockRig(start) {
        timer8->setEnabled(true);
        sound.onSync = [this](const std::string& p) {
            // Notes how many pop-ups had opened when the sound began. "break.wav after 1" means
            // the pop-up came first; "after 0" would mean the sound did.
            events.push_back(FileTitle(p) + " after " + std::to_string(popups.opened.size()));
        };
    }

    void runFor(long long seconds) {
        // Moves one timer period at a time, so that the time noted for an opening is that of the
        // tick which caused it. One large advance would give only the end time.
        for (long long ms = 0; ms < seconds * 1000; ms += 500) {
            const std::size_t before = popups.opened.size();
            scheduler.advance(500);
            for (std::size_t n = before; n < popups.opened.size(); ++n)
                openedAt.push_back(TimeText(clock.now()));
        }
    }
    void breakAt(int i, const char* time) {
        ReminderEntry& e = state.reminders[ReminderKind::Breaks].entry(i);
        e.on = true;
        e.at = ParseTimeOfDay(time);
    }
    void weeklyAt(int i, const char* time, Weekday weekday) {
        state.reminders[ReminderKind::Weekly].entry(i) = {
            true, {}, ParseTimeOfDay(time), "message", weekday};
    }
};

TEST(BreakReminder, OpensOnceInsideItsWindow) {
    Checks c(At(2026, 12, 20, 11, 59, 50));
    c.breakAt(4, "12:00");
    c.runFor(120);
    ASSERT_EQ(c.popups.opened, std::vector<std::string>{"break"});
    ASSERT_EQ(c.openedAt.size(), 1u);
    // Comparing as text is enough, because times written as HH:MM:SS with leading zeros sort in
    // the order of the clock.
    EXPECT_GE(c.openedAt[0], "12:00:00");
    EXPECT_LE(c.openedAt[0], "12:00:30");
    // Its sound follows the opened pop-up.
    EXPECT_EQ(c.events, std::vector<std::string>{"break.wav after 1"});
}

TEST(BreakReminder, StartedAfterTheWindowDoesNotOpenThatDayButDoesTheNext) {
    // One second past the window, which still opens at 12:00:30.
    Checks c(At(2026, 12, 20, 12, 0, 31));
    c.breakAt(1, "12:00");
    c.runFor(600);
    EXPECT_TRUE(c.popups.opened.empty());
    // Set to the next day just before the entry's time: having missed a day must not block the
    // entry.
    c.clock.set(At(2026, 12, 21, 11, 59, 55));
    c.runFor(60);
    EXPECT_EQ(c.popups.opened, std::vector<std::string>{"break"});
}

TEST(BreakReminder, SilentWithoutTheOptionOrTheEntrySwitchedOff) {
    Checks off(At(2026, 12, 20, 11, 59, 50));
    off.breakAt(1, "12:00");
    off.state.settings.set(Option::BreakReminders, false);
    off.runFor(60);
    EXPECT_TRUE(off.popups.opened.empty());

    Checks inactive(At(2026, 12, 20, 11, 59, 50));
    inactive.breakAt(1, "12:00");
    inactive.state.reminders[ReminderKind::Breaks].entry(1).on = false;
    inactive.runFor(60);
    EXPECT_TRUE(inactive.popups.opened.empty());

    Checks quiet(At(2026, 12, 20, 11, 59, 50));
    quiet.breakAt(1, "12:00");
    quiet.state.settings.set(Option::PopupSound, false);
    quiet.runFor(60);
    // The sound option silences the pop-up but does not suppress it.
    EXPECT_EQ(quiet.popups.opened, std::vector<std::string>{"break"});
    EXPECT_TRUE(quiet.events.empty());
}

TEST(WeeklyCall, OpensOnMatchingDaysWithItsEntryNumber) {
    // 2026-12-21 is a Monday; run one week at noon.
    Checks c(At(2026, 12, 21, 11, 59, 55));
    c.weeklyAt(2, "12:00", Weekday::EveryDay);
    c.weeklyAt(7, "12:00", Weekday::Wednesday);
    std::vector<std::vector<std::string>> perDay;
    for (int d = 0; d < 7; ++d) {
        // Each day runs from 11:59:55 to 12:00:55. That passes second 32, where a shown entry is
        // reset, so the daily entry can open again on the next day.
        c.clock.set(At(2026, 12, 21 + d, 11, 59, 55));
        c.popups.opened.clear();
        c.openedAt.clear();
        c.runFor(60);
        perDay.push_back(c.popups.opened);
    }
    for (int d = 0; d < 7; ++d) {
        std::vector<std::string> want{"weekly:2"};
        // Day 0 is Monday the 21st, so day 2 is Wednesday the 23rd.
        if (d == 2) // Wednesday
            want.push_back("weekly:7");
        EXPECT_EQ(perDay[static_cast<std::size_t>(d)], want) << "day " << d;
    }
}

TEST(WeeklyCall, NothingWithTheOptionOff) {
    Checks c(At(2026, 12, 21, 11, 59, 55));
    c.weeklyAt(1, "12:00", Weekday::EveryDay);
    c.state.settings.set(Option::WeeklyCalls, false);
    c.runFor(60);
    EXPECT_TRUE(c.popups.opened.empty());
}

TEST(AnnualCall, OpensOnItsDateWhateverTheOptions) {
    Checks c(At(2026, 12, 20, 8, 59, 50));
    // Both options are switched off to show that annual calls depend on neither of them.
    c.state.settings.set(Option::BreakReminders, false);
    c.state.settings.set(Option::WeeklyCalls, false);
    auto& t = c.state.reminders[ReminderKind::Annual];
    t.entry(5) = {true, EntryDate{2026, 12, 20}, TimeOfDay{9, 0}, "誕生日", {}};
    // Same time but tomorrow's date: it must stay closed, which shows that the date is compared as
    // well as the time.
    t.entry(6) = {true, EntryDate{2026, 12, 21}, TimeOfDay{9, 0}, "", {}};
    c.runFor(120);
    EXPECT_EQ(c.popups.opened, std::vector<std::string>{"annual:5"});
    EXPECT_EQ(c.events, std::vector<std::string>{"annual.wav after 1"});
}

} // namespace
