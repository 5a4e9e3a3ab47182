// The schedule files, the day-mark file and the calendar's keys, on real files in a temporary
// folder.

#include "calendar/calendar_settings.h"
#include "calendar/day_marks.h"
#include "calendar/schedule_store.h"
#include "core/password.h"
#include "core/profile_file.h"
#include "core/text_encoding.h"
#include "file_faults.h"
#include "temp_dir.h"
#include "text_policy_cases.h"
#include "without_file_powers.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace lumika;
using lumika::testing::MakeUnreadable;
using lumika::testing::ReadFailureCase;
using lumika::testing::ReadFailureCases;
using lumika::testing::Repeat;
using lumika::testing::TempDir;
using lumika::testing::Unreadable;
using lumika::testing::WithoutFilePowers;

namespace {

namespace fs = std::filesystem;

// Checks the bytes of the calendar's files by writing them straight into a temporary folder and
// reading them through the parser or the store, and the other way round. Pure conversions (file
// name, parse, bytes, marks) are tested without a disk; the store tests use this fixture, where
// `put` goes past the store so that a file can hold what the store would not write itself. `store`
// is built from `home.path()`, so `home` must stay declared before it. Failures are told by number
// in `error().code`, and the tests compare those numbers.
struct Files {
    TempDir home;
    ScheduleStore store{home.path()};
    void put(DayDate d, const std::string& bytes) {
        fs::create_directories(home.file("DAY"));
        home.write("DAY/" + ScheduleFileName(d), bytes);
    }
    bool exists(DayDate d) const { return fs::exists(store.pathOf(d)); }
};

// The empty name is how an impossible date is refused: 1999 is no leap year while 2000 is, and
// year 10000 would not fit the four digits. A save for such a date fails further down with code 64
// instead of writing a file.
TEST(ScheduleFile, IsNamedByTheZeroPaddedDateAndOnlyForRealDates) {
    EXPECT_EQ(ScheduleFileName({1996, 5, 1}), "19960501.DAY");
    EXPECT_EQ(ScheduleFileName({2030, 12, 31}), "20301231.DAY");
    EXPECT_EQ(ScheduleFileName({2000, 2, 29}), "20000229.DAY");
    for (DayDate bad :
         {DayDate{1996, 2, 30}, DayDate{1999, 2, 29}, DayDate{1996, 13, 1}, DayDate{1996, 0, 1},
          DayDate{1996, 1, 0}, DayDate{10000, 1, 1}, DayDate{-1, 1, 1}})
        EXPECT_EQ(ScheduleFileName(bad), "") << bad.year << "-" << bad.month << "-" << bad.day;
}

// The head is three fields of two bytes, so " 4 6 3" splits into " 4", " 6" and " 3", and the text
// begins at byte 6 without a separator.
TEST(ScheduleFile, ReadsTheThreeCodesAndTheText) {
    const Schedule s = ParseSchedule(" 4 6 3" + Utf8ToCp932("会議\r\n資料"));
    EXPECT_EQ(s.fontCode, 4);
    EXPECT_EQ(s.textColourCode, 6);
    EXPECT_EQ(s.backColourCode, 3);
    EXPECT_EQ(s.text, "会議\n資料");
    EXPECT_EQ(ParseSchedule(" 4 6 3\xEF\xBB\xBF会議\r\n資料").text,
              "会議\n資料"); // UTF-8 behind the mark
    // The fields here are "  ", "xx" and " 2". A field without a number reads as 0 and does not
    // shift the ones after it, so the third still gives 2.
    const Schedule blank = ParseSchedule("  xx 2");
    EXPECT_EQ(blank.fontCode, 0);
    EXPECT_EQ(blank.textColourCode, 0);
    EXPECT_EQ(blank.backColourCode, 2);
    EXPECT_EQ(blank.text, "");
}

TEST(ScheduleFile, WritesCodesWithALeadingSpaceAndTheTextInCp932WithCrLf) {
    EXPECT_EQ(ScheduleBytes({5, 7, 2, "歯医者\n15時"}), " 5 7 2" + Utf8ToCp932("歯医者\r\n15時"));
    // Two digits would fill the field and lose the leading space, so 12 is written as 0, just as
    // the negative code is.
    EXPECT_EQ(ScheduleBytes({12, -1, 0, "a"}), " 0 0 0a"); // never wider than two bytes
    // A character CP932 has not: the whole file is UTF-8, and reads back as it was.
    const std::string text = "誕生日🎂\nケーキ";
    EXPECT_EQ(ParseSchedule(ScheduleBytes({0, 0, 0, text})).text, text);
}

class ScheduleTextPolicy : public ::testing::TestWithParam<lumika::testing::TextPolicyCase> {};

// Two ways of writing are compared. A schedule that was parsed has to give back the very bytes it
// came from; one built afresh from codes and text has no such bytes to fall back on, so it is
// compared only for the cases whose bytes are what the program itself would write.
TEST_P(ScheduleTextPolicy, ReadsAndWritesTheTextByThePolicyAfterTheCodes) {
    const auto& c = GetParam();
    const Schedule s = ParseSchedule(" 4 6 3" + c.bytes);
    EXPECT_EQ(s.fontCode, 4);
    EXPECT_EQ(s.backColourCode, 3);
    EXPECT_EQ(s.text, c.text);
    // Saved unchanged (終了 after reading the day), the file keeps its bytes.
    EXPECT_EQ(ScheduleBytes(s), " 4 6 3" + c.bytes);
    if (c.written) {
        EXPECT_EQ(ScheduleBytes({4, 6, 3, c.text}), " 4 6 3" + c.bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScheduleTextPolicy,
                         ::testing::ValuesIn(lumika::testing::TextPolicyCases()),
                         [](const auto& info) { return info.param.name; });

// The parsed schedule remembers its source, so each write is compared with what was read and only
// the changed piece is encoded again. The first field stays "04" to the end although the program
// would write " 4", and only the middle field goes from " 6" to " 1".
TEST(ScheduleFile, AChangedScheduleKeepsTheBytesOfWhatItDidNotChange) {
    // An odd code, an NEC-selected IBM character and a byte that is no character: one "!"
    // typed at the end changes nothing else.
    Schedule s = ParseSchedule("04 6 3\xED\x40\x80");
    EXPECT_EQ(ScheduleBytes(s), "04 6 3\xED\x40\x80");
    s.text += "!";
    EXPECT_EQ(ScheduleBytes(s), "04 6 3\xED\x40\x80!");
    s.textColourCode = 1; // a new code is written as the program writes codes
    EXPECT_EQ(ScheduleBytes(s), "04 1 3\xED\x40\x80!");
}

TEST(ScheduleFile, ReadsALongTextWholeAndNeverHalfACharacterAtTheLimit) {
    const std::string ascii = Repeat("a", 600);
    EXPECT_EQ(ParseSchedule(" 0 0 0" + ascii).text, ascii);
    // The limit counts the whole file, so the six code bytes are taken off to get the room left
    // for text.
    const std::size_t room = ScheduleReadLimit - ScheduleCodeBytes;
    // Single bytes up to one short of the limit, then a double-byte character across it.
    const std::string cp932 = " 0 0 0" + Repeat("b", room - 1) + Utf8ToCp932("予定あり");
    // After room - 1 letters one byte is left, which is only the first half of the next character.
    // That half is dropped, not turned into a stray character.
    EXPECT_EQ(ParseSchedule(cp932).text, Repeat("b", room - 1));
    // UTF-8 behind the mark: three-byte characters, the last one cut at the limit is left out.
    const std::string utf8 = " 0 0 0\xEF\xBB\xBF" + Repeat("予", room / 3 + 10);
    // The mark takes three bytes of the room, and the integer division drops the character that is
    // cut. The input has at least ten characters more than fit, so the limit is certainly reached.
    EXPECT_EQ(ParseSchedule(utf8).text, Repeat("予", (room - 3) / 3));
}

// An empty file and a missing one both count as no schedule, but reading the empty one also
// removes it. Saving an empty text is therefore a deletion and still reports success.
TEST(ScheduleStore, SavingAnEmptyTextDeletesTheFileAndReadingLeavesNoneBehind) {
    Files f;
    const DayDate d{1996, 5, 1};
    EXPECT_FALSE(f.store.read(d));
    EXPECT_FALSE(fs::exists(f.home.file("DAY"))); // reading makes nothing
    f.put(d, "");
    EXPECT_FALSE(f.store.has(d));
    EXPECT_FALSE(f.store.read(d));
    EXPECT_FALSE(f.exists(d)); // the empty file is gone

    ASSERT_TRUE(f.store.save(d, {4, 6, 3, "打ち合わせ"}));
    EXPECT_TRUE(f.store.has(d));
    EXPECT_EQ(f.home.read("DAY/19960501.DAY"), " 4 6 3" + Utf8ToCp932("打ち合わせ"));
    ASSERT_TRUE(f.store.save(d, {4, 6, 3, ""}));
    EXPECT_FALSE(f.exists(d));
}

TEST(ScheduleStore, WritesALongTextWholeAndReadsItBackWhole) {
    Files f;
    const std::string text = Repeat("x", 700);
    ASSERT_TRUE(f.store.save({2026, 12, 20}, {0, 0, 0, text}));
    // 6 code bytes and 700 letters make 706.
    EXPECT_EQ(f.home.read("DAY/20261220.DAY").size(), 706u);
    // So that saving the day again keeps all of it.
    EXPECT_EQ(f.store.read({2026, 12, 20})->text, text);
}

// Two causes are kept apart: a plain file stands where the folder DAY has to be made, and a date
// that does not exist has no file name to save under.
TEST(ScheduleStore, ReportsAFolderItCannotWrite) {
    Files f;
    f.home.write("DAY", "a file where the folder should be");
    const Status st = f.store.save({2026, 12, 20}, {0, 0, 0, "予定"});
    ASSERT_FALSE(st);
    EXPECT_EQ(st.error().code, 58); // a file of that name
    const Status noDay = f.store.save({2026, 2, 30}, {0, 0, 0, "予定"});
    ASSERT_FALSE(noDay);
    EXPECT_EQ(noDay.error().code, 64);
}

TEST(ScheduleStore, ASaveIntoAFolderNobodyMayWriteTellsWhyAndKeepsTheOldText) {
    Files f;
    // Permission bits do not stop a process that runs with root's powers, so this has to be in
    // force before the save, or the save would succeed.
    WithoutFilePowers asAnOrdinaryUser;
    f.put({2026, 12, 20}, " 0 0 0old");
    ::chmod(f.home.file("DAY").c_str(), 0500);
    // Mode 0500 leaves the folder readable but without its write bit. The mode is put back
    // straight after the save and before the assertions, because a failing ASSERT leaves the test
    // at once and the temporary folder still has to be removable.
    const Status st = f.store.save({2026, 12, 20}, {0, 0, 0, "new"});
    ::chmod(f.home.file("DAY").c_str(), 0700);
    ASSERT_FALSE(st);
    EXPECT_EQ(st.error().code, 70);
    EXPECT_EQ(f.store.read({2026, 12, 20})->text, "old");
}

// The schedule and mark readers on a file that is missing, a folder or not allowed.
class CalendarReadFailure : public ::testing::TestWithParam<ReadFailureCase> {};

TEST_P(CalendarReadFailure, TheScheduleTellsItsCause) {
    Files f;
    WithoutFilePowers asAnOrdinaryUser;
    // Only the folder is made here; what stands at the file's path, if anything, depends on the
    // case.
    fs::create_directories(f.home.file("DAY"));
    MakeUnreadable(f.home, "DAY/20261220.DAY", GetParam().how, " 0 0 0予定");
    const Result<Schedule> read = f.store.read({2026, 12, 20});
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().code, GetParam().code);
}

// Writing one month means keeping all the others, so the store must be able to read the file
// first. If it cannot, the write has to fail with the same code as the read, or the other months
// would be lost. A missing file is the exception: there is nothing to lose, so it reads as a month
// of zeros and the write goes ahead.
TEST_P(CalendarReadFailure, TheMarksTellTheirCauseAndAreNotWrittenOver) {
    TempDir home;
    WithoutFilePowers asAnOrdinaryUser;
    const std::string before = "[DAY_MARK1996]\nMARK5=11\n";
    MakeUnreadable(home, DayMarkFile, GetParam().how, before);
    const DayMarkStore marks(home.path());
    const Result<std::string> read = marks.read(1996, 5);
    const Status written = marks.write(1996, 6, "22");
    if (GetParam().code == 53) { // no marks yet
        EXPECT_EQ(*read, std::string(MonthMarksLength, '0'));
        EXPECT_TRUE(written);
        return;
    }
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().code, GetParam().code);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().code, GetParam().code);
    // Only this case has old bytes that can be compared, and the file must be made readable again
    // to see them.
    if (GetParam().how == Unreadable::NotAllowed) {
        ::chmod(home.file(DayMarkFile).c_str(), 0600);
        EXPECT_EQ(home.read(DayMarkFile), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Causes, CalendarReadFailure, ::testing::ValuesIn(ReadFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScheduleStore, TidyingUpTo1995KeepsEveryScheduleFrom1996On) {
    Files f;
    const DayDate gone[] = {{1990, 1, 1}, {1993, 7, 15}, {1995, 12, 31}};
    // 1989 is kept although it is before 1995, because the tidy-up starts at 1990.
    const DayDate kept[] = {{1996, 1, 1}, {1996, 5, 1}, {2026, 12, 20}, {1989, 12, 31}};
    for (DayDate d : gone)
        f.put(d, " 0 0 0old");
    for (DayDate d : kept)
        f.put(d, " 0 0 0new");
    int last = 0, calls = 0;
    f.store.tidyUpTo(1995, [&](int n) {
        last = n;
        ++calls;
    });
    for (DayDate d : gone)
        EXPECT_FALSE(f.exists(d)) << d.year;
    for (DayDate d : kept)
        EXPECT_TRUE(f.exists(d)) << d.year;
    // The progress counts possible dates, not files found: six years of 12 months with 31 days
    // each give 2232 calls, though only three files are deleted.
    EXPECT_EQ(last, 6 * 12 * 31);
    EXPECT_EQ(calls, last);
}

// The colour character decides whether a mark shows; the symbol is worked out on its own. Colour 0
// thus hides the mark while symbol 1 still gives "●", and symbol 0 gives the same dot. The
// expected colour is compared only for visible marks.
TEST(DayMarks, EachDayHasAColourAndASymbolCharacter) {
    const struct {
        char colour, symbol;
        bool visible;
        ColourRgb shown;
        const char* text;
    } cases[] = {
        {'3', '2', true, Colours::Green, "★"},
        {'1', '0', true, Colours::Cyan, "●"},
        {'2', '3', true, Colours::LightGrey, "■"},
        {'0', '1', false, {}, "●"},
        {'9', '9', false, {}, ""},
    };
    for (auto c : cases) {
        // Day d has the two characters at index 2 * (d - 1), so day 5 starts at index 8.
        std::string value(MonthMarksLength, '0');
        value[8] = c.colour; // day 5: characters 9 and 10
        value[9] = c.symbol;
        const DayMark m = MarkOfDay(value, 5);
        EXPECT_EQ(m.visible, c.visible) << c.colour << c.symbol;
        if (c.visible) {
            EXPECT_EQ(m.colour, c.shown) << c.colour << c.symbol;
        }
        EXPECT_EQ(m.symbol, c.text) << c.colour << c.symbol;
    }
}

// The arguments after the day are colour, then symbol. A month always has 62 characters, two for
// each of 31 days, whatever its real length; the 31st is at index 60 and 61.
TEST(DayMarks, SettingTheMarkOfThe31stWritesCharacters61And62) {
    const std::string value = WithDayMark(std::string(MonthMarksLength, '0'), 31, 3, 2);
    EXPECT_EQ(value, std::string(60, '0') + "32");
    EXPECT_EQ(WithDayMark(value, 1, 5, 9).substr(0, 2), "00"); // unknown choices store "0"
    EXPECT_EQ(WithDayMark("13", 2, 2, 1), "1321" + std::string(58, '0')); // short: filled up
}

TEST(DayMarks, TheFileKeepsEveryOtherMonthAndYear) {
    TempDir home;
    DayMarkStore marks(home.path());
    EXPECT_EQ(*marks.read(1996, 5), std::string(MonthMarksLength, '0'));
    // The month is read, changed in two characters and written back whole, as `write` takes the
    // full value of a month.
    ASSERT_TRUE(marks.write(1996, 5, WithDayMark(*marks.read(1996, 5), 1, 1, 1)));
    ASSERT_TRUE(marks.write(1997, 5, WithDayMark(*marks.read(1997, 5), 2, 3, 3)));
    EXPECT_EQ(marks.read(1996, 5)->substr(0, 2), "11");
    EXPECT_EQ(marks.read(1997, 5)->substr(0, 4), "0033");
    // The year is in the section's name and the month in the key, so the same month of two years
    // cannot collide.
    const ProfileFile file = ProfileFile::Load(home.file(DayMarkFile));
    EXPECT_TRUE(file.hasKey("DAY_MARK1996", "MARK5"));
    EXPECT_TRUE(file.hasKey("DAY_MARK1997", "MARK5"));
}

TEST(DayMarks, AMarkSetOnAMonthThatHasItAlreadyLeavesTheFileAlone) {
    TempDir home;
    // What an older copy or another tool left: odd bytes in another month, a CP932 comment.
    const std::string file = "; \x93\xFA\x95\x74\r\n[DAY_MARK1996]\r\nMARK5=1" +
                             std::string(61, '0') + "\r\nMARK6=\xED\x40\x80\r\n";
    home.write(DayMarkFile, file);
    DayMarkStore marks(home.path());
    // Day 1 already has "10", so the new value equals the stored one and the file must stay the
    // same byte for byte.
    ASSERT_TRUE(marks.write(1996, 5, WithDayMark(*marks.read(1996, 5), 1, 1, 0)));
    EXPECT_EQ(home.read(DayMarkFile), file);
    // Day 2 turns "1000" into "1033". Only the value of MARK5 may change; the comment and the odd
    // bytes of MARK6 pass through undecoded.
    ASSERT_TRUE(marks.write(1996, 5, WithDayMark(*marks.read(1996, 5), 2, 3, 3)));
    EXPECT_EQ(home.read(DayMarkFile), "; \x93\xFA\x95\x74\r\n[DAY_MARK1996]\r\nMARK5=1033" +
                                          std::string(58, '0') + "\r\nMARK6=\xED\x40\x80\r\n");
}

TEST(CalendarSettings, ReadsDefaultsAndReplacesAClearPasswordByItsHashAtClose) {
    TempDir home;
    const std::string ini = home.file("LUMIKAP.INI");
    CalendarSettings s = ReadCalendarSettings(ini);
    EXPECT_EQ(s.left, 1575);
    EXPECT_EQ(s.top, 1005);
    EXPECT_EQ(s.notifyMode, 0);
    EXPECT_EQ(s.password, "");

    home.write("LUMIKAP.INI", "[DAY_PAS]\r\nPASLK=ab12\r\nDAY1=1\r\n");
    // The password handed in is still in clear text, and closing the window is the point where it
    // becomes a hash.
    ASSERT_TRUE(WriteCalendarClose(ini, TwipsPos{300, 450}, 0, "ab12"));
    s = ReadCalendarSettings(ini);
    EXPECT_EQ(s.left, 300);
    EXPECT_EQ(s.top, 450);
    EXPECT_EQ(s.notifyMode, 0);
    EXPECT_TRUE(IsPasswordHash(s.password));
    EXPECT_TRUE(PasswordMatches(s.password, "ab12"));

    home.write("LUMIKAP.INI", "[DAY_PAS]\r\nPASLK=****\r\n[DAY_FormPos]\r\nFormLeft=15\r\n");
    // Without a position the stored place is left alone, so FormLeft stays 15. The four stars mean
    // that no password is set and must not be hashed, or the next start would find a lock nobody
    // can explain.
    ASSERT_TRUE(WriteCalendarClose(ini, std::nullopt, 1, "****"));
    s = ReadCalendarSettings(ini);
    EXPECT_EQ(s.password, "****");
    EXPECT_EQ(s.left, 15);
    EXPECT_EQ(s.notifyMode, 1);
}

} // namespace
