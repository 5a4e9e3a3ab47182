/*
 * Converts a day's schedule file to a Schedule and back: three two-byte codes, then the text.
 * ParseSchedule keeps the bytes it took in stored, and ScheduleBytes consults them so that
 * unchanged codes go back byte for byte. SavingCutsTheFile relies on the same bytes to tell
 * whether the text was edited.
 */
#include "calendar/schedule_file.h"

#include "calendar/month_layout.h"
#include "core/kept_text.h"
#include "core/text_encoding.h"

#include <cstdio>

namespace lumika {
namespace {

// The numeric value of a code's two bytes, as a leading-number read takes it: " 4" is 4,
// blanks or anything else 0.
int codeValue(std::string_view two) {
    int value = 0;
    bool digits = false;
    std::size_t i = 0;
    while (i < two.size() && two[i] == ' ' && !digits)
        ++i;
    for (; i < two.size() && two[i] >= '0' && two[i] <= '9'; ++i) {
        value = value * 10 + (two[i] - '0');
        digits = true;
    }
    return value;
}

std::string codeText(int code) {
    return " " + std::to_string(code >= 0 && code <= 9 ? code : 0);
}

// The text part of a file's bytes.
std::string_view textBytes(std::string_view stored) {
    return stored.size() > ScheduleCodeBytes ? stored.substr(ScheduleCodeBytes)
                                             : std::string_view();
}

} // namespace

bool IsValidDay(DayDate d) {
    // The month is checked first, so DaysInMonth is only asked about months 1 to 12.
    return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
           d.day <= DaysInMonth(d.year, d.month);
}

std::string ScheduleFileName(DayDate d) {
    if (!IsValidDay(d))
        return {};
    char name[16];
    // Valid years have at most four digits, so a name such as "20261220.DAY" fits the buffer.
    std::snprintf(name, sizeof name, "%04d%02d%02d.DAY", d.year, d.month, d.day);
    return name;
}

Schedule ParseSchedule(std::string_view fileBytes) {
    std::string_view head = fileBytes.substr(0, ScheduleReadLimit);
    auto code = [&](std::size_t at) {
        return at < head.size() ? codeValue(head.substr(at, 2)) : 0;
    };
    Schedule s{code(0), code(2), code(4), {}, {}, fileBytes.size() <= ScheduleReadLimit};
    if (!s.whole && head.size() > ScheduleCodeBytes) // the limit may fall inside a character
        head = head.substr(0, ScheduleCodeBytes + WholeCharacterLength(textBytes(head)));
    s.text = ReadText(textBytes(head), LineBreaks::Lf);
    // Holds the trimmed head, so stored and text cover the same part of the file.
    s.stored.assign(head);
    return s;
}

std::string ScheduleBytes(const Schedule& s) {
    std::string out;
    const int codes[] = {s.fontCode, s.textColourCode, s.backColourCode};
    for (std::size_t k = 0; k < 3; ++k) {
        const std::string_view stored =
            2 * k < s.stored.size() ? std::string_view(s.stored).substr(2 * k, 2) : "";
        // Stored "04" with code 4 stays "04"; if the code becomes 5, " 5" is written.
        out += stored.size() == 2 && codeValue(stored) == codes[k] ? std::string(stored)
                                                                   : codeText(codes[k]);
    }
    return out + WriteText(s.text, textBytes(s.stored), LineBreaks::Lf);
}

bool SavingCutsTheFile(const Schedule& s) {
    // True only if the file exceeded the read limit and the text no longer matches what was read;
    // a change of codes alone doesn't count.
    return !s.whole && ReadText(textBytes(s.stored), LineBreaks::Lf) != LfLines(s.text);
}

} // namespace lumika
