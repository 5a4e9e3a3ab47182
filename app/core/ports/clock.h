#pragma once
// Local date and time now.

#include <string>

namespace lumika {

struct DateTime {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int weekday = 6; // 1 Sunday … 7 Saturday

    // Seconds since midnight, with the milliseconds as a fraction.
    double secondsSinceMidnight() const {
        return hour * 3600.0 + minute * 60.0 + second + millisecond / 1000.0;
    }
};

// "hh:mm:ss", "hh:mm" and "yyyy-mm-dd" as the program compares and stores them.
std::string TimeText(const DateTime& t);
std::string HourMinuteText(const DateTime& t);
std::string DateText(const DateTime& t);

// 1 Sunday … 7 Saturday for a date of the Gregorian calendar.
int WeekdayOf(int year, int month, int day);

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
};

} // namespace lumika

namespace lumika {

// Days since 1970-01-01 for a civil date, and back.
long long DaysFromCivil(int year, int month, int day);
void CivilFromDays(long long days, int& year, int& month, int& day);

// `t` moved by `ms` milliseconds (negative moves back), weekday included.
DateTime AddMilliseconds(const DateTime& t, long long ms);

} // namespace lumika
