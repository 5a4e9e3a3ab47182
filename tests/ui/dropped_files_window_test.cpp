// The main window's dropped and kept files, driven through its handlers on virtual time with
// real files in a temporary home.

#include "app_rig.h"
#include "file_faults.h"
#include "main/file_moves.h"
#include "main/unpack_report.h"
#include "ui/window_ops.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace lumika;
using namespace lumika::testing;
namespace fs = std::filesystem;

namespace {

// Each test builds its own Drops, so the temporary home, the recorded dialogs and sounds, and the
// virtual clock start afresh. Helpers put files on disk and give back full paths, tests call the
// window's handlers with them, and results are read from the disk, from dialogs.asked and from the
// window's controls.
struct Drops : AppRig {
    MainWindow* w = nullptr;
    FakeArchiver archiver;
    std::string chosenFolder = "X";
    Drops() {
        ini("");
        w = start();
        w->hooks().archiver = &archiver;
        // The lambda reads chosenFolder when it is called, so a test can still change the answer
        // after the window has started.
        w->hooks().chooseFolder = [this](const std::string&) { return chosenFolder; };
    }
    std::string file(const std::string& name, const std::string& text = "x") {
        home.write(name, text);
        return home.file(name);
    }
    bool exists(const std::string& name) const {
        std::error_code ec;
        // symlink_status looks at the link itself, so a link counts as existing even when its
        // target is gone.
        return fs::symlink_status(home.file(name), ec).type() != fs::file_type::not_found;
    }
    std::string kept(const std::string& name, const std::string& text = "k") {
        // create_directories accepts a folder that is already there, so kept() can be called
        // repeatedly and can also follow a FILE_X made by the test.
        fs::create_directories(home.file("FILE_X"));
        return file("FILE_X/" + name, text);
    }
    void openKeptFiles() {
        // Turns the panel one step at a time, because the number of steps depends on where the
        // window stands: four from state 0, another number after a drop has set state 10. The loop
        // ends only at state 4, so it relies on the turn coming round to it.
        while (state.PanelState != 4)
            w->AdvancePanel();
    }
    FilesPanelList* list() const { return NamedChild<FilesPanelList>(w, "List1"); }
    // a.txt and b.txt kept, the kept-files panel open with the first selected: its path.
    std::string twoKeptFirstSelected() {
        kept("a.txt", "a");
        kept("b.txt", "b");
        openKeptFiles();
        list()->setCurrentRow(0);
        // The path is read back from the list instead of being taken as a.txt, so callers do not
        // depend on the order in which the panel sorts its rows.
        return list()->rows().pathAt(0);
    }
    // The texts of the message boxes after the confirmation.
    std::vector<std::string> cautions() const {
        std::vector<std::string> out;
        for (const auto& a : dialogs.asked)
            if (a.title == "注意")
                out.push_back(a.text);
        return out;
    }
    // Turns the panel once every `ms` of virtual time until it shows `target`.
    std::unique_ptr<Timer> turnPanelUntil(int target, int ms = 300) {
        // The timer goes on ticking after the target is reached but then does nothing. The caller
        // has to hold the returned pointer for as long as the turning should last, and must not
        // let it outlive the fixture, whose state the callback uses.
        auto t = scheduler.createTimer(ms, [this, target] {
            if (state.PanelState != target)
                w->panelButtonUp(Qt::LeftButton);
        });
        t->setEnabled(true);
        return t;
    }
};

std::string percentEncoded(const std::string& bytes) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    // The bytes are taken as unsigned, since a negative char would give a negative index into hex
    // and is not a valid argument for isalnum.
    for (unsigned char c : bytes) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The high four bits come first, then the low four: 0x95 gives 9 and 5, so "%95", and
            // a backslash, 0x5C, gives "%5C".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// A drop as the file manager sends it: the URI list's bytes, not Qt's reading of them.
void dropOnPicture(MainWindow* w, const std::vector<std::string>& paths) {
    QByteArray list;
    for (const std::string& p : paths)
        list += QByteArray::fromStdString("file://" + percentEncoded(p) + "\r\n");
    QMimeData data;
    // The raw list is set under its MIME type instead of through setUrls, so bytes that are not
    // UTF-8 reach the window percent-encoded and without a trip through QString.
    data.setData("text/uri-list", list);
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent returns after the event has been handled, so the event and the mime data can live
    // on this stack frame.
    QCoreApplication::sendEvent(NamedChild(w, "Picture1"), &enter);
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(NamedChild(w, "Picture1"), &drop);
}

// The bytes are 95 5C 8E A6 followed by ".txt". 0x95 cannot start a UTF-8 character, so decoding
// the name as UTF-8 would lose it, and code that treats 0x5C as a separator would cut it in two.
const std::string Cp932Name = "\x95\x5c\x8e\xa6.txt"; // 表示.txt, whose 表 ends in "\"

// --- taking a drop -------------------------------------------------------------------------

TEST(DroppedFiles, TakenOnlyInTheCompactWindowWithoutIconRows) {
    for (int state : {0, 1, 2, 3, 4, 5}) {
        Drops t;
        // A fresh window starts at state 0 and each turn adds one, so i turns lead to state i.
        for (int i = 0; i < state; ++i)
            t.w->AdvancePanel();
        t.w->acceptDrop({t.file("a.txt")});
        const bool taken = state == 0 || state == 2 || state == 3;
        // A refused drop has to leave the panel exactly where it was, so the expected value in
        // states 1, 4 and 5 is the state itself.
        EXPECT_EQ(t.state.PanelState, taken ? 10 : state) << state;
        if (taken) {
            EXPECT_EQ(NamedChild<IconButton>(t.w, "Image1")->picture(),
                      t.pictures.load("BURN.PNG"));
            EXPECT_EQ(NamedChild<IconButton>(t.w, "Image2")->picture(),
                      t.pictures.load("KEEP.PNG"));
            EXPECT_EQ(NamedChild<IconButton>(t.w, "Image3")->picture(),
                      t.pictures.load("VIEW.PNG"));
            EXPECT_TRUE(NamedChild<IconButton>(t.w, "Image3")->isVisible());
        }
    }
}

TEST(DroppedFiles, UnpackIconFollowsTheLastExtensionSeen) {
    Drops t;
    t.w->acceptDrop({t.file("A.TXT"), t.file("B.LZH")});
    EXPECT_TRUE(NamedChild(t.w, "Image17")->isVisible());
    t.w->pictureDoubleClick();
    // The icon depends on an extension that outlives a single drop: .TXT and then .LZH leaves
    // .LZH, and README has nothing to replace it with, so the icon shows although no archive was
    // dropped this time.
    t.w->acceptDrop({t.file("README")}); // no dot: the old extension stays
    EXPECT_TRUE(NamedChild(t.w, "Image17")->isVisible());

    Drops none;
    // Without an installed archiver even an .LZH file brings no unpack icon.
    none.archiver.installed = false;
    none.w->acceptDrop({none.file("B.LZH")});
    EXPECT_FALSE(NamedChild(none.w, "Image17")->isVisible());
}

TEST(DroppedFiles, ArriveAsDropEventsOnThePicture) {
    Drops t;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(t.file("a.txt")))});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(NamedChild(t.w, "Picture1"), &enter);
    // In a real drag Qt sends the drop only if the enter was accepted. Here both events are sent
    // directly, so the acceptance needs its own check.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(NamedChild(t.w, "Picture1"), &drop);
    ASSERT_EQ(t.w->droppedFiles().size(), 1u);
    EXPECT_EQ(t.w->droppedFiles()[0].name, "a.txt");
    EXPECT_EQ(t.state.PanelState, 10);
}

TEST(DroppedFiles, NamesAreTheBytesOfTheDropWholeWithColonsAndBackslashes) {
    Drops t;
    const std::string cp932 = t.file(Cp932Name);
    // On this file system only "/" separates, so the colon and the backslash are ordinary
    // characters and the name has to come through uncut.
    const std::string odd = t.file("a:b\\c.txt");
    dropOnPicture(t.w, {cp932, odd});
    ASSERT_EQ(t.w->droppedFiles().size(), 2u);
    EXPECT_EQ(t.w->droppedFiles()[0].path, cp932);
    EXPECT_EQ(t.w->droppedFiles()[0].name, Cp932Name);
    EXPECT_EQ(t.w->droppedFiles()[0].dir, t.home.path());
    EXPECT_EQ(t.w->droppedFiles()[1].name, "a:b\\c.txt");
}

// --- burn ------------------------------------------------------------------------------------

TEST(DroppedFiles, BurnSkipsAndReportsAReadOnlyFile) {
    Drops t;
    const std::string second = t.file("2.txt");
    // Deleting a file needs write permission on its folder, not on the file, so the system would
    // let this one go. The window has to look at the mode itself to spare it.
    chmod(second.c_str(), 0444);
    t.w->acceptDrop({t.file("1.txt"), second, t.file("3.txt")});
    t.w->slotUp(1, Qt::LeftButton);
    EXPECT_FALSE(t.exists("1.txt"));
    EXPECT_TRUE(t.exists("2.txt"));
    EXPECT_FALSE(t.exists("3.txt"));
    ASSERT_EQ(t.dialogs.asked.size(), 2u);
    EXPECT_EQ(t.dialogs.asked[0].text, "すべて燃やしてもいいですか？");
    // The second box comes from 2.txt, and 3.txt is gone all the same: a read-only file is passed
    // over and does not end the burn.
    EXPECT_EQ(t.dialogs.asked[1].text, "読み出し専用ファイルです。" + second);
    EXPECT_FALSE(NamedChild<IconButton>(t.w, "Image1")->isVisible());
    EXPECT_TRUE(t.w->Timer2().enabled()); // she goes on blinking
}

TEST(DroppedFiles, BurnCancelledLeavesTheFiles) {
    Drops t;
    t.dialogs.boxAnswers = {Box::Cancel};
    t.w->acceptDrop({t.file("1.txt")});
    // Cleared after the drop so that the list below holds just what the cancelled burn plays.
    t.sound.played.clear();
    t.w->slotUp(1, Qt::LeftButton);
    EXPECT_TRUE(t.exists("1.txt"));
    EXPECT_EQ(t.sound.names(), (std::vector<std::string>{"OK!.WAV", "UFUT.WAV"}));
}

TEST(DroppedFiles, BurnOfAFolderSaysSoAndGoesOnWithTheOthers) {
    Drops t;
    fs::create_directory(t.home.file("folder"));
    // The folder comes first, so 1.txt can disappear only if the burn goes on after the warning.
    t.w->acceptDrop({t.home.file("folder"), t.file("1.txt")});
    t.w->burn();
    EXPECT_TRUE(t.exists("folder"));
    EXPECT_FALSE(t.exists("1.txt"));
    EXPECT_EQ(t.cautions(),
              (std::vector<std::string>{"フォルダーは燃やせません。\n" + t.home.file("folder")}));
    EXPECT_FALSE(NamedChild<IconButton>(t.w, "Image1")->isVisible()); // done: the files are let go
}

TEST(DroppedFiles, BurnFailureNamesTheFileInWordsAndStops) {
    const struct {
        const char* name;
        const char* message; // before the file's path
    } cases[] = {
        {"gone.txt", "ディスクが書き込み禁止です｡\n"}, // not found: fixed message
        {"loop/x.txt", "燃やせませんでした。（リンクをたどれません）\n"}, // no fixed message
    };
    for (const auto& c : cases) {
        Drops t;
        // The link's target is its own name, so resolving anything below it fails with ELOOP. That
        // is an error other than "not found", and it takes the second path to a message, where the
        // reason is put into words.
        fs::create_symlink("loop", t.home.file("loop"));
        const std::string path = t.home.file(c.name);
        t.w->acceptDrop({path, t.file("after.txt")});
        t.w->burn();
        EXPECT_EQ(t.cautions(), (std::vector<std::string>{c.message + path})) << c.name;
        EXPECT_TRUE(t.exists("after.txt")) << c.name; // the burn stopped there
    }
}

// In state 4 the same Image1 button deletes kept files. The burn therefore has to hold on to the
// dropped paths it started with instead of asking the panel again after each file, or k1.txt and
// k2.txt would be in danger.
TEST(DroppedFiles, BurnInterruptedByAPanelTurnDeletesExactlyTheDroppedFiles) {
    Drops t;
    t.kept("k1.txt");
    t.kept("k2.txt");
    t.w->acceptDrop({t.file("d1.txt"), t.file("d2.txt"), t.file("d3.txt")});
    auto turning = t.turnPanelUntil(4); // the kept-files panel opens during the second file
    t.w->slotUp(1, Qt::LeftButton);
    turning->setEnabled(false);
    for (const char* dropped : {"d1.txt", "d2.txt", "d3.txt"})
        EXPECT_FALSE(t.exists(dropped)) << dropped;
    EXPECT_TRUE(t.exists("FILE_X/k1.txt"));
    EXPECT_TRUE(t.exists("FILE_X/k2.txt"));
    // The kept-files panel the user turned to stays as it is.
    EXPECT_EQ(t.state.PanelState, 4);
    EXPECT_EQ(t.list()->count(), 2);
    // A burn that ends undisturbed hides Image1. Here the button belongs to the kept-files panel
    // by then, so the end of the burn must leave it visible.
    EXPECT_TRUE(NamedChild<IconButton>(t.w, "Image1")->isVisible());
    EXPECT_EQ(NamedChild<IconButton>(t.w, "Image1")->picture(), t.pictures.load("BURN.PNG"));
}

TEST(DroppedFiles, NoSecondDropOrActionWhileABurnRuns) {
    Drops t;
    t.w->acceptDrop({t.file("d1.txt"), t.file("d2.txt")});
    const std::string later = t.file("later.txt");
    int step = 0;
    // The steps fall at 300, 600, 900 and 1200 ms of virtual time while burn() is still running:
    // two panel turns, a drop, a keep. Later ticks do nothing.
    auto meanwhile = t.scheduler.createTimer(300, [&] {
        if (++step <= 2)
            t.w->panelButtonUp(Qt::LeftButton); // to the launcher row, where drops are taken
        else if (step == 3)
            t.w->acceptDrop({later});
        else if (step == 4)
            t.w->keep();
    });
    meanwhile->setEnabled(true);
    const std::size_t asked = t.dialogs.asked.size();
    t.w->burn();
    meanwhile->setEnabled(false);
    EXPECT_FALSE(t.exists("d1.txt"));
    EXPECT_FALSE(t.exists("d2.txt"));
    EXPECT_TRUE(t.exists("later.txt"));
    EXPECT_FALSE(t.exists("FILE_X/later.txt"));
    // State 2 normally takes a drop and goes to 10, so staying at 2 shows that the running burn,
    // not the panel, turned later.txt away.
    EXPECT_EQ(t.state.PanelState, 2);
    // A keep that had started would have asked for its own confirmation and made this two.
    EXPECT_EQ(t.dialogs.asked.size(), asked + 1); // only the burn's confirmation
}

TEST(DroppedFiles, CanBeDroppedAgainOnceTheBurnIsDone) {
    Drops t;
    t.w->acceptDrop({t.file("d1.txt")});
    t.w->burn();
    t.w->pictureDoubleClick();
    t.w->acceptDrop({t.file("d2.txt")});
    EXPECT_EQ(t.state.PanelState, 10);
    // The new drop replaces the old list and is not added to it: d1.txt is no longer there.
    ASSERT_EQ(t.w->droppedFiles().size(), 1u);
    EXPECT_EQ(t.w->droppedFiles()[0].name, "d2.txt");
}

// --- keep ------------------------------------------------------------------------------------

TEST(DroppedFiles, KeepMovesIntoFileXAndAsksBeforeReplacing) {
    Drops t;
    t.kept("same.txt", "old");
    t.w->acceptDrop({t.file("new.txt", "N"), t.file("same.txt", "S"), t.file("later.txt")});
    // Answers are used up in the order the boxes appear. new.txt has no namesake and raises no
    // question, so Cancel meets the one for same.txt.
    t.dialogs.boxAnswers = {Box::Ok, Box::Cancel}; // confirm, then stop at the question
    t.w->slotUp(2, Qt::LeftButton);
    EXPECT_EQ(t.home.read("FILE_X/new.txt"), "N");
    EXPECT_FALSE(t.exists("new.txt"));
    EXPECT_EQ(t.home.read("FILE_X/same.txt"), "old");
    EXPECT_TRUE(t.exists("same.txt"));
    EXPECT_TRUE(t.exists("later.txt")); // Cancel stopped the rest
    ASSERT_EQ(t.dialogs.asked.size(), 2u);
    EXPECT_EQ(t.dialogs.asked[1].title, "ファイル移動操作");
    // The second of Yes, No and Cancel is No, so pressing Enter without reading replaces nothing.
    EXPECT_EQ(t.dialogs.asked[1].style, Box::YesNoCancel | Box::Exclamation | Box::DefaultButton2);
    // 3 bytes is the size of the kept "old"; the dropped "S" has 1. The question thus tells the
    // user about the file that would be lost.
    EXPECT_NE(t.dialogs.asked[1].text.find("3ﾊﾞｲﾄ"), std::string::npos);
}

TEST(DroppedFiles, KeepReplacesWhenToldAndPassesWhenNot) {
    Drops t;
    t.kept("a.txt", "old a");
    t.kept("b.txt", "old b");
    t.w->acceptDrop({t.file("a.txt", "new a"), t.file("b.txt", "new b")});
    // Ok confirms the keep, Yes replaces a.txt, and No leaves both copies of b.txt where they are.
    t.dialogs.boxAnswers = {Box::Ok, Box::Yes, Box::No};
    t.w->keep();
    EXPECT_EQ(t.home.read("FILE_X/a.txt"), "new a");
    EXPECT_FALSE(t.exists("a.txt"));
    EXPECT_EQ(t.home.read("FILE_X/b.txt"), "old b");
    EXPECT_EQ(t.home.read("b.txt"), "new b");
}

TEST(DroppedFiles, KeepRefusesWhatIsNoRegularFileWithoutOpeningIt) {
    Drops t;
    fs::create_directory(t.home.file("folder"));
    t.home.write("folder/inside.txt", "i");
    const std::string pipe = t.home.file("pipe");
    // Opening a pipe for reading waits for a writer, so a keep that opened first and checked
    // afterwards would hang the test here.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0); // nobody writes: opening it would block
    const std::string socketPath = t.home.file("sock");
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The structure is zeroed and at most size minus one bytes are copied, so the path stays
    // terminated by a zero.
    socketPath.copy(addr.sun_path, sizeof addr.sun_path - 1);
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // The link leads to a regular file and is refused nevertheless: the entry itself is judged,
    // not what it points to. Both link and target must remain.
    fs::create_symlink(t.file("target.txt"), t.home.file("link"));
    const std::string device = "/dev/null";
    t.w->acceptDrop({t.home.file("folder"), pipe, socketPath, device, t.home.file("link"),
                     t.file("plain.txt", "p")});
    t.w->keep();
    ::close(s);
    const std::string other = "普通のファイルではないので預かれません。\n";
    // One warning per refused entry, in the order of the drop. None of them ends the keep, since
    // plain.txt, the last one, still arrives.
    EXPECT_EQ(t.cautions(),
              (std::vector<std::string>{"フォルダーは預かれません。\n" + t.home.file("folder"),
                                        other + pipe, other + socketPath, other + device,
                                        other + t.home.file("link")}));
    for (const char* stays : {"folder/inside.txt", "pipe", "sock", "link", "target.txt"})
        EXPECT_TRUE(t.exists(stays)) << stays;
    EXPECT_EQ(KindOf(device), EntryKind::Other);
    EXPECT_EQ(t.home.read("FILE_X/plain.txt"), "p"); // the others go on
    EXPECT_EQ(fs::directory_entry(t.home.file("FILE_X")).exists(), true);
    for (const char* notKept : {"folder", "pipe", "sock", "null", "link"})
        EXPECT_FALSE(t.exists(std::string("FILE_X/") + notKept)) << notKept;
}

TEST(DroppedFiles, KeepOfAFileThatIsAlreadyKeptLeavesItAlone) {
    Drops t;
    const std::string inside = t.kept("k.txt", "kept");
    t.file("linked.txt", "linked");
    // Two names for one file. Their paths differ, so comparing paths would miss it; the window has
    // to recognise the same file behind both. Treating FILE_X/linked.txt as another file to be
    // replaced could lose the contents.
    fs::create_hard_link(t.home.file("linked.txt"), t.home.file("FILE_X/linked.txt"));
    t.dialogs.boxAnswers = {Box::Ok, Box::Yes, Box::Yes}; // "上書き" if anything asked
    t.w->acceptDrop({inside, t.home.file("linked.txt")});
    t.w->keep();
    EXPECT_EQ(t.home.read("FILE_X/k.txt"), "kept");
    EXPECT_EQ(t.home.read("FILE_X/linked.txt"), "linked");
    EXPECT_TRUE(t.exists("linked.txt"));
    EXPECT_EQ(t.cautions(),
              (std::vector<std::string>{"このファイルはもう預かっています。\n" + inside,
                                        "このファイルはもう預かっています。\n" +
                                            t.home.file("linked.txt")}));
    // The confirmation and the two warnings make three.
    EXPECT_EQ(t.dialogs.asked.size(), 3u); // no overwrite question
}

TEST(DroppedFiles, KeepWhereAFolderHasTheNameLeavesBoth) {
    Drops t;
    fs::create_directories(t.home.file("FILE_X/x.txt"));
    t.w->acceptDrop({t.file("x.txt", "x")});
    t.w->keep();
    EXPECT_EQ(t.home.read("x.txt"), "x");
    EXPECT_TRUE(fs::is_directory(t.home.file("FILE_X/x.txt")));
    EXPECT_EQ(t.cautions(),
              (std::vector<std::string>{"同じ名前のフォルダーがあるので預かれません。\n" +
                                        t.home.file("FILE_X/x.txt")}));
}

TEST(DroppedFiles, KeepFromAnotherDiskCopiesWholeWithModeAndTimes) {
    Drops t;
    // A rename cannot cross file systems, so this takes the other route: copy the bytes, carry
    // over mode and times, then remove the source.
    TempDir other(OtherFileSystemParent());
    // 3,145,745 bytes, an odd number, so with any even chunk size the last chunk is a short one.
    const std::string big(3 * 1024 * 1024 + 17, 'b'); // more than one chunk
    other.write("big.bin", big);
    const std::string source = other.file("big.bin");
    chmod(source.c_str(), 0640);
    const timespec times[2] = {{1000000000, 5}, {1234567890, 123456789}};
    // Set after the writing, which would otherwise move the modification time. The second entry is
    // the modification time, the first the access time.
    utimensat(AT_FDCWD, source.c_str(), times, 0);
    t.w->acceptDrop({source});
    t.w->keep();
    EXPECT_FALSE(fs::exists(source));
    EXPECT_EQ(t.home.read("FILE_X/big.bin"), big);
    struct stat st {};
    ASSERT_EQ(stat(t.home.file("FILE_X/big.bin").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(st.st_mtim.tv_sec, 1234567890);
    // The nanoseconds show how finely times are carried over: rounding to microseconds would give
    // 123456000.
    EXPECT_EQ(st.st_mtim.tv_nsec, 123456789);
    EXPECT_TRUE(t.cautions().empty());
}

TEST(DroppedFiles, KeepThatCannotWriteTheCopyLeavesTheSourceAndNoPartialFile) {
    Drops t;
    TempDir other(OtherFileSystemParent());
    const std::string bytes(64 * 1024, 'z');
    other.write("z.bin", bytes);
    t.w->acceptDrop({other.file("z.bin"), other.file("later.bin")});
    {
        // Writing stops at 4096 of 65536 bytes. The block ends the cap before the checks, so it
        // covers the keep alone.
        FileSizeCap full(4096); // the disk of FILE_X fills up half-way
        t.w->keep();
    }
    EXPECT_EQ(other.read("z.bin"), bytes);
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(t.home.file("FILE_X")))
        left.push_back(e.path().filename().string());
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(left.empty()) << left.front();
    // A single warning also shows that the keep stopped: later.bin does not exist, and trying it
    // would have added another.
    EXPECT_EQ(t.cautions(),
              (std::vector<std::string>{"預かれませんでした。（ファイルが大きすぎます）\n" +
                                        other.file("z.bin")}));
}

TEST(DroppedFiles, KeepInterruptedByAPanelTurnMovesExactlyTheDroppedFiles) {
    Drops t;
    t.kept("k.txt", "kept");
    t.w->acceptDrop({t.file("d1.txt", "1"), t.file("d2.txt", "2")});
    // While she says she understood, the user opens the kept-files panel.
    t.sound.onSync = [&](const std::string& clip) {
        if (clip.ends_with("WAKARI.WAV"))
            t.openKeptFiles();
    };
    t.w->keep();
    t.sound.onSync = nullptr;
    EXPECT_EQ(t.home.read("FILE_X/d1.txt"), "1");
    EXPECT_EQ(t.home.read("FILE_X/d2.txt"), "2");
    EXPECT_EQ(t.home.read("FILE_X/k.txt"), "kept");
    EXPECT_FALSE(t.exists("d1.txt"));
    EXPECT_EQ(t.dialogs.asked.size(), 1u); // the confirmation only
    EXPECT_EQ(t.state.PanelState, 4);
}

// --- names that are not UTF-8 ------------------------------------------------------------

TEST(DroppedFiles, ACp932NamedFileIsKeptShownAndBurned) {
    Drops t;
    const std::string source = t.file(Cp932Name, "sjis");
    dropOnPicture(t.w, {source});
    t.w->keep();
    EXPECT_EQ(t.home.read("FILE_X/" + Cp932Name), "sjis");
    EXPECT_FALSE(t.exists(Cp932Name));

    t.w->pictureDoubleClick();
    t.openKeptFiles();
    ASSERT_EQ(t.list()->count(), 1);
    // The row shows the decoded name while its path keeps the original bytes. Opening, copying or
    // deleting has to use the path, because the shown text names no file on disk.
    EXPECT_EQ(t.list()->rows().textAt(0).toStdString(), "表示.txt");
    EXPECT_EQ(t.list()->rows().pathAt(0), t.home.file("FILE_X/" + Cp932Name));

    t.w->pictureDoubleClick();
    // Dropped from inside FILE_X, the kept file is burned like any other.
    dropOnPicture(t.w, {t.home.file("FILE_X/" + Cp932Name)});
    t.w->burn();
    EXPECT_FALSE(t.exists("FILE_X/" + Cp932Name));
    EXPECT_TRUE(t.cautions().empty());
}

TEST(DroppedFiles, MessagesShowACp932NameReadably) {
    Drops t;
    const std::string source = t.file(Cp932Name);
    chmod(source.c_str(), 0444);
    t.w->acceptDrop({source});
    t.w->burn();
    // The file is still found by its raw bytes; only the text of the message is decoded.
    // home.path() ends with a slash, so the name follows directly.
    EXPECT_EQ(t.cautions(), (std::vector<std::string>{"読み出し専用ファイルです。" + t.home.path() +
                                                      "表示.txt"}));
}

// --- view ------------------------------------------------------------------------------------

TEST(DroppedFiles, ViewListsFirstLinesAndClosesAgain) {
    Drops t;
    fs::create_directory(t.home.file("folder"));
    const std::string pipe = t.home.file("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    t.w->acceptDrop({t.file("memo.txt", "一行目\r\n二行目"), t.home.file("folder"), pipe,
                     t.file(Cp932Name, "x")});
    t.w->slotUp(3, Qt::LeftButton);
    ASSERT_EQ(t.list()->count(), 4);
    // The first line ends before "\r\n", so no carriage return shows up in the row.
    EXPECT_EQ(t.list()->rows().textAt(0).toStdString(), "memo.txt   一行目");
    EXPECT_EQ(t.list()->rows().textAt(1).toStdString(), "folder   （読めません：フォルダーです）");
    // A reason stands in place of a first line. The pipe has to be recognised without being
    // opened, as reading from it would block.
    EXPECT_EQ(t.list()->rows().textAt(2).toStdString(),
              "pipe   （読めません：普通のファイルではありません）");
    EXPECT_EQ(t.list()->rows().textAt(3).toStdString(), "表示.txt   x");
    // The width is given in twips: at 15 twips a pixel, 6770 makes 451 pixels.
    EXPECT_EQ(OuterSize(t.w).width(), 6770 / TwipsPerPixelX());
    // The same button closes the list again, which narrows the window and empties the rows.
    t.w->slotUp(3, Qt::LeftButton);
    EXPECT_EQ(t.w->width(), 121);
    EXPECT_EQ(t.list()->count(), 0);
}

TEST(DroppedFiles, UnpackAsksWhereAndExtractsTheFirstFile) {
    Drops t;
    const std::string lzh = t.file("B.LZH");
    t.w->acceptDrop({lzh});
    t.dialogs.inputAnswers = {t.home.file("out")};
    t.w->unpack();
    ASSERT_EQ(t.archiver.extracted.size(), 1u);
    EXPECT_EQ(t.archiver.extracted[0], std::make_pair(lzh, t.home.file("out")));
    // The question about the destination is recorded in asked together with the message boxes, so
    // it comes first.
    EXPECT_EQ(t.dialogs.asked[0].title, "解凍先ﾃﾞｨﾚｸﾄﾘｰ");
    EXPECT_FALSE(NamedChild(t.w, "Image17")->isVisible());
}

// --- the kept-files panel ------------------------------------------------------------------

TEST(DroppedFiles, UnpackSaysOkOnlyWhenEverythingCameOut) {
    struct Case {
        UnpackReport report;
        bool spokenOk;
        int style; // 0: no message
    };
    UnpackReport damaged;
    damaged.notes = {{EntryTrouble::Damaged, "表.TXT"}, {EntryTrouble::Link, "LINK"}};
    UnpackReport renamed;
    renamed.written = {"README (2).TXT"};
    // A renamed entry did come out, so this case is still spoken as OK and gets an information box
    // instead of a warning.
    renamed.notes = {{EntryTrouble::Renamed, "README.TXT", "README (2).TXT"}};
    UnpackReport refused;
    // This report has no notes at all; the outcome alone has to keep the OK from being spoken.
    refused.outcome = UnpackReport::Outcome::NotAnArchive;
    const Case cases[] = {
        {UnpackReport{}, true, 0},
        {damaged, false, Box::OkOnly | Box::Exclamation},
        {renamed, true, Box::OkOnly | Box::Information},
        {refused, false, Box::OkOnly | Box::Exclamation},
    };
    for (const Case& c : cases) {
        Drops t;
        t.archiver.report = c.report;
        t.w->acceptDrop({t.file("B.LZH")});
        t.dialogs.inputAnswers = {t.home.file("out")};
        t.sound.played.clear();
        t.w->unpack();
        const std::vector<std::string> said = t.sound.names();
        EXPECT_EQ(std::count(said.begin(), said.end(), "OK!.WAV"), c.spokenOk ? 1 : 0);
        ASSERT_EQ(t.dialogs.asked.size(), c.style ? 2u : 1u); // the question, then one message
        if (c.style) {
            EXPECT_EQ(t.dialogs.asked[1].style, c.style);
            EXPECT_EQ(t.dialogs.asked[1].title, "注意");
            // The expected text is built from the same report, so this checks that the window
            // passes the report on, not how the message is worded.
            EXPECT_EQ(t.dialogs.asked[1].text, UnpackMessage(c.report));
        }
        EXPECT_FALSE(NamedChild(t.w, "Image17")->isVisible());
    }
}

TEST(DroppedFiles, UnpackRunsBehindAProgressBoxThatCancelsIt) {
    Drops t;
    t.archiver.waitForCancel = true; // busy until the box's button is pressed
    t.w->acceptDrop({t.file("B.LZH")});
    t.dialogs.inputAnswers = {t.home.file("out")};
    // Queued before unpack() is called, because that call does not return until the work ends. The
    // callback runs in the event loop that unpack() keeps going meanwhile.
    QTimer::singleShot(0, [&] {
        auto* box = t.w->findChild<QProgressDialog*>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle().toStdString(), "解凍中");
        auto* stop = box->findChild<QPushButton*>();
        ASSERT_NE(stop, nullptr);
        EXPECT_EQ(stop->text().toStdString(), "中止");
        t.w->unpack(); // a second unpack while one runs is not even asked about
        // The one entry is the first unpack's question about the destination.
        EXPECT_EQ(t.dialogs.asked.size(), 1u);
        stop->click();
    });
    t.sound.played.clear();
    t.w->unpack(); // returns once the unpack has stopped
    ASSERT_EQ(t.dialogs.asked.size(), 2u);
    EXPECT_EQ(t.dialogs.asked[1].text, "解凍を中止しました。");
    const std::vector<std::string> said = t.sound.names();
    EXPECT_EQ(std::count(said.begin(), said.end(), "OK!.WAV"), 0);
}

TEST(KeptFiles, PanelListsFileXAndLeavesTheDroppedFilesAlone) {
    Drops t;
    t.kept("a.txt");
    t.kept("b.txt");
    // A folder inside FILE_X gets no row, so the count below stays at two.
    fs::create_directory(t.home.file("FILE_X/sub"));
    t.w->acceptDrop({t.file("dropped.txt")});
    t.openKeptFiles();
    ASSERT_EQ(t.list()->count(), 2);
    // Each path is compared with its own row's text, so the check holds in whatever order the
    // files are listed.
    EXPECT_EQ(t.list()->rows().pathAt(0),
              t.home.file("FILE_X/") + t.list()->rows().textAt(0).toStdString());
    ASSERT_EQ(t.w->droppedFiles().size(), 1u);
    EXPECT_EQ(t.w->droppedFiles()[0].name, "dropped.txt");
}

TEST(KeptFiles, ManyFilesAreReadOnlyAsFarAsTheListShowsThem) {
    Drops t;
    fs::create_directories(t.home.file("FILE_X"));
    const int total = 2000;
    for (int i = 0; i < total; ++i)
        t.home.write("FILE_X/" + std::to_string(i) + ".txt", "");
    t.openKeptFiles();
    FilesPanelModel& rows = t.list()->rows();
    EXPECT_LT(rows.rowCount(), total); // only the first rows at once
    EXPECT_GT(rows.rowCount(), 20);    // more than the panel shows
    // Fetches batch by batch, as a view does while scrolling, until the model has no more to give.
    while (rows.canFetchMore({}))
        rows.fetchMore({});
    ASSERT_EQ(rows.rowCount(), total);
    std::set<std::string> names;
    for (int i = 0; i < total; ++i)
        names.insert(rows.textAt(i).toStdString());
    // A set drops repeats, so 2000 distinct names in 2000 rows mean that no batch overlapped
    // another or left a gap.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(total));
    EXPECT_TRUE(names.count("1999.txt"));
}

TEST(KeptFiles, CopyNeedsADestinationAndTellsItOnThePlate) {
    Drops t;
    t.kept("k.txt", "kept");
    t.openKeptFiles();
    t.list()->setCurrentRow(0);
    t.w->copyPlateUp(Qt::LeftButton); // no destination yet: nothing
    EXPECT_TRUE(t.dialogs.asked.empty());

    fs::create_directory(t.home.file("dest"));
    t.chosenFolder = t.home.file("dest");
    // The right button chooses the destination, the left one copies to it. The chosen folder is
    // stored with a slash at its end, so a file name can be appended directly.
    t.w->copyPlateUp(Qt::RightButton);
    EXPECT_EQ(t.state.CopyDir, t.home.file("dest/"));
    std::vector<std::string> plate;
    // Samples the plate every 400 ms of virtual time during the copy, since the completion message
    // is gone again when copyPlateUp returns and the destination is back.
    auto probe = t.scheduler.createTimer(
        400, [&] { plate.push_back(NamedChild<QLabel>(t.w, "Label10")->text().toStdString()); });
    probe->setEnabled(true);
    t.w->copyPlateUp(Qt::LeftButton);
    probe->setEnabled(false);
    EXPECT_EQ(t.home.read("dest/k.txt"), "kept");
    EXPECT_EQ(t.home.read("FILE_X/k.txt"), "kept");
    ASSERT_FALSE(plate.empty());
    EXPECT_EQ(plate.front(), "★コピ－完了★");
    EXPECT_EQ(NamedChild<QLabel>(t.w, "Label10")->text().toStdString(), t.home.file("dest/"));
}

TEST(KeptFiles, CopyIntoFileXItselfLeavesTheFile) {
    Drops t;
    t.kept("k.txt", "kept");
    t.openKeptFiles();
    // Set directly, without the folder chooser, so that source and destination are one file.
    // Opening that for writing would empty it before a byte was read.
    t.state.CopyDir = t.home.file("FILE_X/");
    t.list()->setCurrentRow(0);
    t.w->copyPlateUp(Qt::LeftButton);
    EXPECT_EQ(t.home.read("FILE_X/k.txt"), "kept");
    EXPECT_EQ(t.cautions(), (std::vector<std::string>{"コピー先は元のファイルそのものです。\n" +
                                                      t.home.file("FILE_X/k.txt")}));
}

TEST(KeptFiles, DeleteRemovesTheSelectedFile) {
    Drops t;
    const std::string gone = t.twoKeptFirstSelected();
    const std::string stays = t.list()->rows().pathAt(1);
    // With the kept-files panel open, the first button deletes the selected kept file instead of
    // burning a drop.
    t.w->slotUp(1, Qt::LeftButton);
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_TRUE(fs::exists(stays));
    ASSERT_EQ(t.list()->count(), 1);
    EXPECT_EQ(t.list()->rows().pathAt(0), stays);
}

TEST(KeptFiles, DeleteInterruptedByAPanelTurnDeletesOnlyTheSelectedFile) {
    Drops t;
    const std::string gone = t.twoKeptFirstSelected();
    // One turn takes the panel from 4 to 5 while the deletion is under way. The path therefore has
    // to be settled before any waiting, as the list and its selection may no longer be there
    // afterwards.
    auto turning = t.turnPanelUntil(5, 200);
    t.w->deleteKeptFiles();
    turning->setEnabled(false);
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_EQ(std::distance(fs::directory_iterator(t.home.file("FILE_X")), {}), 1);
    EXPECT_EQ(t.state.PanelState, 5);
    // When the deletion ends it must not bring its button back onto the panel the user has turned
    // to.
    EXPECT_FALSE(NamedChild<IconButton>(t.w, "Image1")->isVisible());
}

} // namespace
