// Form8 on the offscreen platform, driven while it is shown modally: where it opens, its
// answer, the places that cannot be read, and the ways it ends.

#include "chooser_rig.h"
#include "ui/window_ops.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

using namespace lumika;
using namespace lumika::testing;

namespace {

// Home gets a nested folder for moves of two levels, and the stick gets one of its own, so that a
// listing shows which place is open.
struct FolderRig : ChooserRig {
    FolderRig() {
        folder(home.file("dest/inner"));
        folder(home.file("other"));
        folder(stick.file("photos"));
    }
    // Built from homePath() so that it can be compared with the form's paths as plain text.
    std::string dest() const { return homePath() + "/dest"; }
};

TEST(FolderChooser, LoadsWithItsCaptionAndSizeCentredOnTheScreen) {
    FolderRig r;
    r.chooseFolder("", [&](FolderChooser& c) {
        EXPECT_EQ(c.windowTitle(), "移動ﾃﾞｨﾚｸﾄﾘｰ設定");
        EXPECT_EQ(OuterSize(&c), QSize(185, 262));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The form's outer size is taken off the screen size before halving, with the same 185 by
        // 262 as checked above; integer division drops an odd pixel.
        EXPECT_EQ(c.frameGeometry().topLeft(),
                  QPoint((screen.width() - 185) / 2, (screen.height() - 262) / 2));
        EXPECT_EQ(NamedChild<QLineEdit>(&c, "Text1")->geometry(),
                  QRect(PixelsX(120), PixelsY(2520), PixelsX(2535), PixelsY(405)));
        EXPECT_EQ(NamedChild<PictureBox>(&c, "Image1")->picture(), r.pictures.load("MOUSE.PNG"));
        EXPECT_TRUE(c.isModal());
        c.cancel();
    });
}

// An empty answer from OK means that no move was made, which a caller can tell apart from the "X"
// of cancelling. Opening on a folder therefore must not fill the answer, although the list already
// stands on it. The slash added to the current folder is dropped in the list's path.
TEST(FolderChooser, OpensOnTheCurrentFolderAndOkUntouchedGivesAnEmptyAnswer) {
    FolderRig r;
    const std::string answer = r.chooseFolder(r.dest() + "/", [&](FolderChooser& c) {
        EXPECT_EQ(NamedChild<FolderList>(&c, "Dir1")->path(), r.dest());
        // Subfolders are listed after the open folder's ancestors, so the last row is "inner".
        EXPECT_EQ(Shown(NamedChild<FolderList>(&c, "Dir1")).back(), "inner");
        EXPECT_EQ(NamedChild<QComboBox>(&c, "Drive1")->currentIndex(), 0);
        EXPECT_EQ(c.answer(), "");
        NamedChild<QPushButton>(&c, "Command1")->click();
    });
    EXPECT_EQ(answer, "");
    EXPECT_FALSE(r.forms.isLoaded(FolderChooser::Name));
}

// An empty, a relative and a missing absolute path all end at place 0, the home folder. Each case
// needs a new rig, as the form reads its starting folder when it opens.
TEST(FolderChooser, OpensOnTheFirstPlaceWhenTheCurrentFolderCannotBeRead) {
    for (const std::string current : {"", "relative/x", "/nonexistent/lumika"}) {
        FolderRig r;
        r.chooseFolder(current, [&](FolderChooser& c) {
            EXPECT_EQ(NamedChild<FolderList>(&c, "Dir1")->path(), r.homePath()) << current;
            c.cancel();
        });
    }
}

// Every move replaces the answer with the full path of the folder entered, so after two moves it
// is the deeper one. "inner" is only found because the list was refilled by the first move.
TEST(FolderChooser, ShowsTheFolderMovedToAndOkGivesIt) {
    FolderRig r;
    const std::string answer = r.chooseFolder(r.homePath(), [&](FolderChooser& c) {
        DoubleClick(NamedChild<FolderList>(&c, "Dir1"), "dest");
        EXPECT_EQ(c.answer(), r.dest());
        DoubleClick(NamedChild<FolderList>(&c, "Dir1"), "inner");
        EXPECT_EQ(c.answer(), r.dest() + "/inner");
        NamedChild<QPushButton>(&c, "Command1")->click();
    });
    EXPECT_EQ(answer, r.dest() + "/inner");
}

TEST(FolderChooser, MovingUpToTheRootShowsTheRootPlace) {
    FolderRig r;
    const std::string answer = r.chooseFolder(r.homePath(), [&](FolderChooser& c) {
        // The ancestors are rows of the same list, the root among them, so moving up is the same
        // double click as moving down.
        DoubleClick(NamedChild<FolderList>(&c, "Dir1"), "/");
        EXPECT_EQ(NamedChild<FolderList>(&c, "Dir1")->path(), "/");
        // The drive list follows the folder: the home place no longer holds "/", so the choice
        // falls from 0 to 1.
        EXPECT_EQ(NamedChild<QComboBox>(&c, "Drive1")->currentIndex(), 1);
        NamedChild<QPushButton>(&c, "Command1")->click();
    });
    EXPECT_EQ(answer, "/");
}

// Index 2 is the stick. Unlike opening the form, picking a place counts as a move and fills the
// answer without any double click.
TEST(FolderChooser, ChoosingAPlaceOpensItsFolder) {
    FolderRig r;
    const std::string answer = r.chooseFolder(r.homePath(), [&](FolderChooser& c) {
        PickDrive(NamedChild<QComboBox>(&c, "Drive1"), 2);
        EXPECT_EQ(c.answer(), r.stickPath());
        EXPECT_EQ(Shown(NamedChild<FolderList>(&c, "Dir1")).back(), "photos");
        NamedChild<QPushButton>(&c, "Command1")->click();
    });
    EXPECT_EQ(answer, r.stickPath());
}

// "X" keeps cancelling distinct from OK without a move, which gives an empty text. No folder
// answer can be mistaken for it, as those are absolute paths beginning with a slash.
TEST(FolderChooser, EveryWayOfCancellingGivesX) {
    const std::function<void(FolderChooser&)> ways[] = {
        [](FolderChooser& c) { NamedChild<QPushButton>(&c, "Command2")->click(); },
        [](FolderChooser& c) {
            // The key goes to the folder list, not to the form, so Escape has to work from a child
            // that holds the focus.
            QTest::keyClick(NamedChild<FolderList>(&c, "Dir1"), Qt::Key_Escape);
        },
        [](FolderChooser& c) { c.close(); }, // the window manager's close
        [](FolderChooser& c) { c.forms().unload(FolderChooser::Name); }, // the program ends
    };
    for (const auto& cancel : ways) {
        FolderRig r;
        EXPECT_EQ(r.chooseFolder(r.homePath(),
                                 [&](FolderChooser& c) {
                                     // Moving first gives the form a real answer that cancelling
                                     // then has to throw away.
                                     DoubleClick(NamedChild<FolderList>(&c, "Dir1"), "dest");
                                     cancel(c);
                                 }),
                  "X");
    }
}

// The place is read once when picked and once more for each Retry: three failures, three boxes,
// with the third answered by Cancel. Afterwards index and folder are as before, and the failed
// pick does not count as a move, so OK still gives an empty answer.
TEST(FolderChooser, AMissingDiskIsAskedForUntilCancelThenTheDriveListGoesBack) {
    FolderRig r;
    r.places.push_back({"/nonexistent/lumika-floppy", "FLOPPY"});
    r.dialogs.boxAnswers = {Box::Retry, Box::Retry, Box::Cancel};
    const std::string answer = r.chooseFolder(r.dest(), [&](FolderChooser& c) {
        PickDrive(NamedChild<QComboBox>(&c, "Drive1"), 3);
        ASSERT_EQ(r.dialogs.asked.size(), 3u);
        for (const auto& a : r.dialogs.asked) {
            EXPECT_EQ(a.text, "ディスクをセットして下さい。");
            EXPECT_EQ(a.title, "確認しまーす。");
            EXPECT_EQ(a.style, Box::RetryCancel);
        }
        EXPECT_EQ(NamedChild<QComboBox>(&c, "Drive1")->currentIndex(), 0);
        EXPECT_EQ(NamedChild<FolderList>(&c, "Dir1")->path(), r.dest());
        NamedChild<QPushButton>(&c, "Command1")->click();
    });
    EXPECT_EQ(answer, "");
}

// The card lies inside the stick, so once it is readable places 2 and 3 both hold it; the longer
// path wins and the index stays at 3. The unchanged count of two boxes shows that the second pick
// succeeded without asking.
TEST(FolderChooser, RetryReadsThePlaceAgain) {
    FolderRig r;
    const std::string card = r.stickPath() + "/card";
    r.places.push_back({card, "CARD"});
    // Only one answer is queued: the first box gets Retry, and the second, with nothing left in
    // the queue, ends the asking.
    r.dialogs.boxAnswers = {Box::Retry};
    r.chooseFolder(r.homePath(), [&](FolderChooser& c) {
        PickDrive(NamedChild<QComboBox>(&c, "Drive1"),
                  3); // no card: asked, retried, asked again, given up
        EXPECT_EQ(r.dialogs.asked.size(), 2u);
        r.folder(card); // the card is put in
        PickDrive(NamedChild<QComboBox>(&c, "Drive1"), 3);
        EXPECT_EQ(r.dialogs.asked.size(), 2u);
        EXPECT_EQ(c.answer(), card);
        EXPECT_EQ(NamedChild<QComboBox>(&c, "Drive1")->currentIndex(), 3);
        c.cancel();
    });
}

} // namespace

namespace {

// The path keeps the raw bytes at both levels while rows and text box show converted text. A path
// rebuilt from the shown text would name a folder that does not exist, which the final directory
// check would reveal.
TEST(FolderChooser, EntersAFolderWithACp932NameAndGivesItsBytes) {
    FolderRig r;
    // 表示 in CP932 (95 5C 8E A6): not UTF-8, and its first character ends in "\".
    const std::string name = "\x95\x5C\x8E\xA6";
    // One call makes both levels, the outer folder and the one inside it.
    r.folder(r.home.file(name + "/\x83\x5C\x83\x74\x83\x67")); // and ソフト inside
    const std::string answer = r.chooseFolder(r.homePath(), [&](FolderChooser& c) {
        DoubleClick(NamedChild<FolderList>(&c, "Dir1"), "表示");
        EXPECT_EQ(NamedChild<FolderList>(&c, "Dir1")->path(), r.homePath() + "/" + name);
        EXPECT_EQ(Shown(NamedChild<FolderList>(&c, "Dir1")).back(), "ソフト");
        EXPECT_EQ(NamedChild<QLineEdit>(&c, "Text1")->text().toStdString(),
                  r.homePath() + "/表示"); // shown readably
        DoubleClick(NamedChild<FolderList>(&c, "Dir1"), "ソフト");
        NamedChild<QPushButton>(&c, "Command1")->click();
    });
    EXPECT_EQ(answer, r.homePath() + "/" + name + "/\x83\x5C\x83\x74\x83\x67");
    EXPECT_TRUE(std::filesystem::is_directory(answer));
}

} // namespace
