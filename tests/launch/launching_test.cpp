// Clicking, the screen saver, keys, drops and the icon that follows Path.
#include "test_host.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace launchtest {
namespace {

// The middle of the icon of a 120 by 40 button in the "Icon + Caption" layout.
QColor iconMiddle(TestHost& t, LaunchButton* b) {
    // The icon is 32 by 32 with its corner at (4, 4), so this reads pixel (20, 20). A solid
    // picture gives its exact colour there, away from the frame.
    return t.image(b).pixelColor(4 + 16, 4 + 16);
}

TEST(LaunchClick, FirstWordGivesTheIconAndTheWholeLineStarts) {
    TempFiles files;
    const QString edit = files.image("EDIT.png", solidPicture(Qt::red));
    TestHost t;
    LaunchButton* b = t.button();
    b->setPath(edit + " README.TXT");
    EXPECT_EQ(iconMiddle(t, b), QColor(Qt::red));

    t.click(b);
    ASSERT_EQ(t.started.size(), 1u);
    EXPECT_EQ(t.started[0].program, edit);
    EXPECT_EQ(t.started[0].arguments, QStringList{"README.TXT"});
}

TEST(LaunchClick, EmptyPathFiresClickAndPlaysTheSoundOnly) {
    TestHost t;
    LaunchButton* b = t.button();
    t.countEvents(b);
    b->setPropertyText(LAUNCH_PROP_WAV, QStringLiteral("/snd/ding.wav"));
    t.click(b);
    EXPECT_EQ(t.clicks, 1);
    EXPECT_EQ(t.sounds, std::vector<QString>{"/snd/ding.wav"});
    EXPECT_TRUE(t.started.empty());
}

struct SaverCase {
    const char* name;
    const char* systemIni; // nullptr: no file
    const char* program;   // nullptr: nothing starts
};

class ScreenSaverClick : public testing::TestWithParam<SaverCase> {};

TEST_P(ScreenSaverClick, StartsTheConfiguredSaverWithS) {
    const SaverCase& c = GetParam();
    TempFiles home;
    if (c.systemIni)
        home.write("system.ini", c.systemIni);
    // An empty name gives the temporary folder itself. system.ini is written before the host
    // exists, so it is there whenever the host reads it.
    TestHost t(true, home.path(""));
    LaunchButton* b = t.button();
    t.countEvents(b);
    // Path is set too, so the cases without a saver show that it is no fallback: /usr/bin/true
    // must not start.
    b->setPath(QStringLiteral("/usr/bin/true"));
    b->setPropertyText(LAUNCH_PROP_WAV, QStringLiteral("/snd/go.wav"));
    b->setFlag(LAUNCH_PROP_SCREENSAVER, true);
    t.click(b);
    EXPECT_EQ(t.clicks, 1);
    EXPECT_EQ(t.sounds.size(), 1u);
    if (!c.program) {
        EXPECT_TRUE(t.started.empty());
        return;
    }
    ASSERT_EQ(t.started.size(), 1u);
    EXPECT_EQ(t.started[0].program, c.program);
    EXPECT_EQ(t.started[0].arguments, QStringList{"S"});
}

// Section and key match in either case, and blanks around the equals sign are dropped. A dot or an
// empty value counts as no saver. The lambda turns each name into the test's suffix, so names must
// be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    SystemIni, ScreenSaverClick,
    testing::Values(SaverCase{"Configured", "[boot]\nSCRNSAVE.EXE=lumika-scrnsave\n",
                              "lumika-scrnsave"},
                    SaverCase{"KeysWithoutCase", "[Boot]\nscrnsave.exe = saver\n", "saver"},
                    SaverCase{"NoKey", "[boot]\nshell=progman.exe\n", nullptr},
                    SaverCase{"Dot", "[boot]\nSCRNSAVE.EXE=.\n", nullptr},
                    SaverCase{"EmptyValue", "[boot]\nSCRNSAVE.EXE=\n", nullptr},
                    SaverCase{"NoFile", nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LaunchClick, SaverBesideTheProgramIsStartedFromThere) {
    TempFiles home;
    home.write("system.ini", "[boot]\nSCRNSAVE.EXE=lumika-scrnsave\n");
    const QString saver = home.write("lumika-scrnsave", "#!/bin/sh\n", true);
    TestHost t(true, home.path(""));
    LaunchButton* b = t.button();
    b->setFlag(LAUNCH_PROP_SCREENSAVER, true);
    t.click(b);
    ASSERT_EQ(t.started.size(), 1u);
    EXPECT_EQ(t.started[0].program, saver);
}

TEST(LaunchClick, ShippedSystemIniStartsTheHelperBesideTheProgram) {
    // The build lays the supplied files out as an installation: bin/ beside share/lumika/.
    const QString programDir =
        QDir(QCoreApplication::applicationDirPath() + "/../share/lumika").canonicalPath();
    // canonicalPath() resolves the ".." and returns an empty string when the folder is missing, so
    // the layout must be built before this test runs.
    TestHost t(true, programDir);
    LaunchButton* b = t.button();
    b->setFlag(LAUNCH_PROP_SCREENSAVER, true);
    t.click(b);
    ASSERT_EQ(t.started.size(), 1u);
    EXPECT_EQ(t.started[0].program, programDir + "/lumika-scrnsave");
    EXPECT_EQ(t.started[0].arguments, QStringList{"S"});
}

// The helper sends press, release, double click, release. Those are two releases, yet Click and
// the start may come only once.
TEST(LaunchClick, DoubleClickGivesOneClickOneDblClickAndOneStart) {
    TestHost t;
    LaunchButton* b = t.button();
    t.countEvents(b);
    b->setPath(QStringLiteral("/usr/bin/true"));
    t.doubleClick(b);
    EXPECT_EQ(t.clicks, 1);
    EXPECT_EQ(t.doubleClicks, 1);
    EXPECT_EQ(t.started.size(), 1u);
}

TEST(LaunchClick, ReleaseOutsideTheButtonIsNoClick) {
    TestHost t;
    LaunchButton* b = t.button();
    t.countEvents(b);
    t.press(b);
    // The client area is 120 pixels wide, so x = 200 is outside. The release still goes to the
    // button, as Qt does while the mouse is grabbed.
    t.moveMouse(b, {200, 5});
    t.release(b, {200, 5});
    EXPECT_EQ(t.clicks, 0);
}

TEST(LaunchKeys, EnterAndSpaceActAsAClick) {
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Space)}) {
        TestHost t;
        LaunchButton* b = t.button();
        t.countEvents(b);
        b->setPath(QStringLiteral("/usr/bin/true"));
        t.focus(b);
        t.key(b, key, true);
        t.key(b, key, false);
        // Messages the button has posted are delivered before counting, so a click that waits in
        // the queue is not missed.
        t.host().deliverPostedMessages();
        EXPECT_EQ(t.clicks, 1) << "key " << key;
        EXPECT_EQ(t.started.size(), 1u) << "key " << key;
    }
}

// The first button has the flag and no path, so its icon is the reference for the second. While
// the flag is on a new path must not show, but it is remembered: blue appears once the flag is
// off, not the red set first.
TEST(LaunchIcon, ScreenSaverIconStaysWhilePathChanges) {
    TempFiles files;
    const QString red = files.image("red.png", solidPicture(Qt::red));
    const QString blue = files.image("blue.png", solidPicture(Qt::blue));
    TestHost t;
    LaunchButton* saver = t.button();
    saver->setFlag(LAUNCH_PROP_SCREENSAVER, true);
    LaunchButton* b = t.button(QRect(10, 60, 122, 42));
    b->setPath(red);
    b->setFlag(LAUNCH_PROP_SCREENSAVER, true);
    b->setPath(blue);
    const QRect icon(4, 4, 32, 32);
    EXPECT_EQ(t.image(b).copy(icon), t.image(saver).copy(icon));
    EXPECT_NE(iconMiddle(t, b), QColor(Qt::blue));

    b->setFlag(LAUNCH_PROP_SCREENSAVER, false);
    EXPECT_EQ(iconMiddle(t, b), QColor(Qt::blue));
}

TEST(LaunchIcon, RestoredPropertiesShowTheIconFromTheStart) {
    TempFiles files;
    const QString red = files.image("red.png", solidPicture(Qt::red));
    TestHost t;
    LaunchButton* b = t.button();
    // Each value is entry, text, number. No setter follows, so the icon must come from the restore
    // alone.
    b->restoreProperties({{LAUNCH_PROP_PATH, red, 0}, {LAUNCH_PROP_SCREENSAVER, {}, 0}});
    EXPECT_EQ(iconMiddle(t, b), QColor(Qt::red));
}

TEST(LaunchIcon, BadPathsGiveTheDefaultIcon) {
    TempFiles files;
    const QString corrupt = files.write("broken.png", "\x89PNG\r\n\x1a\n garbage");
    const QString red = files.image("red.png", solidPicture(Qt::red));
    // An empty path, an overlong one, one whose leading blank makes the first word empty, a broken
    // picture and a missing file. The third names a good red picture, so only the blank can spoil
    // it.
    const QString paths[] = {QString(), QString(10000, u'x'), " " + red, corrupt,
                             files.path("missing.exe")};
    for (const QString& path : paths) {
        TestHost t;
        LaunchButton* b = t.button();
        b->setPath(path);
        // White is the middle of the default icon. left(40) keeps the message short for the path
        // of 10000 characters.
        EXPECT_EQ(iconMiddle(t, b), QColor(Qt::white)) << path.left(40).toStdString();
    }
}

TEST(LaunchDrop, TextFileIsRefusedWithABox) {
    TempFiles files;
    const QString readme = files.write("README.TXT", "hello");
    TestHost t;
    LaunchButton* b = t.button();
    b->setPath(QStringLiteral("/usr/bin/true"));
    // The file is neither executable nor named like a program, so the drop is refused and Path
    // keeps its old value.
    b->dropFiles({QFile::encodeName(readme)});
    ASSERT_EQ(t.boxes.size(), 1u);
    EXPECT_EQ(t.boxes[0].text, QStringLiteral("実行ファイルではありません"));
    EXPECT_EQ(t.boxes[0].title, QStringLiteral("Drop Error"));
    EXPECT_EQ(t.boxes[0].flags, unsigned(LAUNCH_MB_ICONSTOP));
    EXPECT_EQ(t.boxes[0].owner, &t.form());
    EXPECT_EQ(b->path(), QStringLiteral("/usr/bin/true"));
}

// The files are never created, so their names alone decide. The first is taken, the rest are
// ignored without a box, and the drop clears the screen saver flag.
TEST(LaunchDrop, FirstProgramOfADropBecomesTheButtonsProgram) {
    TestHost t;
    LaunchButton* b = t.button();
    b->setFlag(LAUNCH_PROP_SCREENSAVER, true);
    b->dropFiles({"/apps/a.exe", "/apps/b.exe", "/apps/c.txt"});
    EXPECT_TRUE(t.boxes.empty());
    EXPECT_EQ(b->path(), QStringLiteral("/apps/a.exe"));
    EXPECT_EQ(b->caption(), QStringLiteral("a.exe"));
    EXPECT_EQ(b->propertyNumber(LAUNCH_PROP_SCREENSAVER), 0);
}

// A click splits Path at blanks, so "run me" has to be stored in quotes. They are gone again in
// the caption and in the started program.
TEST(LaunchDrop, AProgramPathWithBlanksIsKeptInQuotesAndStartsWhole) {
    TempFiles files;
    const QString tool = files.write("run me", "#!/bin/sh\n", true);
    TestHost t;
    LaunchButton* b = t.button();
    b->dropFiles({QFile::encodeName(tool)});
    EXPECT_TRUE(t.boxes.empty());
    EXPECT_EQ(b->path(), "\"" + tool + "\"");
    EXPECT_EQ(b->caption(), QStringLiteral("run me"));
    t.click(b);
    ASSERT_EQ(t.started.size(), 1u);
    EXPECT_EQ(t.started[0].program, tool);
    EXPECT_TRUE(t.started[0].arguments.isEmpty());
}

// Splitting at the blank would give a first word that ends in MY and names no file, and the icon
// would be the default one.
TEST(LaunchClick, AQuotedProgramGivesTheIcon) {
    TempFiles files;
    const QString edit = files.image("MY EDIT.png", solidPicture(Qt::red));
    TestHost t;
    LaunchButton* b = t.button();
    b->setPath("\"" + edit + "\" README.TXT");
    EXPECT_EQ(iconMiddle(t, b), QColor(Qt::red));
}

// tool and data have no extension, so the execute permission decides for them. Extensions match in
// either case. Paths are raw bytes, and the last name must be accepted although its second byte is
// an ASCII backslash.
TEST(LaunchDrop, ProgramsAreExecutablesEntriesAndDosNames) {
    TempFiles files;
    const QString tool = files.write("tool", "#!/bin/sh\n", true);
    const QString data = files.write("data", "x");
    struct Case {
        QByteArray path;
        bool accepted;
    } cases[] = {{QFile::encodeName(tool), true},  {QFile::encodeName(data), false},
                 {"/apps/Editor.DESKTOP", true},   {"/apps/GAME.COM", true},
                 {"/apps/\xE3\x81\x82.exe", true}, {"/apps/bad\xFF\xFE.txt", false},
                 {"/apps/\x95\x5C.exe", true}};
    for (const Case& c : cases) {
        TestHost t;
        LaunchButton* b = t.button();
        b->dropFiles({c.path});
        EXPECT_EQ(t.boxes.empty(), c.accepted) << c.path.toStdString();
    }
}

TEST(LaunchHelp, OwnPropertiesHaveNoHostHelp) {
    TestHost t(/*runMode=*/false);
    LaunchButton* b = t.button();
    t.host().requestHelp(*b, LAUNCH_HELP_PROPERTY, LAUNCH_PROP_CAPTION);
    t.host().requestHelp(*b, LAUNCH_HELP_EVENT, 0);
    EXPECT_EQ(t.hostHelp, (std::vector<std::pair<int, int>>{{1, 12}, {2, 0}}));
    // Path and Emboss must not reach the host's help. The hook records each call, so one entry in
    // helpFiles means the help file was opened just once for all four requests.
    t.host().requestHelp(*b, LAUNCH_HELP_PROPERTY, LAUNCH_PROP_PATH);
    t.host().requestHelp(*b, LAUNCH_HELP_PROPERTY, LAUNCH_PROP_EMBOSS);
    EXPECT_EQ(t.hostHelp.size(), 2u);
    EXPECT_EQ(t.helpFiles, std::vector<QString>{"LAUNCH.HLP"});
}

} // namespace
} // namespace launchtest
