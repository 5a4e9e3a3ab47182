// A note's alarm: when it is due, how an entry is read, what it plays and opens.

#include "fakes.h"
#include "notes/note_alarm.h"

#include <QProcess>
#include <gtest/gtest.h>

using namespace lumika;
using namespace lumika::testing;

// Feeds alarm texts, typed answers and file names to the note alarm's plain functions and compares
// what they return; no window, clock or sound is involved. Two tables drive the parameterised
// tests: one pairs an alarm and a given moment with whether it is due, the other pairs a typed
// answer with its kind and the text to store. Both rest on the same layout, YYYY/MM/DD hh:mm,
// which the remaining tests cut into parts or check for being able to ring. The last tests choose
// the sound, the number of rings and the action from a file's ending.
struct DueCase {
    const char* alarm;
    // An alarm that has already rung is not due again, however far past its time it is.
    bool rung;
    DateTime now;
    bool due;
};

class AlarmDueAt : public ::testing::TestWithParam<DueCase> {};

TEST_P(AlarmDueAt, RingsOnceItsDateAndTimeHaveCome) {
    const DueCase& c = GetParam();
    EXPECT_EQ(AlarmDue(c.alarm, c.rung, c.now), c.due) << c.alarm;
}

// Date and time count together: at 23:00 on April 30 the clock is past 09:00, yet an alarm for May
// 1 is not due. Likewise 2027/01/01 is later than 2026/12/31 although its month and day are
// smaller. The alarm's own minute counts as due from its first second, so 09:00:00 rings and
// 08:59:59 does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlarmDueAt,
    ::testing::Values(DueCase{"1996/05/01 09:00", false, At(1996, 5, 1, 10, 0), true},
                      DueCase{"1996/05/01 09:00", false, At(1996, 5, 1, 9, 0), true},
                      DueCase{"1996/05/01 09:00", false, At(1996, 5, 1, 8, 59, 59), false},
                      DueCase{"1996/05/01 09:00", false, At(1996, 4, 30, 23, 0), false},
                      // missed while the program was not running: rings at the first check
                      DueCase{"1996/05/01 23:00", false, At(2026, 12, 20, 0, 1), true},
                      DueCase{"1996/05/01 09:00", true, At(1996, 5, 2, 10, 0), false},
                      DueCase{"2027/01/01 00:00", false, At(2026, 12, 31, 23, 59), false},
                      DueCase{"X", false, At(2026, 12, 20, 12, 0), false},
                      DueCase{"", false, At(2026, 12, 20, 12, 0), false},
                      DueCase{"1996/05/01", false, At(2026, 12, 20, 12, 0), false},
                      // hand-edited values that are no date or time never ring
                      DueCase{"1996/13/01 09:00", false, At(2026, 12, 20, 12, 0), false},
                      DueCase{"1996/05/01 9:00x", false, At(2026, 12, 20, 12, 0), false},
                      DueCase{"abcdefghijk lmnop", false, At(2026, 12, 20, 12, 0), false}));

// No clock is passed in: the answer tells whether the alarm could ring at some time, so a text
// without a time, a cleared one or one already rung gives false.
TEST(AlarmDue, OnlyAnAlarmThatCanStillRingKeepsItsCheckBusy) {
    EXPECT_TRUE(AlarmPending("2026/12/24 18:00", false));
    EXPECT_FALSE(AlarmPending("2026/12/24 18:00", true));
    EXPECT_FALSE(AlarmPending("X", false));
    EXPECT_FALSE(AlarmPending("2026/12/24", false));
    EXPECT_FALSE(AlarmPending("", false));
}

TEST(AlarmText, IsTheFixedLayoutWithTheTwentyFourHourClock) {
    // Seconds are dropped and not rounded, so 21:07:59 stays 21:07; month and day are padded to
    // two digits.
    EXPECT_EQ(AlarmTextOf(At(2026, 3, 5, 21, 7, 59)), "2026/03/05 21:07");
    EXPECT_EQ(AlarmDatePart("2026/03/05 21:07"), "2026/03/05");
    // The time starts at the twelfth character, after ten for the date and one between. In the
    // full-width text below, the twelfth character is the second digit of the hour, so two
    // characters remain.
    EXPECT_EQ(AlarmTimePart("2026/03/05 21:07"), "21:07");
    EXPECT_EQ(AlarmTimePart("２０２６年３月５日の２１時"), "１時"); // characters, not bytes
}

struct EntryCase {
    const char* answer;
    AlarmEntry kind;
    // The text in its padded layout; it is empty for Cleared and Invalid, while NoTime keeps the
    // date alone.
    const char* alarm;
};

class AlarmEntryOf : public ::testing::TestWithParam<EntryCase> {};

TEST_P(AlarmEntryOf, ReadsTheAnswer) {
    const AlarmEntryResult r = ReadAlarmEntry(GetParam().answer);
    EXPECT_EQ(r.kind, GetParam().kind) << GetParam().answer;
    EXPECT_EQ(r.alarm, GetParam().alarm);
}

// Blanks around an answer are ignored and single digits are padded, so 2026/1/2 7:05 becomes
// 2026/01/02 07:05. The date must exist: February 29 is accepted in 2024 and refused in 2025. Hour
// 24, minute 60, other separators and trailing seconds are refused as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlarmEntryOf,
    ::testing::Values(EntryCase{"", AlarmEntry::Cleared, ""},
                      EntryCase{"   ", AlarmEntry::Cleared, ""},
                      EntryCase{"2026/12/24 18:30", AlarmEntry::Set, "2026/12/24 18:30"},
                      EntryCase{" 2026/12/24 18:30 ", AlarmEntry::Set, "2026/12/24 18:30"},
                      EntryCase{"2026/1/2 7:05", AlarmEntry::Set, "2026/01/02 07:05"},
                      EntryCase{"2024/02/29 00:00", AlarmEntry::Set, "2024/02/29 00:00"},
                      EntryCase{"2026/12/24", AlarmEntry::NoTime, "2026/12/24"},
                      EntryCase{"2026/12/24 ", AlarmEntry::NoTime, "2026/12/24"},
                      EntryCase{"2025/02/29 10:00", AlarmEntry::Invalid, ""},
                      EntryCase{"2026/12/24 24:00", AlarmEntry::Invalid, ""},
                      EntryCase{"2026/12/24 18:60", AlarmEntry::Invalid, ""},
                      EntryCase{"2026-12-24 18:30", AlarmEntry::Invalid, ""},
                      EntryCase{"YYYY/MM/NN hh:mm", AlarmEntry::Invalid, ""},
                      EntryCase{"2026/12/24 18:30:15", AlarmEntry::Invalid, ""}));

TEST(AlarmSound, IsTheNotesWavFileOrThreeRingsOfTheBell) {
    const std::string dir = "/home/u/.local/share/lumika/";
    // The ending is matched in any case, but the path comes back as it was spelt, since file names
    // may be case sensitive.
    EXPECT_EQ(AlarmSoundFor("/music/Wake.WaV", dir), "/music/Wake.WaV");
    EXPECT_EQ(AlarmRingsFor("/music/Wake.WaV", dir), 1);
    EXPECT_EQ(AlarmSoundFor("/docs/list.txt", dir), dir + "T.WAV");
    EXPECT_EQ(AlarmSoundFor("", dir), dir + "T.WAV");
    // The count depends on the sound and not on whether a file was named: giving T.WAV itself
    // still rings three times.
    EXPECT_EQ(AlarmRingsFor(dir + "T.WAV", dir), 3);
}

TEST(AlarmFile, IsHandledByItsLastThreeLettersInAnyCase) {
    EXPECT_EQ(AlarmFileActionFor("/bin/tool.EXE"), AlarmFileAction::StartProgram);
    EXPECT_EQ(AlarmFileActionFor("/docs/list.Txt"), AlarmFileAction::OpenText);
    EXPECT_EQ(AlarmFileActionFor("/pics/a.jpg"), AlarmFileAction::OpenPicture);
    EXPECT_EQ(AlarmFileActionFor("/pics/a.BMP"), AlarmFileAction::OpenPicture);
    // The last three letters of "jpeg" are "peg", so this ending is not taken for a picture.
    EXPECT_EQ(AlarmFileActionFor("/pics/a.jpeg"), AlarmFileAction::None);
    EXPECT_EQ(AlarmFileActionFor("/music/a.wav"), AlarmFileAction::None);
    EXPECT_EQ(AlarmFileActionFor(""), AlarmFileAction::None);
}

// splitCommand is Qt's own way of cutting a command into words. Simply putting quotes around the
// second path would lose its inner quotes and give /opt/odd name/x.exe, so the word itself is
// compared as well as the count.
TEST(AlarmFile, AProgramWithSpacesAndQuotesStartsAsOneWord) {
    for (const std::string path : {"/opt/my tools/run.exe", "/opt/\"odd\" name/x.exe", "/a.exe"}) {
        const QStringList words =
            QProcess::splitCommand(QString::fromStdString(QuotedCommand(path)));
        ASSERT_EQ(words.size(), 1) << path;
        EXPECT_EQ(words[0].toStdString(), path);
    }
}
