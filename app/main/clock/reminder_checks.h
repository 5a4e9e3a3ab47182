#pragma once
// The periodic checks of the main window, in this order: the timed exit, the alarm, break
// reminders, weekly calls and annual calls. Each reminder or call entry opens its pop-up once
// inside its 30-second window (after hh:mm up to hh:mm:30) and is ready again from hh:mm:32,
// so the window absorbs checks delayed by a spoken clip. An entry opens at most once for a
// given day and time, so a clock set back does not open it twice; one whose window was
// skipped (suspend, a clock set forward) opens late, once, through the catch-up.

#include "core/popups.h"
#include "core/services.h"
#include "main/clock/alarm.h"
#include "main/clock/due_times.h"
#include "main/clock/missed_calls.h"
#include "main/clock/timed_exit.h"

#include <array>
#include <string>
#include <string_view>

namespace lumika {

enum class WindowStep { None, Open, Reset };

// One entry's step: `entryTime` "hh:mm" (its first five characters count), `nowText`
// "hh:mm:ss", `shown` its once-per-window flag.
WindowStep ReminderWindowStep(std::string_view entryTime, std::string_view nowText, bool shown);

// A weekly call's weekday field against today: "1" Monday … "7" Sunday, "8" every day.
// `weekday` is the clock's 1 Sunday … 7 Saturday.
bool WeeklyCallDueOn(std::string_view weekdayField, int weekday);

class PeriodicChecks {
public:
    PeriodicChecks(Services& services, Popups& popups, TimedExit& exit, AlarmClock& alarm)
        : services_(services), popups_(popups), exit_(exit), alarm_(alarm) {}

    // One check at the current time.
    void run();

    // Everything whose moment fell inside `span` and has not been announced: the alarm and
    // each break, weekly and annual entry, once each, in their usual pop-ups, with one sound
    // at most for them all. The hourly signal and the timed exit are not caught up.
    void catchUp(const SkippedSpan& span);

    // How long until a check can change anything: an entry's minute or its reset, the alarm,
    // the timed exit, midnight.
    int waitMs(const DateTime& now) const;

private:
    using Flags = std::array<bool, ReminderTable::Entries + 1>;       // entries 1..20
    using Keys = std::array<std::string, ReminderTable::Entries + 1>; // "yyyy-mm-dd hh:mm"
    struct Marks {
        Flags shown{}; // opened in the current window
        Keys opened{}; // the day and time it last opened for
    };
    enum class Table { Breaks, Weekly, Annual };
    // Opens a pop-up (a call pop-up for entry `callIndex`) and plays its sound with TS14.
    void announce(int callIndex, PopupKind popup, bool withSound = true);
    void check(Table table);
    // Whether entry i of the table is on, and for the annual table dated `day`.
    bool active(Table table, int i, const DateTime& day) const;
    bool dueOn(Table table, int i, const DateTime& day) const;
    std::string_view timeOf(Table table, int i) const;
    bool enabled(Table table) const;
    const ReminderTable& table(Table t) const;
    Marks& marks(Table t);
    const Marks& marks(Table t) const;
    static PopupKind popupOf(Table table);

    Services& services_;
    Popups& popups_;
    TimedExit& exit_;
    AlarmClock& alarm_;
    Marks breaks_, weekly_, annual_;
};

} // namespace lumika
