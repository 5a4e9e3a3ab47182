#pragma once
// The weekly calls' weekday codes and the names the dialog shows for them.

#include <array>
#include <string>
#include <string_view>

namespace lumika {

// The weekday combo's items, in order: item k stands for code k + 1 ("8" is every day).
inline constexpr std::array<std::string_view, 8> WeekdayNames = {"月", "火", "水", "木",
                                                                 "金", "土", "日", "∞"};

// The name of a code "1" … "8"; empty for any other value, which never rings.
std::string WeekdayName(std::string_view code);

// The code stored from the combo's text: empty → "8", a name → its code; any other typed text
// keeps `current`.
std::string WeekdayCodeFromText(std::string_view text, const std::string& current);

} // namespace lumika
