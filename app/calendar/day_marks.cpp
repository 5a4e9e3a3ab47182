/*
 * Interprets and edits a month's mark value and moves it between memory and the profile file.
 * Changing a day is a round trip: DayMarkStore::read gives the whole value, WithDayMark replaces
 * one day's pair of characters, and DayMarkStore::write stores the result. MarkOfDay only
 * interprets a value and touches no file.
 */
#include "calendar/day_marks.h"

#include "core/profile_file.h"

namespace lumika {
namespace {

std::string section(int year) {
    return "DAY_MARK" + std::to_string(year);
}

std::string key(int month) {
    return "MARK" + std::to_string(month);
}

char choiceCharacter(int choice) {
    return choice >= 0 && choice <= 3 ? static_cast<char>('0' + choice) : '0';
}

} // namespace

DayMark MarkOfDay(const std::string& monthMarks, int day) {
    DayMark mark;
    const auto at = static_cast<std::size_t>(2 * day - 2);
    // Day 4 starts at index 6. A day beyond the end of a short value counts as unmarked.
    if (day < 1 || at >= monthMarks.size())
        return mark;
    switch (monthMarks[at]) {
    case '1':
        mark = {true, Colours::Cyan, {}};
        break;
    case '2':
        mark = {true, Colours::LightGrey, {}};
        break;
    case '3':
        mark = {true, Colours::Green, {}};
        break;
    default: // "0", and what the program never writes
        break;
    }
    const char symbol = at + 1 < monthMarks.size() ? monthMarks[at + 1] : '\0';
    // A '0' still yields the dot, so visible, not an empty symbol, tells whether the day is
    // marked.
    if (symbol == '0' || symbol == '1')
        mark.symbol = "●";
    else if (symbol == '2')
        mark.symbol = "★";
    else if (symbol == '3')
        mark.symbol = "■";
    return mark;
}

std::string WithDayMark(std::string monthMarks, int day, int colourChoice, int symbolChoice) {
    if (day < 1 || day > 31)
        return monthMarks;
    const auto at = static_cast<std::size_t>(2 * day - 2);
    // Day 31 needs 62 characters, so a short value grows to exactly 62, while a longer one keeps
    // its tail.
    if (monthMarks.size() < at + 2)
        monthMarks.resize(std::max(at + 2, MonthMarksLength), '0');
    monthMarks[at] = choiceCharacter(colourChoice);
    monthMarks[at + 1] = choiceCharacter(symbolChoice);
    return monthMarks;
}

Result<std::string> DayMarkStore::read(int year, int month) const {
    const ProfileFile file = ProfileFile::Load(path_);
    if (!file.readFailure())
        return file.readFailure().error();
    // Whole, though only 62 characters are marks: the value is written back as it was read.
    std::string value = file.getString(section(year), key(month), "", WholeValue);
    return value.empty() ? std::string(MonthMarksLength, '0') : value;
}

Status DayMarkStore::write(int year, int month, const std::string& monthMarks) const {
    return WriteProfileString(path_, section(year), key(month), monthMarks);
}

} // namespace lumika
