/*
 * Checks typed times and dates by form first and by range second, so a text passes only when both
 * hold.
 */
#include "settings/time_validation.h"

#include "core/reminder_entry.h"

namespace lumika {
namespace {

// The number written by `n` digits at `pos`, or −1 when any of them is not a digit.
int digits(std::string_view text, std::size_t pos, std::size_t n) {
    // The caller must make sure that `pos + n` lies within the text; "07" gives 0, then 7.
    int v = 0;
    for (std::size_t i = pos; i < pos + n; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        v = v * 10 + (text[i] - '0');
    }
    return v;
}

bool isLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeapYear(y) ? 29 : days[m - 1];
}

} // namespace

bool IsValidTime(std::string_view text) {
    if (text.size() != 5 || text[2] != ':')
        return false;
    const int h = digits(text, 0, 2);
    const int m = digits(text, 3, 2);
    return h >= 0 && h <= 23 && m >= 0 && m <= 59;
}

bool IsValidDate(std::string_view text) {
    const auto d = ParseEntryDate(text);
    // The month's range is tested before daysInMonth, which uses it as an array index; 1900-02-29
    // fails, 2000-02-29 passes.
    return d && d->year >= 1 && d->month >= 1 && d->month <= 12 && d->day >= 1 &&
           d->day <= daysInMonth(d->year, d->month);
}

} // namespace lumika
