// InpDate on the offscreen platform with fake ports: opening, navigation, day selection, the
// schedule text and its tools, the marks, the lock, the notify mode and the tidy-up.

#include "calendar_rig.h"
#include "core/password.h"
#include "core/profile_file.h"
#include "ui/drawn_title_bar.h"
#include "ui/window_ops.h"
#include "without_file_powers.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QScreen>
#include <QTextCursor>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace lumika;
using namespace lumika::testing;

namespace {

// Drives the calendar window as a user would and checks what reaches the screen, the files and the
// fake ports. Each test builds a `CalendarRig`, puts files and settings in place and then calls
// `open`, because the window reads them while it loads. `press` and `click` work its controls; the
// results are read back from labels and cells, from the files under `r.home`, and from the
// recorded sounds, questions and clipboard. Answers to message boxes must be set before the press
// that asks. `Today` is the date the rig's clock shows unless a test sets another, a Sunday.
constexpr DayDate Today{2026, 12, 20};

// The client height in twips of the design, as the window converts it to whole pixels, below
// the title bar it draws; the window is that much higher.
bool hasClientHeight(QWidget* w, int twips) {
    return ClientArea(w)->height() == PixelsY(twips) &&
           w->height() == PixelsY(twips) + DrawnTitleBar::Height;
}

TEST(Calendar, OpensOnTodaysMonthWithTodaysScheduleAndBoldDays) {
    CalendarRig r;
    r.put(Today, " 4 6 3" + Utf8ToCp932("会議 15時"));
    r.put({2026, 12, 3}, " 0 0 0" + Utf8ToCp932("歯医者"));
    // This file must neither make its day bold nor count as a schedule once the month has been
    // shown.
    r.put({2026, 12, 4}, ""); // an empty file is no schedule
    CalendarWindow* w = r.open();
    EXPECT_EQ(r.label("lblYear"), "2026");
    EXPECT_EQ(r.label("lblMonth"), "12");
    EXPECT_EQ(r.label("lblDate"), "2026年12月20日");
    EXPECT_EQ(r.label("lblTime"), "PM02:05");
    EXPECT_EQ(r.text()->toPlainText().toStdString(), "会議 15時");
    // The three codes in the file's head become the look of the box: size 4 is 18 points, text
    // colour 6 is green and background 3 is cyan.
    EXPECT_DOUBLE_EQ(r.text()->font().pointSizeF(), 18);
    EXPECT_EQ(r.text()->palette().color(QPalette::Text), QColor(0, 255, 0));
    EXPECT_EQ(r.text()->palette().color(QPalette::Base), QColor(0, 255, 255));

    // Cells count from 0 and each row begins on Sunday. The 1st is a Tuesday and falls in cell 2,
    // so in this month day n is in cell n + 1 and the 31st in cell 32.
    EXPECT_EQ(r.day(0)->text(), "");
    EXPECT_EQ(r.day(2)->text(), " 1"); // December 2026 begins on a Tuesday
    EXPECT_EQ(r.day(32)->text(), " 31");
    EXPECT_EQ(r.day(33)->text(), "");
    EXPECT_TRUE(r.day(r.cellOf(20))->font().bold());
    EXPECT_TRUE(r.day(r.cellOf(3))->font().bold());
    EXPECT_FALSE(r.day(r.cellOf(4))->font().bold());
    EXPECT_FALSE(r.day(r.cellOf(5))->font().bold());
    EXPECT_FALSE(r.exists({2026, 12, 4}) && r.store().has({2026, 12, 4}));
    EXPECT_TRUE(r.child<QLabel>("lblSelect")->isVisible());
    // The 6th is a Sunday and red, the 5th a Saturday and blue.
    EXPECT_EQ(r.day(r.cellOf(6))->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(r.day(r.cellOf(5))->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    // With no password registered the box still shows four stars, so the stars alone do not tell
    // that there is a lock; the button's caption does.
    EXPECT_EQ(r.caption("cmdLock"), "未登録");
    EXPECT_EQ(r.child<QLineEdit>("txtPassword")->text(), "****");
    // 3250 is the part that is always shown and 3135 the lower part with the schedule, which a
    // lock hides.
    EXPECT_TRUE(hasClientHeight(w, 3250 + 3135));
    EXPECT_TRUE(r.text()->isVisible());
    // The busy sign was switched during loading and every start was matched by an end.
    EXPECT_EQ(r.busy, 0);
    EXPECT_GT(r.busyCalls, 0);
}

TEST(Calendar, DrawsItsOwnCaptionWithMinimiseAndCloseAboveItsControls) {
    // No window manager's title bar, which may offer a maximise button that cannot do anything
    // for a window whose size only the lock changes.
    CalendarRig r("[DAY_FormPos]\r\nFormLeft=1500\r\nFormTop=900\r\n");
    CalendarWindow* w = r.open();
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_EQ(w->width(), PixelsX(4215));
    EXPECT_EQ(DrawnTitleHeight(w), DrawnTitleBar::Height);
    // Controls keep their places from the design, but all of them are pushed down by the height of
    // the drawn title bar.
    EXPECT_EQ(r.child("cmdPrevYear")->mapTo(w, QPoint()),
              QPoint(PixelsX(60), DrawnTitleBar::Height + PixelsY(30)));
    EXPECT_EQ(r.child("fraLower")->mapTo(w, QPoint()).y(), DrawnTitleBar::Height + PixelsY(3250));

    auto* close = w->findChild<QAbstractButton*>("CloseButton");
    ASSERT_NE(close, nullptr);
    ASSERT_NE(w->findChild<QAbstractButton*>("MinimiseButton"), nullptr);
    // The move comes before the click so that the settings show the place at closing, not the one
    // the window was opened at. The title bar's own button thus goes through the same saving as
    // any other way out.
    MoveWindowTwips(w, 3000, 1500);
    close->click();
    EXPECT_EQ(r.calendar(), nullptr);
    const ProfileFile ini = ProfileFile::Load(r.state.SettingsPath);
    EXPECT_EQ(ini.getInt("DAY_FormPos", "FormLeft", 0), 3000);
    EXPECT_EQ(ini.getInt("DAY_FormPos", "FormTop", 0), 1500);
}

TEST(Calendar, StaysAboveLikeTheCharacterWindowItOpensFrom) {
    CalendarRig r;
    CalendarWindow* w = r.open();
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w->isVisible());
}

// Opening a form that is already loaded only shows it, so the month turned to by the user stays.
// Only after an unload does `open` build a new window that starts at the clock's month.
TEST(Calendar, ShowingItAgainDoesNotReloadAndUnloadingStartsAfresh) {
    CalendarRig r;
    r.open();
    r.press("cmdNextMonth");
    r.open();
    EXPECT_EQ(r.forms.loads(CalendarWindow::Name), 1);
    EXPECT_EQ(r.calendar()->shownMonth(), (YearMonth{2027, 1}));
    r.forms.unload(CalendarWindow::Name);
    CalendarRig::flush();
    r.open();
    EXPECT_EQ(r.calendar()->shownMonth(), (YearMonth{2026, 12}));
}

TEST(Calendar, MonthButtonsWrapThroughTheYearAndStopAt2030) {
    CalendarRig r;
    // The clock has to be set before opening, since the window takes its first month from it.
    r.clock.set(At(2030, 12, 10, 9, 0));
    r.open();
    r.press("cmdNextMonth");
    // At the last year the month wraps but the year cannot go on, so December 2030 leads to
    // January 2030.
    EXPECT_EQ(r.calendar()->shownMonth(), (YearMonth{2030, 1}));
    EXPECT_EQ(r.label("lblYear"), "2030");
    EXPECT_EQ(r.label("lblMonth"), "1");
    EXPECT_FALSE(r.child<QLabel>("lblSelect")->isVisible()); // not the current month
    r.press("cmdNextYear");
    EXPECT_EQ(r.calendar()->shownMonth().year, 2030);
    // Backwards the year does change: January 2030 leads to December 2029.
    r.press("cmdPrevMonth");
    EXPECT_EQ(r.calendar()->shownMonth(), (YearMonth{2029, 12}));
    r.press("cmdPrevYear");
    EXPECT_EQ(r.calendar()->shownMonth(), (YearMonth{2028, 12}));
    r.press("cmdToday");
    EXPECT_EQ(r.calendar()->shownMonth(), (YearMonth{2030, 12}));
    EXPECT_TRUE(r.child<QLabel>("lblSelect")->isVisible());
    // Five buttons were pressed, but only one sound was played.
    EXPECT_EQ(r.sound.names(), std::vector<std::string>{"OK!.WAV"});
}

TEST(Calendar, ClickingADayShowsItsScheduleAndAnEmptyCellDoesNothing) {
    CalendarRig r;
    r.put({2026, 12, 24}, " 5 7 2" + Utf8ToCp932("パーティー\r\n19時"));
    r.open();
    r.clickDay(24);
    EXPECT_EQ(r.calendar()->selectedDay(), 24);
    EXPECT_EQ(r.label("lblDate"), "2026年12月24日");
    EXPECT_EQ(r.text()->toPlainText().toStdString(), "パーティー\n19時");
    EXPECT_DOUBLE_EQ(r.text()->font().pointSizeF(), 24);
    // Cell 40 would be day 39 in this month, so the cell is blank and the selection stays on the
    // 24th.
    QTest::mouseClick(r.day(40), Qt::LeftButton); // past the 31st
    EXPECT_EQ(r.calendar()->selectedDay(), 24);
}

TEST(Calendar, SaveWritesTheDaysFileWithItsCodesAndMakesTheDayBold) {
    CalendarRig r;
    r.open();
    r.clickDay(7);
    // The text goes in after the day is chosen, because choosing a day loads that day's schedule
    // into the box.
    r.text()->setPlainText("買い物\n牛乳");
    // The day has no file, so the tools start from 12 points and black on white, and each click
    // moves one step on. They change only the box; the codes reach the file with the save.
    r.click("picSize");       // 12 → 13.5: code 3
    r.click("picTextColour"); // black → red: code 7
    r.click("picBackColour"); // white → black: code 1
    r.click("picBackColour"); // black → red: code 7
    EXPECT_DOUBLE_EQ(r.text()->font().pointSizeF(), 13.5);
    r.press("cmdSave");
    // Size 3, text 7 and background 7 make the head " 3 7 7", and the line break of the box
    // becomes CR LF.
    EXPECT_EQ(r.home.read("DAY/20261207.DAY"), " 3 7 7" + Utf8ToCp932("買い物\r\n牛乳"));
    EXPECT_TRUE(r.day(r.cellOf(7))->font().bold());
    EXPECT_EQ(r.sound.names(), (std::vector<std::string>{"HAIT.WAV", "WAKARI.WAV"}));
    // The calendar plays its sounds whatever the voice option says.
    EXPECT_EQ(r.sound.played[0], "sync:" + r.home.file("HAIT.WAV"));
}

// Save with nothing in the box is a deletion: the file goes, the day loses its bold face, and the
// two sounds of a real save are not played.
TEST(Calendar, SavingAnEmptyBoxDeletesTheDaysSchedule) {
    CalendarRig r;
    r.put(Today, " 0 0 0" + Utf8ToCp932("消す予定"));
    r.open();
    r.text()->clear();
    r.press("cmdSave");
    EXPECT_FALSE(r.exists(Today));
    EXPECT_FALSE(r.day(r.cellOf(20))->font().bold());
    EXPECT_TRUE(r.sound.names().empty());
}

TEST(Calendar, EndSavesAndClosesAndCancelClosesWithoutSaving) {
    CalendarRig r;
    r.open();
    r.text()->setPlainText("終了で保存");
    r.press("cmdEnd");
    EXPECT_EQ(r.store().read(Today)->text, "終了で保存");
    EXPECT_EQ(r.calendar(), nullptr);
    // The closed window is flushed out before the next `open`, so that the second half works on a
    // new one.
    CalendarRig::flush();

    r.open();
    r.text()->setPlainText("捨てる");
    r.press("cmdCancel");
    EXPECT_EQ(r.store().read(Today)->text, "終了で保存");
    EXPECT_EQ(r.calendar(), nullptr);
    // One sound for each way of closing. Saving through the end button does not add the two sounds
    // of the save button.
    EXPECT_EQ(r.sound.names(), (std::vector<std::string>{"OK!.WAV", "OK!.WAV"}));
}

TEST(Calendar, EndWithoutAnEditLeavesTheFileAsItWasWhateverItHolds) {
    // Lone CR and LF breaks, NEC and IBM twins, a byte that is no character, and a file far
    // longer than the box takes: none of it is written again.
    const std::string small = " 4 6 3a\rb\nc\x87\x90\xED\x40\x80\r\n";
    const std::string huge = " 0 0 0\x87\x90" + std::string(5 * 1024 * 1024, 'x');
    // Each file gets a rig of its own, so neither case sees the other's folder or questions.
    // Closing without an edit must not ask anything, not even for the file of 5 MiB that the box
    // holds only in part.
    for (const std::string& bytes : {small, huge}) {
        CalendarRig r;
        r.put(Today, bytes);
        r.open();
        r.press("cmdEnd");
        EXPECT_EQ(r.calendar(), nullptr);
        EXPECT_TRUE(r.home.read("DAY/20261220.DAY") == bytes);
        EXPECT_TRUE(r.dialogs.asked.empty());
    }
}

TEST(Calendar, AnEditOfAScheduleLongerThanTheBoxAsksBeforeTheRestIsLost) {
    const std::string bytes = " 0 0 0" + std::string(5 * 1024 * 1024, 'x');
    CalendarRig r;
    r.put(Today, bytes);
    r.open();
    QTextCursor at(r.text()->document());
    // The text goes in at the start of the document, so the kept beginning of the schedule moves
    // behind it.
    at.insertText("今日:");
    // The second button is the default in this question, so a careless Enter also means no.
    r.dialogs.boxAnswers = {Box::No};
    r.press("cmdEnd");
    ASSERT_EQ(r.dialogs.asked.size(), 1u);
    EXPECT_NE(r.dialogs.asked[0].text.find("後ろの文章は消えてしまいます"), std::string::npos);
    EXPECT_EQ(r.dialogs.asked[0].style, Box::YesNo | Box::Exclamation | Box::DefaultButton2);
    ASSERT_NE(r.calendar(), nullptr); // No: the file stays whole and the box keeps the text
    EXPECT_TRUE(r.home.read("DAY/20261220.DAY") == bytes);
    EXPECT_TRUE(r.text()->toPlainText().startsWith("今日:x"));

    r.dialogs.boxAnswers = {Box::Yes};
    r.press("cmdEnd");
    EXPECT_EQ(r.calendar(), nullptr);
    const std::string saved = r.home.read("DAY/20261220.DAY");
    // The limit already counts the six code bytes. The file becomes those codes, the letters that
    // had been read and the few bytes typed in; what lay beyond the limit is gone, as the question
    // said.
    EXPECT_EQ(saved.size(), ScheduleReadLimit + Utf8ToCp932("今日:").size());
    EXPECT_TRUE(saved.starts_with(" 0 0 0" + Utf8ToCp932("今日:") + "xxx"));
}

// Only the look was changed, so the text is taken from the file and not from the shortened box.
// Two bytes of the head differ, from " 0" to " 7", nothing is lost and so nothing is asked.
TEST(Calendar, ANewLookOfALongScheduleKeepsAllOfItsText) {
    const std::string text(5 * 1024 * 1024, 'x');
    CalendarRig r;
    r.put(Today, " 0 0 0" + text);
    r.open();
    r.click("picTextColour"); // black → red: code 7
    r.press("cmdEnd");
    EXPECT_TRUE(r.dialogs.asked.empty());
    EXPECT_TRUE(r.home.read("DAY/20261220.DAY") == " 0 7 0" + text);
}

TEST(Calendar, AScheduleLeftUnshownByMonthNavigationIsNotDeletedByEndOrSave) {
    CalendarRig r;
    r.put({2027, 1, 20}, " 0 0 0" + Utf8ToCp932("来月の予定"));
    r.open();
    // Turning the month keeps day 20 selected but does not load its schedule. The box is empty
    // because nothing was shown, not because the user cleared it, so none of the three buttons
    // below may treat it as a deletion.
    r.press("cmdNextMonth"); // January 2027, day 20: the box is left empty
    EXPECT_EQ(r.text()->toPlainText(), "");
    r.press("cmdSave");
    EXPECT_TRUE(r.exists({2027, 1, 20}));
    r.click("picDelDay");
    EXPECT_TRUE(r.exists({2027, 1, 20}));
    r.press("cmdEnd");
    EXPECT_EQ(r.store().read({2027, 1, 20})->text, "来月の予定");
}

TEST(Calendar, AFailedSaveIsReportedAndEndKeepsTheWindowOpen) {
    CalendarRig r;
    // A plain file of that name keeps the folder from being made, so every save fails.
    r.home.write("DAY", "a file where the folder should be");
    r.open();
    r.text()->setPlainText("消えては困る");
    // Closing depends on the save: when it fails the window must stay, as the typed text exists
    // nowhere else.
    r.press("cmdEnd");
    ASSERT_NE(r.calendar(), nullptr);
    EXPECT_EQ(r.dialogs.asked.back().text,
              "スケジュールを保存できませんでした。（同じ名前のファイルがあります）");
    EXPECT_EQ(r.text()->toPlainText(), "消えては困る");
}

TEST(Calendar, ADayWhoseScheduleCannotBeReadShowsEmptyAndSaysWhy) {
    CalendarRig r;
    // Without this a test run by root could read the file in spite of mode 0, and no message would
    // appear.
    WithoutFilePowers asAnOrdinaryUser;
    r.put(Today, " 0 0 0" + Utf8ToCp932("読めない予定"));
    ::chmod(r.store().pathOf(Today).c_str(), 0);
    r.open();
    EXPECT_EQ(r.text()->toPlainText(), "");
    ASSERT_FALSE(r.dialogs.asked.empty());
    EXPECT_EQ(r.dialogs.asked.back().text, "スケジュールを読めません。（許可されていません）");
    EXPECT_EQ(r.dialogs.asked.back().title, "注意");
}

TEST(Calendar, AMarkThatCannotBeSavedSaysWhy) {
    CalendarRig r;
    // A folder in the place of the mark file makes the marks impossible to write.
    std::filesystem::create_directory(r.home.file("DAY_MARK.DAT")); // no file can go there
    r.open();
    r.clickDay(31);
    r.click("lblColour3");
    ASSERT_FALSE(r.dialogs.asked.empty());
    EXPECT_EQ(r.dialogs.asked.back().text, "日付の印を保存できませんでした。（フォルダーです）");
    // The mark on the day follows what was stored, so a failed write must not leave one showing.
    EXPECT_FALSE(r.mark(r.cellOf(31))->isVisibleTo(r.calendar()));
}

// The text is put on the clipboard as the file goes, so a deletion made by mistake can be pasted
// back.
TEST(Calendar, DeleteDayPutsTheTextOnTheClipboardAndRemovesTheFile) {
    CalendarRig r;
    r.put(Today, " 0 0 0" + Utf8ToCp932("大事なメモ"));
    r.open();
    r.click("picDelDay");
    EXPECT_EQ(r.clipboard.value, "大事なメモ");
    EXPECT_EQ(r.text()->toPlainText(), "");
    EXPECT_FALSE(r.exists(Today));
    EXPECT_FALSE(r.day(r.cellOf(20))->font().bold());
}

TEST(Calendar, ClipboardToolsActOnTheSelection) {
    CalendarRig r;
    r.open();
    r.text()->setPlainText("abcdef");
    QTextCursor c = r.text()->textCursor();
    c.setPosition(1);
    c.setPosition(3, QTextCursor::KeepAnchor); // "bc"
    r.text()->setTextCursor(c);
    auto* copy = r.child<QLabel>("picCopy");
    // Press and release are sent apart so that the border can be seen while the button is down.
    QTest::mousePress(copy, Qt::LeftButton);
    EXPECT_EQ(copy->frameStyle(), QFrame::Box | QFrame::Plain); // a border while it is held
    QTest::mouseRelease(copy, Qt::LeftButton);
    EXPECT_EQ(copy->frameStyle(), QFrame::NoFrame);
    EXPECT_EQ(r.clipboard.value, "bc");
    // The selection is still "bc", as copying does not touch it. Cutting leaves the caret after
    // the "a".
    r.click("picCut");
    EXPECT_EQ(r.text()->toPlainText(), "adef");
    // The clipboard is given other contents here, so the paste is seen to take its text from
    // there; it goes in at the caret, between "a" and "d".
    r.clipboard.value = "XY";
    r.click("picPaste");
    EXPECT_EQ(r.text()->toPlainText(), "aXYdef");
}

TEST(Calendar, ChoosersSetTheSelectedDaysMarkAndClearRemovesIt) {
    CalendarRig r;
    r.open();
    r.clickDay(31);
    r.text()->setPlainText("まだ保存していない");
    r.click("lblColour3"); // green
    r.click("lblSymbol2"); // star
    const std::string value =
        ProfileFile::Load(r.home.file("DAY_MARK.DAT")).getString("DAY_MARK2026", "MARK12", "", 160);
    // The 31st has the last two of 62 characters: colour 3, then symbol 2.
    EXPECT_EQ(value, std::string(60, '0') + "32");
    QLabel* m = r.mark(r.cellOf(31));
    EXPECT_TRUE(m->isVisibleTo(r.calendar()));
    EXPECT_EQ(m->text(), "★");
    EXPECT_EQ(m->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_EQ(r.child<QLabel>("lblColour3")->frameStyle(), QFrame::Box | QFrame::Plain);
    EXPECT_EQ(r.child<QLabel>("lblColour1")->frameStyle(), QFrame::NoFrame);
    // Choosing a mark redraws the day's mark without loading the schedule again, or unsaved typing
    // would be lost.
    EXPECT_EQ(r.text()->toPlainText(), "まだ保存していない"); // typing is kept

    // Clearing also puts both choosers back to 0, so no old choice is left for the next day.
    r.press("cmdClearMark");
    EXPECT_FALSE(r.mark(r.cellOf(31))->isVisibleTo(r.calendar()));
    EXPECT_EQ(r.calendar()->colourChoice(), 0);
    EXPECT_EQ(r.calendar()->symbolChoice(), 0);
}

TEST(Calendar, MarksOfTheFileShowOverTheirDays) {
    CalendarRig r("");
    // Day 1 has "00" and stays hidden; day 2 has "10", colour 1 with symbol 0, and shows a cyan
    // dot. The value has 60 characters, two short of a full month, and must still be read.
    r.home.write("DAY_MARK.DAT", "[DAY_MARK2026]\r\nMARK12=0010" + std::string(56, '0') + "\r\n");
    r.open();
    EXPECT_FALSE(r.mark(r.cellOf(1))->isVisibleTo(r.calendar()));
    QLabel* m = r.mark(r.cellOf(2));
    EXPECT_TRUE(m->isVisibleTo(r.calendar()));
    EXPECT_EQ(m->text(), "●");
    EXPECT_EQ(m->palette().color(QPalette::WindowText), QColor(0, 255, 255));
}

TEST(Calendar, AShortEntryIsRefusedAndTheBoxShowsStarsAgain) {
    CalendarRig r;
    r.open();
    // Three characters are refused. In the tests below a password of four is accepted.
    r.child<QLineEdit>("txtPassword")->setText("abc");
    r.press("cmdLock");
    ASSERT_EQ(r.dialogs.asked.size(), 1u);
    EXPECT_EQ(r.dialogs.asked[0].text, "４桁以下は受け付けません。");
    EXPECT_EQ(r.dialogs.asked[0].title, "パスワード異常");
    EXPECT_EQ(r.dialogs.asked[0].style, Box::Exclamation);
    EXPECT_EQ(r.child<QLineEdit>("txtPassword")->text(), "****");
    EXPECT_EQ(r.calendar()->lockState(), LockState::None);
}

// The widths of the runs of dark columns inside the box's frame, left to right; the first is
// negative when its ink touches the frame, as a mask dot scrolled half out of sight does.
std::vector<int> InkRuns(QWidget* box) {
    const QImage image = box->grab().toImage();
    std::vector<int> runs;
    bool inRun = false;
    // Two pixels on every side are left out, so that the frame is not taken for ink.
    for (int x = 2; x < image.width() - 2; ++x) {
        bool ink = false;
        for (int y = 2; y < image.height() - 2; ++y)
            ink = ink || qGray(image.pixel(x, y)) < 100;
        // A new run starts at 0, or at -1 when it begins in the first column looked at, and then
        // moves away from zero with each dark column. Three columns give 3 inside the box but -4
        // at the frame, so a cut dot can never equal a whole one.
        if (ink && !inRun)
            runs.push_back(x == 2 ? -1 : 0);
        if (ink)
            runs.back() += runs.back() < 0 ? -1 : 1;
        inRun = ink;
    }
    return runs;
}

TEST(Calendar, ThePasswordBoxShowsEachOfItsFourMaskDotsWhole) {
    CalendarRig r;
    r.open();
    auto* box = r.child<QLineEdit>("txtPassword");
    for (const char* text : {"****", "ab12"}) {
        box->setText(text);
        // Four characters must give four runs, and all must be as wide as the last. A dot scrolled
        // out of sight changes the count, and one cut at the edge changes the width or the sign.
        const std::vector<int> runs = InkRuns(box);
        ASSERT_EQ(runs.size(), 4u) << text;
        for (int width : runs)
            EXPECT_EQ(width, runs.back()) << text << ": a dot is cut";
    }
}

// Entering a password where none is set registers it and locks the window in the same press. It is
// written at once, not at closing, and the clear text must not appear anywhere in the settings
// file.
TEST(Calendar, RegisteringLocksAtOnceAndStoresOnlyAHash) {
    CalendarRig r;
    CalendarWindow* w = r.open();
    r.child<QLineEdit>("txtPassword")->setText("ab12");
    r.press("cmdLock");
    EXPECT_EQ(r.caption("cmdLock"), "解除");
    EXPECT_TRUE(hasClientHeight(w, 3250));
    EXPECT_FALSE(r.text()->isVisible());
    EXPECT_EQ(r.sound.names(), (std::vector<std::string>{"OK!.WAV", "WAKARI.WAV"}));
    const std::string stored =
        ProfileFile::Load(r.state.SettingsPath).getString("DAY_PAS", "PASLK", "", 128);
    EXPECT_TRUE(IsPasswordHash(stored));
    EXPECT_EQ(r.ini().find("ab12"), std::string::npos);
}

TEST(Calendar, WithAPasswordItOpensShortUntilTheRightPasswordIsEntered) {
    CalendarRig r("[DAY_PAS]\r\nPASLK=" + HashPassword("ab12") + "\r\n");
    r.put(Today, " 0 0 0" + Utf8ToCp932("秘密の予定"));
    CalendarWindow* w = r.open();
    // The caption names what the button will do next: "解除" while locked, "登録" once unlocked; "未登録"
    // shows that no password is set.
    EXPECT_EQ(r.caption("cmdLock"), "解除");
    EXPECT_TRUE(hasClientHeight(w, 3250));
    EXPECT_FALSE(r.text()->isVisible());

    r.child<QLineEdit>("txtPassword")->setText("zz99");
    r.press("cmdLock");
    EXPECT_EQ(r.dialogs.asked.back().text, "パスワードが違います。");
    EXPECT_FALSE(r.text()->isVisible());

    // The right password brings back the lower part with the day's schedule already in it, and the
    // box returns to stars so that the password does not stay on view.
    r.child<QLineEdit>("txtPassword")->setText("ab12");
    r.press("cmdLock");
    EXPECT_EQ(r.caption("cmdLock"), "登録");
    EXPECT_TRUE(hasClientHeight(w, 3250 + 3135));
    EXPECT_TRUE(r.text()->isVisible());
    EXPECT_EQ(r.text()->toPlainText(), "秘密の予定");
    EXPECT_EQ(r.child<QLineEdit>("txtPassword")->text(), "****");
}

TEST(Calendar, AClearPasswordOfAnOlderFileUnlocksAndIsHashedWhenTheWindowCloses) {
    CalendarRig r("[DAY_PAS]\r\nPASLK=ab12\r\n");
    r.open();
    EXPECT_EQ(r.calendar()->lockState(), LockState::Locked);
    r.child<QLineEdit>("txtPassword")->setText("ab12");
    r.press("cmdLock");
    EXPECT_EQ(r.calendar()->lockState(), LockState::Unlocked);
    // Unlocking alone does not have to change the stored value; the hash is looked for after the
    // window has closed.
    r.forms.unload(CalendarWindow::Name);
    const std::string stored =
        ProfileFile::Load(r.state.SettingsPath).getString("DAY_PAS", "PASLK", "", 128);
    EXPECT_TRUE(IsPasswordHash(stored));
    EXPECT_TRUE(PasswordMatches(stored, "ab12"));
}

TEST(Calendar, ErasingThePasswordAsksFirstAndStoresStars) {
    CalendarRig r("[DAY_PAS]\r\nPASLK=" + HashPassword("ab12") + "\r\n");
    r.open();
    r.child<QLineEdit>("txtPassword")->setText("ab12");
    r.press("cmdLock"); // unlocked; the box shows "****" again
    r.dialogs.boxAnswers = {Box::No};
    // The box shows four stars and the window is unlocked, so this press means erasing the
    // password, not entering one.
    r.press("cmdLock");
    EXPECT_EQ(r.dialogs.asked.back().text, "登録してあるパスワードを抹消します。");
    EXPECT_EQ(r.dialogs.asked.back().title, "マスターパスワード消去");
    EXPECT_EQ(r.dialogs.asked.back().style, Box::YesNo | Box::Exclamation | Box::DefaultButton2);
    EXPECT_EQ(r.calendar()->lockState(), LockState::Unlocked);

    r.dialogs.boxAnswers = {Box::Yes};
    // Earlier presses have already played sounds, so the list is emptied to see only those of the
    // erasing.
    r.sound.played.clear();
    r.press("cmdLock");
    EXPECT_EQ(r.caption("cmdLock"), "未登録");
    EXPECT_EQ(r.sound.names(), (std::vector<std::string>{"HAIT.WAV", "WAKARI.WAV"}));
    EXPECT_EQ(ProfileFile::Load(r.state.SettingsPath).getString("DAY_PAS", "PASLK", "", 128),
              "****");
    r.forms.unload(CalendarWindow::Name);
    CalendarRig::flush();
    r.open();
    EXPECT_EQ(r.calendar()->lockState(), LockState::None); // "****" is never taken as a password
}

TEST(Calendar, NotifyModeTogglesAndIsWrittenWithThePositionAtClose) {
    CalendarRig r("[DAY_FormPos]\r\nFormLeft=1500\r\nFormTop=900\r\n");
    CalendarWindow* w = r.open();
    EXPECT_EQ(WindowPosTwips(w), QPoint(1500, 900));
    EXPECT_EQ(r.caption("cmdNotify"), "お知らせﾓｰﾄﾞ");
    r.press("cmdNotify");
    EXPECT_EQ(r.caption("cmdNotify"), "待機モード");
    // Both the mode and the place are looked for only after the unload below, which is what writes
    // them.
    MoveWindowTwips(w, 3000, 1500);
    r.forms.unload(CalendarWindow::Name);
    const ProfileFile ini = ProfileFile::Load(r.state.SettingsPath);
    EXPECT_EQ(ini.getInt("DAY_PAS", "DAY1", 0), 1);
    EXPECT_EQ(ini.getInt("DAY_FormPos", "FormLeft", 0), 3000);
    EXPECT_EQ(ini.getInt("DAY_FormPos", "FormTop", 0), 1500);
}

TEST(Calendar, APlacePulledFromAMissingScreenIsNotSavedUntilTheUserMovesIt) {
    // This place lies far off any screen, as it would after a large second monitor was taken away.
    // The window is opened where it can be seen, but that place was not the user's choice.
    CalendarRig r("[DAY_FormPos]\r\nFormLeft=90000\r\nFormTop=-30000\r\n");
    CalendarWindow* w = r.open();
    const QRect screen = w->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(w->frameGeometry())) << "wholly on the screen";
    r.forms.unload(CalendarWindow::Name);
    CalendarRig::flush();
    ProfileFile ini = ProfileFile::Load(r.state.SettingsPath);
    // Nobody moved the window, so the old place is kept and will be right again when the screen
    // comes back.
    EXPECT_EQ(ini.getInt("DAY_FormPos", "FormLeft", 0), 90000);
    EXPECT_EQ(ini.getInt("DAY_FormPos", "FormTop", 0), -30000);

    w = r.open();
    // Once the window has been moved, the new place replaces the old one.
    MoveWindowTwips(w, 300, 450);
    r.forms.unload(CalendarWindow::Name);
    ini = ProfileFile::Load(r.state.SettingsPath);
    EXPECT_EQ(ini.getInt("DAY_FormPos", "FormLeft", 0), 300);
    EXPECT_EQ(ini.getInt("DAY_FormPos", "FormTop", 0), 450);
}

TEST(Calendar, TidyingAsksThenRemovesEveryScheduleBeforeThisYear) {
    CalendarRig r;
    r.put({1990, 3, 3}, " 0 0 0" + Utf8ToCp932("古い"));
    r.put({2025, 12, 31}, " 0 0 0" + Utf8ToCp932("去年"));
    r.put({2026, 1, 1}, " 0 0 0" + Utf8ToCp932("今年"));
    r.open();
    // The question has to be answered with yes; after a no even the oldest file is still there.
    r.dialogs.boxAnswers = {Box::No};
    r.press("cmdTidy");
    EXPECT_TRUE(r.exists({1990, 3, 3}));
    EXPECT_EQ(r.dialogs.asked.back().title, "前年スケジュール消去");
    EXPECT_NE(r.dialogs.asked.back().text.find("2025年"), std::string::npos);
    EXPECT_EQ(r.dialogs.asked.back().style, Box::YesNo | Box::Exclamation | Box::DefaultButton2);

    r.dialogs.boxAnswers = {Box::Yes};
    r.press("cmdTidy");
    // The clock says 2026, so everything from 1990 up to the last day of 2025 goes and the first
    // day of 2026 stays.
    EXPECT_FALSE(r.exists({1990, 3, 3}));
    EXPECT_FALSE(r.exists({2025, 12, 31}));
    EXPECT_TRUE(r.exists({2026, 1, 1}));
    EXPECT_EQ(r.caption("cmdTidy"), "整理");
    EXPECT_EQ(r.sound.names(), std::vector<std::string>{"OK!.WAV"}); // it ends as "戻る" does
    EXPECT_EQ(r.busy, 0);
}

TEST(Calendar, TheClockLabelFollowsTheTimeWhileTheWindowIsOpen) {
    CalendarRig r;
    r.open();
    // This is the rig's own time, so no real minute passes; the clock label goes from 02:05 to
    // 02:06.
    r.scheduler.advance(60 * 1000);
    EXPECT_EQ(r.label("lblTime"), "PM02:06");
}

} // namespace
