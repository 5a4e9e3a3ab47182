// A note's alarm on virtual time: the menu, the entry, the ring, the swinging bell and the
// alarm file.

#include "core/password.h"
#include "rig.h"
#include "ui/window_ops.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace lumika;
using namespace lumika::testing;

namespace {

// Runs note windows on a simulated clock and checks what an alarm does to the window, the sounds,
// the dialogs and the settings file. A test either makes a new note or opens a slot whose keys
// were written beforehand, queues the dialog answers, and advances the scheduler so that the alarm
// check can run. Nothing rings at the moment of entry; the ring comes with a later check. Closing
// the note writes its keys, so what the next start would find is read after the close. The table
// at the end covers what the alarm file does in different slots.
constexpr const char* Menu =
    "時間を設定　＆　パスワード設定\n\n 時間　      ﾊﾟｽﾜｰﾄﾞﾓｰﾄﾞ\n(はい)       (いいえ)";
constexpr const char* AlarmPrompt = "アラーム時間入力\r\n\r\n\r\n"
                                    "ベルが鳴ります、呼び出しの時間を設定して下さい。"
                                    "\r\n\r\n\r\n\r\n\r\n年月日時間設定\r\nYYYY/MM/NN hh:mm ";

// A note in slot `slot` with an alarm file, as the last session left it.
std::string savedNote(int slot, const std::string& time, const std::string& file,
                      const std::string& extra = "") {
    // The slot number goes into both the FORMS1 key and the section name. The extra lines come
    // last and so fall into the note's own MOVEFORM section, which is how a test adds a PASS key.
    const std::string n = std::to_string(slot);
    return "[FORMS1]\nFOX_" + n + "=1\n[MOVEFORM_" + n + "]\nTIME_1=" + time + "\nFILE_1=" + file +
           "\n" + extra;
}

} // namespace

TEST(NoteAlarm, TheMenuLeadsToTheAlarmOrThePasswordOrNothing) {
    NoteRig r;
    NoteWindow* w = r.make("メニュー");
    // The answers are used up in order, one per menu.
    r.dialogs.boxAnswers = {Box::Cancel, Box::Yes, Box::No};
    for (int i = 0; i < 3; ++i) {
        QTest::mousePress(NamedChild<PictureBox>(w, "Image1"), Qt::RightButton);
        QTest::mouseRelease(NamedChild<PictureBox>(w, "Image1"), Qt::RightButton);
    }
    // Three menus and two follow-up dialogs: Cancel asks nothing more, Yes brings the alarm entry
    // as the third question and No the password entry as the fifth.
    ASSERT_EQ(r.dialogs.asked.size(), 5u);
    EXPECT_EQ(r.dialogs.asked[0].text, Menu);
    EXPECT_EQ(r.dialogs.asked[0].title, "確認しまーす。");
    EXPECT_EQ(r.dialogs.asked[0].style, Box::YesNoCancel | Box::Question);
    EXPECT_EQ(r.dialogs.asked[1].text, Menu);
    EXPECT_EQ(r.dialogs.asked[2].text, AlarmPrompt);
    EXPECT_EQ(r.dialogs.asked[2].title, "アラーム 時計");
    EXPECT_EQ(r.dialogs.asked[2].defaultText, "2026/12/20 14:05"); // now, as a start
    EXPECT_EQ(r.dialogs.asked[3].text, Menu);
    EXPECT_EQ(r.dialogs.asked[4].title, "付箋パスワード設定");
    EXPECT_TRUE(r.dialogs.asked[4].masked);
}

TEST(NoteAlarm, AnAlarmEnteredInThePastRingsAtTheNextCheckThreeTimesAndOnce) {
    NoteRig r;
    r.clock.set(At(1996, 5, 1, 10, 0));
    NoteWindow* w = r.make("会議の準備");
    const QSize full = w->size();
    r.dialogs.inputAnswers = {"1996/05/01 09:00"};
    w->enterAlarm();
    EXPECT_EQ(w->face(), NoteFace::Bell);
    // A set alarm folds the note to its bell. At 15 twips a pixel this is 17 by 40 pixels.
    EXPECT_EQ(w->size(), QSize(PixelsX(255), PixelsY(600)));
    // The time is already past, yet entering it plays nothing; ringing is left to the check one
    // second later.
    EXPECT_TRUE(r.sound.played.empty());

    r.scheduler.advance(1000);
    EXPECT_EQ(r.sound.names(), (std::vector<std::string>{"T.WAV", "T.WAV", "T.WAV"}));
    EXPECT_TRUE(w->alarmRung());
    EXPECT_EQ(w->size(), full); // unfolded to show the text
    EXPECT_TRUE(r.system.opened.empty());
    EXPECT_TRUE(r.system.started.empty());

    // The bell swings every half second, and the alarm does not ring again.
    r.scheduler.advance(500);
    EXPECT_EQ(NamedChild<PictureBox>(w, "Image1")->picture(), r.picture("NOTE_BELL_R.PNG"));
    r.scheduler.advance(500);
    EXPECT_EQ(NamedChild<PictureBox>(w, "Image1")->picture(), r.picture("NOTE_BELL_L.PNG"));
    r.scheduler.advance(500);
    EXPECT_EQ(NamedChild<PictureBox>(w, "Image1")->picture(), r.picture("NOTE_BELL_R.PNG"));
    // A further minute covers many checks, and the count must stay at three.
    r.scheduler.advance(60000);
    EXPECT_EQ(r.sound.played.size(), 3u);
    EXPECT_FALSE(w->checksAlarm());

    // While it rings the button folds nothing; entering the alarm again stops the bell.
    QTest::mouseClick(NamedChild<PictureBox>(w, "Image1"), Qt::LeftButton);
    EXPECT_EQ(w->size(), full);
    // No value means that the entry was cancelled. The bell still stops and the alarm is cleared,
    // so closing stores X, the mark for no alarm.
    r.dialogs.inputAnswers = {std::nullopt};
    w->enterAlarm();
    EXPECT_FALSE(w->swingsBell());
    EXPECT_EQ(w->face(), NoteFace::Empty);
    EXPECT_EQ(w->alarmText(), "");
    r.close(1);
    EXPECT_EQ(r.key("MOVEFORM_1", "TIME_1"), "X");
}

TEST(NoteAlarm, RingsAtItsMinuteAndIsKeptForTheNextStart) {
    NoteRig r;
    NoteWindow* w = r.make("電話する");
    r.dialogs.inputAnswers = {"2026/12/20 14:07"};
    w->enterAlarm();
    r.scheduler.advance(60000); // 14:06:09
    EXPECT_TRUE(r.sound.played.empty());
    // The check falls nine seconds into the alarm's minute and still rings, because an alarm is
    // due from its minute onwards and not at one exact second.
    r.scheduler.advance(60000); // 14:07:09
    EXPECT_EQ(r.sound.played.size(), 3u);
    // Ringing does not clear the stored time. That the alarm has rung is not kept over the close,
    // which is why the reopened note rings again and the count goes from 3 to 6.
    r.close(1);
    EXPECT_EQ(r.key("MOVEFORM_1", "TIME_1"), "2026/12/20 14:07");

    // At the next start the past alarm rings once more, at the first check.
    NoteWindow* again = r.open(1);
    EXPECT_EQ(again->face(), NoteFace::Bell);
    r.scheduler.advance(1000);
    EXPECT_EQ(r.sound.played.size(), 6u);
}

TEST(NoteAlarm, AnEntryWithoutATimeLeavesTheStoredAlarmAsItWas) {
    NoteRig r(savedNote(2, "2030/01/01 08:00", ""));
    r.home.write("PST2.INI", "x");
    NoteWindow* w = r.open(2);
    // A date alone is read as NoTime and not as Invalid, and the two end differently: here the
    // alarm is off for this run but the stored key survives the close.
    r.dialogs.inputAnswers = {"2030/01/01"};
    w->enterAlarm();
    // With an alarm stored, the entry starts from that text and not from the current time.
    EXPECT_EQ(r.dialogs.asked.back().defaultText, "2030/01/01 08:00");
    EXPECT_EQ(w->face(), NoteFace::Empty);
    EXPECT_FALSE(w->checksAlarm()); // nothing rings this run
    r.close(2);
    EXPECT_EQ(r.key("MOVEFORM_2", "TIME_1"), "2030/01/01 08:00");
}

TEST(NoteAlarm, AnUnreadableEntryIsToldAndClearsTheAlarm) {
    NoteRig r(savedNote(1, "2030/01/01 08:00", ""));
    r.home.write("PST1.INI", "x");
    NoteWindow* w = r.open(1);
    // February 30 does not exist, so the entry is invalid. Unlike one that only lacks its time, it
    // wipes the stored alarm, and closing writes X.
    r.dialogs.inputAnswers = {"2030/02/30 08:00"};
    w->enterAlarm();
    EXPECT_EQ(r.dialogs.asked.back().text, "時間の指定方法が正しくありません。");
    EXPECT_EQ(w->face(), NoteFace::Empty);
    EXPECT_EQ(w->alarmText(), "");
    r.close(1);
    EXPECT_EQ(r.key("MOVEFORM_1", "TIME_1"), "X");
}

TEST(NoteAlarm, ALockedNoteRefusesANewAlarmButStillRings) {
    // The stored alarm is five minutes before the rig's starting time, so it is due at the first
    // check. The PASS line is what locks the note.
    NoteRig r(savedNote(1, "2026/12/20 14:00", "", "PASS=" + HashPassword("pw") + "\n"));
    r.home.write("PST1.INI", "x");
    NoteWindow* w = r.open(1);
    w->enterAlarm();
    EXPECT_EQ(r.asked(),
              std::vector<std::string>{"パスワードが設定してあります、設定出来ません。"});
    r.scheduler.advance(1000);
    EXPECT_EQ(r.sound.played.size(), 3u);
}

// One alarm file in one slot, with the sounds, calls and warning expected when the alarm rings.
struct FileCase {
    const char* name;
    int slot;
    bool exists;   // the file is there
    bool startsOk; // the desktop could open or start it
    std::vector<std::string> sounds;
    // These tell that the desktop was asked to open or start the file, not that it succeeded; the
    // rows for files that are not there expect the call too.
    bool opened, started;
    const char* warning; // "" for none
};

class AlarmFileOfNote : public ::testing::TestWithParam<FileCase> {};

TEST_P(AlarmFileOfNote, IsPlayedOpenedOrStartedWhenTheAlarmRings) {
    const FileCase& c = GetParam();
    NoteRig r(savedNote(c.slot, "2026/12/20 14:00", ""));
    const std::string path = r.home.file(c.name);
    if (c.exists)
        r.home.write(c.name, "content");
    // One answer serves both calls, since a row uses at most one of them.
    r.system.startAnswer = r.system.openFileAnswer = c.startsOk;
    // The path lies in the rig's own home folder and is known only once the rig exists, so the key
    // is added afterwards; it must be there before open reads the slot.
    ASSERT_TRUE(WriteProfileString(r.state.SettingsPath, "MOVEFORM_" + std::to_string(c.slot),
                                   "FILE_1", path));
    r.home.write("PST" + std::to_string(c.slot) + ".INI", "x");
    r.open(c.slot);
    r.scheduler.advance(1000);

    EXPECT_EQ(r.sound.names(), c.sounds);
    EXPECT_EQ(r.system.opened,
              c.opened ? std::vector<std::string>{path} : std::vector<std::string>{});
    // A program is started by a command line, so its path is expected in quotes; an opened file is
    // passed as a bare path.
    EXPECT_EQ(r.system.started, c.started ? std::vector<std::string>{"\"" + path + "\""}
                                          : std::vector<std::string>{});
    // An empty warning has the terminating zero as its first character, which counts as false, so
    // no message is expected.
    EXPECT_EQ(r.asked(),
              *c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{});
    if (*c.warning) {
        EXPECT_EQ(r.dialogs.asked[0].title, "警告");
    }
}

// The sounds expected whenever the alarm file is not a wav file; a wav file plays once in place of
// these.
const std::vector<std::string> ThreeBells = {"T.WAV", "T.WAV", "T.WAV"};

// The slot decides whether a failure is told: the same gone.txt is silent in slot 3 and gives a
// warning in slot 4. In slot 5 an existing text that cannot be opened gives no message, while a
// picture names the viewer it needs. A file with another ending, such as notes.doc, is neither
// opened nor reported.
INSTANTIATE_TEST_SUITE_P(
    Files, AlarmFileOfNote,
    ::testing::Values(
        FileCase{"list.txt", 1, true, true, ThreeBells, true, false, ""},
        FileCase{"photo.JPG", 2, true, true, ThreeBells, true, false, ""},
        FileCase{"tool.exe", 3, true, true, ThreeBells, false, true, ""},
        FileCase{"wake up.wav", 1, true, true, {"wake up.wav"}, false, false, ""},
        FileCase{"notes.doc", 1, true, true, ThreeBells, false, false, ""},
        // the first three notes do not report a failure; 4 and 5 report a missing file
        FileCase{"gone.txt", 3, false, false, ThreeBells, true, false, ""},
        FileCase{"gone.txt", 4, false, false, ThreeBells, true, false,
                 "指定したファイルがありません。"},
        FileCase{"gone.exe", 5, false, false, ThreeBells, false, true,
                 "指定したファイルがありません。"},
        FileCase{"no editor.txt", 5, true, false, ThreeBells, true, false, ""},
        FileCase{"no viewer.bmp", 5, true, false, ThreeBells, true, false,
                 "MS-Windows対応画像ﾋﾞｭﾜｰ GV.EXEが必要です"}));
