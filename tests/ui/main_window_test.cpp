/*
 * Drives the started program through the main window's own handlers and checks what follows:
 * panels, clips, frames, timers, captions, dialogs and saved settings. Each test builds its own
 * rig on fake ports, so no state passes from one test to the next. Settings text has to be in the
 * home folder before the start; later changes go straight into the live state or the fakes. The
 * rig empties the list of played clips once the program is up, so the clips a test expects are
 * those it caused itself. Timers run on virtual time, moved on by the scheduler or by a handler
 * that waits.
 */
#include "app_rig.h"
#include "core/text_encoding.h"
#include "main/unpack_report.h"
#include "ui/window_ops.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace lumika;
using namespace lumika::testing;

namespace {

// The constructor writes the settings and starts the program at once, so anything that has to
// differ during the start-up must come in through the settings text. A test that has to change a
// fake before the start uses AppRig itself and calls start() later.
struct Window : AppRig {
    MainWindow* w = nullptr;
    explicit Window(const std::string& settings = "") {
        ini(settings);
        w = start();
    }
    // The position in twips, the unit in which FormLeft stands in the settings, so the two can be
    // compared directly.
    int leftTwips() const { return WindowPosTwips(w).x(); }
    // Puts the option and the hour in place together, after the start, straight in the live state
    // and the fake clock. Call it before the action under test.
    void atNight() {
        state.settings.set(Option::AdultMode, true);
        clock.set(At(2026, 12, 20, 22, 0, 0));
    }
};

TEST(MainWindow, PlainClickLeavesDragArmedSoTheTopRowOpensTheMenu) {
    Window t;
    t.w->pictureDown(Qt::LeftButton);
    t.w->pictureUp(Qt::LeftButton);
    EXPECT_TRUE(t.w->DragArmed());
    // No button is held any more, yet the drag is still armed, so a mere move can open the menu.
    // At y = 15 it stays shut and at y = 0 it opens; the panel state stays 0 because opening the
    // menu chooses nothing.
    t.w->pictureMove(300, 15);
    EXPECT_FALSE(NamedChild(t.w, "Picture11")->isVisible());
    t.w->pictureMove(300, 0);
    EXPECT_TRUE(NamedChild(t.w, "Picture11")->isVisible());
    EXPECT_EQ(t.state.PanelState, 0);
}

TEST(MainWindow, BossButtonStaysTwoSecondsAfterRelease) {
    Window t;
    QWidget* boss = t.w->launchButton(6);
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->property("Boss").toBool());
    t.w->pictureDown(Qt::LeftButton);
    t.w->pictureMove(1500, -30);
    EXPECT_TRUE(boss->isVisible());
    std::vector<bool> seen;
    // The two seconds pass inside pictureUp, so only a timer can look at the button before the
    // call returns. With a period of 900 ms it fires at 900 and 1800; a third look would come at
    // 2700, after the wait. That is why exactly two sightings are expected.
    auto probe = t.scheduler.createTimer(900, [&] { seen.push_back(boss->isVisible()); });
    probe->setEnabled(true);
    t.w->pictureUp(Qt::LeftButton);
    probe->setEnabled(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
    EXPECT_FALSE(boss->isVisible());
    EXPECT_FALSE(t.w->DragArmed());
}

TEST(MainWindow, PanelChainStepsWithItsClips) {
    Window t;
    // The state expected after each call. The sixth step leads from 5 back to 0, so the chain is a
    // ring.
    const int expectedStates[] = {1, 2, 3, 4, 5, 0};
    for (int s : expectedStates) {
        t.w->AdvancePanel();
        EXPECT_EQ(t.state.PanelState, s);
        // The cases check both that a panel's controls appear and that those of the panel before
        // are gone, so a step that opens without closing the last one fails here.
        switch (s) {
        case 1:
            EXPECT_TRUE(NamedChild(t.w, "Image10")->isVisible());
            EXPECT_TRUE(NamedChild<IconButton>(t.w, "Image3")->isVisible());
            EXPECT_EQ(NamedChild<IconButton>(t.w, "Image3")->picture(),
                      t.pictures.load("SLOT_EMPTY.PNG"));
            EXPECT_FALSE(NamedChild(t.w, "Image17")->isVisible());
            break;
        case 2:
            EXPECT_FALSE(NamedChild(t.w, "Image10")->isVisible());
            EXPECT_TRUE(t.w->launchButton(5)->isVisible());
            break;
        case 3:
            EXPECT_FALSE(t.w->launchButton(1)->isVisible());
            EXPECT_TRUE(NamedChild<CdControl>(t.w, "MMControl1")->isVisible());
            break;
        case 4:
            EXPECT_FALSE(NamedChild<CdControl>(t.w, "MMControl1")->isVisible());
            EXPECT_EQ(NamedChild<IconButton>(t.w, "Image1")->picture(),
                      t.pictures.load("BURN.PNG"));
            EXPECT_EQ(NamedChild<IconButton>(t.w, "Image1")->pos(),
                      PlaceOfControl(PanelControl::Slot1));
            // 3345 twips are 223 pixels at 15 twips a pixel.
            EXPECT_EQ(OuterSize(t.w).width(), 3345 / TwipsPerPixelX());
            EXPECT_EQ(NamedChild<QLabel>(t.w, "Label2")->text().toStdString(), " 保管 ﾌｧｲﾙ");
            break;
        case 5:
            EXPECT_EQ(t.w->width(), 121);
            EXPECT_FALSE(NamedChild<IconButton>(t.w, "Image1")->isVisible());
            EXPECT_TRUE(t.w->readoutsPinned());
            EXPECT_TRUE(NamedChild<QLabel>(t.w, "Label3")->isEnabled());
            break;
        // State 0, reached from 5: the read-outs pinned in that last panel must be let go again.
        default:
            EXPECT_FALSE(t.w->readoutsPinned());
            EXPECT_FALSE(NamedChild<QLabel>(t.w, "Label3")->isEnabled());
        }
    }
    // One clip a step: KOREDE.WAV for each of the five that open a panel, UFUT.WAV for the one
    // that closes the chain.
    EXPECT_EQ(t.sound.names(), (std::vector<std::string>{"KOREDE.WAV", "KOREDE.WAV", "KOREDE.WAV",
                                                         "KOREDE.WAV", "KOREDE.WAV", "UFUT.WAV"}));
}

TEST(MainWindow, NightGoodbyeAtTheEndOfTheChain) {
    Window t;
    t.atNight();
    // Setting the state by hand skips the five earlier steps and their clips. The same last step
    // without the night set-up plays UFUT.WAV, as the chain test shows.
    t.state.PanelState = 5;
    t.w->AdvancePanel();
    EXPECT_EQ(t.sound.names(), (std::vector<std::string>{"DAMEEE.WAV"}));
}

TEST(MainWindow, WideViewShiftsWithTs12) {
    struct Case {
        int left;
        bool ts12;
        int shifted, restored;
    } cases[] = {{6000, true, 1100, 6000}, {6000, false, 6000, 6000}};
    // The exact-4900 edge lies between two pixels on a 15-twip screen; the rule's own table
    // covers it.
    for (const Case& c : cases) {
        // The bool becomes 1 or 0 in the text, and the window takes its place from FormLeft during
        // the start. The assertion that follows makes sure it really stands there before any shift
        // is judged.
        Window t("[pach]\nTS8=0\nTS12=" + std::to_string(c.ts12) +
                 "\n[Sample_FormPos]\nFormLeft=" + std::to_string(c.left) + "\nFormTop=0\n");
        ASSERT_EQ(t.leftTwips(), c.left);
        t.w->shiftForWideView();
        // 1100 twips is no whole number of 15-twip pixels (73 x 15 = 1095), so one pixel of
        // difference is allowed. 6000 is exactly 400 pixels, so the way back must match to the
        // twip.
        EXPECT_NEAR(t.leftTwips(), c.shifted, TwipsPerPixelX()) << c.left;
        t.w->undoWideShift();
        EXPECT_EQ(t.leftTwips(), c.restored) << c.left;
    }
}

TEST(MainWindow, MenuBandBorderDoesNothing) {
    Window t;
    t.w->pictureDown(Qt::LeftButton);
    t.w->pictureMove(100, -10);
    ASSERT_TRUE(NamedChild(t.w, "Picture11")->isVisible());
    // 800 lies on a border between two bands: the press must neither choose a panel nor close the
    // menu.
    t.w->menuDown(800);
    EXPECT_TRUE(NamedChild(t.w, "Picture11")->isVisible());
    EXPECT_EQ(t.state.PanelState, 0);
    // Moving only places the mark, here at y = 38. The choice is made by the press at the same
    // 900, which closes the menu and goes straight to panel 2 without passing through 1.
    t.w->menuMove(900);
    EXPECT_EQ(NamedChild(t.w, "Shape2")->y(), 38);
    t.w->menuDown(900);
    EXPECT_FALSE(NamedChild(t.w, "Picture11")->isVisible());
    EXPECT_EQ(t.state.PanelState, 2);
    // Unlike a plain click on the picture, a choice from the menu disarms the drag.
    EXPECT_FALSE(t.w->DragArmed());
}

TEST(MainWindow, NightHotspotCountsUpAndStartsAgainAfterTheLongReaction) {
    Window day;
    // By day the double click neither counts nor plays anything.
    day.w->hotspotDoubleClick();
    EXPECT_EQ(day.w->NightTouchCount(), 0);
    EXPECT_TRUE(day.sound.played.empty());

    Window t;
    t.atNight();
    for (int i = 0; i < 24; ++i)
        t.w->hotspotDoubleClick();
    EXPECT_EQ(t.w->NightTouchCount(), 24);
    // The clips of the first 24 touches are dropped, so the list below holds the 25th alone. That
    // touch gives the long reaction of three clips and sets the count back to 0.
    t.sound.played.clear();
    t.w->hotspotDoubleClick();
    EXPECT_EQ(t.w->NightTouchCount(), 0);
    EXPECT_EQ(t.sound.names(),
              (std::vector<std::string>{"UFUT.WAV", "SAMISII.WAV", "TAISETU.WAV"}));
    // This 24 is the number of a picture frame, not the touch count, which is 0 by now. Timer2 has
    // to be running again once the reaction is over.
    EXPECT_EQ(t.w->currentFrame(), 24);
    EXPECT_TRUE(t.w->Timer2().enabled());
}

TEST(MainWindow, LowResourceWarningOncePerFall) {
    Window t;
    // The first 15 warns and the next two stay silent. The 50 ends the fall, so the 10 counts as a
    // new one and warns again: two warnings of two clips each.
    for (int free : {15, 15, 15, 50, 10}) {
        t.system.resources.system = free;
        t.w->tickTimer2();
    }
    EXPECT_EQ(t.sound.names(),
              (std::vector<std::string>{"AH.WAV", "TAIHEN.WAV", "AH.WAV", "TAIHEN.WAV"}));
    EXPECT_EQ(NamedChild<QLabel>(t.w, "Label3")->text().toStdString(), "S10%");
}

TEST(MainWindow, TheMonitorWarnsWithinTenSecondsAndFollowsShownReadOutsEveryHalfSecond) {
    Window t;
    t.clock.set(At(2026, 12, 20, 12, 30, 0)); // no time signal in between
    t.w->Timer2().setEnabled(false);          // the start-up took its time: count from here
    t.w->Timer2().setEnabled(true);
    t.system.resources.system = 10;
    // One millisecond short of the 10000 ms period nothing may have happened; the last millisecond
    // then brings the tick, the warning and the read-out together.
    t.scheduler.advance(9999);
    EXPECT_EQ(t.sound.names(), std::vector<std::string>{}) << "hidden: no need to look sooner";
    t.scheduler.advance(1);
    EXPECT_EQ(t.sound.names(), (std::vector<std::string>{"AH.WAV", "TAIHEN.WAV"}));
    EXPECT_EQ(NamedChild<QLabel>(t.w, "Label3")->text().toStdString(), "S10%");
    t.system.resources.system = 12;
    // With the read-out showing, the period is half a second, so one step of 500 ms is enough for
    // the new figure. At the hidden pace it would take ten seconds.
    t.scheduler.advance(500);
    EXPECT_EQ(NamedChild<QLabel>(t.w, "Label3")->text().toStdString(), "S12%");
    t.system.resources.system = 80; // back above: emptied, and looked at every 10 s again
    t.scheduler.advance(500);
    EXPECT_TRUE(NamedChild<QLabel>(t.w, "Label3")->text().isEmpty());
    EXPECT_EQ(t.w->Timer2().interval(), 10000);
}

TEST(MainWindow, DozesAfterAMinuteOfStillCursorAndWakesOnMove) {
    Window t("[SETDATA]\nSET_1=1\n");
    t.system.cursor = {400, 300};
    // A second more than the minute, so that a timer has room to notice the still cursor. Falling
    // asleep swaps the timers: Timer2 stops and Timer11 takes over her frames.
    t.scheduler.advance(61000);
    EXPECT_TRUE(t.w->sleeping());
    EXPECT_FALSE(t.w->Timer2().enabled());
    EXPECT_TRUE(t.w->Timer11().enabled());
    // One pixel is enough, and it must be noticed within 100 ms. She wakes on frame 5 with Timer2
    // running again.
    t.system.cursor = {401, 300};
    t.scheduler.advance(100);
    EXPECT_FALSE(t.w->sleeping());
    EXPECT_EQ(t.w->currentFrame(), 5);
    EXPECT_TRUE(t.w->Timer2().enabled());
}

// Asleep, a draw each second picks her frame; the seconds whose draw shows the frame she already
// shows are drawn ahead, so Timer11 fires only when her picture changes.
TEST(MainWindow, AsleepHerFrameChangesOnTheSecondsItsDrawsSay) {
    Window t("[SETDATA]\nSET_1=1\n");
    t.system.cursor = {400, 300};
    t.scheduler.advance(61000);
    ASSERT_TRUE(t.w->sleeping());
    // Stops as soon as frame 26 shows and gives up after 100 steps, ten seconds in all, so a
    // sleeping animation that stands still fails at the assertion instead of hanging the test.
    for (int i = 0; i < 100 && t.w->currentFrame() != 26; ++i)
        t.scheduler.advance(100); // the draws of 0.5 show frame 26, and then nothing new
    ASSERT_EQ(t.w->currentFrame(), 26);
    // 4 (no change), 3 (26 again), 1 (25): three seconds; then 1 (25 again), 2 (26): two.
    t.random.values = {0.9, 0.6, 0.1, 0.1, 0.3};
    // Runs out the present interval, at whose end the new values are drawn. They fit a draw from 1
    // to 4, the whole part of value x 4 + 1: 0.9 gives 4, 0.6 gives 3, 0.1 gives 1 and 0.3 gives
    // 2.
    t.scheduler.advance(t.w->Timer11().interval());
    EXPECT_EQ(t.w->Timer11().interval(), 3000);
    // Stopping a millisecond early shows that the frame does not change before the three seconds
    // are up.
    t.scheduler.advance(2999);
    EXPECT_EQ(t.w->currentFrame(), 26);
    t.scheduler.advance(1);
    EXPECT_EQ(t.w->currentFrame(), 25);
    EXPECT_EQ(t.w->Timer11().interval(), 2000);
    t.scheduler.advance(2000);
    EXPECT_EQ(t.w->currentFrame(), 26);
}

TEST(MainWindow, DozeTimerRunsOnlyWithTheOption) {
    Window t;
    // Started with empty settings; the tests that need her to doze pass SET_1=1.
    EXPECT_FALSE(t.w->Timer10().enabled());
}

TEST(MainWindow, DoubleClickCollapsesAnOpenPanel) {
    Window t;
    t.w->AdvancePanel();
    // Opening the panel plays a clip of its own, which must not count towards the double click's.
    t.sound.played.clear();
    t.w->pictureDoubleClick();
    EXPECT_EQ(t.state.PanelState, 0);
    EXPECT_EQ(t.sound.names(), (std::vector<std::string>{"WAKARI.WAV"}));
    EXPECT_FALSE(NamedChild(t.w, "Image10")->isVisible());
}

TEST(MainWindow, OtherButtonsOpenTheSettings) {
    Window t;
    int opened = 0;
    // Replacing the hook counts the requests and keeps the real dialog from opening.
    t.w->hooks().showSettings = [&] { ++opened; };
    t.w->pictureUp(Qt::RightButton);
    EXPECT_EQ(opened, 1);
    // The raw list keeps the way of playing and the whole path, which names() leaves out, so this
    // also checks that the clip is played asynchronously.
    EXPECT_EQ(t.sound.played, (std::vector<std::string>{"async:" + t.home.file("UFUT.WAV")}));
}

TEST(MainWindow, DayClickReactionStopsTheIdleAnimation) {
    Window t;
    t.random.values = {0.35}; // r = 4
    std::vector<bool> idleOn;
    // Looks at Timer2 while the clip is playing. After pictureUp returns the timer is on again, so
    // a check made then could not tell whether it had ever stopped.
    t.sound.onSync = [&](const std::string&) { idleOn.push_back(t.w->Timer2().enabled()); };
    t.w->pictureUp(Qt::LeftButton);
    EXPECT_EQ(t.sound.names(), (std::vector<std::string>{"HIDOI.WAV"}));
    EXPECT_EQ(idleOn, (std::vector<bool>{false}));
    EXPECT_EQ(t.w->currentFrame(), 2);
    EXPECT_TRUE(t.w->Timer2().enabled());
}

TEST(MainWindow, TheMinimisedCaptionTimerRunsOnlyWhileMinimised) {
    Window t;
    EXPECT_FALSE(t.w->Timer7().enabled());
    t.clock.set(At(2026, 12, 20, 9, 5, 0));
    t.system.resources = {62, 40, 71};
    // The tick takes in the new figures before the window is minimised. The caption shows the
    // first and the last of them, 62 and 71, and leaves out the 40.
    t.w->tickTimer2();
    t.w->setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(t.w->Timer7().enabled());
    EXPECT_EQ(t.w->windowTitle().toStdString(), "時間09:05分 S_62%:U_71%") << "written at once";
    t.w->setWindowState(Qt::WindowNoState);
    EXPECT_FALSE(t.w->Timer7().enabled());
}

TEST(MainWindow, MinimisedCaptionShowsTimeAndResources) {
    Window t;
    t.clock.set(At(2026, 12, 20, 9, 5, 0));
    t.system.resources = {62, 40, 71};
    t.w->tickTimer2();
    t.w->setWindowState(Qt::WindowMinimized);
    // Calls the timer's handler by hand: a later tick must write the same caption as the moment of
    // minimising did.
    t.w->tickTimer7();
    EXPECT_EQ(t.w->windowTitle().toStdString(), "時間09:05分 S_62%:U_71%");
}

} // namespace

namespace {

TEST(MainWindow, NonLeftClickOpensTheSettingsDialogWhoseNameBecomesTheCaption) {
    Window t;
    // The hook is left as the program set it, so the real dialog opens here, and the middle button
    // shows that the right one is not a special case.
    t.w->pictureUp(Qt::MiddleButton);
    Form* dialog = t.forms.find(FormName::Settings);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    auto* name = dialog->findChild<QLineEdit*>("Text11");
    ASSERT_NE(name, nullptr);
    name->setText("ルミカ");
    auto* ok = dialog->findChild<QPushButton*>("Command4");
    ASSERT_NE(ok, nullptr);
    ok->click();
    // One tick is run before looking, so the test asks only that the new name is in the caption by
    // then.
    t.w->tickTimer2();
    EXPECT_EQ(t.w->windowTitle().toStdString(), "ルミカ");
}

} // namespace

namespace {

TEST(Accessories, ClipboardSlotStoresAndGivesBack) {
    Window t;
    t.w->AdvancePanel(); // accessories
    t.clipboard.value = "覚えておいて";
    // The left button works both ways: an empty slot takes the clipboard's text, while a full one
    // gives its text back and becomes empty.
    t.w->slotUp(2, Qt::LeftButton);
    EXPECT_EQ(t.state.clipSlot(2), "覚えておいて");
    EXPECT_EQ(NamedChild<IconButton>(t.w, "Image2")->picture(), t.pictures.load("SLOT_FULL.PNG"));
    // The right button only shows the stored text, from press to release, and leaves the slot as
    // it is.
    t.w->slotDown(2, Qt::RightButton);
    EXPECT_EQ(NamedChild<QLabel>(t.w, "Label7")->text().toStdString(), "覚えておいて");
    t.w->slotUp(2, Qt::RightButton);
    EXPECT_FALSE(NamedChild<QLabel>(t.w, "Label7")->isVisible());
    // Another text goes into the clipboard first, so finding the old one there afterwards proves
    // that it came from the slot.
    t.clipboard.value = "other";
    t.w->slotUp(2, Qt::LeftButton);
    EXPECT_EQ(t.clipboard.value, "覚えておいて");
    EXPECT_TRUE(t.state.clipSlot(2).empty());
    EXPECT_EQ(NamedChild<IconButton>(t.w, "Image2")->picture(), t.pictures.load("SLOT_EMPTY.PNG"));
}

TEST(Accessories, IconsOpenTheirWindows) {
    Window t;
    std::vector<std::string> shown, closed;
    // Recorders in place of the hooks: the test checks which windows are asked for and in what
    // order, without opening them. The lists cover both calendar clicks together and do not tell
    // which click caused which entry.
    t.w->hooks().showForm = [&](const char* f) { shown.push_back(f); };
    t.w->hooks().closeForm = [&](const char* f) { closed.push_back(f); };
    int schedules = 0;
    t.w->hooks().checkTodaysSchedule = [&] { ++schedules; };
    t.w->tarotIcon();
    t.w->calculatorIcon();
    t.w->calendarIconUp(Qt::LeftButton);
    t.w->calendarIconUp(Qt::RightButton);
    EXPECT_EQ(shown, (std::vector<std::string>{FormName::Tarot, FormName::Calculator,
                                               FormName::Calendar}));
    EXPECT_EQ(closed, (std::vector<std::string>{FormName::TodaysSchedule, FormName::Calendar}));
    EXPECT_EQ(schedules, 1);
}

TEST(Accessories, ComposerWidensTheWindowAndCloses) {
    Window t;
    t.w->composerIcon();
    // 6770 twips come to 451 pixels at 15 a pixel, the fraction being cut off. The same icon opens
    // the composer and closes it again.
    EXPECT_EQ(OuterSize(t.w).width(), 6770 / TwipsPerPixelX());
    t.w->composerIcon();
    EXPECT_EQ(t.w->width(), 121);
}

TEST(CdPlayerRow, WithoutADriveTheToggleAndTheControlsSaySoAndChangeNothing) {
    AppRig rig;
    // The drive has to be missing before the start, and Window starts in its constructor, so this
    // test uses the plain rig.
    rig.cd.hasDrive = false;
    MainWindow* w = rig.start();
    for (int i = 0; i < 3; ++i)
        w->AdvancePanel(); // the CD player
    ASSERT_TRUE(NamedChild<QPushButton>(w, "Command2")->isVisible());
    NamedChild<QPushButton>(w, "Command2")->click();
    EXPECT_EQ(NamedChild<QPushButton>(w, "Command2")->text().toStdString(), "♪");
    NamedChild<CdControl>(w, "MMControl1")->press(CdButton::Play);
    // One box from the toggle and one from Play. The toggle keeps its note sign and the drive gets
    // no call at all.
    ASSERT_EQ(rig.dialogs.asked.size(), 2u);
    for (const auto& box : rig.dialogs.asked)
        EXPECT_EQ(box.text, "CDドライブが見つかりません");
    EXPECT_TRUE(rig.cd.calls.empty());
}

TEST(LauncherRow, DoubleClickUnregistersAfterAsking) {
    Window t("[Launch_1]\nFILE_1=sh\nNAME_1=XTERM.EXE\n");
    QWidget* b = t.w->launchButton(1);
    EXPECT_EQ(t.launch.caption(b), "XTERM");
    // Calls only the window's handler. The start of the program belongs to launch.click(), so here
    // just the clips are checked.
    t.launch.clicks[b]();
    EXPECT_EQ(t.sound.names(), (std::vector<std::string>{"HAIT.WAV", "WAKARI.WAV"}));
    // The answer must be ready beforehand, because the question is asked and answered inside the
    // double click.
    t.dialogs.boxAnswers = {Box::Yes};
    t.launch.doubleClicks[b]();
    EXPECT_EQ(t.launch.path(b), "");
    EXPECT_EQ(t.launch.caption(b), "未登録");
    t.launch.doubleClicks[t.w->launchButton(2)](); // unregistered: nothing asked
    EXPECT_EQ(t.dialogs.asked.size(), 1u);
}

TEST(LauncherRow, LongPathsAndPathsWithBlanksSurviveAnExitAndAStartAndStart) {
    AppRig first;
    // A program 200 characters deep, and one in a folder with blanks (kept in quotes).
    std::string deep = first.home.path();
    while (deep.size() < 190)
        deep += "folder-of-programs/";
    deep.resize(deep.find_last_of('/') + 1);
    std::filesystem::create_directories(deep);
    deep += std::string(200 - deep.size(), 'p');
    ASSERT_EQ(deep.size(), 200u);
    std::filesystem::create_directories(first.home.file("My Programs"));
    const std::string blank = first.home.file("My Programs/run me");
    // Both files must exist and be executable, since a click on a program that cannot be found
    // brings a message instead of a start.
    for (const std::string& p : {deep, blank}) {
        std::ofstream(p) << "#!/bin/sh\n";
        chmod(p.c_str(), 0755);
    }
    const std::string quoted = "\"" + blank + "\"";
    // NAME_1 is the file name alone: with the last slash at index i, 200 - i - 1 characters follow
    // it. FILE_2 carries two pairs of quotes; the outer pair goes when the file is read and the
    // inner one stays part of the path.
    first.ini("[Launch_1]\nFILE_1=" + deep +
              "\nNAME_1=" + std::string(200 - deep.find_last_of('/') - 1, 'p') + "\nFILE_2=\"" +
              quoted + "\"\nNAME_2=run me\n"); // as Lumika writes it
    first.start();
    // The file is read back only after the exit has been prepared, so the second program starts
    // from what the first one leaves behind.
    first.program.PrepareExit();

    AppRig second;
    second.ini(first.home.read("LUMIKAP.INI"));
    MainWindow* w = second.start();
    const std::pair<int, std::string> entries[] = {{1, deep}, {2, quoted}};
    for (const auto& [n, path] : entries) {
        QWidget* b = w->launchButton(n);
        EXPECT_EQ(second.launch.path(b), path);
        // The whole click, handler first and then the start, so both the clips and the command
        // line are recorded.
        second.launch.click(b);
    }
    EXPECT_EQ(second.launch.caption(w->launchButton(2)), "run me");
    EXPECT_TRUE(second.dialogs.asked.empty());
    EXPECT_EQ(second.sound.names(),
              (std::vector<std::string>{"HAIT.WAV", "WAKARI.WAV", "HAIT.WAV", "WAKARI.WAV"}));
    ASSERT_EQ(second.system.started.size(), 2u);
    // Splitting the command takes the quotes off again. A list of one element shows that the path
    // stayed whole and was not broken at its blanks.
    EXPECT_EQ(QProcess::splitCommand(QString::fromStdString(second.system.started[0])),
              QStringList{QString::fromStdString(deep)});
    EXPECT_EQ(QProcess::splitCommand(QString::fromStdString(second.system.started[1])),
              QStringList{QString::fromStdString(blank)});
}

TEST(LauncherRow, AProgramThatIsGoneSaysSoWhenClicked) {
    // One entry with a folder and an argument, one bare name. The message names the program only,
    // so --help must not appear in it.
    Window t("[Launch_1]\nFILE_1=/no/such/folder/tool --help\nNAME_1=tool\n"
             "FILE_2=no-such-program-here\nNAME_2=x\n");
    for (int n : {1, 2})
        t.launch.clicks[t.w->launchButton(n)]();
    ASSERT_EQ(t.dialogs.asked.size(), 2u);
    EXPECT_EQ(t.dialogs.asked[0].text,
              "登録されたプログラムが見つかりません。\n/no/such/folder/tool");
    EXPECT_EQ(t.dialogs.asked[0].title, "注意");
    EXPECT_EQ(t.dialogs.asked[1].text,
              "登録されたプログラムが見つかりません。\nno-such-program-here");
    EXPECT_TRUE(t.sound.played.empty());
}

} // namespace

namespace {

TEST(Composer, MakesANoteAndStartsAfresh) {
    Window t;
    Composer* c = t.w->composer();
    NamedChild<QPlainTextEdit>(c, "txtEdit")->setPlainText("牛乳を買う");
    c->nextSize();
    // One step leads to 5, not 2, so the stored choices do not follow the order of stepping.
    // Making the note sets it back to 1.
    EXPECT_EQ(t.state.ComposerFontChoice, "5");
    c->makeNote();
    Form* note = t.forms.find(FormName::Notes[1]);
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    // The note's file is in CP932, so the text is converted before the search; its UTF-8 bytes
    // would not be found.
    EXPECT_NE(t.home.read("PST1.INI").find(Utf8ToCp932("牛乳を買う")), std::string::npos);
    EXPECT_TRUE(NamedChild<QPlainTextEdit>(c, "txtEdit")->toPlainText().isEmpty());
    EXPECT_EQ(t.state.ComposerFontChoice, "1");
}

TEST(Composer, EmptyTextIsToldAndTheComposerResets) {
    Window t;
    Composer* c = t.w->composer();
    // Moves the colour off its first choice, so that the reset to 1 can be seen after the refused
    // note.
    c->nextTextColour();
    EXPECT_EQ(t.state.ComposerTextColourChoice, "7"); // red
    c->makeNote();
    ASSERT_EQ(t.dialogs.asked.size(), 1u);
    EXPECT_EQ(t.dialogs.asked[0].text, "文章が無いか、５つの付箋を使い果たしました。");
    EXPECT_EQ(t.state.ComposerTextColourChoice, "1");
}

TEST(Composer, TakesAHandedOverTextButKeepsWhatIsBeingTyped) {
    Window t;
    Composer* c = t.w->composer();
    NamedChild<QPlainTextEdit>(c, "txtEdit")->setPlainText("書きかけ");
    c->takeHandOver(); // nothing handed over: the typing stays
    EXPECT_EQ(NamedChild<QPlainTextEdit>(c, "txtEdit")->toPlainText().toStdString(), "書きかけ");
    t.state.ComposerText = "はがした付箋";
    // Choice 3 comes over with the text and sets the editor to 16.5 points.
    t.state.ComposerFontChoice = "3";
    c->takeHandOver(); // the note's text comes in after what is being typed
    EXPECT_EQ(NamedChild<QPlainTextEdit>(c, "txtEdit")->toPlainText().toStdString(),
              "書きかけ\nはがした付箋");
    EXPECT_EQ(NamedChild<QPlainTextEdit>(c, "txtEdit")->font().pointSizeF(), 16.5);
    // Taking the text empties the hand-over, so another call cannot insert it a second time.
    EXPECT_TRUE(t.state.ComposerText.empty());
}

TEST(Composer, DateStampGoesInAtTheCursor) {
    Window t;
    // Single digits on purpose: month and day stay as they are, while hour and minute are filled
    // up to two places. The stamp goes to the clipboard as well as into the text.
    t.clock.set(At(2026, 3, 5, 9, 5, 0));
    Composer* c = t.w->composer();
    c->stampDate();
    EXPECT_EQ(NamedChild<QPlainTextEdit>(c, "txtEdit")->toPlainText().toStdString(),
              "3月5日(木)09時05分 午前");
    EXPECT_EQ(t.clipboard.value, "3月5日(木)09時05分 午前");
}

} // namespace

namespace {

TEST(MainWindow, PicturesOfEachPanelForTheExplanation) {
    Window t;
    const std::pair<int, QSize> sizes[] = {{0, {123, 131}}, {1, {123, 153}}, {2, {121, 23}},
                                           {3, {122, 22}},  {4, {223, 131}}, {5, {123, 131}},
                                           {10, {123, 131}}};
    // State 4 is the wide one, 223 pixels as in the panel chain; 10 gives the same size as 0, and
    // 7 has no picture.
    for (const auto& [state, size] : sizes)
        EXPECT_EQ(t.w->panelPicture(state).size(), size) << state;
    EXPECT_TRUE(t.w->panelPicture(7).isNull());
    EXPECT_EQ(t.state.PanelState, 0); // drawing them changes nothing
    // Image1 belongs to a panel that was drawn but not opened, so it must still be hidden in the
    // real window.
    EXPECT_FALSE(NamedChild<IconButton>(t.w, "Image1")->isVisible());
}

} // namespace
