// MoveForm1 … MoveForm5 on the offscreen platform: made from the composer, shown again at
// start, folded, dragged, kept on top, peeled off, and what they write when they close.

#include "core/password.h"
#include "core/text_encoding.h"
#include "file_faults.h"
#include "mouse_input.h"
#include "notes/note_text_file.h"
#include "rig.h"
#include "ui/window_ops.h"
#include "without_file_powers.h"

#include <QLabel>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <filesystem>

using namespace lumika;
using namespace lumika::testing;

namespace {

// Both refusals show this one message, for an empty text and for five used slots alike; only the
// NoteCreation result tells them apart.
constexpr const char* NoSlot = "文章が無いか、５つの付箋を使い果たしました。";

// Reads the colour from the palette, not from painted pixels, so it works the same for a note and
// for its label.
QColor backOf(const QWidget* w) {
    return w->palette().color(QPalette::Window);
}

} // namespace

// Slot 1 is taken (FOX_1=1) and FOX_2=0 counts as free, so the note must land in slot 2. The old
// PASS and TIME_1 there show which leftovers creation replaces and which it leaves.
TEST(NoteCreation, TakesTheLowestFreeSlotWritesItsFilesAndShowsIt) {
    NoteRig r("[FORMS1]\nFOX_1=1\nFOX_2=0\n[MOVEFORM_2]\nPASS=old\nTIME_1=2026/01/01 10:00\n");
    r.state.ComposerFontChoice = "3";
    r.state.ComposerTextColourChoice = "7";
    r.state.ComposerBackColourChoice = "5";
    r.state.ComposerText = "牛乳を買う\n卵も";
    EXPECT_EQ(CreateNoteFromComposer(r.forms, r.services, "/home/u/list.txt"),
              NoteCreation::Created);

    // On disk the text is CP932 with CR LF line ends, while the label further down keeps the plain
    // line feed.
    EXPECT_EQ(r.home.read("PST2.INI"), Utf8ToCp932("牛乳を買う\r\n卵も"));
    EXPECT_EQ(r.key("FORMS1", "FOX_2"), "1");
    EXPECT_EQ(r.key("MOVEFORM_2", "PSTX_1"), "3");
    EXPECT_EQ(r.key("MOVEFORM_2", "PSTX_2"), "7");
    EXPECT_EQ(r.key("MOVEFORM_2", "PSTX_3"), "5");
    // X is the stored form of "no alarm"; it has to replace the old 2026/01/01 10:00, or the new
    // note would inherit that alarm.
    EXPECT_EQ(r.key("MOVEFORM_2", "TIME_1"), "X");
    EXPECT_EQ(r.key("MOVEFORM_2", "FILE_1"), "/home/u/list.txt");
    EXPECT_EQ(r.key("MOVEFORM_2", "PASS"), "old"); // not written at creation
    EXPECT_EQ(r.state.NoteOpenFlag[2], "1");

    NoteWindow* w = r.note(2);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(NamedChild<QLabel>(w, "Label1")->text(), "牛乳を買う\n卵も");
    // The three choices are table numbers kept as strings: font 3 is 16.5 points, text colour 7 is
    // red and back colour 5 is yellow.
    EXPECT_EQ(NamedChild<QLabel>(w, "Label1")->font().pointSizeF(), 16.5);
    EXPECT_EQ(NamedChild<QLabel>(w, "Label1")->palette().color(QPalette::WindowText),
              QColor(255, 0, 0));
    EXPECT_EQ(backOf(NamedChild<QLabel>(w, "Label1")), QColor(255, 255, 0));
    EXPECT_EQ(backOf(w), QColor(255, 255, 0));
    EXPECT_EQ(w->face(), NoteFace::Empty);
    EXPECT_TRUE(r.state.noteLoaded(2));

    // The composer is reset for the next note.
    EXPECT_EQ(r.state.ComposerText, "");
    // The reset values are 1, 1 and 2, none of them equal to the 3, 7 and 5 set above, so a missed
    // reset shows up here.
    EXPECT_EQ(r.state.ComposerFontChoice, "1");
    EXPECT_EQ(r.state.ComposerTextColourChoice, "1");
    EXPECT_EQ(r.state.ComposerBackColourChoice, "2");
    EXPECT_TRUE(r.dialogs.asked.empty());
}

// The slots are full by their FOX_n keys alone, since no PSTn.INI exists in this home. The missing
// PST1.INI at the end also proves that a refusal writes no text over slot 1.
TEST(NoteCreation, RefusesAnEmptyTextOrASixthNoteAndKeepsATextThatFoundNoSlot) {
    NoteRig r("[FORMS1]\nFOX_1=1\nFOX_2=1\nFOX_3=1\nFOX_4=1\nFOX_5=1\n");
    r.state.ComposerText = "六枚目";
    r.state.ComposerFontChoice = "4";
    EXPECT_EQ(CreateNoteFromComposer(r.forms, r.services, ""), NoteCreation::NoFreeSlot);
    EXPECT_EQ(r.asked(), std::vector<std::string>{NoSlot});
    // The user's text is not thrown away: it waits until a slot is free.
    EXPECT_EQ(r.state.ComposerText, "六枚目");
    EXPECT_EQ(r.state.ComposerFontChoice, "4");
    EXPECT_FALSE(std::filesystem::exists(r.home.file("PST1.INI")));

    NoteRig empty;
    EXPECT_EQ(CreateNoteFromComposer(empty.forms, empty.services, ""), NoteCreation::NoSlot);
    EXPECT_EQ(empty.asked(), std::vector<std::string>{NoSlot});
    EXPECT_EQ(empty.note(1), nullptr);
    EXPECT_EQ(empty.key("FORMS1", "FOX_1"), "<none>");
}

// The text file has to be written before anything else is given up: when that fails, the composer
// keeps its text, the slot's flag stays unset and no window appears.
TEST(NoteCreation, KeepsTheComposerTextWhenTheNoteCannotBeWritten) {
    NoteRig r;
    std::filesystem::create_directory(r.home.file("PST1.INI")); // cannot be replaced by a file
    r.state.ComposerText = "大事なこと";
    EXPECT_EQ(CreateNoteFromComposer(r.forms, r.services, ""), NoteCreation::NotWritten);
    EXPECT_EQ(r.state.ComposerText, "大事なこと");
    EXPECT_EQ(r.state.NoteOpenFlag[1], "");
    EXPECT_EQ(r.note(1), nullptr);
    ASSERT_EQ(r.dialogs.asked.size(), 1u);
    EXPECT_EQ(r.dialogs.asked[0].text,
              NoteNotWrittenMessage(r.home.file("PST1.INI"), Error{EISDIR, {}}));
    // The check above builds its expectation with the program's own message function; this one
    // pins the literal wording, so a mistake in that function cannot hide itself.
    EXPECT_NE(r.dialogs.asked[0].text.find("付箋の文章を保存できません。（フォルダーです）"),
              std::string::npos);
}

// Creation does not reset PSTX_4, the fold key, so the 1 left in the slot applies to the new note.
// Folded, it is as wide as its button, 18 pixels, and 600 units high, which is 40 pixels at 15
// units each.
TEST(NoteCreation, ASlotFoldedByItsLastNoteStartsItsNextNoteFolded) {
    NoteRig r("[MOVEFORM_1]\nPSTX_4=1\n");
    NoteWindow* w = r.make("新しい付箋");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->size(), QSize(18, PixelsY(600)));
}

TEST(NoteWindow, SizesItselfToItsTextWithTheButtonBeside) {
    NoteRig r;
    NoteWindow* w = r.make("一行目\nずっと長い二行目のテキスト\n三");
    ASSERT_NE(w, nullptr);
    // The label starts at x 18, just where the 18-pixel button ends. The note is therefore the
    // label's width plus 18, and exactly as high as the label.
    EXPECT_EQ(NamedChild<QLabel>(w, "Label1")->pos(), QPoint(18, 0));
    EXPECT_EQ(NamedChild<PictureBox>(w, "Image1")->geometry(), QRect(0, 0, 18, 18));
    EXPECT_EQ(w->size(), QSize(NamedChild<QLabel>(w, "Label1")->width() + 18,
                               NamedChild<QLabel>(w, "Label1")->height()));
    EXPECT_EQ(NamedChild<QLabel>(w, "Label1")->size(), NamedChild<QLabel>(w, "Label1")->sizeHint());
    // Three lines must need more than two line heights, which catches a label that cuts off its
    // last line.
    EXPECT_GT(NamedChild<QLabel>(w, "Label1")->height(),
              2 * QFontMetrics(NamedChild<QLabel>(w, "Label1")->font()).height());
    EXPECT_EQ(NamedChild<PictureBox>(w, "Image1")->picture(), r.picture("NOTE_EMPTY.PNG"));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(w->windowType(), Qt::Window); // not tied to her window as a tool window is
}

// Font 9 and colour 0 lie outside their tables and PSTX_3 is absent, so font, text colour and
// background each fall back: 13.5 points, black, white. TIME_1=X is needed because an absent alarm
// would open the note as a bell.
TEST(NoteWindow, ChoicesOutsideTheTablesKeepTheDesignedLook) {
    NoteRig r("[FORMS1]\nFOX_3=1\n[MOVEFORM_3]\nPSTX_1=9\nPSTX_2=0\nTIME_1=X\n");
    r.home.write("PST3.INI", "x");
    NoteWindow* w = r.open(3);
    EXPECT_EQ(NamedChild<QLabel>(w, "Label1")->font().pointSizeF(), 13.5);
    EXPECT_EQ(NamedChild<QLabel>(w, "Label1")->palette().color(QPalette::WindowText),
              QColor(0, 0, 0));
    EXPECT_EQ(backOf(w), QColor(255, 255, 255));
}

TEST(NoteWindow, ShowsTheNotesOfTheLastSessionWhereTheyWere) {
    NoteRig r("[FORMS1]\nFOX_4=1\n[Sample_FormPos4]\nFormLeft=3000\nFormTop=1500\n"
              "[MOVEFORM_4]\nTIME_1=X\nPSTX_1=1\n");
    r.home.write("PST4.INI", Utf8ToCp932("前回の付箋"));
    NoteWindow* w = r.open(4);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->noteText(), "前回の付箋");
    // Positions are stored in units of 15 to a pixel, so 3000 and 1500 come out as 200 and 100
    // pixels.
    EXPECT_EQ(w->pos(), QPoint(PixelsX(3000), PixelsY(1500)));
    r.open(4); // opening an open note loads nothing again
    EXPECT_EQ(r.forms.loads(FormName::Notes[4]), 1);
}

// A missing text is an empty note; one that is there and cannot be read tells why, and the
// note opens empty.
struct UnreadableNote {
    // Its `how` tells MakeUnreadable what to do to the file, and its `name` becomes the suffix of
    // the test's name.
    ReadFailureCase fault;
    const char* told; // empty: nothing is told
};

class NoteTextNotRead : public ::testing::TestWithParam<UnreadableNote> {};

TEST_P(NoteTextNotRead, OpensEmptyAndTellsTheCause) {
    NoteRig r("[FORMS1]\nFOX_4=1\n[MOVEFORM_4]\nTIME_1=X\n");
    // Root can read a file whatever its mode, so the forbidden case would not fail with those
    // powers. The object stays in force until the test returns.
    WithoutFilePowers asAnOrdinaryUser;
    MakeUnreadable(r.home, "PST4.INI", GetParam().fault.how, Utf8ToCp932("前回の付箋"));
    NoteWindow* w = r.open(4);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->noteText(), "");
    // `told` is a plain char pointer, so the test looks at its first character; comparing it with
    // "" would compare addresses.
    if (*GetParam().told == '\0') {
        EXPECT_TRUE(r.dialogs.asked.empty());
        return;
    }
    ASSERT_EQ(r.dialogs.asked.size(), 1u);
    // The brackets matter: "\n" must first join the std::string path, because `told` + "\n" would
    // add two pointers and not compile.
    EXPECT_EQ(r.dialogs.asked[0].text, GetParam().told + ("\n" + r.home.file("PST4.INI")));
    EXPECT_EQ(r.dialogs.asked[0].title, "注意");
}

// The first case is told nothing, the other two name their cause in the message. The lambda gives
// each case a readable name, which googletest requires to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Causes, NoteTextNotRead,
    ::testing::Values(
        UnreadableNote{ReadFailureCases[0], ""},
        UnreadableNote{ReadFailureCases[1], "付箋の文章を読めません。（フォルダーです）"},
        UnreadableNote{ReadFailureCases[2], "付箋の文章を読めません。（許可されていません）"}),
    [](const auto& info) { return std::string(info.param.fault.name); });

// 6001 times ten digits is 60010 bytes, and the two kanji add 4 in CP932. The file keeps all
// 60014, but reading back stops at 60000, which is 6000 repeats.
TEST(NoteWindow, ANoteTextLongerThan60000BytesShowsItsFirst60000AfterARestart) {
    NoteRig r;
    const std::string text = Repeat("0123456789", 6001) + "末尾";
    r.make(text);
    EXPECT_EQ(r.home.read("PST1.INI"), Utf8ToCp932(text)); // written whole
    r.close(1);
    EXPECT_EQ(r.open(1)->noteText(), Repeat("0123456789", 6000));
}

// The stored password starts in clear text, and creation leaves it alone. Closing replaces it with
// a hash, and that hash must still match the old password, or the owner would be locked out of the
// note.
TEST(NoteWindow, ClosingWritesItsPlaceFoldAlarmAndLock) {
    NoteRig r("[MOVEFORM_1]\nPASS=clear-from-older-version\n");
    NoteWindow* w = r.make("閉じる");
    // Both values are multiples of 15, so turning them into pixels and back loses nothing: 4500
    // gives 300 and returns as 4500.
    w->move(PixelsX(4500), PixelsY(2250));
    r.close(1);
    EXPECT_EQ(r.key("Sample_FormPos1", "FormLeft"), "4500");
    EXPECT_EQ(r.key("Sample_FormPos1", "FormTop"), "2250");
    // Closing a window is not peeling it off: FOX_1 stays 1, so the slot remains in use for the
    // next start.
    EXPECT_EQ(r.key("FORMS1", "FOX_1"), "1");
    EXPECT_EQ(r.key("MOVEFORM_1", "TIME_1"), "X");
    EXPECT_EQ(r.key("MOVEFORM_1", "PSTX_4"), ""); // as read: the slot never had one
    const std::string pass = r.key("MOVEFORM_1", "PASS");
    EXPECT_TRUE(IsPasswordHash(pass)) << pass;
    EXPECT_TRUE(PasswordMatches(pass, "clear-from-older-version"));
    EXPECT_FALSE(r.state.noteLoaded(1));
}

// No TIME_1 key exists here, and an absent alarm is not the same as X: it opens with the bell face
// at bell size, 17 by 40 pixels. Closing writes X, so the next opening finds a note without alarm.
TEST(NoteWindow, AnEmptyStoredAlarmShowsTheBellThatNeverRingsAndIsSavedAsNone) {
    NoteRig r("[FORMS1]\nFOX_2=1\n");
    r.home.write("PST2.INI", "text");
    NoteWindow* w = r.open(2);
    EXPECT_EQ(w->face(), NoteFace::Bell);
    EXPECT_EQ(w->size(), QSize(PixelsX(255), PixelsY(600)));
    EXPECT_FALSE(w->checksAlarm()); // nothing to check
    r.scheduler.advance(5000);
    EXPECT_TRUE(r.sound.played.empty());
    r.close(2);
    EXPECT_EQ(r.key("MOVEFORM_2", "TIME_1"), "X");
}

// The press only draws the frame; folding happens on release. PSTX_4 ends as "0" because the note
// was folded and unfolded, whereas a slot never folded keeps an empty value.
TEST(NoteWindow, TheButtonFoldsAndUnfoldsANoteWithoutAlarm) {
    NoteRig r;
    NoteWindow* w = r.make("折りたたみ");
    const QSize full = w->size();
    QTest::mousePress(NamedChild<PictureBox>(w, "Image1"), Qt::LeftButton);
    EXPECT_EQ(NamedChild<PictureBox>(w, "Image1")->frameShape(), QFrame::Box); // held
    QTest::mouseRelease(NamedChild<PictureBox>(w, "Image1"), Qt::LeftButton);
    EXPECT_EQ(NamedChild<PictureBox>(w, "Image1")->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(w->size(), QSize(18, PixelsY(600)));
    QTest::mouseClick(NamedChild<PictureBox>(w, "Image1"), Qt::LeftButton);
    EXPECT_EQ(w->size(), full);
    r.close(1);
    EXPECT_EQ(r.key("MOVEFORM_1", "PSTX_4"), "0");
}

// The rig's clock stands in December 2026, so the alarm of 2030 is still pending and cannot ring
// during the test. Holding the button opens the note to its full size, and letting go restores the
// bell.
TEST(NoteWindow, TheBellButtonShowsTheTextOnlyWhileHeld) {
    NoteRig r("[FORMS1]\nFOX_1=1\n[MOVEFORM_1]\nTIME_1=2030/01/01 00:00\n");
    r.home.write("PST1.INI", "ベル付き");
    NoteWindow* w = r.open(1);
    const QSize bell(PixelsX(255), PixelsY(600));
    EXPECT_EQ(w->size(), bell);
    w->buttonPress(Qt::LeftButton);
    EXPECT_EQ(w->size(), QSize(NamedChild<QLabel>(w, "Label1")->width() + 18,
                               NamedChild<QLabel>(w, "Label1")->height()));
    w->buttonRelease(Qt::LeftButton);
    EXPECT_EQ(w->size(), bell); // and no folding with an alarm set
    r.close(1);
    // Still empty, so holding the bell button did not count as a change of the fold state.
    EXPECT_EQ(r.key("MOVEFORM_1", "PSTX_4"), "");
}

TEST(NoteWindow, DraggingTheTextOrTheBackgroundMovesTheNote) {
    NoteRig r;
    NoteWindow* w = r.make("ドラッグ");
    w->move(100, 100);
    for (QWidget* grip :
         {static_cast<QWidget*>(NamedChild<QLabel>(w, "Label1")), static_cast<QWidget*>(w)}) {
        const QPoint start = w->pos();
        // For the bare background the point must miss both children: x 5 is left of the label,
        // which begins at 18, and y 30 is below the 18-pixel button.
        const QPoint at = grip == w ? QPoint(5, 30) : QPoint(10, 5);
        Drag(grip, {40, 25}, at);
        EXPECT_EQ(w->pos(), start + QPoint(40, 25));
    }
    // A drag must not be taken for a peel-off, which would have asked for confirmation.
    EXPECT_TRUE(r.dialogs.asked.empty());
}

TEST(NoteWindow, KeepsItsPositionAndSizeWhenMadeTopmost) {
    NoteRig r("[SETDATA]\nSET_2=1\n[FORMS1]\nFOX_1=1\n[Sample_FormPos1]\nFormLeft=1500\n"
              "FormTop=750\n[MOVEFORM_1]\nTIME_1=X\n");
    r.home.write("PST1.INI", "上に");
    NoteWindow* w = r.open(1);
    // The hint may sit on the widget or only on its native window, so either one counts as on top.
    EXPECT_TRUE(
        w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) ||
        (w->windowHandle() && w->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint)));
    // 1500 and 750 units are 100 and 50 pixels; going topmost must not shift the note from its
    // stored place.
    EXPECT_EQ(w->pos(), QPoint(100, 50));
    EXPECT_EQ(w->size(), QSize(NamedChild<QLabel>(w, "Label1")->width() + 18,
                               NamedChild<QLabel>(w, "Label1")->height()));

    NoteRig off("[SETDATA]\nSET_2=0\n");
    NoteWindow* o = off.make("下に");
    EXPECT_FALSE(o->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// The edited text waits in the shared state together with its note's number, and a note picks it
// up when it is activated. Note 1 must leave it alone, since the number is 2.
TEST(NoteWindow, ActivationTakesOverOnlyItsOwnEditedText) {
    NoteRig r;
    NoteWindow* one = r.make("一番");
    NoteWindow* two = r.make("二番");
    r.state.EditingNoteNumber = 2;
    r.state.EditedNoteText = "二番を書き換えた\nもっと長い行";
    one->activated();
    EXPECT_EQ(one->noteText(), "一番");
    // Folded first, so that the size check below proves that taking over a text also unfolds the
    // note.
    QTest::mouseClick(NamedChild<PictureBox>(two, "Image1"), Qt::LeftButton); // folded
    two->activated();
    EXPECT_EQ(two->noteText(), "二番を書き換えた\nもっと長い行");
    EXPECT_EQ(NamedChild<QLabel>(two, "Label1")->text(), "二番を書き換えた\nもっと長い行");
    EXPECT_EQ(two->size(), QSize(NamedChild<QLabel>(two, "Label1")->width() + 18,
                                 NamedChild<QLabel>(two, "Label1")->height())); // unfolded

    // An empty edited text means there is nothing to take over, so the note keeps its words and is
    // not blanked.
    r.state.EditedNoteText.clear(); // a cancelled edit
    two->activated();
    EXPECT_EQ(two->noteText(), "二番を書き換えた\nもっと長い行");
}

TEST(NotePeelOff, HandsTheNoteBackToTheComposerAndFreesTheSlot) {
    // Slots 1 and 2 are taken, which puts the note in slot 3. The EDIT_ values differ from the
    // defaults, so their reset on peeling off can be seen.
    NoteRig r("[Sample_FormPos3]\nEDIT_W=9000\nEDIT_H=5000\nEDIT_T=10\nEDIT_L=20\n"
              "[FORMS1]\nFOX_1=1\nFOX_2=1\n");
    r.state.ComposerFontChoice = "4";
    r.state.ComposerTextColourChoice = "6";
    r.state.ComposerBackColourChoice = "3";
    NoteWindow* w = r.make("剥がす付箋", "/tmp/a.txt");
    ASSERT_EQ(w->slot(), 3);
    // The answer has to be queued before the click, because the question is asked while the click
    // is handled.
    r.dialogs.boxAnswers = {Box::Ok};
    QTest::mousePress(NamedChild<QLabel>(w, "Label1"), Qt::RightButton);
    // Unloaded windows are destroyed by a deferred delete, which runs only when the posted events
    // are sent.
    r.flush();

    ASSERT_EQ(r.dialogs.asked.size(), 1u);
    EXPECT_EQ(r.dialogs.asked[0].text, "消去しても良いですか？");
    EXPECT_EQ(r.dialogs.asked[0].title, "確認しまーす。");
    EXPECT_EQ(r.dialogs.asked[0].style, Box::OkCancel | Box::Question);
    EXPECT_EQ(r.note(3), nullptr);
    EXPECT_EQ(r.mainWindowShown, 1);
    EXPECT_EQ(r.state.ComposerText, "剥がす付箋");
    // Creation had reset the composer's choices to 1, 1 and 2, so these values can only have come
    // back from the note.
    EXPECT_EQ(r.state.ComposerFontChoice, "4");
    EXPECT_EQ(r.state.ComposerTextColourChoice, "6");
    EXPECT_EQ(r.state.ComposerBackColourChoice, "3");
    EXPECT_EQ(r.state.NoteOpenFlag[3], "0");
    EXPECT_EQ(r.key("FORMS1", "FOX_3"), "0");
    EXPECT_EQ(r.key("MOVEFORM_3", "TIME_1"), "X");
    EXPECT_EQ(r.key("Sample_FormPos3", "EDIT_W"), "6450");
    EXPECT_EQ(r.key("Sample_FormPos3", "EDIT_H"), "3000");
    // The editor's default place is centred on the 1024 by 768 screen, in units of 15 to a pixel:
    // top (11520 - 3000) / 2 = 4260, left (15360 - 6450) / 2 = 4455.
    EXPECT_EQ(r.key("Sample_FormPos3", "EDIT_T"), std::to_string((768 * 15 - 3000) / 2));
    EXPECT_EQ(r.key("Sample_FormPos3", "EDIT_L"), std::to_string((1024 * 15 - 6450) / 2));
    EXPECT_TRUE(r.home.read("PST3.INI").size() > 0); // overwritten when the slot is used again

    // The freed slot is the next one used.
    EXPECT_EQ(r.make("次の付箋")->slot(), 3);
}

// There are two ways to keep the note: Cancel at the question, or a password in the slot, which
// refuses even after OK.
TEST(NotePeelOff, CancelOrALockLeavesEverythingAsItWas) {
    NoteRig r;
    NoteWindow* w = r.make("残る");
    r.state.ComposerText = "作成欄の文章";
    r.dialogs.boxAnswers = {Box::Cancel};
    w->peelOff();
    EXPECT_NE(r.note(1), nullptr);

    NoteRig locked("[MOVEFORM_1]\nPASS=" + HashPassword("鍵") + "\n");
    NoteWindow* l = locked.make("鍵付き");
    locked.state.ComposerText = "作成欄の文章";
    locked.dialogs.boxAnswers = {Box::Ok};
    l->peelOff();
    // Carries out any pending delete, so a note that had been unloaded by mistake would be gone
    // before the next check.
    locked.flush();
    ASSERT_NE(locked.note(1), nullptr);
    // The order matters: the confirmation comes first, and the lock is reported only after OK.
    EXPECT_EQ(locked.asked(),
              (std::vector<std::string>{"消去しても良いですか？",
                                        "パスワードが設定してあります、消去出来ません。"}));
    EXPECT_EQ(locked.state.ComposerText, "作成欄の文章");
    EXPECT_EQ(locked.state.NoteOpenFlag[1], "1");
    // The key is absent, so the refusal came before the editor's place was reset.
    EXPECT_EQ(locked.key("Sample_FormPos1", "EDIT_W"), "<none>");
    EXPECT_EQ(locked.mainWindowShown, 0);
}
