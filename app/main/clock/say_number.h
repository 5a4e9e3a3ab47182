#pragma once
// Numbers and the time of day spoken from number clips: "WAV00.WAV" … "WAV09.WAV" say the
// digits, "WAV201.WAV" says "ten", and a few word clips join them.

#include "core/ports/clock.h"

#include <string>
#include <vector>

namespace lumika {

using ClipList = std::vector<std::string>;

// The clips that say n (0..99); anything else says nothing.
ClipList SayNumber(int n);

// The hour (1..12) and minute the spoken time uses, as the 12-hour clock shows them.
struct SpokenClock {
    int hour = 12;
    int minute = 0;
};
SpokenClock SpokenClockAt(const DateTime& t);

// "3 o'clock 7 minutes": the hour, "TWAV_T2.WAV", the minutes (none on the full hour) with
// their counter word, and the closing "TWAV_T3.WAV".
ClipList SayTime(const SpokenClock& time);

// A free-resource percentage followed by "TWAV_X.WAV".
ClipList SayPercent(int percent);

} // namespace lumika
