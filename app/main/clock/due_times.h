#pragma once
// When the clock's timers are due: wall-clock moments as milliseconds on a running count of
// local civil time, and the wait from now until the next moment a rule can change anything.

#include "core/ports/clock.h"

#include <optional>

namespace lumika {

inline constexpr long long DayMs = 86400000LL;

// Milliseconds of local civil time since 1970-01-01 00:00, and back.
long long CivilMs(const DateTime& t);
DateTime FromCivilMs(long long ms);

// The first moment after `now` whose time of day is `msOfDay` (today or tomorrow).
long long NextTimeOfDay(const DateTime& now, long long msOfDay);

// The earliest of the moments gathered, as a wait from `now` of at least 1 ms.
class NextDue {
public:
    explicit NextDue(const DateTime& now) : now_(CivilMs(now)), nowTime_(now) {}
    void at(long long civilMs);          // a moment; one not after now counts as now
    void atTimeOfDay(long long msOfDay); // its next occurrence
    void atTimeOfDay(int hour, int minute, int second = 0);
    int waitMs() const; // until the earliest; a day when none was given

private:
    long long now_;
    DateTime nowTime_;
    std::optional<long long> earliest_;
};

// The clock text changes on the minute; the hourly signal sounds at minute 59, second 57.
int ClockTextWaitMs(const DateTime& now);

} // namespace lumika
