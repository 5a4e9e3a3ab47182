#pragma once
// What the clock text shows: the time as "09:05PM" and the date as "96/3/5".

#include "core/ports/clock.h"

#include <string>

namespace lumika {

// 12-hour hours with two digits, minutes, then AM or PM.
std::string DigitalClockText(const DateTime& t);

// Two-digit year, month and day without leading zeros.
std::string ShortDateText(const DateTime& t);

} // namespace lumika
