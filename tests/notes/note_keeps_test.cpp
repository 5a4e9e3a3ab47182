// What a note keeps of the user's doing, written as it happens: its place after a drag, its
// fold and alarm; a note pulled onto the screen from a missing one; new notes beside the main
// window; the editor's size over many opens, its place above the note, a note file longer
// than the editor holds, and typing kept for after a crash; a text taller than the screen.

#include "core/text_encoding.h"
#include "mouse_input.h"
#include "notes/note_editor.h"
#include "notes/note_text_file.h"
#include "notes/unsaved_texts.h"
#include "rig.h"
#include "ui/window_ops.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QWheelEvent>
#include <QWindow>
#include <gtest/gtest.h>

#include <filesystem>

using namespace lumika;
using namespace lumika::testing;

namespace {

NoteEditor* editor(const NoteRig& r) {
    return r.forms.find<NoteEditor>(FormName::NoteEditor);
}

QRect screenRoom() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

TEST(NoteKeeps, ItsPlaceIsWrittenAMomentAfterTheUserMovesIt) {
    NoteRig r;
    NoteWindow* w = r.make("動かす");
    const QPoint from = w->pos();
    Drag(NamedChild<QLabel>(w, "Label1"), {40, 25});
    ASSERT_EQ(w->pos(), from + QPoint(40, 25));
    r.scheduler.advance(499);
    EXPECT_EQ(r.key("Sample_FormPos1", "FormLeft"), std::to_string(TwipsX(from.x())));
    r.scheduler.advance(1); // at rest: written without the note closing
    EXPECT_EQ(r.key("Sample_FormPos1", "FormLeft"), std::to_string(TwipsX(from.x() + 40)));
    EXPECT_EQ(r.key("Sample_FormPos1", "FormTop"), std::to_string(TwipsY(from.y() + 25)));
}

TEST(NoteKeeps, ItsFoldAndAlarmAreWrittenWhenTheyChange) {
    NoteRig r;
    NoteWindow* w = r.make("畳む");
    QTest::mouseClick(NamedChild<PictureBox>(w, "Image1"), Qt::LeftButton);
    EXPECT_EQ(r.key("MOVEFORM_1", "PSTX_4"), "1");
    QTest::mouseClick(NamedChild<PictureBox>(w, "Image1"), Qt::LeftButton);
    EXPECT_EQ(r.key("MOVEFORM_1", "PSTX_4"), "0");

    r.dialogs.inputAnswers = {std::string("2030/01/02 03:04")};
    w->enterAlarm();
    EXPECT_EQ(r.key("MOVEFORM_1", "TIME_1"), "2030/01/02 03:04");
    r.dialogs.inputAnswers = {std::string("2030/01/02")}; // no time: the stored alarm stays
    w->enterAlarm();
    EXPECT_EQ(r.key("MOVEFORM_1", "TIME_1"), "2030/01/02 03:04");
    r.dialogs.inputAnswers = {std::nullopt}; // cancelled: no alarm
    w->enterAlarm();
    EXPECT_EQ(r.key("MOVEFORM_1", "TIME_1"), "X");
}

TEST(NoteKeeps, ANotePulledFromAMissingScreenKeepsItsSavedPlaceUntilMoved) {
    const std::string ini = "[FORMS1]\nFOX_1=1\n[Sample_FormPos1]\nFormLeft=-300000\n"
                            "FormTop=-150000\n[MOVEFORM_1]\nTIME_1=X\n";
    NoteRig r(ini);
    r.home.write("PST1.INI", "別の画面");
    NoteWindow* w = r.open(1);
    EXPECT_TRUE(screenRoom().contains(w->frameGeometry())); // pulled wholly onto the screen
    r.close(1);
    EXPECT_EQ(r.key("Sample_FormPos1", "FormLeft"), "-300000");
    EXPECT_EQ(r.key("Sample_FormPos1", "FormTop"), "-150000");

    w = r.open(1);
    Drag(NamedChild<QLabel>(w, "Label1"), {30, 30}); // the user puts it here: this is its place now
    r.scheduler.advance(500);
    const std::string left = std::to_string(TwipsX(w->x()));
    EXPECT_EQ(r.key("Sample_FormPos1", "FormLeft"), left);
    r.close(1);
    EXPECT_EQ(r.key("Sample_FormPos1", "FormLeft"), left);
}

TEST(NoteKeeps, NewNotesOpenBesideTheMainWindowAndCoverNothing) {
    NoteRig r("[Sample_FormPos3]\nFormLeft=1500\nFormTop=1500\n");
    r.forms.define(FormName::Main,
                   [](Forms& f) { return std::make_unique<Form>(FormName::Main, f); });
    Form* main = r.forms.get(FormName::Main);
    main->setGeometry(20, 40, 452, 130); // widened with the composer
    main->show();
    std::vector<QRect> placed;
    for (const char* text : {"一枚目\nの付箋", "二枚目", "三枚目の付箋は\n古い場所"}) {
        NoteWindow* w = r.make(text);
        ASSERT_NE(w, nullptr);
        const QRect at = w->frameGeometry();
        EXPECT_TRUE(screenRoom().contains(at)) << text;
        EXPECT_FALSE(at.intersects(main->frameGeometry())) << text;
        for (const QRect& other : placed)
            EXPECT_FALSE(at.intersects(other)) << text;
        placed.push_back(at);
        // Written at once, so it opens there again.
        EXPECT_EQ(r.key(NotePositionSection(w->slot()), "FormLeft"),
                  std::to_string(TwipsX(at.x())));
    }
    // Slot 3's old place (100, 100) lay under the main window: the new note went elsewhere.
    EXPECT_NE(placed[2].topLeft(), QPoint(100, 100));

    // A saved place where the note is seen is used as saved.
    NoteRig saved("[Sample_FormPos1]\nFormLeft=9000\nFormTop=6000\n");
    EXPECT_EQ(saved.make("前の場所")->pos(), QPoint(600, 400));
}

TEST(NoteKeeps, ATextTallerThanTheScreenScrollsInsideTheNote) {
    NoteRig r("[FORMS1]\nFOX_1=1\n[MOVEFORM_1]\nTIME_1=X\n");
    std::string big;
    for (int i = 0; big.size() < 1024 * 1024; ++i)
        big += "行 " + std::to_string(i) + "\r\n";
    r.home.write("PST1.INI", Utf8ToCp932(big));
    NoteWindow* w = r.open(1);
    const QRect room = screenRoom();
    EXPECT_LE(w->height(), room.height());
    EXPECT_LE(w->width(), room.width());
    ASSERT_NE(w->downBar(), nullptr);
    EXPECT_TRUE(w->downBar()->isVisible());
    EXPECT_EQ(w->downBar()->maximum(), NamedChild<QLabel>(w, "Label1")->height() - w->height());

    QWheelEvent down(QPointF(20, 20), NamedChild<QLabel>(w, "Label1")->mapToGlobal(QPointF(20, 20)),
                     QPoint(), QPoint(0, -120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(NamedChild<QLabel>(w, "Label1"), &down);
    EXPECT_GT(w->downBar()->value(), 0);
    EXPECT_EQ(NamedChild<QLabel>(w, "Label1")->y(), -w->downBar()->value());

    // Folded, the bar goes; open again, the text starts at its top.
    QTest::mouseClick(NamedChild<PictureBox>(w, "Image1"), Qt::LeftButton);
    EXPECT_FALSE(w->downBar()->isVisible());
    EXPECT_EQ(NamedChild<QLabel>(w, "Label1")->pos(), QPoint(18, 0));
}

TEST(NoteEditorKeeps, ItsSizeAndPlaceOverThreeOpensAndSaves) {
    NoteRig r("[Sample_FormPos1]\nEDIT_W=7005\nEDIT_H=3375\nEDIT_T=1200\nEDIT_L=2287.5\n");
    NoteWindow* w = r.make("三回");
    for (int cycle = 1; cycle <= 3; ++cycle) {
        w->openEditor();
        NoteEditor* e = editor(r);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(OuterSize(e), QSize(PixelsX(7005), PixelsY(3375))) << cycle;
        EXPECT_EQ(e->frameGeometry().topLeft(), QPoint(PixelsX(2287), PixelsY(1200))) << cycle;
        NamedChild<QPlainTextEdit>(e, "txtEdit")->setPlainText(QString("三回目まで %1").arg(cycle));
        e->save();
        r.flush();
        EXPECT_EQ(r.key("Sample_FormPos1", "EDIT_W"), "7005") << cycle;
        EXPECT_EQ(r.key("Sample_FormPos1", "EDIT_H"), "3375") << cycle;
        EXPECT_EQ(r.key("Sample_FormPos1", "EDIT_T"), "1200") << cycle;
        EXPECT_EQ(r.key("Sample_FormPos1", "EDIT_L"), "2287") << cycle;
    }
}

TEST(NoteEditorKeeps, ItLiesAboveItsNoteAndShowsItsBoxesWhole) {
    NoteRig r("[SETDATA]\nSET_2=1\n[MOVEFORM_1]\nFILE_1=/home/u/とても長い名前のファイル.txt\n");
    NoteWindow* w = r.make("上に開く");
    r.state.ProgramDir = r.home.path();
    w->openEditor();
    NoteEditor* e = editor(r);
    ASSERT_NE(e->windowHandle(), nullptr);
    EXPECT_EQ(e->windowHandle()->transientParent(), w->windowHandle());
    EXPECT_TRUE(e->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // At the default width the green file box ends inside the window, the alarm fits its box.
    EXPECT_LE(NamedChild<QLabel>(e, "Label4")->geometry().right(),
              NamedChild<QWidget>(e, "Picture1")->width() - 1);
    EXPECT_GE(NamedChild<QLabel>(e, "Label4")->x(),
              NamedChild<QLabel>(e, "Label2")->geometry().right());
    EXPECT_LE(NamedChild<QLabel>(e, "Label2")->fontMetrics().horizontalAdvance("2030/04/01 07:30"),
              NamedChild<QLabel>(e, "Label2")->contentsRect().width());
    e->resize(e->width() + 100, e->height()); // and it follows the window's width
    EXPECT_EQ(NamedChild<QLabel>(e, "Label4")->geometry().right(),
              NamedChild<QWidget>(e, "Picture1")->width() - 3);
}

TEST(NoteEditorKeeps, A70000ByteNoteIsNeverCutWithoutTheUsersYes) {
    NoteRig r("[FORMS1]\nFOX_1=1\n[MOVEFORM_1]\nTIME_1=X\n");
    const std::string bytes = Repeat("a line of a long note\r\n", 70000 / 23 + 1).substr(0, 70000);
    r.home.write("PST1.INI", bytes);
    NoteWindow* w = r.open(1);
    w->openEditor();
    NoteEditor* e = editor(r);
    ASSERT_EQ(r.dialogs.asked.size(), 1u); // told as it opens
    EXPECT_NE(r.dialogs.asked[0].text.find("60000"), std::string::npos);
    EXPECT_TRUE(e->holdsPartOfTheFile());

    NamedChild<QPlainTextEdit>(e, "txtEdit")->appendPlainText("書き足した");
    r.dialogs.boxAnswers = {Box::No};
    e->save();
    ASSERT_EQ(r.dialogs.asked.size(), 2u);
    EXPECT_EQ(r.dialogs.asked[1].style, Box::YesNo | Box::Exclamation | Box::DefaultButton2);
    EXPECT_EQ(r.home.read("PST1.INI"), bytes); // whole
    EXPECT_EQ(editor(r), e);                   // still open with the text
    EXPECT_EQ(r.state.EditedNoteText, "");

    r.dialogs.boxAnswers = {Box::Yes};
    e->save();
    r.flush();
    EXPECT_EQ(editor(r), nullptr);
    const std::string written = r.home.read("PST1.INI");
    EXPECT_LT(written.size(), bytes.size());
    EXPECT_TRUE(written.ends_with("書き足した") || written.ends_with(Utf8ToCp932("書き足した")));

    // A note that fits asks nothing.
    NoteRig small;
    small.make("短い")->openEditor();
    NamedChild<QPlainTextEdit>(editor(small), "txtEdit")->setPlainText("短いまま");
    editor(small)->save();
    EXPECT_TRUE(small.dialogs.asked.empty());
}

TEST(NoteEditorKeeps, SavedAsItOpenedALongNoteStaysWholeAndNothingIsAsked) {
    NoteRig r("[FORMS1]\nFOX_1=1\n[MOVEFORM_1]\nTIME_1=X\n");
    const std::string bytes = Repeat("a line of a long note\r\n", 70000 / 23 + 1);
    r.home.write("PST1.INI", bytes);
    r.open(1)->openEditor();
    r.dialogs.asked.clear(); // what it told as it opened
    editor(r)->save();
    r.flush();
    EXPECT_EQ(editor(r), nullptr);
    EXPECT_TRUE(r.dialogs.asked.empty());
    EXPECT_TRUE(r.home.read("PST1.INI") == bytes);
}

TEST(NoteEditorKeeps, OneCharacterTypedChangesOnlyItsOwnBytes) {
    // NEC and IBM characters, bytes CP932 does not define and a lone CR: the character typed
    // is the only change, and the file stays CP932.
    NoteRig r("[FORMS1]\nFOX_1=1\n[MOVEFORM_1]\nTIME_1=X\n");
    const std::string before = "\x87\x90\x87\x91\x87\x9A\xED\x40\xED\x41\xEE\xFC\xEE\xEF"
                               "\x80\x82\xA0\xFD\rend";
    r.home.write("PST1.INI", before);
    r.open(1)->openEditor();
    QPlainTextEdit* box = NamedChild<QPlainTextEdit>(editor(r), "txtEdit");
    QTextCursor at(box->document());
    at.movePosition(QTextCursor::End);
    at.insertText("!");
    editor(r)->save();
    EXPECT_EQ(r.home.read("PST1.INI"), before + "!");
}

TEST(NoteEditorKeeps, WhatIsTypedIsKeptASecondAfterTypingUntilSavedOrCancelled) {
    NoteRig r;
    NoteWindow* w = r.make("元の文章");
    const std::string path = UnsavedTextsPath(r.home.path());
    w->openEditor();
    r.scheduler.advance(2000);
    EXPECT_FALSE(std::filesystem::exists(path)); // unchanged: nothing unsaved
    NamedChild<QPlainTextEdit>(editor(r), "txtEdit")->setPlainText("書き直し中");
    r.scheduler.advance(999);
    EXPECT_FALSE(std::filesystem::exists(path));
    r.scheduler.advance(1);
    EXPECT_EQ(*ReadUnsavedTexts(path), (UnsavedTexts{"", 1, "書き直し中"}));
    editor(r)->cancel();
    EXPECT_FALSE(std::filesystem::exists(path));

    w->openEditor();
    NamedChild<QPlainTextEdit>(editor(r), "txtEdit")->setPlainText("保存する");
    r.scheduler.advance(1000);
    EXPECT_TRUE(std::filesystem::exists(path));
    editor(r)->save();
    EXPECT_FALSE(std::filesystem::exists(path));
}
