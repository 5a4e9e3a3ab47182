/*
 * Drives loading and saving of the settings through a LUMIKAP.INI in a temporary directory. The
 * usual path is to write a file or leave it out, call LoadSettings on a SharedState, change some
 * fields, store them, and then look at the result as raw text, through a ProfileFile or in a
 * second SharedState. SetProgramDir has to come before LoadSettings, because the state it fills in
 * tells where the file is. SaveSettings writes the file itself, while WriteOptions fills a
 * ProfileFile that the caller must save().
 */
#include "core/password.h"
#include "core/settings_store.h"
#include "core/text_encoding.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

using namespace lumika;
using lumika::testing::TempDir;

namespace {

// ini() loads the file anew at each call, so call it after a save to see what was saved; a copy
// taken earlier does not follow.
struct Home {
    TempDir dir;
    SharedState s;
    Home() { SetProgramDir(s, dir.path()); }
    ProfileFile ini() const { return ProfileFile::Load(s.SettingsPath); }
};

TEST(SettingsStore, ProgramDirGetsExactlyOneTrailingSlash) {
    SharedState a, b;
    SetProgramDir(a, "/home/u/lumika");
    SetProgramDir(b, "/home/u/lumika/");
    EXPECT_EQ(a.SettingsPath, "/home/u/lumika/LUMIKAP.INI");
    EXPECT_EQ(b.SettingsPath, "/home/u/lumika/LUMIKAP.INI");
    EXPECT_EQ(b.ProgramDir, "/home/u/lumika/");
}

TEST(SettingsStore, FreshInstallationHasEveryDefault) {
    Home h;
    LoadSettings(h.s);
    LoadWindowPos(h.s, h.ini());
    for (Option o : {Option::HourlyChime, Option::BreakReminders, Option::WeeklyCalls,
                     Option::Voice, Option::TimeShown, Option::StartAtTopLeft,
                     Option::PopupsCloseThemselves, Option::ShiftForWidePanels, Option::PopupSound,
                     Option::NotesOnTop, Option::CalculatorOnRight})
        EXPECT_TRUE(h.s.settings.get(o)) << RowOf(o).key;
    // Both lists are kept by hand and do not walk Options, so a new option's default goes
    // unchecked until it is added to one of them.
    for (Option o : {Option::LowResourceAtTenPercent, Option::AdultMode, Option::Doze,
                     Option::PictureSizedWindow, Option::StartAtLogin})
        EXPECT_FALSE(h.s.settings.get(o)) << RowOf(o).key;
    EXPECT_EQ(h.s.WinLeft, 1575);
    EXPECT_EQ(h.s.WinTop, 1005);
    EXPECT_EQ(h.s.CharacterName, "Lumika_S");
    EXPECT_EQ(h.s.soundPath(PopupKind::Alarm), h.dir.path() + "T-N.WAV");
    EXPECT_EQ(h.s.soundPath(PopupKind::Break), h.dir.path() + "OTUTOME.WAV");
    EXPECT_EQ(h.s.soundPath(PopupKind::WeeklyCall), h.dir.path() + "JUSTTIME.WAV");
    EXPECT_EQ(h.s.soundPath(PopupKind::AnnualCall), h.dir.path() + "JUSTTIME.WAV");
    // As text these empty values are 00:00 for the time and 0000-00-00 for the date, and EveryDay
    // is stored as 8; the reminder table test below pins those forms.
    EXPECT_EQ(h.s.reminders[ReminderKind::Breaks].entry(20).at, TimeOfDay{});
    EXPECT_EQ(h.s.reminders[ReminderKind::Weekly].entry(1).weekday, Weekday::EveryDay);
    EXPECT_EQ(h.s.reminders[ReminderKind::Annual].entry(7).date, EntryDate{});
    EXPECT_EQ(h.s.reminders[ReminderKind::Annual].entry(7).message, "");
    EXPECT_EQ(h.s.ClockMode, ClockDisplay::Digital);
}

TEST(SettingsStore, EveryOptionHasAKeyAndABoxOfItsOwn) {
    std::set<std::string_view> keys, boxes;
    for (const OptionRow& r : Options) {
        EXPECT_TRUE(r.section == "pach" || r.section == "SETDATA") << r.key;
        // insert().second is false for a key already in the set. The section is not part of what
        // is inserted, so one key used under both sections fails too.
        EXPECT_TRUE(keys.insert(r.key).second) << r.key;
        EXPECT_TRUE(boxes.insert(r.box.name).second) << r.box.name;
    }
}

TEST(SettingsStore, ReminderKeysAndFieldWidths) {
    // The arguments are table, field and entry, joined without padding: field 2 of entry 15 gives
    // 215. The first digit is the field, the rest the entry.
    EXPECT_EQ(ReminderKey(1, 2, 15), "TC1(215)");
    EXPECT_EQ(ReminderKey(3, 4, 1), "TC3(41)");
    Home h;
    // Each value is longer than its field. The switch reads 1 from "1junk", the time keeps 12:30
    // of "12:305", the 25 kana lose their last three, and the date drops "xx" but keeps February
    // 30, as no calendar check is made.
    h.dir.write(
        "LUMIKAP.INI",
        Utf8ToCp932("[pach]\nTC1(11)=1junk\nTC1(21)=12:305\nTC2(31)="
                    "あいうえおかきくけこさしすせそたちつてとなにぬねの\nTC3(21)=2026-02-30xx\n"));
    LoadSettings(h.s);
    const ReminderEntry& b = h.s.reminders[ReminderKind::Breaks].entry(1);
    EXPECT_TRUE(b.on);
    EXPECT_EQ(b.at, (TimeOfDay{12, 30}));
    // The message field holds 22 characters, full-width or not.
    EXPECT_EQ(h.s.reminders[ReminderKind::Weekly].entry(1).message,
              "あいうえおかきくけこさしすせそたちつてとなに");
    EXPECT_EQ(h.s.reminders[ReminderKind::Annual].entry(1).date, (EntryDate{2026, 2, 30}));
}

// Each kind's fields as a fresh installation writes them: their keys and defaults, and the
// option that switches the kind, its pop-up and the days it rings on, one row per kind.
TEST(SettingsStore, EachReminderKindHasItsKeysDefaultsSwitchPopupAndDays) {
    const struct {
        ReminderKind kind;
        std::vector<std::string> firstEntry; // as written, field by field
        std::optional<Option> enabledBy;
        PopupKind popup;
        DueRule due;
    } cases[] = {
        // clang-format off
        {ReminderKind::Breaks, {"TC1(11)=0", "TC1(21)=00:00"},
         Option::BreakReminders, PopupKind::Break, DueRule::Daily},
        {ReminderKind::Weekly, {"TC2(11)=0", "TC2(21)=00:00", "TC2(31)=", "TC2(41)=8"},
         Option::WeeklyCalls, PopupKind::WeeklyCall, DueRule::OnWeekday},
        {ReminderKind::Annual, {"TC3(11)=0", "TC3(21)=0000-00-00", "TC3(31)=00:00", "TC3(41)="},
         std::nullopt, PopupKind::AnnualCall, DueRule::OnDate},
        // clang-format on
    };
    // A new reminder kind stops the test here until it gets a row above.
    ASSERT_EQ(std::size(cases), ReminderKindCount);
    Home h;
    LoadSettings(h.s);
    ProfileFile ini = h.ini();
    WriteOptions(h.s, ini);
    ASSERT_TRUE(ini.save());
    const std::string file = h.dir.read("LUMIKAP.INI");
    for (const auto& c : cases) {
        const ReminderKindRow& row = RowOf(c.kind);
        EXPECT_EQ(row.fields.size(), c.firstEntry.size());
        std::size_t last = 0;
        for (const std::string& line : c.firstEntry) {
            // The line breaks on both sides make this a whole-line match, so "TC2(31)=" cannot be
            // satisfied by a line with a message after it. The comparison with `last` then proves
            // that the fields stand in this order.
            const std::size_t at = file.find("\r\n" + line + "\r\n");
            EXPECT_NE(at, std::string::npos) << line;
            EXPECT_GT(at, last) << line;
            last = at;
            // The twentieth entry too.
            const std::string twentieth = line.substr(0, 5) + "20" + line.substr(6);
            // Replaces the entry digit at index 5: "TC1(11)=0" becomes "TC1(120)=0". This works
            // because table, field and entry have one digit each in firstEntry.
            EXPECT_NE(file.find("\r\n" + twentieth + "\r\n"), std::string::npos) << twentieth;
        }
        EXPECT_EQ(row.enabledBy, c.enabledBy) << row.table;
        EXPECT_EQ(row.popup, c.popup) << row.table;
        EXPECT_EQ(row.due, c.due) << row.table;
    }
}

// The same end time is loaded twice. Without TIMER_PAS it is dropped and TimerEnd stays empty;
// with the password beside it, it is kept.
TEST(SettingsStore, TimedExitNeedsItsPassword) {
    Home h;
    h.dir.write("LUMIKAP.INI", "[TMER_END]\nTIMER_END=22:00\n");
    LoadSettings(h.s);
    EXPECT_EQ(h.s.TimerEnd, "");

    Home locked;
    locked.dir.write("LUMIKAP.INI", "[TMER_END]\nTIMER_PAS=secret\nTIMER_END=22:00\n");
    LoadSettings(locked.s);
    EXPECT_EQ(locked.s.TimerEnd, "22:00");
}

TEST(SettingsStore, ClearPasswordFromAnOlderFileIsStoredAsItsHash) {
    Home h;
    h.dir.write("LUMIKAP.INI", "[TMER_END]\nTIMER_PAS=secret\nTIMER_END=22:00\n");
    LoadSettings(h.s);
    ASSERT_TRUE(SaveSettings(h.s));
    const std::string raw = h.dir.read("LUMIKAP.INI");
    EXPECT_EQ(raw.find("secret"), std::string::npos);

    // The stored hash survives the next start's read and still opens the lock.
    SharedState again;
    // A second state on the same directory plays the next start: it shares nothing with h.s, so
    // what it holds came from the file.
    SetProgramDir(again, h.dir.path());
    LoadSettings(again);
    EXPECT_TRUE(IsPasswordHash(again.TimerPassword));
    EXPECT_TRUE(PasswordMatches(again.TimerPassword, "secret"));
    EXPECT_FALSE(PasswordMatches(again.TimerPassword, "Secret"));
    EXPECT_EQ(again.TimerEnd, "22:00");
}

TEST(SettingsStore, SaveWritesTheMainWindowKeysAndKeepsTheRest) {
    Home h;
    h.dir.write("LUMIKAP.INI", "[pach]\r\nTS4=0\r\n; mine\r\n[MOVEFORM_1]\r\nPSTX_1=10\r\n");
    LoadSettings(h.s);
    h.s.WinLeft = 300;
    h.s.WinTop = 450;
    h.s.launcher(2) = {"gedit /tmp/a b", "エディタ"};
    // Four different numbers, so that a mixed-up index shows: TIMER_POS4 must read 1, the last of
    // them.
    h.s.TimerPos = {4, 3, 2, 1};
    h.s.ClockMode = ClockDisplay::Analogue;
    ASSERT_TRUE(SaveSettings(h.s));
    ProfileFile ini = h.ini();
    // The fallback given to each read differs from the expected value, so a key that was not
    // written cannot pass.
    EXPECT_EQ(ini.getInt("Sample_FormPos", "FormLeft", 0), 300);
    EXPECT_EQ(ini.getInt("Sample_FormPos", "FormTop", 0), 450);
    EXPECT_EQ(ini.getString("Launch_1", "FILE_2", "", 50), "gedit /tmp/a b");
    EXPECT_EQ(ini.getString("Launch_1", "NAME_2", "", 50), "エディタ");
    EXPECT_EQ(ini.getInt("TMER_POS", "TIMER_POS4", 0), 1);
    EXPECT_EQ(ini.getInt("TME_TIME", "TIM_K", 0), 2);
    EXPECT_EQ(ini.getString("MOVEFORM_1", "PSTX_1", "", 50), "10");
    EXPECT_NE(h.dir.read("LUMIKAP.INI").find("; mine"), std::string::npos);
}

TEST(SettingsStore, GarbageFileGivesDefaults) {
    Home h;
    // The length is spelled out because the text starts with a NUL, at which a plain C string
    // would end. It must change along with the bytes.
    h.dir.write("LUMIKAP.INI", std::string("\0\x01[pach\nTS1\n==\n[]\n\xff\xfe", 20));
    LoadSettings(h.s);
    EXPECT_TRUE(h.s.settings.hourlyChime());
    EXPECT_EQ(h.s.CharacterName, "Lumika_S");
}

TEST(SettingsStore, OptionsAndTablesRoundTrip) {
    Home h;
    LoadSettings(h.s);
    // Both options move away from their defaults (chime on, doze off), so a load that merely
    // restored defaults would fail.
    h.s.settings.set(Option::HourlyChime, false);
    h.s.settings.set(Option::Doze, true);
    h.s.reminders[ReminderKind::Weekly].entry(15).message = "会議の時間です";
    h.s.CharacterName = "ルミカ";
    ProfileFile ini = h.ini();
    WriteOptions(h.s, ini);
    ASSERT_TRUE(ini.save());
    SharedState back;
    SetProgramDir(back, h.dir.path());
    LoadSettings(back);
    EXPECT_FALSE(back.settings.hourlyChime());
    EXPECT_TRUE(back.settings.doze());
    EXPECT_EQ(back.reminders[ReminderKind::Weekly].entry(15).message, "会議の時間です");
    EXPECT_EQ(back.CharacterName, "ルミカ");
}

} // namespace

namespace {

TEST(SettingsStore, StoredPathsComeBackAsTheSameBytes) {
    Home h;
    // Paths of every kind: long UTF-8 ones (longer than a text key's 49 bytes), CP932 names
    // from an old disk behind the mark, and a value the program never wrote (0xED40, 0x80).
    const std::string longDir = "/home/someone/とても長いフォルダ名/とても長いフォルダ名/コピー先/";
    // The second byte of some of these characters is 0x5C, the code of a backslash, so code that
    // took single bytes for path separators would break the name.
    const std::string oldDisk = "/mnt/old/\x95\x5C\x8E\xA6/\x83\x5C\x83\x74\x83\x67.EXE";
    const std::string file =
        "[Launch_1]\r\nFILE_1=/usr/bin/gedit " + Utf8ToCp932(longDir) +
        "a.txt\r\nFILE_2=\xEF\xBB\xBF" + oldDisk +
        "\r\nNAME_2=\xED\x40\x80\r\n[FILE_CP]\r\nFILE_1=" + Utf8ToCp932(longDir) +
        "\r\n[FILE_WAV1]\r\nFILE_WAV1=\xEF\xBB\xBF" + oldDisk + "\r\n";
    h.dir.write("LUMIKAP.INI", file);
    LoadSettings(h.s);
    EXPECT_EQ(h.s.launcher(1).path, "/usr/bin/gedit " + longDir + "a.txt");
    EXPECT_EQ(h.s.launcher(2).path, oldDisk);
    EXPECT_EQ(h.s.CopyDir, longDir);
    EXPECT_EQ(h.s.soundPath(PopupKind::Alarm), oldDisk);
    ASSERT_TRUE(SaveSettings(h.s));
    // Every line it found is still there, byte for byte, though it wrote each of those keys.
    const std::string after = h.dir.read("LUMIKAP.INI");
    // Takes the original file line by line, each with its CR LF, and looks for it anywhere in the
    // saved one; the order of lines is not checked.
    for (std::size_t start = 0, end; (end = file.find("\r\n", start)) != std::string::npos;
         start = end + 2)
        EXPECT_NE(after.find(file.substr(start, end + 2 - start)), std::string::npos)
            << file.substr(start, end - start);
}

} // namespace
