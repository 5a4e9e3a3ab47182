#pragma once
// A day's schedule file: "yyyymmdd.DAY" in the folder DAY. Bytes 1-2, 3-4 and 5-6 hold the
// size code, the letter colour code and the background code (decimal, a leading space), the
// rest is the text with CR LF line ends, no terminator. A long text is read back whole up to
// 64 KiB; a longer file shows its first 64 KiB and is never cut unless the user, told so,
// changed its text.

#include <cstddef>
#include <string>
#include <string_view>

namespace lumika {

struct DayDate {
    int year = 2000, month = 1, day = 1;
    bool operator==(const DayDate&) const = default;
};

// A date that can name a file: year 1 to 9999, month 1 to 12, a day that month has.
bool IsValidDay(DayDate d);

// "19960501.DAY"; empty for a date that is not valid, so no name can point anywhere else.
std::string ScheduleFileName(DayDate d);

inline constexpr std::size_t ScheduleReadLimit = 64 * 1024;
inline constexpr std::size_t ScheduleCodeBytes = 6;

struct Schedule {
    int fontCode = 0;
    int textColourCode = 0;
    int backColourCode = 0;
    std::string text;        // UTF-8, "\n" line ends
    std::string stored = {}; // the file's bytes as read (empty for a new schedule)
    bool whole = true;       // `stored` is all of the file
};

// The schedule in a file's bytes (all of them, or the first ScheduleReadLimit and one more).
// The text follows the system's text policy (core/text_encoding.h): CP932, or UTF-8 when it
// begins with the mark (after the codes, which stay where older copies read them). It is what
// fits in the first ScheduleReadLimit bytes, cut before a character that does not fit whole.
Schedule ParseSchedule(std::string_view fileBytes);

// The file's bytes for the schedule, over the bytes it was read from: a code that is unchanged
// keeps its two bytes, and the text keeps the bytes of every character and line break it still
// has (core/kept_text.h), so a schedule saved unchanged is its file byte for byte. New text is
// CP932, or the whole text is UTF-8 behind the mark when it holds a character CP932 lacks, so
// that nothing is lost. A new code outside 0..9 is written as 0, which shows the same plain look.
std::string ScheduleBytes(const Schedule& s);

// Saving `s` would leave out the part of its file that was not read: its text was changed.
bool SavingCutsTheFile(const Schedule& s);

} // namespace lumika
