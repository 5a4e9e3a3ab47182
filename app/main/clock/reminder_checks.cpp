#include "main/clock/reminder_checks.h"

#include "main/clock/time_entry.h"

#include <optional>

namespace lumika {
namespace {

std::string openedKey(const DateTime& day, std::string_view entryTime) {
    return DateText(day) + " " + EntryHourMinute(entryTime);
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
    alarm_.check(services_.clock.now());
    for (Table t : {Table::Breaks, Table::Weekly, Table::Annual})
        if (enabled(t))
            check(t);
}

bool PeriodicChecks::enabled(Table t) const {
    const Settings& s = services_.state.settings;
    return t == Table::Breaks ? s.breakReminders() : t == Table::Weekly ? s.weeklyCalls() : true;
}

const ReminderTable& PeriodicChecks::table(Table t) const {
    const ReminderTables& r = services_.state.reminders;
    return t == Table::Breaks ? r.breaks : t == Table::Weekly ? r.weekly : r.annual;
}

bool PeriodicChecks::active(Table t, int i, const DateTime& day) const {
    return table(t).at(i, 1) == "1" && (t != Table::Annual || table(t).at(i, 2) == DateText(day));
}

bool PeriodicChecks::dueOn(Table t, int i, const DateTime& day) const {
    // On another weekday a weekly call does nothing and its flag stays down.
    return t != Table::Weekly ||
           WeeklyCallDueOn(services_.state.reminders.weekly.at(i, 4), day.weekday);
}

std::string_view PeriodicChecks::timeOf(Table t, int i) const {
    return table(t).at(i, t == Table::Annual ? 3 : 2);
}

PeriodicChecks::Marks& PeriodicChecks::marks(Table t) {
    return t == Table::Breaks ? breaks_ : t == Table::Weekly ? weekly_ : annual_;
}

const PeriodicChecks::Marks& PeriodicChecks::marks(Table t) const {
    return t == Table::Breaks ? breaks_ : t == Table::Weekly ? weekly_ : annual_;
}

PopupKind PeriodicChecks::popupOf(Table t) {
    return t == Table::Breaks   ? PopupKind::Break
           : t == Table::Weekly ? PopupKind::WeeklyCall
                                : PopupKind::AnnualCall;
}

void PeriodicChecks::announce(int callIndex, PopupKind popup, bool withSound) {
    SharedState& s = services_.state;
    if (callIndex != 0)
        s.CurrentCallIndex = callIndex; // the call pop-up shows this entry's message
    popups_.show(popup);
    if (withSound && s.settings.popupSound())
        services_.voice.PlayWaveFile(s.soundPath(popup));
}

void PeriodicChecks::check(Table t) {
    Marks& m = marks(t);
    DateTime now = services_.clock.now();
    for (int i = 1; i <= ReminderTable::Entries; ++i) {
        if (!active(t, i, now))
            continue;
        const auto k = static_cast<std::size_t>(i);
        switch (ReminderWindowStep(timeOf(t, i), TimeText(now), m.shown[k])) {
        case WindowStep::Open: {
            if (!dueOn(t, i, now))
                break;
            std::string key = openedKey(now, timeOf(t, i));
            if (m.opened[k] == key)
                break; // opened for this day and time already: the clock was set back
            m.shown[k] = true;
            m.opened[k] = std::move(key);
            announce(t == Table::Breaks ? 0 : i, popupOf(t));
            now = services_.clock.now(); // the sound took its time
            break;
        }
        case WindowStep::Reset:
            m.shown[k] = false;
            break;
        case WindowStep::None:
            break;
        }
    }
}

void PeriodicChecks::catchUp(const SkippedSpan& span) {
    std::optional<PopupKind> sound =
        alarm_.catchUp(span) ? std::optional(PopupKind::Alarm) : std::nullopt;
    for (Table t : {Table::Breaks, Table::Weekly, Table::Annual}) {
        if (!enabled(t))
            continue;
        Marks& m = marks(t);
        for (int i = 1; i <= ReminderTable::Entries; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const auto time = ParseTimeOfDay(EntryHourMinute(timeOf(t, i)));
            if (!time)
                continue;
            // The days are tried as the on-time check tries them, so a date that does not
            // exist (02-29 of a common year, 02-31) matches none and never rings.
            const auto moment =
                LastDailyMomentIn(span, *time, AnnouncementWindowMs, [&](const DateTime& day) {
                    return active(t, i, day) && dueOn(t, i, day) &&
                           m.opened[k] != openedKey(day, timeOf(t, i));
                });
            if (!moment)
                continue;
            m.opened[k] = openedKey(*moment, timeOf(t, i));
            announce(t == Table::Breaks ? 0 : i, popupOf(t), false);
            if (!sound)
                sound = popupOf(t);
        }
    }
    // One sound for the whole catch-up, however much was missed.
    if (sound && services_.state.settings.popupSound())
        services_.voice.PlayWaveFile(services_.state.soundPath(*sound));
}

int PeriodicChecks::waitMs(const DateTime& now) const {
    NextDue due(now);
    due.atTimeOfDay(0, 0, 0); // a new day: annual dates, the alarm and the timed exit again
    exit_.addDue(due, now);
    alarm_.addDue(due, now);
    for (Table t : {Table::Breaks, Table::Weekly, Table::Annual}) {
        if (!enabled(t))
            continue;
        const Marks& m = marks(t);
        for (int i = 1; i <= ReminderTable::Entries; ++i) {
            if (!active(t, i, now))
                continue;
            const auto k = static_cast<std::size_t>(i);
            const std::string_view time = timeOf(t, i);
            const WindowStep step = ReminderWindowStep(time, TimeText(now), m.shown[k]);
            if (step == WindowStep::Reset || (step == WindowStep::Open && dueOn(t, i, now) &&
                                              m.opened[k] != openedKey(now, time))) {
                due.at(CivilMs(now)); // inside its window now
                continue;
            }
            if (const auto at = ParseTimeOfDay(EntryHourMinute(time))) {
                due.atTimeOfDay(at->seconds() * 1000LL);         // its window opens
                due.atTimeOfDay(at->seconds() * 1000LL + 32000); // and is ready again
            }
        }
    }
    return due.waitMs();
}

} // namespace lumika
