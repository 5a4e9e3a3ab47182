/*
 * Turns a civil date into Japanese text by comparing day numbers with the first day of each era.
 * The date is not checked here, and a date older than the table keeps its Western year.
 */
#include "calendar/era_date.h"

#include "core/ports/clock.h"

#include <array>

namespace lumika {
namespace {

struct Era {
    const char* name;
    int year, month, day; // its first day
};

// Newest first.
constexpr std::array<Era, 5> Eras = {{{"令和", 2019, 5, 1},
                                      {"平成", 1989, 1, 8},
                                      {"昭和", 1926, 12, 25},
                                      {"大正", 1912, 7, 30},
                                      {"明治", 1868, 9, 8}}};

constexpr std::array<const char*, 7> WeekdayNames = {"日曜日", "月曜日", "火曜日", "水曜日",
                                                     "木曜日", "金曜日", "土曜日"};

} // namespace

std::string EraDateText(int year, int month, int day) {
    std::string yearText = std::to_string(year);
    const long long date = DaysFromCivil(year, month, day);
    // The first era that has begun wins, so the table has to stay newest first. 2019-04-30 falls
    // through to 平成 and gives 2019 - 1989 + 1 = 31, while the next day is 令和1.
    for (const Era& e : Eras)
        if (date >= DaysFromCivil(e.year, e.month, e.day)) {
            yearText = std::string(e.name) + std::to_string(year - e.year + 1);
            break;
        }
    return yearText + "年" + std::to_string(month) + "月" + std::to_string(day) + "日(" +
           WeekdayNames[static_cast<std::size_t>(WeekdayOf(year, month, day) - 1)] + ")";
}

} // namespace lumika
