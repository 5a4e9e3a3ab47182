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

struct FolderRig : ChooserRig {
    FolderRig() {
        folder(home.file("dest/inner"));
        folder(home.file("other"));
        folder(stick.file("photos"));
    }
    std::string dest() const { return homePath() + "/dest"; }
};

TEST(FolderChooser, LoadsWithItsCaptionAndSizeCentredOnTheScreen) {
    FolderRig r;
    r.chooseFolder("", [&](FolderChooser& c) {
        EXPECT_EQ(c.windowTitle(), "移動ﾃﾞｨﾚｸﾄﾘｰ設定");
        EXPECT_EQ(OuterSize(&c), QSize(185, 262));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        EXPECT_EQ(c.frameGeometry().topLeft(),
                  QPoint((screen.width() - 185) / 2, (screen.height() - 262) / 2));
        EXPECT_EQ(Text1(c)->geometry(),
                  QRect(PixelsX(120), PixelsY(2520), PixelsX(2535), PixelsY(405)));
        EXPECT_EQ(Image1(c)->picture(), r.pictures.load("MOUSE.PNG"));
        EXPECT_TRUE(c.isModal());
        c.cancel();
    });
}

TEST(FolderChooser, OpensOnTheCurrentFolderAndOkUntouchedGivesAnEmptyAnswer) {
    FolderRig r;
    const std::string answer = r.chooseFolder(r.dest() + "/", [&](FolderChooser& c) {
        EXPECT_EQ(Dir1(c)->path(), r.dest());
        EXPECT_EQ(Shown(Dir1(c)).back(), "inner");
        EXPECT_EQ(Drive1(c)->currentIndex(), 0);
        EXPECT_EQ(c.answer(), "");
        Command1(c)->click();
    });
    EXPECT_EQ(answer, "");
    EXPECT_FALSE(r.forms.isLoaded(FolderChooser::Name));
}

TEST(FolderChooser, OpensOnTheFirstPlaceWhenTheCurrentFolderCannotBeRead) {
    for (const std::string current : {"", "relative/x", "/nonexistent/lumika"}) {
        FolderRig r;
        r.chooseFolder(current, [&](FolderChooser& c) {
            EXPECT_EQ(Dir1(c)->path(), r.homePath()) << current;
            c.cancel();
        });
    }
}

TEST(FolderChooser, ShowsTheFolderMovedToAndOkGivesIt) {
    FolderRig r;
    const std::string answer = r.chooseFolder(r.homePath(), [&](FolderChooser& c) {
        DoubleClick(Dir1(c), "dest");
        EXPECT_EQ(c.answer(), r.dest());
        DoubleClick(Dir1(c), "inner");
        EXPECT_EQ(c.answer(), r.dest() + "/inner");
        Command1(c)->click();
    });
    EXPECT_EQ(answer, r.dest() + "/inner");
}

TEST(FolderChooser, MovingUpToTheRootShowsTheRootPlace) {
    FolderRig r;
    const std::string answer = r.chooseFolder(r.homePath(), [&](FolderChooser& c) {
        DoubleClick(Dir1(c), "/");
        EXPECT_EQ(Dir1(c)->path(), "/");
        EXPECT_EQ(Drive1(c)->currentIndex(), 1);
        Command1(c)->click();
    });
    EXPECT_EQ(answer, "/");
}

TEST(FolderChooser, ChoosingAPlaceOpensItsFolder) {
    FolderRig r;
    const std::string answer = r.chooseFolder(r.homePath(), [&](FolderChooser& c) {
        PickDrive(Drive1(c), 2);
        EXPECT_EQ(c.answer(), r.stickPath());
        EXPECT_EQ(Shown(Dir1(c)).back(), "photos");
        Command1(c)->click();
    });
    EXPECT_EQ(answer, r.stickPath());
}

TEST(FolderChooser, EveryWayOfCancellingGivesX) {
    const std::function<void(FolderChooser&)> ways[] = {
        [](FolderChooser& c) { Command2(c)->click(); },
        [](FolderChooser& c) { QTest::keyClick(Dir1(c), Qt::Key_Escape); },
        [](FolderChooser& c) { c.close(); }, // the window manager's close
        [](FolderChooser& c) { c.forms().unload(FolderChooser::Name); }, // the program ends
    };
    for (const auto& cancel : ways) {
        FolderRig r;
        EXPECT_EQ(r.chooseFolder(r.homePath(),
                                 [&](FolderChooser& c) {
                                     DoubleClick(Dir1(c), "dest");
                                     cancel(c);
                                 }),
                  "X");
    }
}

TEST(FolderChooser, AMissingDiskIsAskedForUntilCancelThenTheDriveListGoesBack) {
    FolderRig r;
    r.places.push_back({"/nonexistent/lumika-floppy", "FLOPPY"});
    r.dialogs.boxAnswers = {Box::Retry, Box::Retry, Box::Cancel};
    const std::string answer = r.chooseFolder(r.dest(), [&](FolderChooser& c) {
        PickDrive(Drive1(c), 3);
        ASSERT_EQ(r.dialogs.asked.size(), 3u);
        for (const auto& a : r.dialogs.asked) {
            EXPECT_EQ(a.text, "ディスクをセットして下さい。");
            EXPECT_EQ(a.title, "確認しまーす。");
            EXPECT_EQ(a.style, Box::RetryCancel);
        }
        EXPECT_EQ(Drive1(c)->currentIndex(), 0);
        EXPECT_EQ(Dir1(c)->path(), r.dest());
        Command1(c)->click();
    });
    EXPECT_EQ(answer, "");
}

TEST(FolderChooser, RetryReadsThePlaceAgain) {
    FolderRig r;
    const std::string card = r.stickPath() + "/card";
    r.places.push_back({card, "CARD"});
    r.dialogs.boxAnswers = {Box::Retry};
    r.chooseFolder(r.homePath(), [&](FolderChooser& c) {
        PickDrive(Drive1(c), 3); // no card: asked, retried, asked again, given up
        EXPECT_EQ(r.dialogs.asked.size(), 2u);
        r.folder(card); // the card is put in
        PickDrive(Drive1(c), 3);
        EXPECT_EQ(r.dialogs.asked.size(), 2u);
        EXPECT_EQ(c.answer(), card);
        EXPECT_EQ(Drive1(c)->currentIndex(), 3);
        c.cancel();
    });
}

} // namespace

namespace {

TEST(FolderChooser, EntersAFolderWithACp932NameAndGivesItsBytes) {
    FolderRig r;
    // 表示 in CP932 (95 5C 8E A6): not UTF-8, and its first character ends in "\".
    const std::string name = "\x95\x5C\x8E\xA6";
    r.folder(r.home.file(name + "/\x83\x5C\x83\x74\x83\x67")); // and ソフト inside
    const std::string answer = r.chooseFolder(r.homePath(), [&](FolderChooser& c) {
        DoubleClick(Dir1(c), "表示");
        EXPECT_EQ(Dir1(c)->path(), r.homePath() + "/" + name);
        EXPECT_EQ(Shown(Dir1(c)).back(), "ソフト");
        EXPECT_EQ(Text1(c)->text().toStdString(), r.homePath() + "/表示"); // shown readably
        DoubleClick(Dir1(c), "ソフト");
        Command1(c)->click();
    });
    EXPECT_EQ(answer, r.homePath() + "/" + name + "/\x83\x5C\x83\x74\x83\x67");
    EXPECT_TRUE(std::filesystem::is_directory(answer));
}

} // namespace
