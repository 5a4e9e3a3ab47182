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
    for (; i < two.size() && two[i] >= '0' && two[i] <= '9'; ++i) {
        value = value * 10 + (two[i] - '0');
        digits = true;
    }
    return value;
}

std::string codeText(int code) {
    return " " + std::to_string(code >= 0 && code <= 9 ? code : 0);
}

bool isCp932Lead(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// `bytes` without a character left incomplete at its end.
std::string_view wholeUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::size_t n = Utf8SequenceLength(static_cast<unsigned char>(bytes[i]));
        if (i + n > bytes.size())
            break;
        i += n;
    }
    return bytes.substr(0, i);
}

std::string_view wholeCp932(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::size_t n = isCp932Lead(static_cast<unsigned char>(bytes[i])) ? 2 : 1;
        if (i + n > bytes.size())
            break;
        i += n;
    }
    return bytes.substr(0, i);
}

std::string withoutCarriageReturns(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && (i + 1 == text.size() || text[i + 1] == '\n')))
            out += text[i];
    return out;
}

std::string withCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

} // namespace

bool IsValidDay(DayDate d) {
    return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
           d.day <= DaysInMonth(d.year, d.month);
}

std::string ScheduleFileName(DayDate d) {
    if (!IsValidDay(d))
        return {};
    char name[16];
    std::snprintf(name, sizeof name, "%04d%02d%02d.DAY", d.year, d.month, d.day);
    return name;
}

Schedule ParseSchedule(std::string_view fileBytes) {
    const std::string_view head = fileBytes.substr(0, ScheduleReadLimit);
    auto code = [&](std::size_t at) {
        return at < head.size() ? codeValue(head.substr(at, 2)) : 0;
    };
    Schedule s{code(0), code(2), code(4), {}};
    if (head.size() <= ScheduleCodeBytes)
        return s;
    const std::string_view text = head.substr(ScheduleCodeBytes);
    // The encoding is told by the whole file: the read limit may end inside a character.
    const std::string_view rest = fileBytes.substr(ScheduleCodeBytes);
    if (IsValidUtf8(wholeUtf8(rest)))
        s.text = std::string(wholeUtf8(text));
    else
        s.text = Cp932ToUtf8(wholeCp932(text));
    s.text = withoutCarriageReturns(std::move(s.text));
    return s;
}

std::string ScheduleBytes(const Schedule& s) {
    const std::string text = withCrLf(s.text);
    const std::string cp932 = Utf8ToCp932(text);
    const bool fits = Cp932ToUtf8(cp932) == text;
    return codeText(s.fontCode) + codeText(s.textColourCode) + codeText(s.backColourCode) +
           (fits ? cp932 : text);
}

} // namespace lumika
