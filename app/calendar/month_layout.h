#pragma once
// The month grid: 42 cells, 7 columns from Sunday, 6 rows; the years the calendar can show;
// the texts of its date and clock labels.

#include "core/ports/clock.h"

#include <string>

namespace lumika {

inline constexpr int GridColumns = 7;
inline constexpr int GridCells = 42;
inline constexpr int FirstYear = 1990;
inline constexpr int LastYear = 2030;

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

struct MonthLayout {
    int days = 0;        // days of the month
    int firstColumn = 0; // column of day 1: 0 Sunday … 6 Saturday
    int lastCell = 0;    // cell of the last day

    int cellOf(int day) const { return firstColumn + day - 1; }
    // The day shown in cell k, or 0 for an empty cell.
    int dayIn(int cell) const {
        return cell >= firstColumn && cell <= lastCell ? cell - firstColumn + 1 : 0;
    }
};

MonthLayout MonthLayoutOf(int year, int month);

struct YearMonth {
    int year = 2000, month = 1;
    bool operator==(const YearMonth&) const = default;
};

// The year buttons stop at the calendar's first and last year; the month buttons wrap into the
// next or previous year through them (so December 2030 goes on to January 2030).
int NextYear(int year);
int PreviousYear(int year);
YearMonth NextMonth(YearMonth ym);
YearMonth PreviousMonth(YearMonth ym);

// " 1", " 10": the day number as a grid cell shows it.
std::string DayNumberText(int day);
// "2026年12月20日".
std::string JapaneseDateText(int year, int month, int day);
// "AM09:05", "PM02:05": the calendar's clock.
std::string AmPmClockText(const DateTime& t);

// The weekday captions over the columns, from Sunday.
inline constexpr const char* WeekdayCaptions[GridColumns] = {"日", "月", "火", "水",
                                                             "木", "金", "土"};

} // namespace lumika
