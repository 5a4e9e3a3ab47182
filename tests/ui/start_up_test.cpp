/*
 * Starts the whole program in a temporary home folder and checks what it shows, plays, asks and
 * writes back. Settings are written with ini() before start(), because start-up reads them; the
 * exit tests then close the main window and load the settings file again to see what was saved.
 * Sounds, dialogs, quits and elapsed time are read from the rig's own records. The file holds
 * positions in twips and the window uses pixels, so expected places go through TwipsPerPixelX and
 * TwipsPerPixelY. A window is put in its final place only once exposed, so tests about off-screen
 * places run the event loop first.
 */
#include "app_rig.h"
#include "core/profile_file.h"
#include "mouse_input.h"
#include "ui/drawn_title_bar.h"
#include "ui/window_ops.h"
#include "without_file_powers.h"

#include <QApplication>
#include <QCoreApplication>
#include <QScreen>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace lumika;
using namespace lumika::testing;

namespace {

// Start-up tests look at the greeting, so they keep what it played.
struct Rig : AppRig {
    std::vector<std::string> events; // sounds played, with the frame shown at that moment
    Rig() {
        // Hooked up in the constructor, so it is in place before start() plays the first greeting
        // sound. The frame is read inside the callback, which ties each sound to the picture on
        // show at that moment: "UFUT.WAV@2" means frame 2 was up.
        sound.onSync = [this](const std::string& path) {
            events.push_back(FileTitle(path) + "@" + std::to_string(main()->currentFrame()));
        };
    }
    MainWindow* start() { return program.StartUp(home.path()); }
};

// With no settings written, this covers the defaults: voice on, window shown, the built-in
// caption. Sound and frame are compared as one string, so a voice played before its frame changed
// would fail even if both came in the right order.
TEST(StartUp, GreetsWithFramesAndVoicesInOrder) {
    Rig r;
    MainWindow* w = r.start();
    EXPECT_EQ(r.events, (std::vector<std::string>{"UFUT.WAV@2", "OHISASI.WAV@16"}));
    EXPECT_EQ(w->currentFrame(), 16);
    EXPECT_EQ(r.scheduler.elapsed(), 1000); // the one-second pause between the two
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle().toStdString(), "Lumika_S");
    EXPECT_EQ(w->size(), QSize(121, 129 + DrawnTitleBar::Height)); // with the title bar
    EXPECT_TRUE(r.dialogs.asked.empty());
}

// The controls made once her first frame is shown lie and show as if made before it: the clock
// text beneath everything, the empty read-outs and the night hotspot shown, the icons hidden,
// the panel button and the menu box on top, the kept-files list beside the picture.
TEST(StartUp, ControlsMadeAfterTheFirstFrameLieAndShowAsIfMadeBeforeIt) {
    Rig r;
    MainWindow* w = r.start();
    std::vector<std::string> order, shown;
    // Qt keeps child widgets in stacking order, the lowest first, and raising or lowering one
    // moves it in the list. The order found here is therefore the order in which they lie.
    for (QWidget* c :
         w->findChild<QWidget*>("Picture1")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        order.push_back(c->objectName().toStdString());
        if (c->isVisible())
            shown.push_back(order.back());
    }
    // The checks below take the first and the last two entries, which would be invalid on a
    // shorter list, so the test stops here instead.
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order.front(), "Label1");
    EXPECT_EQ(std::vector<std::string>(order.end() - 2, order.end()),
              (std::vector<std::string>{"Image4", "Picture11"}));
    EXPECT_EQ(shown, (std::vector<std::string>{"Label1", "Label3", "Label4", "Label5", "Label6",
                                               "Image4"}));
    // These two are visible yet absent from the list above, so they are not direct children of
    // Picture1 and are looked up from the window itself.
    for (const char* name : {"Label2", "List1"})
        EXPECT_TRUE(w->findChild<QWidget*>(name)->isVisible()) << name;
}

// TS4=0 only mutes: the greeting still runs through to its last frame, 16, the same one as with
// the voice on.
TEST(StartUp, VoiceOffSilencesTheGreeting) {
    Rig r;
    r.ini("[pach]\nTS4=0\n");
    r.start();
    EXPECT_TRUE(r.sound.played.empty());
    EXPECT_EQ(r.main()->currentFrame(), 16);
}

TEST(StartUp, PlacesTheWindowAtTheCornerOrWhereItWas) {
    Rig corner;
    // There is no TS8 line, so the default applies: the remembered position is ignored and the
    // window goes to the corner.
    corner.ini("[Sample_FormPos]\nFormLeft=3000\nFormTop=1500\n");
    EXPECT_EQ(corner.start()->pos(), QPoint(0, 0));

    Rig saved;
    saved.ini("[pach]\nTS8=0\n[Sample_FormPos]\nFormLeft=3000\nFormTop=1500\n");
    // TS8=0 brings the remembered place back. At 15 twips to the pixel, 3000 and 1500 become (200,
    // 100).
    EXPECT_EQ(saved.start()->pos(), QPoint(3000 / TwipsPerPixelX(), 1500 / TwipsPerPixelY()));
}

TEST(StartUp, CaptionIsTheCharactersName) {
    Rig r;
    r.ini("[NAME_NAME]\nNAME=ルミカ\n");
    EXPECT_EQ(r.start()->windowTitle().toStdString(), "ルミカ");
}

TEST(Exit, SavesThePositionAndClosesEverything) {
    Rig r;
    r.ini("[pach]\nTS8=0\n");
    MainWindow* w = r.start();
    // The move comes after start-up, so the values found in the file can only come from the save
    // at closing: 200 pixels are written as 3000 twips when a pixel is 15.
    w->move(200, 100);
    w->close();
    EXPECT_EQ(r.quits, 1);
    ProfileFile ini = ProfileFile::Load(r.state.SettingsPath);
    EXPECT_EQ(ini.getInt("Sample_FormPos", "FormLeft", 0), 200 * TwipsPerPixelX());
    EXPECT_EQ(ini.getInt("Sample_FormPos", "FormTop", 0), 100 * TwipsPerPixelY());
}

// The window is moved to (400, 400) before it is minimised, so a save that took any current
// position would overwrite 3000 and 1500. Both must survive, whether start-up used them (TS8=0) or
// not (TS8=1).
TEST(Exit, MinimisedCloseKeepsTheOldPositionWhereverTheWindowStarted) {
    for (int ts8 : {0, 1}) { // with TS8 on the window started in the corner
        Rig r;
        r.ini("[pach]\nTS8=" + std::to_string(ts8) +
              "\n[Sample_FormPos]\nFormLeft=3000\nFormTop=1500\n");
        MainWindow* w = r.start();
        w->move(400, 400);
        w->setWindowState(Qt::WindowMinimized);
        w->close();
        ProfileFile ini = ProfileFile::Load(r.state.SettingsPath);
        EXPECT_EQ(ini.getInt("Sample_FormPos", "FormLeft", 0), 3000) << ts8;
        EXPECT_EQ(ini.getInt("Sample_FormPos", "FormTop", 0), 1500) << ts8;
    }
}

// -3000 twips lie beyond the top left of the screen, so the window is pulled to a visible place.
// Closing it there must leave -3000 in the file, so that the remembered place is not lost merely
// because it could not be shown this time.
TEST(Exit, APlacePulledOnScreenIsNotSavedOverTheRememberedOne) {
    Rig r;
    r.ini("[pach]\nTS8=0\n[Sample_FormPos]\nFormLeft=-3000\nFormTop=-3000\n");
    MainWindow* w = r.start();
    QCoreApplication::processEvents(); // placed once exposed
    const QRect screen = w->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(w->frameGeometry().topLeft())) << w->frameGeometry().x();
    w->close();
    ProfileFile ini = ProfileFile::Load(r.state.SettingsPath);
    EXPECT_EQ(ini.getInt("Sample_FormPos", "FormLeft", 0), -3000);
    EXPECT_EQ(ini.getInt("Sample_FormPos", "FormTop", 0), -3000);

    // Once the user moves it, the new place is saved.
    Rig moved;
    // A second rig with its own home repeats the start, since the first window is already closed.
    // An explicit move after the pull makes the place the user's own, and that one is saved.
    moved.ini("[pach]\nTS8=0\n[Sample_FormPos]\nFormLeft=-3000\nFormTop=-3000\n");
    MainWindow* m = moved.start();
    QCoreApplication::processEvents();
    m->move(100, 50);
    m->close();
    ini = ProfileFile::Load(moved.state.SettingsPath);
    EXPECT_EQ(ini.getInt("Sample_FormPos", "FormLeft", 0), 100 * TwipsPerPixelX());
}

TEST(Exit, AWindowPulledOnScreenAndThenDraggedByItsTitleBarSavesTheNewPlace) {
    Rig r;
    r.ini("[pach]\nTS8=0\n[Sample_FormPos]\nFormLeft=-3000\nFormTop=-3000\n");
    MainWindow* w = r.start();
    QCoreApplication::processEvents(); // placed once exposed
    // Without a pull the drag below would be an ordinary move and prove nothing, so the test stops
    // here if none happened.
    ASSERT_TRUE(w->pulledOnScreenTo());
    // Where the pull ends depends on the screen, so it is measured and the drag of (40, 30) is
    // added to it, both for the window and for the saved values.
    const QPoint pulled = w->frameGeometry().topLeft();
    auto* title = w->findChild<QWidget*>("DrawnTitleBar");
    ASSERT_TRUE(title);
    Drag(title, {40, 30});
    EXPECT_EQ(w->frameGeometry().topLeft(), pulled + QPoint(40, 30));
    w->close();
    const ProfileFile ini = ProfileFile::Load(r.state.SettingsPath);
    EXPECT_EQ(ini.getInt("Sample_FormPos", "FormLeft", 0), (pulled.x() + 40) * TwipsPerPixelX());
    EXPECT_EQ(ini.getInt("Sample_FormPos", "FormTop", 0), (pulled.y() + 30) * TwipsPerPixelY());
}

// Leftovers are told by name and folder. Next to the settings files and in DAY, a known file name
// with a dot and six characters added is removed; so is the hidden form with ".lumika-" before the
// six characters, in the home folder and in FILE_X.
TEST(StartUp, TemporariesOfAnInterruptedSaveAreRemoved) {
    Rig r;
    r.ini("[pach]\nTS4=0\n");
    std::filesystem::create_directories(r.home.file("DAY"));
    std::filesystem::create_directories(r.home.file("FILE_X"));
    const std::vector<std::string> stale = {".LUMIKAP.INI.lumika-a1B2c3", "LUMIKAP.INI.Ab12Cd",
                                            "PST2.INI.x9y8z7", "DAY/20261220.DAY.q1w2e3",
                                            "FILE_X/.kept.txt.lumika-zzzzzz"};
    // FILE_X/report.txt.abcdef also ends in a dot and six characters, but in FILE_X that may be a
    // file of the user's, so only the hidden ".lumika-" form goes there. The finished day file has
    // no suffix and stays.
    const std::vector<std::string> kept = {"FILE_X/report.txt.abcdef", "DAY/20261220.DAY"};
    for (const auto& n : stale)
        r.home.write(n, "half");
    for (const auto& n : kept)
        r.home.write(n, "mine");
    r.start();
    for (const auto& n : stale)
        EXPECT_FALSE(std::filesystem::exists(r.home.file(n))) << n;
    for (const auto& n : kept)
        EXPECT_EQ(r.home.read(n), "mine") << n;
}

// Exit() still quits, but the settings in memory were never loaded. Saving them would replace the
// user's file, so it must stay the same to the byte.
TEST(Exit, BeforeTheSettingsAreReadNothingIsWritten) {
    Rig r;
    r.ini("[pach]\nTS8=0\n[Sample_FormPos]\nFormLeft=3000\n");
    r.program.Exit(); // the session ends Lumika before its start-up ran
    EXPECT_EQ(r.quits, 1);
    EXPECT_EQ(r.home.read("LUMIKAP.INI"), "[pach]\nTS8=0\n[Sample_FormPos]\nFormLeft=3000\n");
}

TEST(StartUp, UnwritableHomeStartsAndSaysSoOnce) {
    Rig r;
    r.ini("[pach]\nTS4=1\n");
    // Mode 0500 lets the folder be listed and its files read, but nothing can be created in it.
    chmod(r.home.path().c_str(), 0500);
    {
        WithoutFilePowers asAnOrdinaryUser;
        // Checks the premise with the effective user's rights: a process with root's powers could
        // write here despite the mode, and the message would have no reason to appear.
        ASSERT_NE(::faccessat(AT_FDCWD, r.home.path().c_str(), W_OK, AT_EACCESS), 0);
        r.start();
    }
    chmod(r.home.path().c_str(), 0700);
    ASSERT_EQ(r.dialogs.asked.size(), 1u);
    EXPECT_EQ(r.dialogs.asked[0].title, "注意");
    EXPECT_EQ(r.dialogs.asked[0].text,
              SettingsUnwritableMessage(r.state.SettingsPath, Status::ok(), Error{70, {}}));
    // The comparison above uses the program's own message builder and would follow a change in it,
    // so the first line is also spelled out.
    EXPECT_EQ(r.dialogs.asked[0].text.substr(0, r.dialogs.asked[0].text.find('\n')),
              "設定ファイルに書き込めません。（許可されていません）");
    EXPECT_TRUE(r.main()->isVisible());
}

TEST(StartUp, ASettingsFileThatCannotBeReadIsToldAndNotSavedOver) {
    Rig r;
    r.ini("[pach]\nTS4=1\n");
    // Write-only: reading fails while writing is still permitted. That the text survives therefore
    // shows that no save was made, not that one was refused.
    chmod(r.home.file("LUMIKAP.INI").c_str(), 0200);
    {
        WithoutFilePowers asAnOrdinaryUser;
        r.start();
        ASSERT_EQ(r.dialogs.asked.size(), 1u);
        EXPECT_EQ(r.dialogs.asked[0].text.substr(0, r.dialogs.asked[0].text.find('\n')),
                  "設定ファイルを読めません。（許可されていません）");
        // Closed inside the block, so the exit runs while the file is still unreadable.
        r.main()->close();
    }
    chmod(r.home.file("LUMIKAP.INI").c_str(), 0600);
    EXPECT_EQ(r.home.read("LUMIKAP.INI"), "[pach]\nTS4=1\n"); // what it held is still there
    EXPECT_EQ(r.dialogs.asked.size(), 1u);
}

TEST(StartUp, VanishedHomeStartsAndSaysSoOnce) {
    Rig r;
    // A folder that was never made, below the rig's own home. StartUp is called directly because
    // start() would pass the home that exists.
    const std::string gone = r.home.path() + "gone/";
    r.program.StartUp(gone);
    ASSERT_EQ(r.dialogs.asked.size(), 1u);
    EXPECT_NE(r.dialogs.asked[0].text.find("設定ファイルに書き込めません"), std::string::npos);
    r.main()->close();
    EXPECT_EQ(r.quits, 1); // the failed save at exit asks nothing more
    EXPECT_EQ(r.dialogs.asked.size(), 1u);
}

TEST(StartUp, NotesOpenAtTheLastExitOpenAgain) {
    Rig r;
    r.ini("[FORMS1]\nFOX_1=1\nFOX_2=0\nFOX_4=1\n");
    std::vector<int> opened;
    int schedules = 0;
    // Both hooks are replaced before start(), which calls them. Notes open in rising number, only
    // where the value is 1: FOX_2 is 0 and FOX_3 is missing, so 1 and 4 open.
    r.program.openNote = [&](int n) { opened.push_back(n); };
    r.program.checkTodaysSchedule = [&] { ++schedules; };
    r.start();
    EXPECT_EQ(opened, (std::vector<int>{1, 4}));
    EXPECT_EQ(schedules, 1);
}

} // namespace

namespace {

// Runs both ways: button 2 is filled from the file, button 3 is changed while running, and closing
// writes both the new path and the untouched caption.
TEST(StartUp, LauncherRowTakesItsProgramsAndGivesThemBackAtExit) {
    Rig r;
    r.ini("[Launch_1]\nFILE_2=gedit /tmp/a\nNAME_2=エディタ\n");
    MainWindow* w = r.start();
    EXPECT_EQ(r.launch.path(w->launchButton(2)), "gedit /tmp/a");
    EXPECT_EQ(r.launch.caption(w->launchButton(2)), "エディタ");
    r.launch.setPath(w->launchButton(3), "xterm"); // a program dropped on the button
    w->close();
    ProfileFile ini = ProfileFile::Load(r.state.SettingsPath);
    EXPECT_EQ(ini.getString("Launch_1", "FILE_3", "", 50), "xterm");
    EXPECT_EQ(ini.getString("Launch_1", "NAME_2", "", 50), "エディタ");
}

} // namespace

namespace {

TEST(StartUp, PositionOffEveryScreenIsClampedOntoOne) {
    Rig r;
    // At 15 twips to the pixel this is (2000, -600), well above the top edge. The check below asks
    // only that some part of the window meets the screen.
    r.ini("[pach]\nTS8=0\n[Sample_FormPos]\nFormLeft=30000\nFormTop=-9000\n");
    MainWindow* w = r.start();
    QCoreApplication::processEvents(); // the window is placed once it is exposed
    const QRect screen = w->screen()->geometry();
    EXPECT_TRUE(screen.intersects(w->frameGeometry()));
}

} // namespace
