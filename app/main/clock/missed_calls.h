#pragma once
// Announcements the program could not see: a stretch of wall-clock time skipped while the
// machine slept or when the clock was set forward, and the moments of a daily or dated
// announcement that fell inside it.

#include "core/ports/clock.h"
#include "core/time_of_day.h"
#include "main/clock/due_times.h"

#include <functional>
#include <optional>

namespace lumika {

// Wall-clock moments (civil milliseconds) after `fromMs` up to and including `toMs`.
struct SkippedSpan {
    long long fromMs = 0, toMs = 0;
};

// A jump forward of more than this counts as skipped time; smaller steps are the clock being
// trimmed.
inline constexpr long long JumpToleranceMs = 5000;
// Older moments are not announced: a clock found decades off is corrected, not caught up.
inline constexpr long long CatchUpLimitMs = 31 * DayMs;
// A reminder or call opens up to 30 seconds after its minute.
inline constexpr long long AnnouncementWindowMs = 30000;

// The wall clock against the steady clock since a reference taken at (refWall, refSteady):
// the span skipped when the wall clock ran ahead by more than the tolerance, kept to the
// catch-up limit.
std::optional<SkippedSpan> ForwardJump(long long refWall, long long refSteady, long long nowWall,
                                       long long nowSteady);

// The latest moment at `time` on a day `dueOn` accepts whose window (`windowMs` after the
// moment) still reached into the span, or none.
std::optional<DateTime> LastDailyMomentIn(const SkippedSpan& span, const TimeOfDay& time,
                                          long long windowMs,
                                          const std::function<bool(const DateTime&)>& dueOn);

// The same for one dated moment.
bool MomentIn(const SkippedSpan& span, long long momentMs, long long windowMs);

} // namespace lumika
