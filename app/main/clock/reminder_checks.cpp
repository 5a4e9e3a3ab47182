#include "main/clock/reminder_checks.h"

#include "main/clock/time_entry.h"

namespace lumika {
namespace {

// One entry's step inside its window; true when its pop-up is to open now. `dueToday` can
// hold an entry back (a weekly call on another weekday) without raising its flag.
template <class DueToday>
bool stepEntry(bool& shown, std::string_view entryTime, const DateTime& now, DueToday dueToday) {
    switch (ReminderWindowStep(entryTime, TimeText(now), shown)) {
    case WindowStep::Open:
        if (!dueToday(now))
            return false;
        shown = true;
        return true;
    case WindowStep::Reset:
        shown = false;
        return false;
    case WindowStep::None:
        return false;
    }
    return false;
}

} // namespace

WindowStep ReminderWindowStep(std::string_view entryTime, std::string_view nowText, bool shown) {
    const std::string t = EntryHourMinute(entryTime);
    // Text comparison: "12:00" sorts before "12:00:00", so the window opens on the minute.
    if (!shown && t < nowText && nowText <= t + ":30")
        return WindowStep::Open;
    if (shown && t + ":32" <= nowText)
        return WindowStep::Reset;
    return WindowStep::None;
}

bool WeeklyCallDueOn(std::string_view weekdayField, int weekday) {
    if (weekdayField == "8")
        return true;
    const int monday1 = weekday == 1 ? 7 : weekday - 1;
    return weekdayField.size() == 1 && weekdayField[0] == static_cast<char>('0' + monday1);
}

void PeriodicChecks::run() {
    exit_.check(services_.clock.now());
    exit_.blinkStar();
    alarm_.check(services_.clock.now());
    if (services_.state.settings.on(2))
        checkBreaks();
    if (services_.state.settings.on(3))
        checkWeekly();
    checkAnnual();
}

void PeriodicChecks::announce(int callIndex, void (Popups::*show)(), const std::string& sound) {
    SharedState& s = services_.state;
    if (callIndex != 0)
        s.CurrentCallIndex = callIndex; // the call pop-up shows this entry's message
    (popups_.*show)();
    if (s.settings.on(14))
        services_.voice.PlayWaveFile(sound);
}

void PeriodicChecks::checkBreaks() {
    const SharedState& s = services_.state;
    const ReminderTable& table = s.reminders.breaks;
    for (int i = 1; i <= ReminderTable::Entries; ++i) {
        if (table.at(i, 1) != "1")
            continue;
        if (stepEntry(breakShown_[static_cast<std::size_t>(i)], table.at(i, 2),
                      services_.clock.now(), [](const DateTime&) { return true; }))
            announce(0, &Popups::showBreak, s.BreakSoundPath);
    }
}

void PeriodicChecks::checkWeekly() {
    const SharedState& s = services_.state;
    const ReminderTable& table = s.reminders.weekly;
    for (int i = 1; i <= ReminderTable::Entries; ++i) {
        if (table.at(i, 1) != "1")
            continue;
        // On another weekday nothing happens and the flag stays down.
        const auto today = [&](const DateTime& now) {
            return WeeklyCallDueOn(table.at(i, 4), now.weekday);
        };
        if (stepEntry(weeklyShown_[static_cast<std::size_t>(i)], table.at(i, 2),
                      services_.clock.now(), today))
            announce(i, &Popups::showWeeklyCall, s.WeeklySoundPath);
    }
}

void PeriodicChecks::checkAnnual() {
    const SharedState& s = services_.state;
    const ReminderTable& table = s.reminders.annual;
    for (int i = 1; i <= ReminderTable::Entries; ++i) {
        const DateTime now = services_.clock.now();
        if (table.at(i, 1) != "1" || table.at(i, 2) != DateText(now))
            continue;
        if (stepEntry(annualShown_[static_cast<std::size_t>(i)], table.at(i, 3), now,
                      [](const DateTime&) { return true; }))
            announce(i, &Popups::showAnnualCall, s.AnnualSoundPath);
    }
}

} // namespace lumika
