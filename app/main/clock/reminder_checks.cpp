#include "main/clock/reminder_checks.h"

#include <optional>

namespace lumika {
namespace {

std::string openedKey(const DateTime& day, const TimeOfDay& at) {
    return DateText(day) + " " + HourMinuteOf(at);
}

} // namespace

WindowStep ReminderWindowStep(const TimeOfDay& at, std::string_view nowText, bool shown) {
    const std::string t = HourMinuteOf(at);
    // Text comparison: "12:00" sorts before "12:00:00", so the window opens on the minute.
    if (!shown && t < nowText && nowText <= t + ":30")
        return WindowStep::Open;
    if (shown && t + ":32" <= nowText)
        return WindowStep::Reset;
    return WindowStep::None;
}

void PeriodicChecks::run() {
    exit_.check(services_.clock.now());
    alarm_.check(services_.clock.now());
    for (const ReminderKindRow& k : ReminderKinds)
        if (enabled(k))
            check(k);
}

bool PeriodicChecks::enabled(const ReminderKindRow& k) const {
    return !k.enabledBy || services_.state.settings.get(*k.enabledBy);
}

const ReminderEntry& PeriodicChecks::entry(const ReminderKindRow& k, int i) const {
    return services_.state.reminders[k.kind].entry(i);
}

void PeriodicChecks::announce(const ReminderKindRow& k, int i, bool withSound) {
    SharedState& s = services_.state;
    if (k.has(EntryPart::Message))
        s.CurrentCallIndex = i; // the call pop-up shows this entry's message
    popups_.show(k.popup);
    if (withSound && s.settings.popupSound())
        services_.voice.PlayWaveFile(s.soundPath(k.popup));
}

void PeriodicChecks::check(const ReminderKindRow& k) {
    Marks& marks = marks_[IndexOf(k.kind)];
    DateTime now = services_.clock.now();
    for (int i = 1; i <= ReminderTable::Entries; ++i) {
        const ReminderEntry& e = entry(k, i);
        if (!e.at || !LookedAtOn(k, e, now))
            continue;
        Mark& m = marks[static_cast<std::size_t>(i - 1)];
        switch (ReminderWindowStep(*e.at, TimeText(now), m.shown)) {
        case WindowStep::Open: {
            if (!OpensOn(k, e, now))
                break;
            std::string key = openedKey(now, *e.at);
            if (m.opened == key)
                break; // opened for this day and time already: the clock was set back
            m.shown = true;
            m.opened = std::move(key);
            announce(k, i);
            now = services_.clock.now(); // the sound took its time
            break;
        }
        case WindowStep::Reset:
            m.shown = false;
            break;
        case WindowStep::None:
            break;
        }
    }
}

void PeriodicChecks::catchUp(const SkippedSpan& span) {
    std::optional<PopupKind> sound =
        alarm_.catchUp(span) ? std::optional(PopupKind::Alarm) : std::nullopt;
    for (const ReminderKindRow& k : ReminderKinds) {
        if (!enabled(k))
            continue;
        Marks& marks = marks_[IndexOf(k.kind)];
        for (int i = 1; i <= ReminderTable::Entries; ++i) {
            const ReminderEntry& e = entry(k, i);
            if (!e.at)
                continue;
            Mark& m = marks[static_cast<std::size_t>(i - 1)];
            // The days are tried as the on-time check tries them, so a date that does not
            // exist (02-29 of a common year, 02-31) matches none and never rings.
            const auto moment =
                LastDailyMomentIn(span, *e.at, AnnouncementWindowMs, [&](const DateTime& day) {
                    return LookedAtOn(k, e, day) && OpensOn(k, e, day) &&
                           m.opened != openedKey(day, *e.at);
                });
            if (!moment)
                continue;
            m.opened = openedKey(*moment, *e.at);
            announce(k, i, false);
            if (!sound)
                sound = k.popup;
        }
    }
    // One sound for the whole catch-up, however much was missed.
    if (sound && services_.state.settings.popupSound())
        services_.voice.PlayWaveFile(services_.state.soundPath(*sound));
}

int PeriodicChecks::waitMs(const DateTime& now) const {
    NextDue due(now);
    due.atTimeOfDay(0, 0, 0); // a new day: dated entries, the alarm and the timed exit again
    exit_.addDue(due, now);
    alarm_.addDue(due, now);
    for (const ReminderKindRow& k : ReminderKinds) {
        if (!enabled(k))
            continue;
        const Marks& marks = marks_[IndexOf(k.kind)];
        for (int i = 1; i <= ReminderTable::Entries; ++i) {
            const ReminderEntry& e = entry(k, i);
            if (!e.at || !LookedAtOn(k, e, now))
                continue;
            const Mark& m = marks[static_cast<std::size_t>(i - 1)];
            const WindowStep step = ReminderWindowStep(*e.at, TimeText(now), m.shown);
            if (step == WindowStep::Reset || (step == WindowStep::Open && OpensOn(k, e, now) &&
                                              m.opened != openedKey(now, *e.at))) {
                due.at(CivilMs(now)); // inside its window now
                continue;
            }
            due.atTimeOfDay(e.at->seconds() * 1000LL);         // its window opens
            due.atTimeOfDay(e.at->seconds() * 1000LL + 32000); // and is ready again
        }
    }
    return due.waitMs();
}

} // namespace lumika
