// Form7 on the offscreen platform, driven while it is shown modally: its lists, its answer,
// and the ways it ends.

#include "chooser_rig.h"
#include "ui/window_ops.h"

#include <QLineEdit>
#include <QPushButton>

using namespace lumika;
using namespace lumika::testing;

namespace {

// The names mix upper and lower case so that matching and sorting are both exercised, and "z.png"
// fits none of the patterns, so it must not turn up in a list.
struct FileRig : ChooserRig {
    FileRig() {
        for (const char* f : {"a.wav", "B.WAV", "notes.txt", "tool.exe", "x.jpg", "y.BMP", "z.png"})
            home.write(f, "x");
        // The folder has to exist before the file inside it is written.
        folder(home.file("sub"));
        home.write("sub/s.wav", "x");
    }
};

// The callback runs while the form is up, and each callback has to end the form itself, here with
// cancel(). A failing ASSERT leaves only the callback, not the whole test.
TEST(FileChooser, LoadsWithItsCaptionPatternsSizeAndPlace) {
    FileRig r;
    r.chooseFile([&](FileChooser& c) {
        EXPECT_EQ(c.windowTitle(), "実行したいﾌｧｲﾙを選んでね。♪");
        ASSERT_EQ(NamedChild<QComboBox>(&c, "Combo1")->count(), 4);
        EXPECT_EQ(NamedChild<QComboBox>(&c, "Combo1")->itemText(3), "*.JPG;*.BMP");
        EXPECT_EQ(NamedChild<QComboBox>(&c, "Combo1")->currentText(), "*.WAV");
        EXPECT_EQ(OuterSize(&c), QSize(375, 215));
        // frameGeometry() includes the window frame, whereas geometry() of the file list below is
        // relative to its parent.
        EXPECT_EQ(c.frameGeometry().topLeft(), QPoint(PixelsX(1965), PixelsY(2805)));
        EXPECT_EQ(NamedChild<FileList>(&c, "File1")->geometry(),
                  QRect(PixelsX(2400), PixelsY(600), PixelsX(2055), PixelsY(2190)));
        EXPECT_EQ(NamedChild<QPushButton>(&c, "Command2")->text(), "ｷｬﾝｾﾙ");
        EXPECT_EQ(NamedChild<PictureBox>(&c, "Image1")->picture(), r.pictures.load("MOUSE.PNG"));
        EXPECT_TRUE(c.isModal());
        c.cancel();
    });
}

// Sorting ignores case: by plain byte order "B.WAV" would come before "a.wav". No file is chosen
// in advance, so the answer stays empty although there are matches.
TEST(FileChooser, StartsOnTheFirstPlaceWithTheFilesThatMatch) {
    FileRig r;
    r.chooseFile([&](FileChooser& c) {
        EXPECT_EQ(NamedChild<QComboBox>(&c, "Drive1")->currentIndex(), 0);
        EXPECT_EQ(NamedChild<FolderList>(&c, "Dir1")->path(), r.homePath());
        EXPECT_EQ(Shown(NamedChild<FileList>(&c, "File1")),
                  (std::vector<std::string>{"a.wav", "B.WAV"}));
        EXPECT_EQ(c.answer(), "");
        c.cancel();
    });
}

// Pattern 0 comes last because the form already starts with it; at that point the list has to come
// back from another pattern.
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
            NamedChild<QComboBox>(&c, "Combo1")->setCurrentIndex(k.pattern);
            // Qt sends activated only when a user picks an entry, not for setCurrentIndex(), so
            // the signal is sent by hand after the index has been set.
            emit NamedChild<QComboBox>(&c, "Combo1")->activated(k.pattern);
            EXPECT_EQ(Shown(NamedChild<FileList>(&c, "File1")), k.files)
                << NamedChild<QComboBox>(&c, "Combo1")->currentText().toStdString();
        }
        c.cancel();
    });
}

// Until OK the answer is just the name in the box; the folder is put in front of it when the form
// is accepted. For "B.WAV" that gives the home path, one slash and the name.
TEST(FileChooser, ClickingAFileShowsItsNameAndOkGivesItsFullPath) {
    FileRig r;
    const std::string answer = r.chooseFile([&](FileChooser& c) {
        Click(NamedChild<FileList>(&c, "File1"), "B.WAV");
        EXPECT_EQ(c.answer(), "B.WAV");
        NamedChild<QPushButton>(&c, "Command1")->click();
    });
    EXPECT_EQ(answer, r.homePath() + "/B.WAV");
    EXPECT_FALSE(r.forms.isLoaded(FileChooser::Name)); // the caller unloads it
}

// The callback presses no button, so the double click alone must both take the name and end the
// form.
TEST(FileChooser, DoubleClickingAFileIsOk) {
    FileRig r;
    EXPECT_EQ(r.chooseFile(
                  [&](FileChooser& c) { DoubleClick(NamedChild<FileList>(&c, "File1"), "a.wav"); }),
              r.homePath() + "/a.wav");
}

// The folder "later" does not exist under home, and the path is still returned: a typed name is
// neither looked up nor cleaned, and its blank is kept.
TEST(FileChooser, ATypedNameIsJoinedUnchangedOnEnter) {
    FileRig r;
    const std::string answer = r.chooseFile([&](FileChooser& c) {
        NamedChild<QLineEdit>(&c, "Text1")->setText("later/新しい 曲.WAV");
        QTest::keyClick(NamedChild<QLineEdit>(&c, "Text1"), Qt::Key_Return);
    });
    EXPECT_EQ(answer, r.homePath() + "/later/新しい 曲.WAV");
}

TEST(FileChooser, AFileInTheRootGetsASingleSlash) {
    FileRig r;
    const std::string answer = r.chooseFile([&](FileChooser& c) {
        // Index 1 is the root, which follows home in the list of places. Joining it naively would
        // give "//lumika-test.wav".
        PickDrive(NamedChild<QComboBox>(&c, "Drive1"), 1);
        EXPECT_EQ(NamedChild<FolderList>(&c, "Dir1")->path(), "/");
        NamedChild<QLineEdit>(&c, "Text1")->setText("lumika-test.wav");
        NamedChild<QPushButton>(&c, "Command1")->click();
    });
    EXPECT_EQ(answer, "/lumika-test.wav");
}

// OK must leave the form open here, which is why cancel() is still needed to end it.
TEST(FileChooser, OkWithAnEmptyAnswerDoesNothing) {
    FileRig r;
    r.chooseFile([&](FileChooser& c) {
        NamedChild<QPushButton>(&c, "Command1")->click();
        EXPECT_TRUE(c.isVisible());
        c.cancel();
    });
}

// Each way gets a rig of its own, because the form is gone after one use. The ways differ in where
// they enter: a button, a key sent to a child, the window's close, and unloading the form while it
// is still shown modally.
TEST(FileChooser, EveryWayOfCancellingGivesAnEmptyAnswer) {
    const std::function<void(FileChooser&)> ways[] = {
        [](FileChooser& c) { NamedChild<QPushButton>(&c, "Command2")->click(); },
        [](FileChooser& c) { QTest::keyClick(NamedChild<QLineEdit>(&c, "Text1"), Qt::Key_Escape); },
        [](FileChooser& c) { c.close(); },                           // the window manager's close
        [](FileChooser& c) { c.forms().unload(FileChooser::Name); }, // the program ends
    };
    for (const auto& cancel : ways) {
        FileRig r;
        EXPECT_EQ(r.chooseFile([&](FileChooser& c) {
            // A file is chosen first, so that the answer is not empty at the moment of cancelling.
            // Otherwise an empty result would prove nothing.
            Click(NamedChild<FileList>(&c, "File1"), "a.wav");
            cancel(c);
        }),
                  "");
    }
}

TEST(FileChooser, BecomingActiveEmptiesTheAnswerAndReadsTheFilesAfresh) {
    FileRig r;
    r.chooseFile([&](FileChooser& c) {
        Click(NamedChild<FileList>(&c, "File1"), "a.wav");
        // The file is written after the list was read, so it can only appear if activation reads
        // the folder again.
        r.home.write("fresh.wav", "x");
        QEvent activate(QEvent::WindowActivate);
        // sendEvent() delivers the event before it returns, so the effects can be checked at once,
        // and it leaves ownership with the caller, so the event may live on the stack.
        QCoreApplication::sendEvent(&c, &activate);
        EXPECT_EQ(c.answer(), "");
        EXPECT_EQ(Shown(NamedChild<FileList>(&c, "File1")),
                  (std::vector<std::string>{"a.wav", "B.WAV", "fresh.wav"}));
        c.cancel();
    });
}

// The folder list and the file list have to move together: the answer is built from the folder now
// open, and a file list left behind would pair "s.wav" with the wrong folder.
TEST(FileChooser, DoubleClickingAFolderMovesTheFileListIntoIt) {
    FileRig r;
    const std::string answer = r.chooseFile([&](FileChooser& c) {
        DoubleClick(NamedChild<FolderList>(&c, "Dir1"), "sub");
        EXPECT_EQ(NamedChild<FolderList>(&c, "Dir1")->path(), r.homePath() + "/sub");
        EXPECT_EQ(Shown(NamedChild<FileList>(&c, "File1")), (std::vector<std::string>{"s.wav"}));
        Click(NamedChild<FileList>(&c, "File1"), "s.wav");
        NamedChild<QPushButton>(&c, "Command1")->click();
    });
    EXPECT_EQ(answer, r.homePath() + "/sub/s.wav");
}

TEST(FileChooser, AFolderThatCannotBeOpenedIsToldAndTheListsStayUsable) {
    FileRig r;
    // The folder must exist when the form lists it and disappear only afterwards; otherwise there
    // would be no row to double-click.
    r.folder(r.home.file("gone"));
    const std::string answer = r.chooseFile([&](FileChooser& c) {
        std::filesystem::remove(r.home.file("gone")); // after it was listed
        DoubleClick(NamedChild<FolderList>(&c, "Dir1"), "gone");
        ASSERT_EQ(r.dialogs.asked.size(), 1u);
        EXPECT_EQ(r.dialogs.asked[0].text,
                  "ﾃﾞｨﾚｸﾄﾘｰを開けません。（見つかりません）\n" + r.homePath() + "/gone");
        EXPECT_EQ(r.dialogs.asked[0].title, "注意");
        // A failed move must leave the old path in place. The steps that follow depend on this,
        // since "sub" is looked for in the home folder again.
        EXPECT_EQ(NamedChild<FolderList>(&c, "Dir1")->path(), r.homePath());
        DoubleClick(NamedChild<FolderList>(&c, "Dir1"), "sub");
        DoubleClick(NamedChild<FileList>(&c, "File1"), "s.wav");
    });
    EXPECT_EQ(answer, r.homePath() + "/sub/s.wav");
}

// The added place has index 3, after home, the root and the stick. It cannot be read, so one box
// appears, and Cancel takes the drive list back to 0 with the old files still shown.
TEST(FileChooser, APlaceThatCannotBeReadIsAskedAboutAndCancelGoesBack) {
    FileRig r;
    r.places.push_back({"/nonexistent/lumika-media", "CARD"});
    // The answers are used in order, one for each box, so they have to be set before the place is
    // picked.
    r.dialogs.boxAnswers = {Box::Cancel};
    r.chooseFile([&](FileChooser& c) {
        PickDrive(NamedChild<QComboBox>(&c, "Drive1"), 3);
        ASSERT_EQ(r.dialogs.asked.size(), 1u);
        EXPECT_EQ(r.dialogs.asked[0].text, "ディスクをセットして下さい。");
        EXPECT_EQ(NamedChild<QComboBox>(&c, "Drive1")->currentIndex(), 0);
        EXPECT_EQ(Shown(NamedChild<FileList>(&c, "File1")),
                  (std::vector<std::string>{"a.wav", "B.WAV"}));
        c.cancel();
    });
}

// The first use changes both the pattern and the folder and then cancels. The second must see
// neither change, and the load count of 2 shows that the form was loaded anew instead of being
// shown again.
TEST(FileChooser, EveryUseStartsWithAFreshWindow) {
    FileRig r;
    r.chooseFile([&](FileChooser& c) {
        NamedChild<QComboBox>(&c, "Combo1")->setCurrentIndex(1);
        emit NamedChild<QComboBox>(&c, "Combo1")->activated(1);
        DoubleClick(NamedChild<FolderList>(&c, "Dir1"), "sub");
        c.cancel();
    });
    r.chooseFile([&](FileChooser& c) {
        EXPECT_EQ(NamedChild<QComboBox>(&c, "Combo1")->currentText(), "*.WAV");
        EXPECT_EQ(NamedChild<FolderList>(&c, "Dir1")->path(), r.homePath());
        c.cancel();
    });
    EXPECT_EQ(r.forms.loads(FileChooser::Name), 2);
}

} // namespace

namespace {

// The list shows converted text while the answer has to carry the name's own bytes, because the
// file can only be opened by those. Several of these names contain the byte 5C, the ASCII
// backslash, so a name must not be split or escaped there.
TEST(FileChooser, AFileWithACp932NameIsListedReadablyAndGivenAsItsBytes) {
    FileRig r;
    const std::string name = "\x83\x5C\x83\x93\x83\x4F.WAV"; // ソング.WAV in CP932
    r.home.write(name, "x");
    // Each byte that cannot be converted is shown as one replacement character (EF BF BD in
    // UTF-8), so the two bytes give two marks before ".wav".
    r.home.write("\xFF\xFE.wav", "x"); // neither UTF-8 nor CP932
    const std::string answer = r.chooseFile([&](FileChooser& c) {
        EXPECT_EQ(Shown(NamedChild<FileList>(&c, "File1")),
                  (std::vector<std::string>{"a.wav", "B.WAV", "ソング.WAV",
                                            "\xEF\xBF\xBD\xEF\xBF\xBD.wav"}));
        Click(NamedChild<FileList>(&c, "File1"), "ソング.WAV");
        EXPECT_EQ(NamedChild<QLineEdit>(&c, "Text1")->text().toStdString(), "ソング.WAV");
        NamedChild<QPushButton>(&c, "Command1")->click();
    });
    EXPECT_EQ(answer, r.homePath() + "/" + name);
    // Opening by the shown text would fail here, since on disk no file has the UTF-8 form of the
    // name.
    EXPECT_TRUE(std::filesystem::is_regular_file(answer));
}

// The bytes behind a clicked name hold only as long as the box still shows that name. Once the
// text is edited the answer must come from the box, as UTF-8, or OK would return the file clicked
// earlier.
TEST(FileChooser, AnAnswerTypedOverAChosenNameIsTheTypedText) {
    FileRig r;
    r.home.write("\x83\x5C\x83\x93\x83\x4F.WAV", "x");
    const std::string answer = r.chooseFile([&](FileChooser& c) {
        Click(NamedChild<FileList>(&c, "File1"), "ソング.WAV");
        NamedChild<QLineEdit>(&c, "Text1")->setText("ソング2.WAV");
        NamedChild<QPushButton>(&c, "Command1")->click();
    });
    EXPECT_EQ(answer, r.homePath() + "/ソング2.WAV");
}

} // namespace
