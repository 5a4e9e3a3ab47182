/*
 * Detects skipped wall-clock time and finds the daily or dated moments inside it. ForwardJump
 * yields the span, and the other functions test moments against it.
 */
#include "main/clock/missed_calls.h"

#include <algorithm>

namespace lumika {

std::optional<SkippedSpan> ForwardJump(long long refWall, long long refSteady, long long nowWall,
                                       long long nowSteady) {
    const long long expected = refWall + (nowSteady - refSteady);
    if (nowWall - expected <= JumpToleranceMs)
        return std::nullopt;
    return SkippedSpan{std::max(expected, nowWall - CatchUpLimitMs), nowWall};
}

bool MomentIn(const SkippedSpan& span, long long momentMs, long long windowMs) {
    // With a 30000 ms window, a moment 20 s before fromMs still counts; one exactly 30 s before
    // does not.
    return momentMs <= span.toMs && momentMs + windowMs > span.fromMs;
}

std::optional<DateTime> LastDailyMomentIn(const SkippedSpan& span, const TimeOfDay& time,
                                          long long windowMs,
                                          const std::function<bool(const DateTime&)>& dueOn) {
    const long long offset = time.seconds() * 1000LL;
    const long long lastDay = span.toMs - ((span.toMs % DayMs) + DayMs) % DayMs;
    // Walks back from the span's last day, so the first accepted moment is the latest; it ends
    // once a window closes at or before the span's start.
    for (long long day = lastDay; day + offset + windowMs > span.fromMs; day -= DayMs) {
        const long long moment = day + offset;
        if (MomentIn(span, moment, windowMs) && dueOn(FromCivilMs(moment)))
            return FromCivilMs(moment);
    }
    return std::nullopt;
}

} // namespace lumika
