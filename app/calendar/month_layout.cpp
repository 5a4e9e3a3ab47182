/*
 * Works out where a month's days fall in the grid, steps through years and months, and formats the
 * labels. Everything here is computed from the arguments alone, without shared state.
 * MonthLayoutOf joins the month's length to the weekday of its first day, and the layout's own
 * methods then convert between days and cells.
 */
#include "calendar/month_layout.h"

#include <cstdio>

namespace lumika {

bool IsLeapYear(int year) {
    if (year % 4 == 0 && year % 100 == 0)
        return year % 400 == 0;
    return year % 4 == 0;
}

int DaysInMonth(int year, int month) {
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return IsLeapYear(year) ? 29 : 28;
    // A month outside 1 to 12 also ends here with 31, so callers check the month themselves.
    default:
        return 31;
    }
}

MonthLayout MonthLayoutOf(int year, int month) {
    MonthLayout m;
    m.days = DaysInMonth(year, month);
    m.firstColumn = WeekdayOf(year, month, 1) - 1;
    // A 31-day month that begins on Saturday has firstColumn 6 and lastCell 36, still inside the
    // 42 cells.
    m.lastCell = m.firstColumn + m.days - 1;
    return m;
}

int NextYear(int year) {
    return year < LastYear ? year + 1 : year;
}

int PreviousYear(int year) {
    return year > FirstYear ? year - 1 : year;
}

YearMonth NextMonth(YearMonth ym) {
    if (ym.month < 12)
        return {ym.year, ym.month + 1};
    return {NextYear(ym.year), 1};
}

YearMonth PreviousMonth(YearMonth ym) {
    if (ym.month > 1)
        return {ym.year, ym.month - 1};
    return {PreviousYear(ym.year), 12};
}

std::string DayNumberText(int day) {
    return " " + std::to_string(day);
}

std::string JapaneseDateText(int year, int month, int day) {
    return std::to_string(year) + "年" + std::to_string(month) + "月" + std::to_string(day) + "日";
}

std::string AmPmClockText(const DateTime& t) {
    char buf[16];
    const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12; // a 12-hour clock has no 0
    std::snprintf(buf, sizeof buf, "%s%02d:%02d", t.hour < 12 ? "AM" : "PM", hour12, t.minute);
    return buf;
}

} // namespace lumika
