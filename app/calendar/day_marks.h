#pragma once
// The day marks: one profile file "DAY_MARK.DAT" in the program's folder, a section
// "DAY_MARK<year>" per year and a key "MARK<month>" per month, whose value holds two
// characters per day: for day d, character 2d − 1 is the colour and character 2d the symbol.

#include "core/result.h"
#include "text_tools/colour_cycle.h"

#include <string>

namespace lumika {

inline constexpr const char* DayMarkFile = "DAY_MARK.DAT";
inline constexpr std::size_t MonthMarksLength = 62;

// What a cell shows over its day number.
struct DayMark {
    bool visible = false;
    ColourRgb colour;
    std::string symbol; // "●", "★", "■" or empty
};

// The mark the two characters of day `day` in a month's value stand for.
DayMark MarkOfDay(const std::string& monthMarks, int day);

// The month's value with day `day` given the chosen colour (0 none, 1 cyan, 2 grey, 3 green)
// and symbol (0 and 1 "●", 2 "★", 3 "■"); any other choice stores "0". A value too short
// for the day is first filled up with "0".
std::string WithDayMark(std::string monthMarks, int day, int colourChoice, int symbolChoice);

class DayMarkStore {
public:
    explicit DayMarkStore(const std::string& programDir) : path_(programDir + DayMarkFile) {}

    // The month's value, 62 characters "0" when the file or the key is missing or empty; or
    // why a file that is there could not be read.
    Result<std::string> read(int year, int month) const;
    // Writes the month's value, keeping every other year and month as it was: a file that
    // cannot be read is not written over.
    Status write(int year, int month, const std::string& monthMarks) const;

private:
    std::string path_;
};

} // namespace lumika
