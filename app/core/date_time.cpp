// The dates and times of the clock port (core/ports/clock.h): their texts, weekdays and
// civil-day arithmetic.

#include "core/ports/clock.h"

#include <cstdio>

namespace lumika {

std::string TimeText(const DateTime& t) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return buf;
}

std::string HourMinuteText(const DateTime& t) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d:%02d", t.hour, t.minute);
    return buf;
}

std::string DateText(const DateTime& t) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.year, t.month, t.day);
    return buf;
}

int WeekdayOf(int year, int month, int day) {
    // Zeller-style count of days; 1 = Sunday.
    static const int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (month < 3)
        year -= 1;
    int w = (year + year / 4 - year / 100 + year / 400 + offsets[(month - 1) % 12] + day) % 7;
    return w + 1;
}

} // namespace lumika

namespace lumika {

long long DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(long long z, int& year, int& month, int& day) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

DateTime AddMilliseconds(const DateTime& t, long long ms) {
    constexpr long long dayMs = 86400000LL;
    long long total = DaysFromCivil(t.year, t.month, t.day) * dayMs +
                      ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.millisecond + ms;
    long long days = total >= 0 ? total / dayMs : (total - dayMs + 1) / dayMs;
    long long rest = total - days * dayMs;
    DateTime r;
    CivilFromDays(days, r.year, r.month, r.day);
    r.hour = static_cast<int>(rest / 3600000);
    r.minute = static_cast<int>(rest / 60000 % 60);
    r.second = static_cast<int>(rest / 1000 % 60);
    r.millisecond = static_cast<int>(rest % 1000);
    r.weekday = WeekdayOf(r.year, r.month, r.day);
    return r;
}

} // namespace lumika
