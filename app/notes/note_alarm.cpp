/*
 * Reads, checks and writes the text of a note's alarm, and decides from it whether the alarm rings
 * and what it plays and opens. What the user types goes through ReadAlarmEntry, which is lenient
 * about digits and spaces and gives back the fixed layout. AlarmDue later cuts that layout by
 * character position and reads it strictly, so the two depend on AlarmTextOf padding each field
 * with zeros. The small readers share a position that each moves past what it has taken.
 */
#include "notes/note_alarm.h"

#include "core/text_encoding.h"

#include <cctype>
#include <cstdio>
#include <tuple>

namespace lumika {
namespace {

// Characters start … start + count − 1 (counted from 1), as far as the text goes.
std::string mid(const std::string& text, std::size_t start, std::size_t count) {
    // Steps over whole UTF-8 characters, so a text with Japanese in it is not cut inside one.
    std::size_t i = 0;
    for (std::size_t c = 1; c < start && i < text.size(); ++c)
        i += Utf8SequenceLength(static_cast<unsigned char>(text[i]));
    if (i >= text.size())
        return {};
    return CutToChars(std::string_view(text).substr(i), count);
}

// A run of 1 … maxDigits ASCII digits at `pos`, advancing it.
std::optional<int> number(const std::string& s, std::size_t& pos, std::size_t minDigits,
                          std::size_t maxDigits) {
    // At most four digits are asked for here, so the value cannot overflow. On failure the
    // position may already have moved; callers then give up the whole text.
    std::size_t n = 0;
    int v = 0;
    while (pos < s.size() && n < maxDigits && std::isdigit(static_cast<unsigned char>(s[pos]))) {
        v = v * 10 + (s[pos] - '0');
        ++pos;
        ++n;
    }
    if (n < minDigits)
        return std::nullopt;
    return v;
}

bool expect(const std::string& s, std::size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c)
        return false;
    ++pos;
    return true;
}

// The month must be 1 to 12, as it indexes the table. 2000 is a leap year, 1900 is not.
int daysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// The key refers to the members, so it must not outlive its Date. Keys compare by year, then
// month, then day.
struct Date {
    int year, month, day;
    auto key() const { return std::tie(year, month, day); }
};

std::optional<Date> readDate(const std::string& s, std::size_t& pos, std::size_t minDigits) {
    const auto y = number(s, pos, 4, 4);
    if (!y || !expect(s, pos, '/'))
        return std::nullopt;
    const auto m = number(s, pos, minDigits, 2);
    if (!m || !expect(s, pos, '/'))
        return std::nullopt;
    const auto d = number(s, pos, minDigits, 2);
    // The month is checked before daysInMonth uses it, so "1996/13/01" is refused without reading
    // past the table.
    if (!d || *m < 1 || *m > 12 || *d < 1 || *d > daysInMonth(*y, *m))
        return std::nullopt;
    return Date{*y, *m, *d};
}

// Minutes since midnight of "h:mm" / "hh:mm".
std::optional<int> readTime(const std::string& s, std::size_t& pos, std::size_t minDigits) {
    const auto h = number(s, pos, minDigits, 2);
    if (!h || !expect(s, pos, ':'))
        return std::nullopt;
    const auto m = number(s, pos, 2, 2);
    if (!m || *h > 23 || *m > 59)
        return std::nullopt;
    return *h * 60 + *m;
}

// Accepts a value only when the reader used up the whole text: "09:00" passes, "09:00x" does not.
template <class T, class Read> std::optional<T> whole(const std::string& s, Read read) {
    std::size_t pos = 0;
    auto v = read(s, pos);
    if (!v || pos != s.size())
        return std::nullopt;
    return v;
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// A shorter path is taken whole. No dot is looked for, so the result is simply the ending.
std::string lowerLast3(const std::string& path) {
    std::string end = path.size() >= 3 ? path.substr(path.size() - 3) : path;
    for (char& c : end)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return end;
}

} // namespace

std::string AlarmDatePart(const std::string& alarm) {
    return mid(alarm, 1, 10);
}

std::string AlarmTimePart(const std::string& alarm) {
    return mid(alarm, 12, 5);
}

bool AlarmPending(const std::string& alarm, bool rung) {
    const std::string d = AlarmDatePart(alarm);
    // "X" stands for no alarm.
    return !rung && !d.empty() && d.front() != 'X' && !AlarmTimePart(alarm).empty();
}

bool AlarmDue(const std::string& alarm, bool rung, const DateTime& now) {
    if (!AlarmPending(alarm, rung))
        return false;
    const auto date = whole<Date>(AlarmDatePart(alarm), [](const std::string& s, std::size_t& p) {
        return readDate(s, p, 2);
    });
    const auto time = whole<int>(AlarmTimePart(alarm), [](const std::string& s, std::size_t& p) {
        return readTime(s, p, 2);
    });
    if (!date || !time)
        return false;
    const Date today{now.year, now.month, now.day};
    // On another day the date alone decides: an alarm for 1996/05/01 09:00 is due on 1996/05/02 at
    // 08:00, though that hour is earlier.
    if (today.key() != date->key())
        return today.key() > date->key();
    return now.hour * 60 + now.minute >= *time;
}

std::string AlarmTextOf(const DateTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute);
    return buf;
}

AlarmEntryResult ReadAlarmEntry(const std::string& answer) {
    const std::string a = trimmed(answer);
    if (a.empty())
        return {AlarmEntry::Cleared, {}};
    // Judged by position alone, before anything is parsed: an answer of up to 11 characters, such
    // as "1996/5/1", counts as having no time. The shortest full entry, "1996/5/1 9:00", has 13
    // and gets past.
    if (AlarmTimePart(a).empty())
        return {AlarmEntry::NoTime, a};
    std::size_t pos = 0;
    const auto date = readDate(a, pos, 1);
    if (!date || !expect(a, pos, ' '))
        return {AlarmEntry::Invalid, {}};
    // One space is required, further ones are skipped.
    while (pos < a.size() && a[pos] == ' ')
        ++pos;
    const auto time = readTime(a, pos, 1);
    if (!time || pos != a.size())
        return {AlarmEntry::Invalid, {}};
    DateTime t;
    t.year = date->year;
    t.month = date->month;
    t.day = date->day;
    // "9:30" was read as 570 minutes, which gives 9 and 30 again.
    t.hour = *time / 60;
    t.minute = *time % 60;
    return {AlarmEntry::Set, AlarmTextOf(t)};
}

std::string AlarmSoundFor(const std::string& alarmFile, const std::string& programDir) {
    return lowerLast3(alarmFile) == "wav" ? alarmFile : programDir + "T.WAV";
}

int AlarmRingsFor(const std::string& soundFile, const std::string& programDir) {
    // Compares the exact text, so it needs the path as AlarmSoundFor built it, with the same
    // programDir.
    return soundFile == programDir + "T.WAV" ? 3 : 1;
}

AlarmFileAction AlarmFileActionFor(const std::string& alarmFile) {
    const std::string end = lowerLast3(alarmFile);
    if (end == "exe")
        return AlarmFileAction::StartProgram;
    if (end == "txt")
        return AlarmFileAction::OpenText;
    if (end == "jpg" || end == "bmp")
        return AlarmFileAction::OpenPicture;
    return AlarmFileAction::None;
}

// A path such as a b"c becomes "a b"""c".
std::string QuotedCommand(const std::string& path) {
    // QProcess-style splitting: a word in double quotes, a literal quote written three times.
    std::string out = "\"";
    for (char c : path)
        out += c == '"' ? std::string("\"\"\"") : std::string(1, c);
    return out + "\"";
}

} // namespace lumika
