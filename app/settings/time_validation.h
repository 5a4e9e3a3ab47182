#pragma once
// What the reminder frames accept as a time and as a date. The main window compares these
// fields as texts with the clock's "hh:mm" and "yyyy-mm-dd", so only that exact form is valid.

#include <string_view>

namespace lumika {

// "hh:mm", two digits each, from 00:00 to 23:59.
bool IsValidTime(std::string_view text);

// "yyyy-mm-dd", a day that exists in the Gregorian calendar, years 0001 to 9999.
bool IsValidDate(std::string_view text);

} // namespace lumika
