#pragma once
// The weekly calls' weekdays and the names the dialog shows for them.

#include "core/reminder_entry.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace lumika {

// The weekday combo's items, in order: item k stands for Weekday k + 1 (the last, every day).
inline constexpr std::array<std::string_view, 8> WeekdayNames = {"月", "火", "水", "木",
                                                                 "金", "土", "日", "∞"};

// The name of a weekday; empty for none, which never rings.
std::string WeekdayName(std::optional<Weekday> day);

// The weekday stored from the combo's text: empty → every day, a name → its day; any other
// typed text keeps `current`.
std::optional<Weekday> WeekdayFromText(std::string_view text, std::optional<Weekday> current);

} // namespace lumika
