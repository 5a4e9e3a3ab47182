/*
 * Turns typed times into hour, minute and second, and turns those back into text. ParseTimeOfDay
 * makes the text ASCII, trims it, then reads the fields left to right through one shared position,
 * and gives nothing unless the whole text is used up and the fields are in range. The short text
 * form is cut out of the long one.
 */
#include "core/time_of_day.h"

#include <cstdio>

namespace lumika {
namespace {

// Full-width digits and colon (as a Japanese input method types them) made ASCII.
std::string ascii(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
        // In UTF-8 these digits are EF BC 90 to EF BC 99, so １ (EF BC 91) gives '0' + 1. The
        // length test keeps b(2) inside the text; a sequence cut short is copied as it stands.
        if (i + 2 < text.size() && b(0) == 0xEF && b(1) == 0xBC) {
            if (b(2) >= 0x90 && b(2) <= 0x99) { // ０ … ９
                out += static_cast<char>('0' + (b(2) - 0x90));
                i += 2;
                continue;
            }
            if (b(2) == 0x9A) { // ：
                out += ':';
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// One or two digits at `pos`; advances it.
std::optional<int> field(const std::string& s, std::size_t& pos) {
    int value = 0, digits = 0;
    // Stops after two digits, so 123:00 leaves `pos` on the 3, where the caller's colon test
    // fails.
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9' && digits < 2) {
        value = value * 10 + (s[pos] - '0');
        ++pos;
        ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    return value;
}

// Only ASCII spaces go; a full-width space stays and makes the parse fail.
std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

} // namespace

std::optional<TimeOfDay> ParseTimeOfDay(std::string_view text) {
    const std::string s = trimmed(ascii(text));
    std::size_t pos = 0;
    TimeOfDay t;
    auto h = field(s, pos);
    if (!h || pos >= s.size() || s[pos] != ':')
        return std::nullopt;
    ++pos;
    auto m = field(s, pos);
    if (!m)
        return std::nullopt;
    t.hour = *h;
    t.minute = *m;
    if (pos < s.size() && s[pos] == ':') {
        ++pos;
        auto sec = field(s, pos);
        if (!sec)
            return std::nullopt;
        t.second = *sec;
    }
    // Leftovers are refused: 7:05x ends with `pos` at 4 of 5.
    if (pos != s.size() || t.hour > 23 || t.minute > 59 || t.second > 59)
        return std::nullopt;
    return t;
}

std::string TimeOfDayText(const TimeOfDay& t) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return buf;
}

std::string HourMinuteOf(const TimeOfDay& t) {
    return TimeOfDayText(t).substr(0, 5);
}

} // namespace lumika
