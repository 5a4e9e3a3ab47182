#pragma once
// A note's alarm: a date and time "YYYY/MM/DD hh:mm" at which the note unfolds, rings and may
// open a file chosen when it was made.

#include "core/ports/clock.h"

#include <optional>
#include <string>

namespace lumika {

// Characters 1 to 10 (the date) and 12 to 16 (the time) of an alarm text.
std::string AlarmDatePart(const std::string& alarm);
std::string AlarmTimePart(const std::string& alarm);

// Whether the alarm rings now: not rung yet, and its date has passed, or it is today and its
// time has come (an alarm missed while the program was not running rings at once). A text
// whose date or time cannot be read never rings.
bool AlarmDue(const std::string& alarm, bool rung, const DateTime& now);

// Whether the alarm could still ring, so that its check has something to do.
bool AlarmPending(const std::string& alarm, bool rung);

// "YYYY/MM/DD hh:mm" of a moment.
std::string AlarmTextOf(const DateTime& t);

// What an answer to the alarm entry does.
enum class AlarmEntry {
    Cleared, // empty or cancelled: no alarm
    NoTime,  // nothing where the time belongs: the stored alarm stays, nothing rings this run
    Invalid, // not a date and time: told, and no alarm
    Set,
};
struct AlarmEntryResult {
    AlarmEntry kind;
    std::string alarm; // Set: the alarm in the fixed layout; NoTime: the answer as typed
};
// Month, day and hour may have one digit ("1996/5/1 9:00"); the alarm is kept in the fixed
// layout. Spaces around the answer are ignored.
AlarmEntryResult ReadAlarmEntry(const std::string& answer);

// The sound the alarm plays: the alarm file itself when it is a WAV file, else T.WAV.
std::string AlarmSoundFor(const std::string& alarmFile, const std::string& programDir);
// T.WAV rings three times, a sound of the user's once.
int AlarmRingsFor(const std::string& soundFile, const std::string& programDir);

// What the alarm does with its file, by the file's last three letters in any case.
enum class AlarmFileAction { None, StartProgram, OpenText, OpenPicture };
AlarmFileAction AlarmFileActionFor(const std::string& alarmFile);

// A command line that starts `path` as one word, whatever spaces or quotes it holds.
std::string QuotedCommand(const std::string& path);

} // namespace lumika
