/*
 * Maps local date-times to one running millisecond count and back, and keeps the earliest of
 * several candidate moments for a timer. Candidates go in through at or atTimeOfDay; waitMs then
 * measures from the time the NextDue was built with.
 */
#include "main/clock/due_times.h"

#include <algorithm>

namespace lumika {

long long CivilMs(const DateTime& t) {
    return DaysFromCivil(t.year, t.month, t.day) * DayMs +
           ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

DateTime FromCivilMs(long long ms) {
    return AddMilliseconds(DateTime{1970, 1, 1, 0, 0, 0, 0, 5}, ms);
}

long long NextTimeOfDay(const DateTime& now, long long msOfDay) {
    const long long n = CivilMs(now);
    // The double modulo keeps the remainder from going negative, so days before 1970 also round
    // down to their own midnight.
    const long long midnight = n - (n % DayMs + DayMs) % DayMs;
    const long long today = midnight + msOfDay;
    // A time of day equal to now means tomorrow.
    return today > n ? today : today + DayMs;
}

void NextDue::at(long long civilMs) {
    const long long m = std::max(civilMs, now_);
    if (!earliest_ || m < *earliest_)
        earliest_ = m;
}

void NextDue::atTimeOfDay(long long msOfDay) {
    at(NextTimeOfDay(nowTime_, msOfDay));
}

void NextDue::atTimeOfDay(int hour, int minute, int second) {
    atTimeOfDay(((hour * 60LL + minute) * 60 + second) * 1000);
}

int NextDue::waitMs() const {
    const long long wait = earliest_ ? *earliest_ - now_ : DayMs;
    return static_cast<int>(std::clamp(wait, 1LL, DayMs));
}

int ClockTextWaitMs(const DateTime& now) {
    NextDue due(now);
    // At 10:15:20.500 this is now - 20500 + 60000, a wait of 39500 ms.
    due.at(CivilMs(now) - (now.second * 1000 + now.millisecond) + 60000); // the next minute
    due.atTimeOfDay(now.hour, 59, 57);
    return due.waitMs();
}

} // namespace lumika
