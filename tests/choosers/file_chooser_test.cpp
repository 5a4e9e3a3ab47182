// Form7 on the offscreen platform, driven while it is shown modally: its lists, its answer,
// and the ways it ends.

#include "chooser_rig.h"
#include "ui/window_ops.h"

#include <QLineEdit>
#include <QPushButton>

using namespace lumika;
using namespace lumika::testing;

namespace {

struct FileRig : ChooserRig {
    FileRig() {
        for (const char* f : {"a.wav", "B.WAV", "notes.txt", "tool.exe", "x.jpg", "y.BMP", "z.png"})
            home.write(f, "x");
        folder(home.file("sub"));
        home.write("sub/s.wav", "x");
    }
};

TEST(FileChooser, LoadsWithItsCaptionPatternsSizeAndPlace) {
    FileRig r;
    r.chooseFile([&](FileChooser& c) {
        EXPECT_EQ(c.windowTitle(), "実行したいﾌｧｲﾙを選んでね。♪");
        ASSERT_EQ(Combo1(c)->count(), 4);
        EXPECT_EQ(Combo1(c)->itemText(3), "*.JPG;*.BMP");
        EXPECT_EQ(Combo1(c)->currentText(), "*.WAV");
        EXPECT_EQ(OuterSize(&c), QSize(375, 215));
        EXPECT_EQ(c.frameGeometry().topLeft(), QPoint(PixelsX(1965), PixelsY(2805)));
        EXPECT_EQ(File1(c)->geometry(),
                  QRect(PixelsX(2400), PixelsY(600), PixelsX(2055), PixelsY(2190)));
        EXPECT_EQ(Command2(c)->text(), "ｷｬﾝｾﾙ");
        EXPECT_EQ(Image1(c)->picture(), r.pictures.load("MOUSE.PNG"));
        EXPECT_TRUE(c.isModal());
        c.cancel();
    });
}

TEST(FileChooser, StartsOnTheFirstPlaceWithTheFilesThatMatch) {
    FileRig r;
    r.chooseFile([&](FileChooser& c) {
        EXPECT_EQ(Drive1(c)->currentIndex(), 0);
        EXPECT_EQ(Dir1(c)->path(), r.homePath());
        EXPECT_EQ(Shown(File1(c)), (std::vector<std::string>{"a.wav", "B.WAV"}));
        EXPECT_EQ(c.answer(), "");
        c.cancel();
    });
}

TEST(FileChooser, ListsTheFilesOfTheChosenPattern) {
    const struct {
        int pattern;
        std::vector<std::string> files;
    } cases[] = {
        {1, {"notes.txt"}},
        {2, {"tool.exe"}},
        {3, {"x.jpg", "y.BMP"}}, // both kinds of picture
        {0, {"a.wav", "B.WAV"}},
    };
    FileRig r;
    r.chooseFile([&](FileChooser& c) {
        for (const auto& k : cases) {
            Combo1(c)->setCurrentIndex(k.pattern);
            emit Combo1(c)->activated(k.pattern);
            EXPECT_EQ(Shown(File1(c)), k.files) << Combo1(c)->currentText().toStdString();
        }
        c.cancel();
    });
}

TEST(FileChooser, ClickingAFileShowsItsNameAndOkGivesItsFullPath) {
    FileRig r;
    const std::string answer = r.chooseFile([&](FileChooser& c) {
        Click(File1(c), "B.WAV");
        EXPECT_EQ(c.answer(), "B.WAV");
        Command1(c)->click();
    });
    EXPECT_EQ(answer, r.homePath() + "/B.WAV");
    EXPECT_FALSE(r.forms.isLoaded(FileChooser::Name)); // the caller unloads it
}

TEST(FileChooser, DoubleClickingAFileIsOk) {
    FileRig r;
    EXPECT_EQ(r.chooseFile([&](FileChooser& c) { DoubleClick(File1(c), "a.wav"); }),
              r.homePath() + "/a.wav");
}

TEST(FileChooser, ATypedNameIsJoinedUnchangedOnEnter) {
    FileRig r;
    const std::string answer = r.chooseFile([&](FileChooser& c) {
        Text1(c)->setText("later/新しい 曲.WAV");
        QTest::keyClick(Text1(c), Qt::Key_Return);
    });
    EXPECT_EQ(answer, r.homePath() + "/later/新しい 曲.WAV");
}

TEST(FileChooser, AFileInTheRootGetsASingleSlash) {
    FileRig r;
    const std::string answer = r.chooseFile([&](FileChooser& c) {
        PickDrive(Drive1(c), 1);
        EXPECT_EQ(Dir1(c)->path(), "/");
        Text1(c)->setText("lumika-test.wav");
        Command1(c)->click();
    });
    EXPECT_EQ(answer, "/lumika-test.wav");
}

TEST(FileChooser, OkWithAnEmptyAnswerDoesNothing) {
    FileRig r;
    r.chooseFile([&](FileChooser& c) {
        Command1(c)->click();
        EXPECT_TRUE(c.isVisible());
        c.cancel();
    });
}

TEST(FileChooser, EveryWayOfCancellingGivesAnEmptyAnswer) {
    const std::function<void(FileChooser&)> ways[] = {
        [](FileChooser& c) { Command2(c)->click(); },
        [](FileChooser& c) { QTest::keyClick(Text1(c), Qt::Key_Escape); },
        [](FileChooser& c) { c.close(); },                           // the window manager's close
        [](FileChooser& c) { c.forms().unload(FileChooser::Name); }, // the program ends
    };
    for (const auto& cancel : ways) {
        FileRig r;
        EXPECT_EQ(r.chooseFile([&](FileChooser& c) {
            Click(File1(c), "a.wav");
            cancel(c);
        }),
                  "");
    }
}

TEST(FileChooser, BecomingActiveEmptiesTheAnswerAndReadsTheFilesAfresh) {
    FileRig r;
    r.chooseFile([&](FileChooser& c) {
        Click(File1(c), "a.wav");
        r.home.write("fresh.wav", "x");
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&c, &activate);
        EXPECT_EQ(c.answer(), "");
        EXPECT_EQ(Shown(File1(c)), (std::vector<std::string>{"a.wav", "B.WAV", "fresh.wav"}));
        c.cancel();
    });
}

TEST(FileChooser, DoubleClickingAFolderMovesTheFileListIntoIt) {
    FileRig r;
    const std::string answer = r.chooseFile([&](FileChooser& c) {
        DoubleClick(Dir1(c), "sub");
        EXPECT_EQ(Dir1(c)->path(), r.homePath() + "/sub");
        EXPECT_EQ(Shown(File1(c)), (std::vector<std::string>{"s.wav"}));
        Click(File1(c), "s.wav");
        Command1(c)->click();
    });
    EXPECT_EQ(answer, r.homePath() + "/sub/s.wav");
}

TEST(FileChooser, AFolderThatCannotBeOpenedIsToldAndTheListsStayUsable) {
    FileRig r;
    r.folder(r.home.file("gone"));
    const std::string answer = r.chooseFile([&](FileChooser& c) {
        std::filesystem::remove(r.home.file("gone")); // after it was listed
        DoubleClick(Dir1(c), "gone");
        ASSERT_EQ(r.dialogs.asked.size(), 1u);
        EXPECT_EQ(r.dialogs.asked[0].text,
                  "ﾃﾞｨﾚｸﾄﾘｰを開けません。（見つかりません）\n" + r.homePath() + "/gone");
        EXPECT_EQ(r.dialogs.asked[0].title, "注意");
        EXPECT_EQ(Dir1(c)->path(), r.homePath());
        DoubleClick(Dir1(c), "sub");
        DoubleClick(File1(c), "s.wav");
    });
    EXPECT_EQ(answer, r.homePath() + "/sub/s.wav");
}

TEST(FileChooser, APlaceThatCannotBeReadIsAskedAboutAndCancelGoesBack) {
    FileRig r;
    r.places.push_back({"/nonexistent/lumika-media", "CARD"});
    r.dialogs.boxAnswers = {Box::Cancel};
    r.chooseFile([&](FileChooser& c) {
        PickDrive(Drive1(c), 3);
        ASSERT_EQ(r.dialogs.asked.size(), 1u);
        EXPECT_EQ(r.dialogs.asked[0].text, "ディスクをセットして下さい。");
        EXPECT_EQ(Drive1(c)->currentIndex(), 0);
        EXPECT_EQ(Shown(File1(c)), (std::vector<std::string>{"a.wav", "B.WAV"}));
        c.cancel();
    });
}

TEST(FileChooser, EveryUseStartsWithAFreshWindow) {
    FileRig r;
    r.chooseFile([&](FileChooser& c) {
        Combo1(c)->setCurrentIndex(1);
        emit Combo1(c)->activated(1);
        DoubleClick(Dir1(c), "sub");
        c.cancel();
    });
    r.chooseFile([&](FileChooser& c) {
        EXPECT_EQ(Combo1(c)->currentText(), "*.WAV");
        EXPECT_EQ(Dir1(c)->path(), r.homePath());
        c.cancel();
    });
    EXPECT_EQ(r.forms.loads(FileChooser::Name), 2);
}

} // namespace

namespace {

TEST(FileChooser, AFileWithACp932NameIsListedReadablyAndGivenAsItsBytes) {
    FileRig r;
    const std::string name = "\x83\x5C\x83\x93\x83\x4F.WAV"; // ソング.WAV in CP932
    r.home.write(name, "x");
    r.home.write("\xFF\xFE.wav", "x"); // neither UTF-8 nor CP932
    const std::string answer = r.chooseFile([&](FileChooser& c) {
        EXPECT_EQ(Shown(File1(c)), (std::vector<std::string>{"a.wav", "B.WAV", "ソング.WAV",
                                                             "\xEF\xBF\xBD\xEF\xBF\xBD.wav"}));
        Click(File1(c), "ソング.WAV");
        EXPECT_EQ(Text1(c)->text().toStdString(), "ソング.WAV");
        Command1(c)->click();
    });
    EXPECT_EQ(answer, r.homePath() + "/" + name);
    EXPECT_TRUE(std::filesystem::is_regular_file(answer));
}

TEST(FileChooser, AnAnswerTypedOverAChosenNameIsTheTypedText) {
    FileRig r;
    r.home.write("\x83\x5C\x83\x93\x83\x4F.WAV", "x");
    const std::string answer = r.chooseFile([&](FileChooser& c) {
        Click(File1(c), "ソング.WAV");
        Text1(c)->setText("ソング2.WAV");
        Command1(c)->click();
    });
    EXPECT_EQ(answer, r.homePath() + "/ソング2.WAV");
}

} // namespace
