/*
 * Converts between a schedule file's bytes and its three codes and text, and builds the file's
 * name from the date. ParseSchedule keeps the bytes it used in the schedule, and ScheduleBytes
 * parses them again to see whether anything was edited. Only an edited or new schedule is encoded
 * afresh. No file is opened here.
 */
#include "calendar/schedule_file.h"

#include "calendar/month_layout.h"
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
    // Reading stops at the first character that is not a digit, so "4 " is 4 and "x4" is 0.
    for (; i < two.size() && two[i] >= '0' && two[i] <= '9'; ++i) {
        value = value * 10 + (two[i] - '0');
        digits = true;
    }
    return value;
}

std::string codeText(int code) {
    return " " + std::to_string(code >= 0 && code <= 9 ? code : 0);
}

std::string withoutCarriageReturns(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && (i + 1 == text.size() || text[i + 1] == '\n')))
            out += text[i];
    return out;
}

} // namespace

bool IsValidDay(DayDate d) {
    // The month needs its own test, because DaysInMonth answers 31 for an unknown one.
    return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
           d.day <= DaysInMonth(d.year, d.month);
}

std::string ScheduleFileName(DayDate d) {
    if (!IsValidDay(d))
        return {};
    // Four year digits at most make 12 characters and the terminator, which fit.
    char name[16];
    std::snprintf(name, sizeof name, "%04d%02d%02d.DAY", d.year, d.month, d.day);
    return name;
}

Schedule ParseSchedule(std::string_view fileBytes) {
    const std::string_view head = fileBytes.substr(0, ScheduleReadLimit);
    auto code = [&](std::size_t at) {
        return at < head.size() ? codeValue(head.substr(at, 2)) : 0;
    };
    Schedule s{code(0), code(2), code(4), {}, {}};
    // With the codes alone, text and stored both stay empty, so saving builds the bytes anew.
    if (head.size() <= ScheduleCodeBytes)
        return s;
    std::string_view text = head.substr(ScheduleCodeBytes);
    if (fileBytes.size() > head.size())
        text = text.substr(0, WholeCharacterLength(text)); // the limit may fall inside a character
    s.text = withoutCarriageReturns(DecodeSystemText(text));
    // The kept bytes end where the decoded text ends, so parsing them again gives the same text
    // and the comparison in ScheduleBytes holds.
    s.stored.assign(head.substr(0, ScheduleCodeBytes + text.size()));
    return s;
}

std::string ScheduleBytes(const Schedule& s) {
    if (!s.stored.empty()) {
        const Schedule before = ParseSchedule(s.stored);
        if (before.fontCode == s.fontCode && before.textColourCode == s.textColourCode &&
            before.backColourCode == s.backColourCode && before.text == s.text)
            return s.stored; // unchanged: the file keeps its bytes
    }
    return codeText(s.fontCode) + codeText(s.textColourCode) + codeText(s.backColourCode) +
           EncodeSystemText(CrLfLines(s.text));
}

} // namespace lumika
