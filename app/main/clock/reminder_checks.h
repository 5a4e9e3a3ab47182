#pragma once
// The periodic checks of the main window, every 500 ms, in this order: the timed exit, the
// star, the alarm, break reminders, weekly calls and annual calls. Each reminder or call entry
// opens its pop-up once inside its 30-second window (after hh:mm up to hh:mm:30) and is ready
// again from hh:mm:32, so the window absorbs ticks delayed by a spoken clip.

#include "core/popups.h"
#include "core/services.h"
#include "main/clock/alarm.h"
#include "main/clock/timed_exit.h"

#include <array>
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

    // One tick of Timer8.
    void run();

private:
    using Flags = std::array<bool, ReminderTable::Entries + 1>; // entries 1..20
    // Opens a pop-up (a call pop-up for entry `callIndex`) and plays its sound with TS14.
    void announce(int callIndex, void (Popups::*show)(), const std::string& sound);
    void checkBreaks();
    void checkWeekly();
    void checkAnnual();

    Services& services_;
    Popups& popups_;
    TimedExit& exit_;
    AlarmClock& alarm_;
    Flags breakShown_{}, weeklyShown_{}, annualShown_{};
};

} // namespace lumika
