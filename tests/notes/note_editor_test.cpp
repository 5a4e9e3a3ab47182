// MOVE_EDIT: opened from a note, saving into the note's file at once, cancelling, and its
// size and place per note.

#include "core/text_encoding.h"
#include "notes/note_editor.h"
#include "rig.h"
#include "ui/window_ops.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace lumika;
using namespace lumika::testing;

namespace {

// Opens the note editor from note windows and checks what saving, cancelling or switching notes
// leaves in the note's file, the settings and the shared state. There is one editor form, found by
// its name, and EditingNoteNumber tells which note it belongs to. A save writes the file and the
// editor's place and leaves the text in EditedNoteText; the note shows it once it is activated.
// Closing takes effect after a flush, so tests flush before they look for the editor again.
NoteEditor* editor(const NoteRig& r) {
    return r.forms.find<NoteEditor>(FormName::NoteEditor);
}

// Gives position and outer size in twips, the unit of the EDIT_ keys, so that a window can be
// compared directly with the stored values.
QRect twips(const QWidget* w) {
    const QPoint p = WindowPosTwips(w);
    const QSize s = OuterSize(w);
    return {p.x(), p.y(), TwipsX(s.width()), TwipsY(s.height())};
}

} // namespace

TEST(NoteEditor, OpensWithTheNotesTextAlarmAndFileOnADoubleClick) {
    NoteRig r;
    NoteWindow* w = r.make("編集する\n二行目", "/home/u/docs/予定.txt");
    QTest::mouseDClick(NamedChild<QLabel>(w, "Label1"), Qt::LeftButton);
    NoteEditor* e = editor(r);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->windowTitle(), "付箋 Text EDIT");
    EXPECT_EQ(NamedChild<QPlainTextEdit>(e, "txtEdit")->toPlainText(), "編集する\n二行目");
    // The note has no alarm, which the label says in words; the file label shows the name without
    // its folder.
    EXPECT_EQ(NamedChild<QLabel>(e, "Label2")->text(), "未設定");
    EXPECT_EQ(NamedChild<QLabel>(e, "Label4")->text(), "予定.txt");
    EXPECT_EQ(r.state.EditingNoteNumber, 1);
    EXPECT_EQ(NamedChild<QPushButton>(e, "Command1")->text(), "ｷｬﾝｾﾙ");
    EXPECT_EQ(NamedChild<QPushButton>(e, "Command2")->text(), "更新");
}

TEST(NoteEditor, ANeverSavedSlotOpensAtTheDefaultSizeCentred) {
    NoteRig r;
    NoteWindow* w = r.make("x");
    w->openEditor();
    NoteEditor* e = editor(r);
    // The screen is 1024 by 768 pixels at 15 twips each, which puts the window at 4455, 4260.
    EXPECT_EQ(twips(e), QRect((1024 * 15 - 6450) / 2, (768 * 15 - 3000) / 2, 6450, 3000));
    // The text box fills the window above the tool strip.
    EXPECT_EQ(NamedChild<QPlainTextEdit>(e, "txtEdit")->geometry(),
              QRect(0, 0, e->width(), e->height() - PixelsY(495)));
}

TEST(NoteEditor, SavingRewritesTheNoteFileAtOnceAndRemembersItsPlace) {
    NoteRig r;
    r.make("一");
    r.make("二");
    // Two notes are made first so that the one edited is in slot 3; writing to the wrong slot's
    // file or section would then be noticed.
    NoteWindow* three = r.make("三");
    three->openEditor();
    NoteEditor* e = editor(r);
    // The values are multiples of 15 and so whole pixels: 1500 is 100 pixels and 7500 is 500. They
    // come back from the settings without rounding.
    e->move(PixelsX(1500), PixelsY(900));
    SetOuterSize(e, QSize(PixelsX(7500), PixelsY(4500)));
    NamedChild<QPlainTextEdit>(e, "txtEdit")->setPlainText("三を書き直した\n行を足した");
    QTest::mouseClick(NamedChild<QPushButton>(e, "Command2"), Qt::LeftButton);
    r.flush();

    EXPECT_EQ(editor(r), nullptr);
    // The file gets CP932 and CR LF line ends, while the text in the state keeps a plain line
    // feed.
    EXPECT_EQ(r.home.read("PST3.INI"), Utf8ToCp932("三を書き直した\r\n行を足した"));
    EXPECT_EQ(r.state.EditedNoteText, "三を書き直した\n行を足した");
    EXPECT_EQ(r.key("Sample_FormPos3", "EDIT_W"), "7500");
    EXPECT_EQ(r.key("Sample_FormPos3", "EDIT_H"), "4500");
    EXPECT_EQ(r.key("Sample_FormPos3", "EDIT_L"), "1500");
    EXPECT_EQ(r.key("Sample_FormPos3", "EDIT_T"), "900");
    // The note takes up the saved text when it is activated, which the test brings about by hand.
    three->activated();
    EXPECT_EQ(three->noteText(), "三を書き直した\n行を足した");

    three->openEditor(); // opens where it was left
    EXPECT_EQ(twips(editor(r)), QRect(1500, 900, 7500, 4500));
}

TEST(NoteEditor, AnEmptyTextIsNotSavedAndCancelChangesNothing) {
    NoteRig r;
    NoteWindow* w = r.make("元の文章");
    w->openEditor();
    NoteEditor* e = editor(r);
    NamedChild<QPlainTextEdit>(e, "txtEdit")->clear();
    // An empty text is refused with a message and the editor stays open, so the note's file keeps
    // its old text.
    e->save();
    EXPECT_EQ(r.asked(), std::vector<std::string>{"文章がありません。"});
    EXPECT_EQ(editor(r), e); // still open

    NamedChild<QPlainTextEdit>(e, "txtEdit")->setPlainText("書きかけ");
    QTest::mouseClick(NamedChild<QPushButton>(e, "Command1"), Qt::LeftButton);
    r.flush();
    EXPECT_EQ(editor(r), nullptr);
    // Empty means that nothing was saved, so the activation that follows must leave the note's
    // text alone.
    EXPECT_EQ(r.state.EditedNoteText, "");
    w->activated();
    EXPECT_EQ(w->noteText(), "元の文章");
    EXPECT_EQ(r.home.read("PST1.INI"), Utf8ToCp932("元の文章"));
    // The key does not exist: cancelling stores no size either, and the slot still opens at the
    // default.
    EXPECT_EQ(r.key("Sample_FormPos1", "EDIT_W"), "<none>");
}

TEST(NoteEditor, OpeningItForAnotherNoteDropsTheUnsavedText) {
    NoteRig r;
    NoteWindow* one = r.make("一番");
    NoteWindow* two = r.make("二番");
    one->openEditor();
    NamedChild<QPlainTextEdit>(editor(r), "txtEdit")->setPlainText("保存しない");
    two->openEditor();
    r.flush();
    // The second note loads the form anew, so neither the first note's typed text nor its number
    // can carry over. The first note's file is unchanged.
    EXPECT_EQ(r.forms.loads(FormName::NoteEditor), 2);
    EXPECT_EQ(NamedChild<QPlainTextEdit>(editor(r), "txtEdit")->toPlainText(), "二番");
    EXPECT_EQ(r.state.EditingNoteNumber, 2);
    EXPECT_EQ(r.home.read("PST1.INI"), Utf8ToCp932("一番"));
}

TEST(NoteEditor, ShowsTheAlarmAndTheToolsWorkOnTheText) {
    NoteRig r("[FORMS1]\nFOX_2=1\n[MOVEFORM_2]\nTIME_1=2030/04/01 07:30\nFILE_1=/m/ring.wav\n");
    r.home.write("PST2.INI", Utf8ToCp932("コピーする文章"));
    NoteWindow* w = r.open(2);
    w->openEditor();
    NoteEditor* e = editor(r);
    EXPECT_EQ(NamedChild<QLabel>(e, "Label2")->text(), "2030/04/01 07:30");
    EXPECT_EQ(NamedChild<QLabel>(e, "Label4")->text(), "ring.wav");
    // Nothing is selected beforehand; the click still copies the whole text.
    QTest::mouseClick(NamedChild(e, "Image4"), Qt::LeftButton); // copy all
    EXPECT_EQ(r.clipboard.value, "コピーする文章");
}

TEST(NoteEditor, AfterAPeelOffTheSlotsEditorOpensAtTheDefaultAgain) {
    NoteRig r("[Sample_FormPos1]\nEDIT_W=9000\nEDIT_H=6000\nEDIT_T=15\nEDIT_L=30\n");
    NoteWindow* w = r.make("剥がす");
    w->openEditor();
    // The rectangle lists left before top, so EDIT_L=30 comes first and EDIT_T=15 second.
    EXPECT_EQ(twips(editor(r)), QRect(30, 15, 9000, 6000));
    r.dialogs.boxAnswers = {Box::Ok};
    w->peelOff();
    r.flush();
    EXPECT_EQ(editor(r), nullptr); // closed with the note, unsaved
    // The new note takes the freed slot 1. Peeling off must have reset that slot's editor place,
    // or the new note would inherit 9000 by 6000.
    r.make("次")->openEditor();
    EXPECT_EQ(twips(editor(r)), QRect((1024 * 15 - 6450) / 2, (768 * 15 - 3000) / 2, 6450, 3000));
}
