#pragma once
// The one-shot alarm clock: set from the clock text, rung once when its time comes, armed again
// for the next day once the time of day is before it. It lives in memory only.

#include "core/popups.h"
#include "core/services.h"

#include <optional>
#include <string>

namespace lumika {

// The alarm input box's prompt (its line breaks are CR LF).
std::string AlarmPrompt();
inline constexpr const char* AlarmTitle = "アラーム 時計";

class AlarmClock {
public:
    AlarmClock(Services& services, Popups& popups) : services_(services), popups_(popups) {}

    // Asks for the alarm time (the last entry, or now, as the default) and arms it. An empty
    // answer or Cancel leaves no alarm; an unreadable one is told and arms nothing.
    void enter();

    // The periodic check: rings (sound three times, then the alarm pop-up) when the time is
    // reached and it has not rung since the time of day was last before it.
    void check(const DateTime& now);

    bool armed() const { return at_.has_value(); }
    bool rung() const { return rung_; }

private:
    Services& services_;
    Popups& popups_;
    std::optional<int> at_; // seconds since midnight
    bool rung_ = false;
};

} // namespace lumika
