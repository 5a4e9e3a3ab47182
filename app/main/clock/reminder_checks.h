#pragma once
// The periodic checks of the main window, in this order: the timed exit, the alarm and each
// reminder kind in the order of its table (break reminders, weekly calls, annual calls). Each
// reminder or call entry opens its pop-up once inside its 30-second window (after hh:mm up to
// hh:mm:30) and is ready again from hh:mm:32, so the window absorbs checks delayed by a spoken
// clip. An entry opens at most once for a given day and time, so a clock set back does not open it
// twice; one whose window was skipped (suspend, a clock set forward) opens late, once, through the
// catch-up.

#include "core/popups.h"
#include "core/reminder_kinds.h"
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

// One entry's step: `at` the entry's time, `nowText` "hh:mm:ss", `shown` its once-per-window
// flag.
WindowStep ReminderWindowStep(const TimeOfDay& at, std::string_view nowText, bool shown);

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
    struct Mark {
        bool shown = false; // opened in the current window
        std::string opened; // the day and time it last opened for: "yyyy-mm-dd hh:mm"
    };
    using Marks = std::array<Mark, ReminderTable::Entries>; // entry i at i − 1

    // Opens the pop-up of a kind's entry, and plays its sound with TS14.
    void announce(const ReminderKindRow& kind, int entry, bool withSound = true);
    void check(const ReminderKindRow& kind);
    bool enabled(const ReminderKindRow& kind) const;
    const ReminderEntry& entry(const ReminderKindRow& kind, int i) const;

    Services& services_;
    Popups& popups_;
    TimedExit& exit_;
    AlarmClock& alarm_;
    std::array<Marks, ReminderKindCount> marks_{}; // by reminder kind
};

} // namespace lumika
