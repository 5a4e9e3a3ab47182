#pragma once
// Dates in the Japanese era form: "令和8年12月20日(日曜日)".

#include <string>

namespace lumika {

// The era name, the year of the era, month, day and the full weekday name; a date before the
// first era of the table is written with its Western year.
std::string EraDateText(int year, int month, int day);

} // namespace lumika
