/*
 * Builds ordered lists of clip names for numbers, times and percentages, with SayNumber supplying
 * the digits to which the other two add their word clips.
 */
#include "main/clock/say_number.h"

namespace lumika {
namespace {

std::string digitClip(int d) {
    return "WAV0" + std::to_string(d) + ".WAV";
}

constexpr const char* Ten = "WAV201.WAV";

} // namespace

ClipList SayNumber(int n) {
    ClipList clips;
    if (n < 0 || n > 99)
        return clips;
    const int tens = n / 10;
    const int units = n % 10;
    // The tens digit is spoken only from 20 up: 47 gives WAV04, WAV201, WAV07, while 14 gives just
    // WAV201, WAV04.
    if (tens >= 2)
        clips.push_back(digitClip(tens));
    if (tens >= 1)
        clips.push_back(Ten);
    // A round number such as 30 ends on the ten clip; only 0 itself speaks its zero.
    if (units != 0 || n == 0)
        clips.push_back(digitClip(units));
    return clips;
}

SpokenClock SpokenClockAt(const DateTime& t) {
    // Hours 0 and 12 both leave remainder 0 and become 12; 13 becomes 1.
    const int h12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    return {h12, t.minute};
}

ClipList SayTime(const SpokenClock& time) {
    ClipList clips = SayNumber(time.hour);
    clips.push_back("TWAV_T2.WAV");
    if (time.minute != 0) {
        const ClipList minutes = SayNumber(time.minute);
        clips.insert(clips.end(), minutes.begin(), minutes.end());
        // The counter word after the minutes sounds "fun" or "pun" by the last digit.
        switch (time.minute % 10) {
        case 2:
        case 5:
        case 7:
        case 8:
        case 9:
            clips.push_back("TWAV_T1.WAV");
            break;
        default:
            clips.push_back("TWAV_T4.WAV");
        }
    }
    clips.push_back("TWAV_T3.WAV");
    return clips;
}

ClipList SayPercent(int percent) {
    ClipList clips = SayNumber(percent);
    clips.push_back("TWAV_X.WAV");
    return clips;
}

} // namespace lumika
