#pragma once
// Times of day as the user types them: "7:05", "07:05" or "07:05:30", full-width digits and
// colon accepted.

#include <optional>
#include <string>
#include <string_view>

namespace lumika {

struct TimeOfDay {
    int hour = 0, minute = 0, second = 0;
    int seconds() const { return (hour * 60 + minute) * 60 + second; }
    bool operator==(const TimeOfDay&) const = default;
};

std::optional<TimeOfDay> ParseTimeOfDay(std::string_view text);

// "hh:mm:ss" and "hh:mm" with two digits each.
std::string TimeOfDayText(const TimeOfDay& t);
std::string HourMinuteOf(const TimeOfDay& t);

// Told when an alarm or exit time cannot be read as a time of day.
inline constexpr const char* InvalidTimeMessage = "時間の指定方法が正しくありません。";

} // namespace lumika
