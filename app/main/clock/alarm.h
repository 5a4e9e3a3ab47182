#pragma once
// The one-shot alarm clock: set from the clock text, rung once when its time comes, and ready
// again the next day. It rings at most once for each day, so a clock set back does not ring it
// twice. It lives in memory only.

#include "core/popups.h"
#include "core/services.h"
#include "main/clock/due_times.h"
#include "main/clock/missed_calls.h"

#include <functional>
#include <optional>
#include <string>

namespace lumika {

// The alarm input box's prompt (its line breaks are CR LF).
std::string AlarmPrompt();
inline constexpr const char* AlarmTitle = "アラーム 時計";

class AlarmClock {
public:
    AlarmClock(Services& services, Popups& popups) : services_(services), popups_(popups) {}

    // Asks for the alarm time (the last entry, or now, as the default) and arms it once the
    // answer is given. An empty answer or Cancel leaves no alarm; an unreadable one is told and
    // arms nothing.
    void enter();

    // The periodic check: rings (sound three times, then the alarm pop-up) when the time is
    // reached and it has not rung for today.
    void check(const DateTime& now);

    // A time that fell inside skipped time rings late: the pop-up only (the caller plays one
    // sound for the whole catch-up). True when it rang.
    bool catchUp(const SkippedSpan& span);

    // When the check can next change anything.
    void addDue(NextDue& due, const DateTime& now) const;

    bool armed() const { return at_.has_value(); }
    bool rung() const { return !rungOn_.empty(); }

    // Called when the alarm was set or removed.
    std::function<void()> onChange;

private:
    void ring(const DateTime& day, bool withSound);

    Services& services_;
    Popups& popups_;
    std::optional<int> at_; // seconds since midnight
    std::string rungOn_;    // "yyyy-mm-dd" of the day it last rang for; empty since it was set
};

} // namespace lumika
