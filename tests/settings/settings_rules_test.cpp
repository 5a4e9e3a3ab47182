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

TEST(Weekdays, ComboTextMapsToTheStoredCode) {
    EXPECT_EQ(WeekdayCodeFromText("", "3"), "8");
    EXPECT_EQ(WeekdayCodeFromText("月", "3"), "1");
    EXPECT_EQ(WeekdayCodeFromText("日", "3"), "7");
    EXPECT_EQ(WeekdayCodeFromText("∞", "3"), "8");
    EXPECT_EQ(WeekdayCodeFromText("Mon", "3"), "3"); // anything else leaves the code alone
    EXPECT_EQ(WeekdayCodeFromText("月曜", "5"), "5");
    for (int code = 1; code <= 8; ++code)
        EXPECT_EQ(WeekdayCodeFromText(WeekdayName(std::to_string(code)), "x"),
                  std::to_string(code));
    EXPECT_EQ(WeekdayName("9"), "");
    EXPECT_EQ(WeekdayName(""), "");
}

struct Tables : ::testing::Test {
    ReminderTables t;
    void SetUp() override {
        t.breaks.at(3, 1) = "1";
        t.breaks.at(3, 2) = "12:30";
        t.weekly.at(3, 1) = "1";
        t.weekly.at(3, 2) = "12:30";
        t.weekly.at(3, 3) = "会議";
        t.weekly.at(3, 4) = "3";
        t.annual.at(12, 1) = "1";
        t.annual.at(12, 2) = "2026-12-24";
        t.annual.at(12, 3) = "18:00";
        t.annual.at(12, 4) = "聖夜";
    }
};

TEST_F(Tables, ListLinesAtOpenAndAfterAFrameOk) {
    const struct {
        const ReminderTable& table;
        int entry;
        const char* atOpen;
        const char* afterOk;
    } cases[] = {
        {t.breaks, 3, "3  ●  12:30", "3  ●  12:30"},
        {t.breaks, 20, "20  ○  00:00", "20  ○  00:00"},
        {t.weekly, 3, "3  ●  水　12:30　会議", "3  ●  水  12:30 会議"},
        {t.weekly, 1, "1  ○  ∞　00:00　", "1  ○  ∞  00:00 "},
        {t.annual, 12, "12  ●  2026-12-24　18:00　聖夜", "12  ●  2026-12-24　18:00  聖夜"},
        {t.annual, 1, "1  ○  0000-00-00　00:00　", "1  ○  0000-00-00　00:00  "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ListLine(c.table, c.entry, ListLayout::AtOpen), c.atOpen);
        EXPECT_EQ(ListLine(c.table, c.entry, ListLayout::AfterFrameOk), c.afterOk);
    }
    EXPECT_EQ(ListLines(t.weekly, ListLayout::AtOpen).size(), 20u);
}

TEST_F(Tables, OnlyAnEntrySwitchedOnIsMarkedOn) {
    // The clock rings only for "1", so a damaged field shows as off.
    for (auto [value, mark] : {std::pair{"1", "●"}, {"0", "○"}, {"x", "○"}, {"", "○"}}) {
        t.breaks.at(1, 1) = value;
        EXPECT_EQ(EntryMark(t.breaks, 1), mark) << value;
    }
}

TEST_F(Tables, DoubleClickedEntryComesBackAsTheFramesInputs) {
    EntryInput w = InputFromEntry(t.weekly, 3);
    EXPECT_TRUE(w.on);
    EXPECT_EQ(w.time, "12:30");
    EXPECT_EQ(w.message, "会議");
    EXPECT_EQ(w.weekday, "水");
    EntryInput a = InputFromEntry(t.annual, 12);
    EXPECT_EQ(a.date, "2026-12-24");
    EXPECT_EQ(a.time, "18:00");
    EXPECT_EQ(a.message, "聖夜");
    EXPECT_FALSE(InputFromEntry(t.breaks, 1).on);
}

TEST_F(Tables, StoringKeepsAnInactiveEntryAndAnUnknownWeekday) {
    EntryInput in;
    in.on = false;
    in.time = "07:45";
    in.message = "朝礼";
    in.weekday = "someday";
    StoreEntry(t.weekly, 3, in);
    EXPECT_EQ(t.weekly.at(3, 1), "0");
    EXPECT_EQ(t.weekly.at(3, 2), "07:45");
    EXPECT_EQ(t.weekly.at(3, 3), "朝礼");
    EXPECT_EQ(t.weekly.at(3, 4), "3");

    in.on = true;
    in.date = "2027-01-01";
    StoreEntry(t.annual, 20, in);
    EXPECT_EQ(t.annual.at(20, 1), "1");
    EXPECT_EQ(t.annual.at(20, 2), "2027-01-01");
    EXPECT_EQ(t.annual.at(20, 3), "07:45");
    EXPECT_EQ(t.annual.at(20, 4), "朝礼");
}

// A message is counted in characters: 20 full-width characters fit, as 20 half-width ones do.
TEST(EntryInput, MessageOfTwentyCharactersFitsTwentyOneDoesNot) {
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
    for (const auto& c : cases) {
        EXPECT_EQ(MessageFits(c.message, 2), c.fits) << c.message;
        EXPECT_EQ(MessageFits(c.message, 3), c.fits) << c.message;
    }
}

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
    for (const auto& c : cases)
        EXPECT_EQ(CheckEntryInput(2, {false, "", "12:00", c.message, ""}), c.problem) << c.message;
}

TEST(EntryInput, ChecksTheTimeAndDateBeforeTheMessage) {
    EntryInput in;
    in.time = "25:00";
    in.message = Repeat("あ", 21);
    EXPECT_EQ(CheckEntryInput(2, in), BadTimeText);
    in.time = "12:00";
    EXPECT_EQ(CheckEntryInput(2, in), LongMessageText);
    in.message = Repeat("あ", 20);
    EXPECT_EQ(CheckEntryInput(2, in), std::nullopt);

    in.date = "2026-02-30"; // annual calls also need a real date
    EXPECT_EQ(CheckEntryInput(3, in), BadTimeText);
    in.date = "2026-02-28";
    EXPECT_EQ(CheckEntryInput(3, in), std::nullopt);

    EntryInput breakInput; // break reminders have neither date nor message
    breakInput.time = "10:15";
    breakInput.message = Repeat("x", 50);
    EXPECT_EQ(CheckEntryInput(1, breakInput), std::nullopt);
    breakInput.time = "";
    EXPECT_EQ(CheckEntryInput(1, breakInput), BadTimeText);
}

struct Home : ::testing::Test {
    TempDir dir;
    SharedState s;
    void SetUp() override {
        SetProgramDir(s, dir.path());
        LoadSettings(s);
    }
    std::string file() const { return dir.read("LUMIKAP.INI"); }
};

TEST_F(Home, TwentyFullWidthCharactersAreStoredInTheCodePageAndComeBackWhole) {
    const std::string message = Repeat("予", 20);
    s.reminders.weekly.at(20, 3) = message;
    ASSERT_TRUE(SaveOptions(s));
    EXPECT_NE(file().find("TC2(320)=" + Utf8ToCp932(message)), std::string::npos);
    SharedState back;
    SetProgramDir(back, dir.path());
    ReloadOptions(back);
    EXPECT_EQ(back.reminders.weekly.at(20, 3), message);
}

TEST_F(Home, SaveWritesSoundsNameOptionsThenTablesFieldByField) {
    s.reminders.breaks.at(15, 2) = "12:30";
    ASSERT_TRUE(SaveOptions(s));
    const std::string f = file();
    EXPECT_NE(f.find("TC1(215)=12:30"), std::string::npos);
    // In the order written; the SETDATA section comes after the tables of pach.
    const char* order[] = {
        "FILE_WAV1=", "FILE_WAV4=", "NAME=",     "TS1=",     "TS14=",     "TC1(11)=",
        "TC1(120)=",  "TC1(21)=",   "TC1(220)=", "TC2(11)=", "TC2(420)=", "TC3(11)=",
        "TC3(420)=",  "SET_1=",     "SET_4=",    "SET_5="};
    std::size_t last = 0;
    for (const char* key : order) {
        const std::size_t at = f.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, last) << key;
        last = at;
    }
}

TEST_F(Home, SaveKeepsWhatElseTheFileHolds) {
    dir.write("LUMIKAP.INI", "[MOVEFORM_1]\r\nPSTX_1=10\r\n[pach]\r\nTS1=1\r\n");
    s.settings.set(Option::HourlyChime, false);
    ASSERT_TRUE(SaveOptions(s));
    ProfileFile ini = ProfileFile::Load(s.SettingsPath);
    EXPECT_EQ(ini.getString("MOVEFORM_1", "PSTX_1", "", 50), "10");
    EXPECT_EQ(ini.getInt("pach", "TS1", 1), 0);
}

TEST_F(Home, ReloadPutsBackTheFilesValuesAndDefaults) {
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
    EXPECT_TRUE(FillInDefaultName(s));
    EXPECT_EQ(s.CharacterName, "Lumika_S");
    EXPECT_FALSE(FillInDefaultName(s));
}

TEST_F(Home, LongSoundPathsSurviveTheFile) {
    // A home folder alone can be longer than 50 characters.
    const std::string path =
        "/home/" + Repeat("long-user-name-", 8) + "/.local/share/lumika/T-N.WAV";
    s.soundPath(PopupKind::Alarm) = path;
    ASSERT_TRUE(SaveOptions(s));
    ReloadOptions(s);
    EXPECT_EQ(s.soundPath(PopupKind::Alarm), path);
}

TEST_F(Home, EmptySoundFieldGivesItsSlotsDefault) {
    EXPECT_EQ(SoundPathFromField(s, PopupKind::Alarm, ""), dir.path() + "T-N.WAV");
    EXPECT_EQ(SoundPathFromField(s, PopupKind::Break, ""), dir.path() + "OTUTOME.WAV");
    EXPECT_EQ(SoundPathFromField(s, PopupKind::WeeklyCall, ""), dir.path() + "JUSTTIME.WAV");
    EXPECT_EQ(SoundPathFromField(s, PopupKind::AnnualCall, ""), dir.path() + "JUSTTIME.WAV");
    EXPECT_EQ(SoundPathFromField(s, PopupKind::AnnualCall, "/x.wav"), "/x.wav");
}

TEST_F(Home, TheExitSavesQuietlyIntoAHomeThatIsThere) {
    s.WinLeft = 1234;
    EXPECT_EQ(SaveSettingsAtExit(s), std::nullopt);
    EXPECT_NE(file().find("FormLeft=1234"), std::string::npos);
}

TEST_F(Home, AHomeRemovedWhileRunningIsMadeAgainWithAllTheSettingsAndTold) {
    s.WinLeft = 1234;
    s.CharacterName = "ミカ";
    s.reminders.breaks.at(15, 2) = "12:30";
    std::filesystem::remove_all(dir.path());
    const std::optional<std::string> told = SaveSettingsAtExit(s);
    ASSERT_TRUE(told);
    EXPECT_NE(told->find(dir.path()), std::string::npos);
    EXPECT_NE(told->find("戻せません"), std::string::npos);
    EXPECT_NE(file().find("FormLeft=1234"), std::string::npos);
    SharedState back;
    SetProgramDir(back, dir.path());
    ReloadOptions(back);
    EXPECT_EQ(back.CharacterName, "ミカ");
    EXPECT_EQ(back.reminders.breaks.at(15, 2), "12:30");
}

TEST_F(Home, AHomeThatCannotBeMadeAgainIsToldWithTheCauseAndWhatWasLost) {
    dir.write("blocked", "a file where a folder of the home would be");
    SetProgramDir(s, dir.path() + "blocked/home/");
    const std::optional<std::string> told = SaveSettingsAtExit(s);
    ASSERT_TRUE(told);
    EXPECT_NE(told->find("保存できませんでした。（"), std::string::npos);
    EXPECT_NE(told->find("設定のすべて"), std::string::npos);
}

} // namespace
