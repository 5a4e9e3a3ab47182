#pragma once
// One entry of a reminder table as the program holds it: switched on or off, a time of day and,
// by its kind, a date, a message and a weekday. A kind's row (core/reminder_kinds.h) says which
// of these parts it has; the others stay at their defaults. A fresh entry holds what a fresh
// installation has: off, 00:00, the date 0000-00-00, no message, every day.

#include "core/time_of_day.h"

#include <optional>
#include <string>
#include <string_view>

namespace lumika {

// The weekday of a weekly call, by the number the settings file gives it.
enum class Weekday { Monday = 1, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday, EveryDay };

// A date as an entry holds it, not checked against the calendar: 0000-00-00 and 2026-02-30
// stand as they are and fall on no day.
struct EntryDate {
    int year = 0, month = 0, day = 0;
    bool operator==(const EntryDate&) const = default;
};

// "yyyy-mm-dd" with its digits as they stand, or none; and back.
std::optional<EntryDate> ParseEntryDate(std::string_view text);
std::string EntryDateText(const EntryDate& d);

struct ReminderEntry {
    bool on = false;
    // None: what the settings file held there is no date, or no time of day; the entry then
    // never rings and shows that part empty.
    std::optional<EntryDate> date = EntryDate{};
    std::optional<TimeOfDay> at = TimeOfDay{}; // hours and minutes; seconds do not count
    std::string message;
    std::optional<Weekday> weekday = Weekday::EveryDay; // none: a number that is no weekday
};

} // namespace lumika
