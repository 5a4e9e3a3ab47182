// The settings dialog's rules: what a frame accepts, how entries are stored and listed, and
// what its save routine writes.

#include "core/profile_file.h"
#include "core/settings_store.h"
#include "core/text_encoding.h"
#include "settings/entry_input.h"
#include "settings/list_lines.h"
#include "settings/options_store.h"
#include "settings/time_validation.h"
#include "settings/weekdays.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace lumika;
using lumika::testing::Repeat;
using lumika::testing::TempDir;

namespace {

// Several refused rows sit one step outside the range or format: "24:00" is one past the last
// hour, "12:60" one past the last minute, "1:5" lacks its leading zeros and "12:300" has a digit
// too many. The last row is written in full-width digits, so text that looks like a time to a
// reader is still refused.
TEST(TimeValidation, AcceptsOnlyTwoDigitHoursAndMinutesOfADay) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"00:00", true},   {"23:59", true},  {"09:05", true},      {"25:00", false},
        {"24:00", false},  {"12:60", false}, {"1:5", false},       {"", false},
        {"ab:cd", false},  {"12-30", false}, {"12:3x", false},     {" 9:05", false},
        {"12:300", false}, {"-1:00", false}, {"１２:３０", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidTime(c.text), c.valid) << c.text;
}

// February 29 follows the Gregorian leap rule: 2000 divides by 400 and has it, 1900 divides by 100
// but not by 400 and lacks it, 2025 does not divide by 4. "0000-00-00" is what the list shows for
// an annual entry nobody has set, so that placeholder never counts as a real date.
TEST(TimeValidation, AcceptsOnlyDaysThatExist) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"2026-12-24", true},  {"2024-02-29", true},  {"2000-02-29", true},  {"2026-02-30", false},
        {"1900-02-29", false}, {"2025-02-29", false}, {"0000-00-00", false}, {"0000-12-24", false},
        {"2026-13-01", false}, {"2026-04-31", false}, {"2026-1-5", false},   {"2026/12/24", false},
        {"", false},           {"abcd-ef-gh", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidDate(c.text), c.valid) << c.text;
}

TEST(Weekdays, ComboTextMapsToTheStoredDay) {
    // The second argument is the day handed back for unknown text. Wednesday is none of the days
    // expected in the next four checks, so a fallback cannot pass for a match there.
    const auto wed = Weekday::Wednesday;
    EXPECT_EQ(WeekdayFromText("", wed), Weekday::EveryDay);
    EXPECT_EQ(WeekdayFromText("月", wed), Weekday::Monday);
    EXPECT_EQ(WeekdayFromText("日", wed), Weekday::Sunday);
    EXPECT_EQ(WeekdayFromText("∞", wed), Weekday::EveryDay);
    EXPECT_EQ(WeekdayFromText("Mon", wed), wed); // anything else leaves the day alone
    EXPECT_EQ(WeekdayFromText("月曜", Weekday::Friday), Weekday::Friday);
    EXPECT_EQ(WeekdayFromText("月曜", std::nullopt), std::nullopt);
    // Each stored code from 1 to 8 must survive the trip to its combo text and back. The fallback
    // is nullopt, so a name that is not recognised fails here.
    for (int code = 1; code <= 8; ++code)
        EXPECT_EQ(WeekdayFromText(WeekdayName(static_cast<Weekday>(code)), std::nullopt),
                  static_cast<Weekday>(code));
    // This direction does not round-trip: no weekday gives empty text, but empty text reads back
    // as EveryDay, as the first check above shows.
    EXPECT_EQ(WeekdayName(std::nullopt), "");
}

struct Tables : ::testing::Test {
    // Members are initialised in the order they are declared, so the tables must stay above the
    // references that bind to them. GoogleTest builds a new fixture for each test, so a test may
    // change entries freely.
    ReminderTables t;
    ReminderTable& breaks = t[ReminderKind::Breaks];
    ReminderTable& weekly = t[ReminderKind::Weekly];
    ReminderTable& annual = t[ReminderKind::Annual];
    void SetUp() override {
        // The values are the switch, date, time, message and weekday, in that order; an empty {}
        // leaves a date or weekday as none. Entries are numbered from 1, as the list shows them.
        breaks.entry(3) = {true, {}, TimeOfDay{12, 30}, "", {}};
        weekly.entry(3) = {true, {}, TimeOfDay{12, 30}, "会議", Weekday::Wednesday};
        annual.entry(12) = {true, EntryDate{2026, 12, 24}, TimeOfDay{18, 0}, "聖夜", {}};
    }
};

// The two layouts differ only in their separators. At open, a weekly line puts full-width spaces
// between weekday, time and message; after OK it uses two half-width spaces and then one. An
// annual line keeps the full-width space after its date in both. Entries that SetUp leaves alone
// show the defaults: off, 00:00, ∞ and 0000-00-00. Keep the exact kind of space when editing these
// strings.
TEST_F(Tables, ListLinesAtOpenAndAfterAFrameOk) {
    const struct {
        ReminderKind kind;
        int entry;
        const char* atOpen;
        const char* afterOk;
    } cases[] = {
        {ReminderKind::Breaks, 3, "3  ●  12:30", "3  ●  12:30"},
        {ReminderKind::Breaks, 20, "20  ○  00:00", "20  ○  00:00"},
        {ReminderKind::Weekly, 3, "3  ●  水　12:30　会議", "3  ●  水  12:30 会議"},
        {ReminderKind::Weekly, 1, "1  ○  ∞　00:00　", "1  ○  ∞  00:00 "},
        {ReminderKind::Annual, 12, "12  ●  2026-12-24　18:00　聖夜",
         "12  ●  2026-12-24　18:00  聖夜"},
        {ReminderKind::Annual, 1, "1  ○  0000-00-00　00:00　", "1  ○  0000-00-00　00:00  "},
    };
    for (const auto& c : cases) {
        const ReminderKindRow& k = RowOf(c.kind);
        EXPECT_EQ(ListLine(k, t[c.kind], c.entry, ListLayout::AtOpen), c.atOpen);
        EXPECT_EQ(ListLine(k, t[c.kind], c.entry, ListLayout::AfterFrameOk), c.afterOk);
    }
    // Entries never set are listed too, so a table gives 20 lines whatever it holds.
    EXPECT_EQ(ListLines(RowOf(ReminderKind::Weekly), weekly, ListLayout::AtOpen).size(), 20u);

    // A part the file held as none (no time, no date, no weekday) shows empty.
    weekly.entry(3).at = std::nullopt;
    weekly.entry(3).weekday = std::nullopt;
    annual.entry(12).date = std::nullopt;
    // The separators stay when the parts around them are empty, hence two full-width spaces in a
    // row before the message.
    EXPECT_EQ(ListLine(RowOf(ReminderKind::Weekly), weekly, 3, ListLayout::AtOpen),
              "3  ●  　　会議");
    EXPECT_EQ(ListLine(RowOf(ReminderKind::Annual), annual, 12, ListLayout::AtOpen),
              "12  ●  　18:00　聖夜");
}

TEST(EntryMark, OnlyAnEntrySwitchedOnIsMarkedOn) {
    // The clock rings only for "1", so a damaged field reads, and shows, as off.
    TempDir dir;
    // Only the first pair spells out its type; the element type of the whole list is deduced from
    // it.
    for (auto [value, mark] : {std::pair{"1", "●"}, {"0", "○"}, {"x", "○"}, {"", "○"}}) {
        dir.write("LUMIKAP.INI", std::string("[pach]\nTC1(11)=") + value + "\n");
        SharedState s;
        // The folder must be set before loading, because that is where the settings file is looked
        // for. A new state for each value keeps the previous row's result out.
        SetProgramDir(s, dir.path());
        LoadSettings(s);
        EXPECT_EQ(EntryMark(s.reminders[ReminderKind::Breaks].entry(1)), mark) << value;
    }
}

// The entry's typed values come back as text in the same forms the time and date checks accept, so
// an unchanged entry can be confirmed again.
TEST_F(Tables, DoubleClickedEntryComesBackAsTheFramesInputs) {
    EntryInput w = InputFromEntry(RowOf(ReminderKind::Weekly), weekly.entry(3));
    EXPECT_TRUE(w.on);
    EXPECT_EQ(w.time, "12:30");
    EXPECT_EQ(w.message, "会議");
    EXPECT_EQ(w.weekday, "水");
    EntryInput a = InputFromEntry(RowOf(ReminderKind::Annual), annual.entry(12));
    EXPECT_EQ(a.date, "2026-12-24");
    EXPECT_EQ(a.time, "18:00");
    EXPECT_EQ(a.message, "聖夜");
    EXPECT_FALSE(InputFromEntry(RowOf(ReminderKind::Breaks), breaks.entry(1)).on);
}

TEST_F(Tables, StoringKeepsAnInactiveEntryAndAnUnknownWeekday) {
    EntryInput in;
    in.on = false;
    in.time = "07:45";
    in.message = "朝礼";
    // This text matches no weekday, so the entry keeps the Wednesday that SetUp gave it. The time
    // and message are stored although the entry is off.
    in.weekday = "someday";
    StoreEntry(RowOf(ReminderKind::Weekly), weekly.entry(3), in);
    EXPECT_FALSE(weekly.entry(3).on);
    // The extra parentheses are needed: without them the preprocessor would split the braces at
    // the comma and pass the macro too many arguments.
    EXPECT_EQ(weekly.entry(3).at, (TimeOfDay{7, 45}));
    EXPECT_EQ(weekly.entry(3).message, "朝礼");
    EXPECT_EQ(weekly.entry(3).weekday, Weekday::Wednesday);

    // The input is reused, so the time and message checked below are still those set for the
    // weekly entry.
    in.on = true;
    in.date = "2027-01-01";
    StoreEntry(RowOf(ReminderKind::Annual), annual.entry(20), in);
    EXPECT_TRUE(annual.entry(20).on);
    EXPECT_EQ(annual.entry(20).date, (EntryDate{2027, 1, 1}));
    EXPECT_EQ(annual.entry(20).at, (TimeOfDay{7, 45}));
    EXPECT_EQ(annual.entry(20).message, "朝礼");
}

// The row tells the input check which parts a kind has: an annual entry needs a date, and a break
// reminder has its message ignored.
const ReminderKindRow& Breaks = RowOf(ReminderKind::Breaks);
const ReminderKindRow& Weekly = RowOf(ReminderKind::Weekly);
const ReminderKindRow& Annual = RowOf(ReminderKind::Annual);

// A message is counted in characters: 20 full-width characters fit, as 20 half-width ones do.
TEST(EntryInput, MessageOfTwentyCharactersFitsTwentyOneDoesNot) {
    // Neither UTF-8 length nor code page length alone decides. Twenty half-width kana are 60 bytes
    // in UTF-8 but 20 in code page 932, and twenty full-width characters are 40 there; both fit.
    // Twenty emoji would take 80 and do not, while five take 20 and do.
    const struct {
        std::string message;
        bool fits;
    } cases[] = {
        {"", true},
        {Repeat("a", 20), true},
        {Repeat("あ", 20), true},
        {Repeat("ｱ", 20), true},
        {Repeat("a", 21), false},
        {Repeat("あ", 21), false},
        {Repeat("会", 200), false},
        // Characters the file's code page lacks take four bytes each there: 20 of them would
        // not come back whole from the file.
        {Repeat("😀", 20), false},
        {Repeat("😀", 5), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageFits(c.message), c.fits) << c.message;
}

// No problem is reported as nullopt. The last row breaks two rules, being 21 characters long and
// unstorable, and the unstorable character is the one reported. Five emoji pass MessageFits, yet a
// single one is refused here, so the two checks are separate. The two wave dashes look alike, but
// code page 932 maps its own to U+FF5E.
TEST(EntryInput, AMessageCharacterTheFileCannotHoldIsRefusedByName) {
    EntryInput in;
    in.time = "12:00";
    const struct {
        std::string message;
        std::optional<std::string> problem;
    } cases[] = {
        {"会議😀", "「😀」は保存できない文字です。\n別の文字にしてください。"},
        {"𠮷野家で", "「𠮷」は保存できない文字です。\n別の文字にしてください。"},
        {"10時〜", "「〜」は保存できない文字です。\n別の文字にしてください。"}, // U+301C
        {"10時～", std::nullopt},                                               // U+FF5E
        {"ﾃｽﾄ①", std::nullopt},
        {Repeat("😀", 21), "「😀」は保存できない文字です。\n別の文字にしてください。"},
    };
    // The entry is switched off in this input and its message is still checked.
    for (const auto& c : cases)
        EXPECT_EQ(CheckEntryInput(Weekly, {false, "", "12:00", c.message, ""}), c.problem)
            << c.message;
}

TEST(EntryInput, ChecksTheTimeAndDateBeforeTheMessage) {
    EntryInput in;
    // Both the time and the message are wrong here. Only the time is reported; the message's turn
    // comes once the time is corrected.
    in.time = "25:00";
    in.message = Repeat("あ", 21);
    EXPECT_EQ(CheckEntryInput(Weekly, in), BadTimeText);
    in.time = "12:00";
    EXPECT_EQ(CheckEntryInput(Weekly, in), LongMessageText);
    in.message = Repeat("あ", 20);
    EXPECT_EQ(CheckEntryInput(Weekly, in), std::nullopt);

    // The weekly checks above passed with no date set. An impossible date gives the same text as a
    // bad time.
    in.date = "2026-02-30"; // annual calls also need a real date
    EXPECT_EQ(CheckEntryInput(Annual, in), BadTimeText);
    in.date = "2026-02-28";
    EXPECT_EQ(CheckEntryInput(Annual, in), std::nullopt);

    EntryInput breakInput; // break reminders have neither date nor message
    breakInput.time = "10:15";
    breakInput.message = Repeat("x", 50);
    EXPECT_EQ(CheckEntryInput(Breaks, breakInput), std::nullopt);
    breakInput.time = "";
    EXPECT_EQ(CheckEntryInput(Breaks, breakInput), BadTimeText);
}

struct Home : ::testing::Test {
    TempDir dir;
    SharedState s;
    // The folder holds no settings file yet, so each test starts from the defaults.
    void SetUp() override {
        SetProgramDir(s, dir.path());
        LoadSettings(s);
    }
    // Reads the disk at each call, so call it after the save whose result is wanted.
    std::string file() const { return dir.read("LUMIKAP.INI"); }
};

TEST_F(Home, TwentyFullWidthCharactersAreStoredInTheCodePageAndComeBackWhole) {
    // In code page 932 the second byte of this character is 0x5C, the backslash, so code that
    // treats the stored bytes as plain ASCII would damage it.
    const std::string message = Repeat("予", 20);
    s.reminders[ReminderKind::Weekly].entry(20).message = message;
    ASSERT_TRUE(SaveOptions(s));
    // In the key, the first digit is the field and the rest is the entry: 320 is field 3, the
    // message, of entry 20. The search is for code page bytes, so UTF-8 in the file would not
    // match.
    EXPECT_NE(file().find("TC2(320)=" + Utf8ToCp932(message)), std::string::npos);
    // A second state is loaded so that the comparison cannot be met by what is still in memory.
    SharedState back;
    SetProgramDir(back, dir.path());
    ReloadOptions(back);
    EXPECT_EQ(back.reminders[ReminderKind::Weekly].entry(20).message, message);
}

TEST_F(Home, SaveWritesSoundsNameOptionsThenTablesFieldByField) {
    s.reminders[ReminderKind::Breaks].entry(15).at = TimeOfDay{12, 30};
    ASSERT_TRUE(SaveOptions(s));
    const std::string f = file();
    EXPECT_NE(f.find("TC1(215)=12:30"), std::string::npos);
    // In the order written; the SETDATA section comes after the tables of pach.
    const char* order[] = {
        "FILE_WAV1=", "FILE_WAV4=", "NAME=",     "TS1=",     "TS14=",     "TC1(11)=",
        "TC1(120)=",  "TC1(21)=",   "TC1(220)=", "TC2(11)=", "TC2(420)=", "TC3(11)=",
        "TC3(420)=",  "SET_1=",     "SET_4=",    "SET_5="};
    std::size_t last = 0;
    // Going field by field means TC1(120), field 1 of entry 20, comes before TC1(21), field 2 of
    // entry 1. The "=" in each key keeps "TS1=" from matching TS14.
    for (const char* key : order) {
        const std::size_t at = f.find(key);
        // A missing key has to stop the test: npos is the largest size_t, so it would pass the
        // order check below.
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, last) << key;
        last = at;
    }
}

TEST_F(Home, SaveKeepsWhatElseTheFileHolds) {
    // The file changes after SetUp has loaded it, so the save must work from what is on disk now
    // to keep the foreign section.
    dir.write("LUMIKAP.INI", "[MOVEFORM_1]\r\nPSTX_1=10\r\n[pach]\r\nTS1=1\r\n");
    s.settings.set(Option::HourlyChime, false);
    ASSERT_TRUE(SaveOptions(s));
    ProfileFile ini = ProfileFile::Load(s.SettingsPath);
    EXPECT_EQ(ini.getString("MOVEFORM_1", "PSTX_1", "", 50), "10");
    // The default is 1, so a 0 can only come from the file.
    EXPECT_EQ(ini.getInt("pach", "TS1", 1), 0);
}

TEST_F(Home, ReloadPutsBackTheFilesValuesAndDefaults) {
    // Only the hourly chime and the break sound are stored. The alarm sound and the name have no
    // key, so they must fall back to defaults instead of keeping the values set below.
    dir.write("LUMIKAP.INI", "[pach]\nTS1=0\n[FILE_WAV2]\nFILE_WAV2=/sounds/break.wav\n");
    s.settings.set(Option::HourlyChime, true);
    s.soundPath(PopupKind::Break) = "/elsewhere.wav";
    s.soundPath(PopupKind::Alarm) = "/changed.wav";
    s.CharacterName = "ミカ";
    ReloadOptions(s);
    EXPECT_FALSE(s.settings.hourlyChime());
    EXPECT_EQ(s.soundPath(PopupKind::Break), "/sounds/break.wav");
    EXPECT_EQ(s.soundPath(PopupKind::Alarm), dir.path() + "T-N.WAV");
    EXPECT_EQ(s.CharacterName, ""); // stored empty: the dialog shows the default name
    // The result tells whether the name was filled in, so the second call, which finds a name,
    // returns false.
    EXPECT_TRUE(FillInDefaultName(s));
    EXPECT_EQ(s.CharacterName, "Lumika_S");
    EXPECT_FALSE(FillInDefaultName(s));
}

TEST_F(Home, LongSoundPathsSurviveTheFile) {
    // A home folder alone can be longer than 50 characters.
    const std::string path =
        "/home/" + Repeat("long-user-name-", 8) + "/.local/share/lumika/T-N.WAV";
    // The path is 6 + 8 × 15 + 28 = 154 characters long, so a 50-character limit on either writing
    // or reading would cut it.
    s.soundPath(PopupKind::Alarm) = path;
    ASSERT_TRUE(SaveOptions(s));
    ReloadOptions(s);
    EXPECT_EQ(s.soundPath(PopupKind::Alarm), path);
}

// The weekly and annual calls share one default sound. A field that is not empty is taken as it
// stands.
TEST_F(Home, EmptySoundFieldGivesItsSlotsDefault) {
    EXPECT_EQ(SoundPathFromField(s, PopupKind::Alarm, ""), dir.path() + "T-N.WAV");
    EXPECT_EQ(SoundPathFromField(s, PopupKind::Break, ""), dir.path() + "OTUTOME.WAV");
    EXPECT_EQ(SoundPathFromField(s, PopupKind::WeeklyCall, ""), dir.path() + "JUSTTIME.WAV");
    EXPECT_EQ(SoundPathFromField(s, PopupKind::AnnualCall, ""), dir.path() + "JUSTTIME.WAV");
    EXPECT_EQ(SoundPathFromField(s, PopupKind::AnnualCall, "/x.wav"), "/x.wav");
}

TEST_F(Home, TheExitSavesQuietlyIntoAHomeThatIsThere) {
    s.WinLeft = 1234;
    // nullopt means there is nothing to tell the user.
    EXPECT_EQ(SaveSettingsAtExit(s), std::nullopt);
    EXPECT_NE(file().find("FormLeft=1234"), std::string::npos);
}

TEST_F(Home, AHomeRemovedWhileRunningIsMadeAgainWithAllTheSettingsAndTold) {
    s.WinLeft = 1234;
    s.CharacterName = "ミカ";
    s.reminders[ReminderKind::Breaks].entry(15).at = TimeOfDay{12, 30};
    // The settings file goes with the folder, so whatever the exit save left out would be lost.
    // That is why the window position, the name and a table entry are each looked for afterwards.
    std::filesystem::remove_all(dir.path());
    const std::optional<std::string> told = SaveSettingsAtExit(s);
    // This must stop the test on nullopt, because the lines below dereference the result.
    ASSERT_TRUE(told);
    EXPECT_NE(told->find(dir.path()), std::string::npos);
    EXPECT_NE(told->find("戻せません"), std::string::npos);
    EXPECT_NE(file().find("FormLeft=1234"), std::string::npos);
    SharedState back;
    SetProgramDir(back, dir.path());
    ReloadOptions(back);
    EXPECT_EQ(back.CharacterName, "ミカ");
    EXPECT_EQ(back.reminders[ReminderKind::Breaks].entry(15).at, (TimeOfDay{12, 30}));
}

TEST_F(Home, AHomeThatCannotBeMadeAgainIsToldWithTheCauseAndWhatWasLost) {
    // A plain file in the path keeps a folder from being made beneath it, whatever rights the test
    // runs with.
    dir.write("blocked", "a file where a folder of the home would be");
    SetProgramDir(s, dir.path() + "blocked/home/");
    const std::optional<std::string> told = SaveSettingsAtExit(s);
    ASSERT_TRUE(told);
    // The text ends at the opening bracket because the cause that follows depends on the system.
    EXPECT_NE(told->find("保存できませんでした。（"), std::string::npos);
    EXPECT_NE(told->find("設定のすべて"), std::string::npos);
}

} // namespace
