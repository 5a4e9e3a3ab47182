// Form2 on the offscreen platform with fake ports: what it shows at open, what its frames
// accept and store, and what "ＯＫ", Cancel and the immediate options do.

#include "named_child.h"
#include "rig.h"
#include "settings/entry_input.h"
#include "settings/settings_dialog.h"
#include "settings/start_at_login.h"
#include "ui/window_ops.h"

#include "temp_dir.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

using namespace lumika;
using namespace lumika::testing;

namespace {

// Drives the settings dialog by its control names and checks its three effects: on the lists and
// boxes shown, on the values in force in the shared state, and on the file. A test writes the
// starting file through the constructor, opens the dialog, fills controls and presses a button,
// then compares. Command1 to Command3 each store one entry of a list, Command4 is "ＯＫ" and
// Command7 is Cancel. The helpers look their control up in the dialog that is loaded at that
// moment, so it must be open when they are called, and a pointer kept by a test belongs to one
// opening only.
struct Dialog : Rig {
    explicit Dialog(const std::string& ini = "") : Rig(ini) {}

    Form* open() { return forms.show(SettingsDialog::Name); }
    Form* form() const { return forms.find(SettingsDialog::Name); }
    template <class W> W* get(const char* name) const { return NamedChild<W>(form(), name); }
    QCheckBox* check(const char* name) const { return get<QCheckBox>(name); }
    QLineEdit* edit(const char* name) const { return get<QLineEdit>(name); }
    QListWidget* list(const char* name) const { return get<QListWidget>(name); }
    void click(const char* button) const { get<QPushButton>(button)->click(); }
    // Rows count from 0 and entries from 1, so row 14 is the line of entry 15.
    std::string line(const char* listName, int row) const {
        return list(listName)->item(row)->text().toStdString();
    }
    void doubleClick(const char* listName, int row) const {
        QListWidget* l = list(listName);
        // Sends the list's own signal instead of a mouse event, so the row need not be scrolled
        // into view.
        emit l->itemDoubleClicked(l->item(row));
    }
    void select(const char* listName, int row) const { list(listName)->setCurrentRow(row); }
    // Fills the weekly frame's inputs for the entry on `row` and presses its "OK".
    void weeklyOk(int row, const std::string& time, const std::string& message,
                  const std::string& weekday = "∞", bool on = true) const {
        // The line must be selected before the button is pressed, because the frame stores its
        // inputs in the entry on the selected line. Afterwards nothing is selected, so each call
        // selects anew.
        select("List2", row);
        check("Check6")->setChecked(on);
        get<QComboBox>("Combo1")->setCurrentText(QString::fromStdString(weekday));
        edit("Text2")->setText(QString::fromStdString(time));
        edit("Text3")->setText(QString::fromStdString(message));
        click("Command2");
    }
};

TEST(SettingsDialog, FreshInstallationOpensWithEveryDefault) {
    Dialog d;
    Form* f = d.open();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle().toStdString(), "サービス設定");
    const std::pair<const char*, bool> boxes[] = {
        {"Check1", true},   {"Check2", true},  {"Check3", true},   {"Check4", true},
        {"Check7", true},   {"Check8", true},  {"Check9", true},   {"Check10", false},
        {"Check11", false}, {"Check12", true}, {"Check14", true},  {"Check15", false},
        {"Check16", true},  {"Check17", true}, {"Check18", false},
    };
    for (auto [name, on] : boxes)
        EXPECT_EQ(d.check(name)->isChecked(), on) << name;
    EXPECT_EQ(d.check("Check1")->text().toStdString(), "時報セット");
    EXPECT_EQ(d.check("Check18")->text().toStdString(), "表示枠がずれる(再起動して下さい)");
    // Each list holds 20 entries, and at open the lines of the weekly and annual lists are joined
    // with full-width spaces. A stored entry changes that layout later.
    for (int row = 0; row < 20; ++row) {
        const std::string n = std::to_string(row + 1);
        EXPECT_EQ(d.line("List1", row), n + "  ○  00:00");
        EXPECT_EQ(d.line("List2", row), n + "  ○  ∞　00:00　");
        EXPECT_EQ(d.line("List3", row), n + "  ○  0000-00-00　00:00　");
    }
    EXPECT_EQ(d.edit("Text5")->text().toStdString(), d.home.path() + "T-N.WAV");
    EXPECT_EQ(d.edit("Text6")->text().toStdString(), d.home.path() + "OTUTOME.WAV");
    EXPECT_EQ(d.edit("Text9")->text().toStdString(), d.home.path() + "JUSTTIME.WAV");
    EXPECT_EQ(d.edit("Text10")->text().toStdString(), d.home.path() + "JUSTTIME.WAV");
    EXPECT_EQ(d.edit("Text11")->text().toStdString(), "Lumika_S");
    // Without a name in the file the default one is shown and also sent to the main window as its
    // caption.
    EXPECT_EQ(d.captions, (std::vector<std::string>{"Lumika_S"}));
    EXPECT_EQ(d.dozeTimer, (std::vector<bool>{false})); // the doze timer follows SET_1 at open
    EXPECT_EQ(d.get<QComboBox>("Combo1")->count(), 8);
    EXPECT_EQ(d.get<QComboBox>("Combo1")->currentText(), "");
    EXPECT_EQ(OuterSize(f), QSize(705, 448));
    EXPECT_EQ(f->frameGeometry().center(), f->screen()->geometry().center());
    EXPECT_FALSE(std::filesystem::exists(d.state.SettingsPath)); // opening writes nothing
}

TEST(SettingsDialog, StaysAboveLikeTheCharacterWindowItOpensFrom) {
    Dialog d;
    Form* f = d.open();
    EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(f->isVisible());
}

TEST(SettingsDialog, OpensWithTheFilesValuesAndCutsOverlongFields) {
    // The number in a key is a field digit followed by the entry number: TC1(21) is the time of
    // entry 1, TC2(33) the message of entry 3, TC3(25) the date of entry 5. The time and the date
    // here have characters too many, and the weekday code 9 names no day.
    Dialog d("[pach]\nTS1=0\nTS10=1\nTC1(11)=1\nTC1(21)=07:3012345\n"
             "TC2(13)=1\nTC2(23)=ab:cd\nTC2(33)=" +
             Repeat("長", 30) +
             "\nTC2(43)=9\nTC3(15)=1\nTC3(25)=0000-00-00xx\n"
             "[SETDATA]\nSET_1=1\n[NAME_NAME]\nNAME=ルミカ\n"
             "[FILE_WAV2]\nFILE_WAV2=/music/coffee.wav\n");
    d.open();
    EXPECT_FALSE(d.check("Check1")->isChecked());
    EXPECT_TRUE(d.check("Check10")->isChecked());
    EXPECT_TRUE(d.check("Check15")->isChecked());
    EXPECT_EQ(d.dozeTimer, (std::vector<bool>{true}));
    // Of "07:3012345" only the first five characters are kept, which make a valid time.
    EXPECT_EQ(d.line("List1", 0), "1  ●  07:30");
    // A weekday code that is no weekday shows no name, a time that is no time no time (neither
    // ever rings); the message is cut to its field.
    EXPECT_EQ(d.line("List2", 2), "3  ●  　　" + Repeat("長", 22));
    EXPECT_EQ(d.line("List3", 4), "5  ●  0000-00-00　00:00　");
    EXPECT_EQ(d.edit("Text6")->text().toStdString(), "/music/coffee.wav");
    EXPECT_EQ(d.edit("Text11")->text().toStdString(), "ルミカ");
    EXPECT_TRUE(d.captions.empty()); // a name of her own: the caption is left alone
}

// Each stored option: its box shows the file's value and "ＯＫ" writes the box back under its
// key, with the value in force at once.
TEST(SettingsDialog, EveryOptionsBoxShowsAndSavesItsOwnKey) {
    // Goes through the table of options itself, so a row added there is tested without a change
    // here.
    for (const OptionRow& r : Options) {
        // A box that shows something other than its stored value cannot be checked by writing a
        // value to the file.
        if (r.box.shows != BoxShows::Value)
            continue;
        const std::string key(r.key);
        // The file gets the opposite of the default, so a box that did not read its key would show
        // the default and fail.
        const bool other = !r.byDefault;
        Dialog d("[" + std::string(r.section) + "]\n" + key + "=" + (other ? "1" : "0") + "\n");
        d.open();
        EXPECT_EQ(d.check(r.box.name)->isChecked(), other) << key;
        EXPECT_EQ(d.state.settings.get(r.option), other) << key;
        d.check(r.box.name)->setChecked(r.byDefault);
        d.click("Command4");
        EXPECT_EQ(d.state.settings.get(r.option), r.byDefault) << key;
        // The fallback is the value the file had before, so a key that was lost or left unwritten
        // does not pass for a saved one.
        EXPECT_EQ(d.ini().getInt(r.section, r.key, other ? 1 : 0), r.byDefault ? 1 : 0) << key;
    }
}

TEST(SettingsDialog, DoubleClickPutsTheEntryIntoTheFrame) {
    Dialog d("[pach]\nTC2(14)=1\nTC2(24)=12:30\nTC2(34)=会議\nTC2(44)=5\n"
             "TC3(12)=1\nTC3(22)=2026-12-24\nTC3(32)=18:00\nTC3(42)=聖夜\n");
    d.open();
    // Row 3 is entry 4, whose keys are TC2(14) to TC2(44); weekday code 5 appears in the combo as
    // 金.
    d.doubleClick("List2", 3);
    EXPECT_TRUE(d.check("Check6")->isChecked());
    EXPECT_EQ(d.edit("Text2")->text(), "12:30");
    EXPECT_EQ(d.edit("Text3")->text(), "会議");
    EXPECT_EQ(d.get<QComboBox>("Combo1")->currentText(), "金");
    d.doubleClick("List3", 1);
    EXPECT_TRUE(d.check("Check13")->isChecked());
    EXPECT_EQ(d.edit("Text4")->text(), "2026-12-24");
    EXPECT_EQ(d.edit("Text8")->text(), "18:00");
    EXPECT_EQ(d.edit("Text7")->text(), "聖夜");
}

// A time needs the form hh:mm within the day, so 1:5 and 24:00 are refused, and a date must exist
// in the calendar, so 30 February is. The 0000-00-00 that an unused entry shows is not accepted as
// input either.
TEST(SettingsDialog, BadTimesAndDatesAreToldAndStoreNothing) {
    const struct {
        const char* frame; // which frame's "OK"
        const char* date;
        const char* time;
    } cases[] = {
        {"Command1", "", "25:00"},
        {"Command1", "", "12:60"},
        {"Command1", "", "1:5"},
        {"Command1", "", ""},
        {"Command2", "", "ab:cd"},
        {"Command3", "2026-02-30", "12:00"},
        {"Command3", "0000-00-00", "12:00"},
        {"Command3", "2026-12-24", "24:00"},
    };
    for (const auto& c : cases) {
        Dialog d;
        d.open();
        // A line is selected in each list, so a missing selection cannot be the reason that
        // nothing is stored.
        d.select("List1", 0);
        d.select("List2", 0);
        d.select("List3", 0);
        // The time goes into the three frames alike, but only the frame whose button is pressed
        // checks it; hence exactly one message below.
        for (const char* t : {"Text1", "Text2", "Text8"})
            d.edit(t)->setText(c.time);
        d.edit("Text4")->setText(c.date);
        d.click(c.frame);
        ASSERT_EQ(d.dialogs.asked.size(), 1u) << c.time << c.date;
        EXPECT_EQ(d.dialogs.asked[0].text, "時間の指定方法が正しくありません。");
        EXPECT_EQ(d.dialogs.asked[0].title, "間違ってまーーす。");
        EXPECT_FALSE(std::filesystem::exists(d.state.SettingsPath));
        // Entry 1 still has its default time and date, so the refused input has not reached the
        // values in force either.
        EXPECT_EQ(d.state.reminders[ReminderKind::Breaks].entry(1).at, TimeOfDay{});
        EXPECT_EQ(d.state.reminders[ReminderKind::Annual].entry(1).date, EntryDate{});
        // The inputs keep their text for correcting.
        EXPECT_EQ(d.edit("Text1")->text().toStdString(), c.time);
    }
}

TEST(SettingsDialog, WeeklyMessageOfTwentyCharactersIsStoredTwentyOneIsRefused) {
    Dialog d;
    d.open();
    // Time and weekday are valid, so the length alone is refused: 21 characters are one over the
    // limit.
    d.weeklyOk(0, "08:00", Repeat("あ", 21));
    ASSERT_EQ(d.dialogs.asked.size(), 1u);
    EXPECT_EQ(d.dialogs.asked[0].text, "メッセージ数がオーバーしています。");
    EXPECT_EQ(d.dialogs.asked[0].title, "間違ってまーーす。");
    EXPECT_EQ(d.state.reminders[ReminderKind::Weekly].entry(1).message, "");

    // The same line with one character less. The count of messages stays at 1, which shows that
    // this press raised none.
    d.weeklyOk(0, "08:00", Repeat("あ", 20), "水");
    EXPECT_EQ(d.dialogs.asked.size(), 1u);
    EXPECT_EQ(d.state.reminders[ReminderKind::Weekly].entry(1).message, Repeat("あ", 20));
    EXPECT_EQ(d.state.reminders[ReminderKind::Weekly].entry(1).weekday, Weekday::Wednesday);
    EXPECT_EQ(d.ini().getString("pach", "TC2(31)", "", 45), Repeat("あ", 20));
}

TEST(SettingsDialog, AnnualMessageOfTwoHundredCharactersIsRefused) {
    Dialog d;
    d.open();
    // Row 19 is entry 20, the last one. Date and time are valid, so only the message can be at
    // fault.
    d.select("List3", 19);
    d.edit("Text4")->setText("2026-12-24");
    d.edit("Text8")->setText("18:00");
    d.edit("Text7")->setText(QString::fromStdString(Repeat("聖", 200)));
    d.click("Command3");
    ASSERT_EQ(d.dialogs.asked.size(), 1u);
    EXPECT_EQ(d.dialogs.asked[0].text, "メッセージ数がオーバーしています。");
    EXPECT_FALSE(std::filesystem::exists(d.state.SettingsPath));
}

TEST(SettingsDialog, FrameOkChangesTheLineLayoutAndClearsTheInputs) {
    Dialog d;
    d.open();
    d.weeklyOk(2, "12:30", "会議", "水");
    EXPECT_TRUE(d.dialogs.asked.empty());
    EXPECT_EQ(d.line("List2", 2), "3  ●  水  12:30 会議");
    // Storing one entry draws the lines of its list again in the new layout, with half-width
    // spaces, even those whose entries did not change.
    EXPECT_EQ(d.line("List2", 0), "1  ○  ∞  00:00 ");
    EXPECT_EQ(d.line("List3", 0), "1  ○  0000-00-00　00:00　"); // other lists as at open
    EXPECT_FALSE(d.check("Check6")->isChecked());
    EXPECT_EQ(d.edit("Text2")->text(), "");
    EXPECT_EQ(d.edit("Text3")->text(), "");
    EXPECT_EQ(d.get<QComboBox>("Combo1")->currentText(), "水"); // the combo keeps its text
    // With the selection gone, pressing the button again stores nothing until a line is chosen.
    EXPECT_EQ(d.list("List2")->currentRow(), -1);

    d.select("List3", 0);
    d.edit("Text4")->setText("2026-12-24");
    d.edit("Text8")->setText("18:00");
    d.edit("Text7")->setText("聖夜");
    d.click("Command3");
    EXPECT_EQ(d.line("List3", 0), "1  ○  2026-12-24　18:00  聖夜"); // saved even though off
    EXPECT_EQ(d.ini().getString("pach", "TC3(21)", "", 11), "2026-12-24");
    // The on/off box decides only this flag; date, time and message are stored whatever its state.
    EXPECT_EQ(d.ini().getString("pach", "TC3(11)", "", 2), "0");
}

TEST(SettingsDialog, FrameOkWithoutASelectedLineStoresNothing) {
    Dialog d;
    d.open();
    d.edit("Text1")->setText("10:00");
    // A valid time with no line selected is passed over silently: no message and no file.
    d.click("Command1");
    EXPECT_TRUE(d.dialogs.asked.empty());
    EXPECT_FALSE(std::filesystem::exists(d.state.SettingsPath));
    d.edit("Text1")->setText("99:99"); // the check still runs first
    d.click("Command1");
    EXPECT_EQ(d.dialogs.asked.size(), 1u);
}

TEST(SettingsDialog, BreakEntryIsStoredUnderItsKey) {
    Dialog d;
    d.open();
    d.select("List1", 14);
    d.check("CHECK5")->setChecked(true);
    d.edit("Text1")->setText("15:00");
    d.click("Command1");
    // Entry 15 gives two digits after the field digit: TC1(215) is field 2, the time, and TC1(115)
    // is field 1, the on/off flag.
    EXPECT_NE(d.file().find("TC1(215)=15:00"), std::string::npos);
    EXPECT_NE(d.file().find("TC1(115)=1"), std::string::npos);
    EXPECT_EQ(d.state.reminders[ReminderKind::Breaks].entry(15).at,
              (TimeOfDay{15, 0})); // in force at once
    EXPECT_EQ(d.line("List1", 14), "15  ●  15:00");
}

TEST(SettingsDialog, CancelKeepsTheFilesValueButAFrameOkHasSavedTheBoxes) {
    Dialog d;
    d.open();
    d.check("Check1")->click();
    d.click("Command7");
    EXPECT_FALSE(d.forms.isLoaded(SettingsDialog::Name));
    // Ticking a box changes nothing by itself. Cancel drops it, and as no button has stored
    // anything there is still no file.
    EXPECT_TRUE(d.state.settings.hourlyChime()); // the hourly chime stays on
    EXPECT_FALSE(std::filesystem::exists(d.state.SettingsPath));

    d.open();
    EXPECT_TRUE(d.check("Check1")->isChecked());
    d.check("Check1")->click();
    // The second round differs only in a frame's button being pressed before Cancel. That button
    // saves the option boxes together with the entry, so Cancel now goes back to a file that
    // already holds the change.
    d.select("List1", 0);
    d.edit("Text1")->setText("10:00");
    d.click("Command1");
    d.click("Command7");
    EXPECT_FALSE(d.state.settings.hourlyChime()); // the frame "OK" saved it
    // The fallback is 1, so the 0 can only come from the file.
    EXPECT_EQ(d.ini().getInt("pach", "TS1", 1), 0);
    d.open();
    EXPECT_FALSE(d.check("Check1")->isChecked());
}

TEST(SettingsDialog, FrameOkSavesTheSoundPathsInForceNotTheTypedOnes) {
    Dialog d;
    d.open();
    // Sound paths and the name are taken over only by "ＯＫ". A frame's button writes the whole
    // settings, but with the values in force for these fields.
    d.edit("Text5")->setText("/typed/alarm.wav");
    d.edit("Text11")->setText("ミカ");
    d.select("List1", 0);
    d.edit("Text1")->setText("10:00");
    d.click("Command1");
    ProfileFile ini = d.ini();
    EXPECT_EQ(ini.getString("FILE_WAV1", "FILE_WAV1", "", 4096), d.home.path() + "T-N.WAV");
    EXPECT_EQ(ini.getString("NAME_NAME", "NAME", "", 50), "Lumika_S");
}

TEST(SettingsDialog, OkTakesTheFieldsAndPutsEmptySoundsBackToTheirDefaults) {
    Dialog d;
    d.open();
    d.check("Check4")->click();
    d.edit("Text5")->setText("/sounds/alarm.wav");
    // An emptied sound field stands for the default sound: the full default path goes into the
    // state and into the file, not an empty value.
    d.edit("Text6")->clear();
    d.edit("Text11")->setText("ミカ");
    d.click("Command4");
    EXPECT_FALSE(d.forms.isLoaded(SettingsDialog::Name));
    EXPECT_FALSE(d.state.settings.voice());
    EXPECT_EQ(d.state.soundPath(PopupKind::Alarm), "/sounds/alarm.wav");
    EXPECT_EQ(d.state.soundPath(PopupKind::Break), d.home.path() + "OTUTOME.WAV");
    EXPECT_EQ(d.state.CharacterName, "ミカ");
    ProfileFile ini = d.ini();
    EXPECT_EQ(ini.getInt("pach", "TS4", 1), 0);
    EXPECT_EQ(ini.getString("FILE_WAV1", "FILE_WAV1", "", 4096), "/sounds/alarm.wav");
    EXPECT_EQ(ini.getString("FILE_WAV2", "FILE_WAV2", "", 4096), d.home.path() + "OTUTOME.WAV");
    EXPECT_EQ(ini.getString("NAME_NAME", "NAME", "", 50), "ミカ");
}

TEST(SettingsDialog, EmptyNameIsStoredAndTheNextOpenShowsTheDefault) {
    Dialog d("[NAME_NAME]\nNAME=ミカ\n");
    d.open();
    d.edit("Text11")->clear();
    d.click("Command4");
    // The key must be there with an empty value; a missing key would give the fallback "x" in the
    // next line.
    EXPECT_TRUE(d.ini().hasKey("NAME_NAME", "NAME"));
    EXPECT_EQ(d.ini().getString("NAME_NAME", "NAME", "x", 50), "");
    // Opening with a name of her own sends no caption, so this single one comes from pressing "ＯＫ"
    // with the name empty.
    EXPECT_EQ(d.captions, (std::vector<std::string>{"Lumika_S"}));

    d.captions.clear();
    Rig::flush();
    d.open();
    EXPECT_EQ(d.edit("Text11")->text(), "Lumika_S");
    EXPECT_EQ(d.captions, (std::vector<std::string>{"Lumika_S"}));
}

TEST(SettingsDialog, ANameTheFileCannotHoldIsRefusedAndTheDialogStaysOpen) {
    // In CP932 ﾕｷ is the bytes D5 B7, which are also valid UTF-8 for "շ". Reading must not choose
    // UTF-8 merely because the bytes fit.
    Dialog d("[NAME_NAME]\nNAME=ﾕｷ\n");
    d.open();
    EXPECT_EQ(d.edit("Text11")->text(), "ﾕｷ"); // half-width katakana, not "շ"
    d.edit("Text11")->setText("ユキ😀");
    d.click("Command4");
    ASSERT_EQ(d.dialogs.asked.size(), 1u);
    EXPECT_EQ(d.dialogs.asked[0].text, "「😀」は保存できない文字です。\n別の文字にしてください。");
    EXPECT_EQ(d.dialogs.asked[0].title, "間違ってまーーす。");
    EXPECT_TRUE(d.form()->isVisible());
    EXPECT_EQ(d.edit("Text11")->text(), "ユキ😀"); // what was typed stays to be corrected
    // The refusal comes before anything is written, so the file is the same byte for byte.
    EXPECT_EQ(d.file(), Utf8ToCp932("[NAME_NAME]\nNAME=ﾕｷ\n"));
    d.edit("Text11")->setText("ユキ");
    d.click("Command4");
    EXPECT_EQ(d.ini().getString("NAME_NAME", "NAME", "", 50), "ユキ");
}

TEST(SettingsDialog, ValuesLongerThanTheirFieldsComeBackWholeAfterOk) {
    // A 13-character name where 10 may be typed, a path longer than its field takes and a
    // message longer than its table field: shown whole or cut, each is written as it was.
    const std::string name = "\xD9\xD0\xB6\xC1\xAC\xDD\xC0\xDE\xD6\xB0\xDD\xC8\xAA";
    // 7 + 1200 + 5 = 1212 characters.
    const std::string path = "/music/" + Repeat("d/", 600) + "a.wav";
    const std::string lines = "[NAME_NAME]\r\nNAME=" + name +
                              "\r\n[FILE_WAV2]\r\nFILE_WAV2=" + path +
                              "\r\n[pach]\r\nTC2(33)=" + Utf8ToCp932(Repeat("長", 30)) + "\r\n";
    Dialog d;
    // Written directly and loaded again, because the name is already in CP932 bytes and the
    // constructor would convert its text from UTF-8 first.
    d.home.write("LUMIKAP.INI", lines);
    LoadSettings(d.state);
    d.open();
    EXPECT_EQ(d.edit("Text11")->text(), "ﾙﾐｶﾁｬﾝﾀﾞﾖｰﾝﾈｪ");
    EXPECT_EQ(d.edit("Text6")->text().toStdString(), path);
    d.click("Command4");
    EXPECT_EQ(d.state.CharacterName, "ﾙﾐｶﾁｬﾝﾀﾞﾖｰﾝﾈｪ");
    const std::string after = d.file();
    // Takes the original file line by line and looks for each line, with its line end, in the
    // saved one; the order of the lines does not matter.
    for (std::size_t start = 0, end; (end = lines.find("\r\n", start)) != std::string::npos;
         start = end + 2)
        EXPECT_NE(after.find(lines.substr(start, end + 2 - start)), std::string::npos)
            << lines.substr(start, end - start);
}

TEST(SettingsDialog, TheLimitOfAFieldHoldsForWhatIsTyped) {
    Dialog d("[NAME_NAME]\nNAME=ABCDEFGHIJKLM\n");
    d.open();
    QLineEdit* name = d.edit("Text11");
    QTest::keyClicks(name, "N"); // no longer than it came
    EXPECT_EQ(name->text(), "ABCDEFGHIJKLM");
    // Once the long name is shortened the limit is 10 again. Were it still 13, the three letters
    // typed next would fit and give 11 characters.
    for (int k = 0; k < 5; ++k)
        QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClicks(name, "xyz"); // 8 characters left: two more make the 10 of the field
    EXPECT_EQ(name->text(), "ABCDEFGHxy");
    name->clear();
    QTest::keyClicks(name, "0123456789ab");
    EXPECT_EQ(name->text(), "0123456789");
}

TEST(SettingsDialog, ASoundPathLeftAsShownKeepsItsBytes) {
    Dialog d;
    // A sound on an old disk whose name is CP932 (表 is 95 5C), stored behind the mark.
    const std::string path = "/mnt/old/\x95\x5C.WAV";
    // The mark is the three bytes EF BB BF before the path. The file is written raw, since a
    // conversion would change the two bytes under test.
    d.home.write("LUMIKAP.INI", "[FILE_WAV1]\r\nFILE_WAV1=\xEF\xBB\xBF" + path + "\r\n");
    LoadSettings(d.state);
    d.open();
    EXPECT_EQ(d.edit("Text5")->text(), "/mnt/old/表.WAV"); // shown readably
    d.click("Command4");
    // The path must come back as 95 5C and not as E8 A1 A8, the UTF-8 form of the text in the
    // field; otherwise the file on that disk would no longer be found.
    EXPECT_EQ(d.state.soundPath(PopupKind::Alarm), path);
    EXPECT_EQ(d.ini().getPath("FILE_WAV1", "FILE_WAV1", ""), path);
}

TEST(SettingsDialog, SoundLabelPutsTheDefaultBackUntilCancel) {
    Dialog d("[FILE_WAV3]\nFILE_WAV3=/mine/call.wav\n");
    d.open();
    QLabel* label = d.get<QLabel>("SoundLabel3");
    EXPECT_EQ(label->text(), "呼出設定");
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(d.edit("Text9")->text().toStdString(), d.home.path() + "JUSTTIME.WAV");
    // The click changes the value in force as well as the field, without waiting for "ＯＫ".
    EXPECT_EQ(d.state.soundPath(PopupKind::WeeklyCall), d.home.path() + "JUSTTIME.WAV");
    QTest::mouseClick(label, Qt::RightButton); // only the left button clicks
    d.click("Command7");
    // Cancel goes back to the file, which the click on the label has not touched.
    EXPECT_EQ(d.state.soundPath(PopupKind::WeeklyCall), "/mine/call.wav");
}

TEST(SettingsDialog, ServiceBoxesSwitchTheirFramesAtOnce) {
    Dialog d("[pach]\nTS2=0\n");
    d.open();
    EXPECT_TRUE(d.list("List1")->isEnabled()); // always enabled at open
    // The service is off in the file though its frame is enabled, so this first click switches it
    // on and the second one switches it off. Only then is the frame disabled.
    d.check("Check2")->click();
    EXPECT_TRUE(d.list("List1")->isEnabled());
    d.check("Check2")->click();
    for (const char* name : {"CHECK5", "Command1", "Text1", "List1"})
        EXPECT_FALSE(d.get<QWidget>(name)->isEnabled()) << name;

    d.check("Check3")->click();
    for (const char* name : {"Check6", "Command2", "Text2", "Text3", "List2"})
        EXPECT_FALSE(d.get<QWidget>(name)->isEnabled()) << name;
    EXPECT_TRUE(d.get<QWidget>("Combo1")->isEnabled()); // the weekday combo stays usable
    // Check3 governs the weekly frame alone; the annual one stays usable.
    for (const char* name : {"Check13", "Command3", "Text4", "Text8", "Text7", "List3"})
        EXPECT_TRUE(d.get<QWidget>(name)->isEnabled()) << name;
    d.check("Check3")->click();
    EXPECT_TRUE(d.edit("Text3")->isEnabled());
}

TEST(SettingsDialog, DozeAndNotesBoxesActAtOnceAndCancelUndoesThem) {
    Dialog d;
    d.open();
    // Doze starts off and the notes option on, so the clicks send true to the one hook and false
    // to the other.
    d.check("Check15")->click();
    d.check("Check16")->click();
    EXPECT_EQ(d.dozeTimer, (std::vector<bool>{false, true}));
    EXPECT_EQ(d.notesAbove, (std::vector<bool>{false}));
    d.click("Command7");
    // Opening sends the stored doze value first, the click the new one, and Cancel the stored one
    // again. The notes hook is not called at open, so its list has one entry less.
    EXPECT_EQ(d.dozeTimer, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(d.notesAbove, (std::vector<bool>{false, true}));

    // Saved by "ＯＫ", nothing is undone.
    d.dozeTimer.clear();
    d.notesAbove.clear();
    Rig::flush();
    d.open();
    d.check("Check15")->click();
    d.click("Command4");
    // Only the opening and the click are heard; "ＯＫ" adds no further call because the timer
    // already runs as chosen.
    EXPECT_EQ(d.dozeTimer, (std::vector<bool>{false, true}));
    EXPECT_TRUE(d.state.settings.doze());
}

TEST(SettingsDialog, PortraitPansForEightPointFourSecondsThenTheHeartsShow) {
    Dialog d;
    d.open();
    auto* portrait = d.get<QWidget>("Image5");
    auto* frame = d.get<QWidget>("Picture1");
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(portrait->y(), 0);
    d.scheduler.advance(8300);
    EXPECT_TRUE(frame->isVisible());
    // The portrait moves up by one unit for each 10 ms, so 8300 ms give 830.
    EXPECT_EQ(portrait->y(), -PixelsY(830));
    d.scheduler.advance(100);
    EXPECT_FALSE(frame->isVisible());
    // Asks about the portrait apart from its frame: a child of a hidden frame is invisible anyway,
    // so this shows that it was hidden itself.
    EXPECT_FALSE(portrait->isVisibleTo(frame));
    EXPECT_TRUE(d.get<QWidget>("Heart1")->isVisible());
}

TEST(SettingsDialog, ShowingItAgainKeepsWhatIsBeingEdited) {
    Dialog d;
    d.open();
    // A half-typed time is enough here, since the input is not checked until the frame's button is
    // pressed.
    d.edit("Text1")->setText("11:");
    d.open();
    EXPECT_EQ(d.forms.loads(SettingsDialog::Name), 1);
    EXPECT_EQ(d.edit("Text1")->text(), "11:");
}

TEST(SettingsDialog, FailedSaveIsToldAndTheValuesStayInForce) {
    Dialog d;
    // Made before the dialog opens. Loading then finds no settings and uses the defaults, and the
    // save fails.
    std::filesystem::create_directory(d.state.SettingsPath); // no file can replace a folder
    d.open();
    d.check("Check1")->click();
    d.click("Command4");
    ASSERT_EQ(d.dialogs.asked.size(), 1u);
    EXPECT_EQ(d.dialogs.asked[0].title, "注意");
    // Searching backwards from position 0 tests only the beginning of the text; what follows the
    // path is left open.
    EXPECT_EQ(d.dialogs.asked[0].text.rfind("設定を保存できませんでした。（フォルダーです）\n" +
                                                d.state.SettingsPath + "\n",
                                            0),
              0u)
        << d.dialogs.asked[0].text;
    // The chime stays off for the running program although the file could not take the change.
    EXPECT_FALSE(d.state.settings.hourlyChime());
}

TEST(SettingsDialog, CaptionsLieInsideTheirSpaceWithTheSuppliedFonts) {
    Dialog d;
    Form* f = d.open();
    QCheckBox* adult = d.check("Check11");
    QLabel* hours = nullptr;
    // This label is found by its text.
    for (QLabel* l : f->findChildren<QLabel*>())
        if (l->text() == "PM9-AM6")
            hours = l;
    ASSERT_NE(hours, nullptr);
    // The adult mode's caption ends before "PM9-AM6", which ends before the next column.
    const int captionRight = adult->x() + adult->width() - 1;
    // The box must be wide enough for its tick mark and its caption together, measured with the
    // font in use.
    EXPECT_GE(adult->width(),
              adult->iconSize().width() + adult->fontMetrics().horizontalAdvance(adult->text()));
    EXPECT_GT(hours->x(), captionRight);
    // 4650 is the least position: a wider caption may push the label to the right, but not into
    // the column that begins with Check15.
    EXPECT_GE(hours->x(), PixelsX(4650)); // at its place when there is room
    EXPECT_LE(hours->fontMetrics().horizontalAdvance(hours->text()), hours->width());
    EXPECT_LT(hours->geometry().right(), d.check("Check15")->x());
    // The weekly sound label's large face is drawn whole inside its border.
    auto* weekly = d.get<QLabel>("SoundLabel3");
    // Measured against the area inside the border, since text that fits only the whole label would
    // run into the frame.
    EXPECT_LE(weekly->fontMetrics().horizontalAdvance(weekly->text()),
              weekly->contentsRect().width());
    EXPECT_LE(weekly->fontMetrics().height(), weekly->contentsRect().height());
}

TEST(SettingsDialog, TheProgramHearsOfEveryChangeOfTheValuesInForce) {
    Dialog d;
    int changes = 0;
    // Set after the rig has defined the forms but before the dialog opens, so a copy of the hooks
    // made at definition would not hear of the changes.
    d.hooks.settingsChanged = [&] { ++changes; };
    d.open();
    EXPECT_EQ(changes, 1); // loaded from the file
    d.select("List1", 0);
    d.edit("Text1")->setText("10:00");
    d.click("Command1");
    EXPECT_EQ(changes, 2); // a frame's entry stored
    d.click("Command7");
    EXPECT_EQ(changes, 3); // put back by Cancel
    d.open();
    d.click("Command4");
    // Three so far, one more for loading at this opening and one for "ＯＫ".
    EXPECT_EQ(changes, 5); // loaded again, then "ＯＫ"
}

} // namespace

// "ログイン時に起動": the autostart entry in a temporary config folder.
struct LoginDialog : Dialog {
    TempDir config;
    // Made from config, which must therefore stay declared before it.
    std::string entry = config.file("autostart/lumika.desktop");
    // The rig has loaded the settings by now; the dialog reads both paths later, so setting them
    // here, before it opens, is early enough.
    LoginDialog() {
        state.AutostartEntry = entry;
        state.ProgramPath = "/usr/bin/lumika";
    }
    bool entryThere() const { return std::filesystem::exists(entry); }
};

TEST(SettingsDialog, StartAtLoginBoxWritesTheEntryOnOkAndRemovesIt) {
    LoginDialog d;
    d.open();
    QCheckBox* box = d.check("Check19");
    EXPECT_EQ(box->text().toStdString(), "ログイン時に起動");
    EXPECT_TRUE(box->isVisibleTo(d.form()));
    EXPECT_FALSE(box->isChecked());
    box->click();
    EXPECT_FALSE(d.entryThere()); // nothing before "ＯＫ"
    d.click("Command4");
    ASSERT_TRUE(d.entryThere());
    EXPECT_EQ(d.config.read("autostart/lumika.desktop"), AutostartEntryText("/usr/bin/lumika"));
    // The fallbacks here and after the removal are the opposite of the value expected, so each
    // check passes only if SET_5 was really written.
    EXPECT_EQ(d.ini().getInt("SETDATA", "SET_5", 0), 1);

    d.open();
    EXPECT_TRUE(d.check("Check19")->isChecked());
    d.check("Check19")->click();
    d.click("Command4");
    EXPECT_FALSE(d.entryThere());
    EXPECT_EQ(d.ini().getInt("SETDATA", "SET_5", 1), 0);
}

TEST(SettingsDialog, StartAtLoginBoxLeavesTheEntryAloneOnCancel) {
    LoginDialog d;
    d.open();
    d.check("Check19")->click();
    d.click("Command7");
    EXPECT_FALSE(d.entryThere());
    d.open();
    // The second opening looks at the entry again and finds none, so the tick from the first has
    // left no trace.
    EXPECT_FALSE(d.check("Check19")->isChecked());
}

TEST(SettingsDialog, StartAtLoginBoxFollowsAnEntryRemovedOrAddedByHand) {
    LoginDialog d;
    d.open();
    d.check("Check19")->click();
    d.click("Command4");
    ASSERT_TRUE(d.entryThere());
    // SET_5 in the file is still 1 at this point. The box follows the entry itself, and the next
    // "ＯＫ" brings the stored value into line with it.
    std::filesystem::remove(d.entry);
    d.open();
    EXPECT_FALSE(d.check("Check19")->isChecked());
    d.click("Command4"); // an untouched box removes nothing and writes nothing
    EXPECT_FALSE(d.entryThere());
    EXPECT_EQ(d.ini().getInt("SETDATA", "SET_5", 1), 0);

    // The dialog loaded unseen at start, the entry made by the desktop's settings meanwhile.
    d.forms.get(SettingsDialog::Name);
    d.config.write("autostart/lumika.desktop", "[Desktop Entry]\nType=Application\nExec=lumika\n");
    // The dialog is already loaded, so the box has to be set again when it is shown; a look at
    // loading time would have missed the new entry. The entry's text differs from the program's
    // own and still counts.
    d.open();
    EXPECT_TRUE(d.check("Check19")->isChecked());
}

TEST(SettingsDialog, StartAtLoginEntryThatCannotBeWrittenIsToldAndTheBoxShowsTheTruth) {
    LoginDialog d;
    // A plain file with the folder's name keeps the folder, and so the entry in it, from being
    // made.
    d.config.write("autostart", "a file where the folder should be");
    d.open();
    d.check("Check19")->click();
    d.click("Command4");
    ASSERT_EQ(d.dialogs.asked.size(), 1u);
    EXPECT_EQ(d.dialogs.asked[0].title, "注意");
    EXPECT_EQ(d.dialogs.asked[0].text, StartAtLoginFailedMessage(d.entry, true));
    // The box was ticked, but 0 is stored, as there is no entry; a fallback of 1 rules out a key
    // that was not written.
    EXPECT_EQ(d.ini().getInt("SETDATA", "SET_5", 1), 0);
}

TEST(SettingsDialog, StartAtLoginBoxIsNotShownWithoutAConfigFolder) {
    Dialog d; // no autostart entry known
    Form* f = d.open();
    // Asks whether the box is hidden in its own right within the dialog, whatever the state of the
    // window itself.
    EXPECT_FALSE(d.check("Check19")->isVisibleTo(f));
    EXPECT_FALSE(d.check("Check19")->isChecked());
}
