// The composer and the notes together in the whole program on fake ports: a peeled-off note's
// text reaches the composer however it is built, typing is kept for after a crash, and the
// texts a crash left are offered back at the next start.

#include "../ui/app_rig.h"
#include "core/text_encoding.h"
#include "named_child.h"
#include "notes/note_editor.h"
#include "notes/note_window.h"
#include "notes/unsaved_texts.h"
#include "without_file_powers.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace lumika;
using namespace lumika::testing;

namespace {

// Starts the program on a simulated home folder and scheduler, then follows unsaved text between
// notes, composer, editor and the file of unsaved texts. Running writes the settings and note
// files before start(), so that the program finds them when it comes up; note files are written in
// CP932, as the program expects. Tests then peel notes, type into the box or advance the
// scheduler, and read the result from the box, from the shared state or from disk. The crash tests
// use AppRig directly, because their leftover file and box answers must be in place before the
// start.
struct Running : AppRig {
    MainWindow* w = nullptr;
    explicit Running(const std::string& settings = "",
                     const std::vector<std::pair<std::string, std::string>>& files = {}) {
        ini(settings);
        for (const auto& [name, text] : files)
            home.write(name, Utf8ToCp932(text));
        w = start();
    }
    NoteWindow* note(int n) { return forms.find<NoteWindow>(FormName::Notes[n]); }
    // The answer must be queued before peelOff asks its question. Objects given to deleteLater go
    // only when their deferred delete event is handled, so it is sent here and later steps do not
    // meet a closed window.
    void peel(int n) {
        dialogs.boxAnswers = {Box::Ok};
        note(n)->peelOff();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Reading the box goes through composer(), which builds the composer if there is none yet, so
    // this call is itself a first use.
    std::string box() {
        return NamedChild<QPlainTextEdit>(w->composer(), "txtEdit")->toPlainText().toStdString();
    }
};

} // namespace

TEST(ComposerHandBack, APeeledNoteReachesAComposerNeverBuiltBefore) {
    // Built by its first use, or by the panel that shows it.
    for (const bool byPanel : {false, true}) {
        Running p("[FORMS1]\nFOX_1=1\n[MOVEFORM_1]\nTIME_1=X\nPSTX_1=3\n",
                  {{"PST1.INI", "剥がす付箋"}});
        ASSERT_NE(p.note(1), nullptr);
        // Without this check the composer might already exist, and the test would no longer cover
        // text that waits for one to be built.
        ASSERT_EQ(p.w->findChild<Composer*>("Frame1"), nullptr);
        p.peel(1);
        if (byPanel)
            p.w->AdvancePanel(); // the accessories panel, with the composer
        EXPECT_EQ(p.box(), "剥がす付箋") << byPanel;
        EXPECT_EQ(NamedChild<QPlainTextEdit>(p.w->composer(), "txtEdit")->font().pointSizeF(),
                  16.5);
        // Once the box has the text, nothing may stay waiting in the shared state, or it could be
        // handed over a second time.
        EXPECT_TRUE(p.state.ComposerText.empty());
    }
}

TEST(ComposerHandBack, TwoNotesPeeledBeforeTheComposerTakesThemAreBothThere) {
    // The texts are joined by a line break in the order of peeling; the second must not replace
    // the first while both wait.
    Running p("[FORMS1]\nFOX_1=1\nFOX_2=1\n", {{"PST1.INI", "一枚目"}, {"PST2.INI", "二枚目"}});
    p.peel(1);
    p.peel(2);
    EXPECT_EQ(p.box(), "一枚目\n二枚目");
}

TEST(ComposerHandBack, ATextThatFoundNoFreeSlotStaysInTheComposer) {
    // Five open notes take up the slots, so makeNote has nowhere to put a sixth and must leave the
    // text in the box.
    Running p("[FORMS1]\nFOX_1=1\nFOX_2=1\nFOX_3=1\nFOX_4=1\nFOX_5=1\n");
    Composer* c = p.w->composer();
    NamedChild<QPlainTextEdit>(c, "txtEdit")->setPlainText("六枚目");
    c->makeNote();
    EXPECT_EQ(p.box(), "六枚目");
    EXPECT_TRUE(p.state.ComposerText.empty());
}

TEST(ComposerUnsaved, TypingIsKeptASecondAfterItStopsUntilANoteIsMadeOfIt) {
    Running p;
    const std::string path = UnsavedTextsPath(p.home.path());
    Composer* c = p.w->composer();
    NamedChild<QPlainTextEdit>(c, "txtEdit")->setPlainText("まだ付箋にしていない");
    p.scheduler.advance(1000);
    // The result is dereferenced unchecked, so the file must exist by now. After makeNote the text
    // lives in a note, and the file has to go or the next start would offer it again.
    EXPECT_EQ(ReadUnsavedTexts(path)->composer, "まだ付箋にしていない");
    c->makeNote();
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(ComposerUnsaved, AnOrderlyExitLeavesNothingToOfferBackThoughTheWindowsAreNotClosed) {
    // A session's end inside a clip or a wait ends the process at once, the main window and
    // its composer still there.
    Running p;
    const std::string path = UnsavedTextsPath(p.home.path());
    NamedChild<QPlainTextEdit>(p.w->composer(), "txtEdit")->setPlainText("付箋にしないまま終了");
    p.scheduler.advance(1000);
    // The file has to be there first, or its absence after Exit would prove nothing.
    ASSERT_TRUE(std::filesystem::exists(path));
    p.program.Exit();
    EXPECT_EQ(p.quits, 1);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(ComposerUnsaved, TextsACrashLeftAreOfferedBackAtTheNextStart) {
    const std::string ini = "[FORMS1]\nFOX_2=1\n[MOVEFORM_2]\nTIME_1=X\n";
    // The fields are the composer's text, the number of the note being edited and the editor's
    // text; 0 with an empty text means that no note was being edited.
    const UnsavedTexts left{"作成中だった", 2, "編集中だった"};
    AppRig yes;
    yes.ini(ini);
    yes.home.write("PST2.INI", Utf8ToCp932("元の付箋"));
    yes.home.write("UNSAVED.TXT", UnsavedTextsBytes(left));
    // Note 2 is open in these settings, so its editor can come back, and it must show the unsaved
    // text and not the one in PST2.INI.
    yes.dialogs.boxAnswers = {Box::Yes};
    MainWindow* w = yes.start();
    ASSERT_EQ(yes.dialogs.asked.size(), 1u);
    EXPECT_EQ(yes.dialogs.asked[0].text, UnsavedTextsQuestion(left));
    EXPECT_EQ(yes.dialogs.asked[0].style, Box::YesNo | Box::Question);
    auto* e = yes.forms.find<NoteEditor>(FormName::NoteEditor);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(NamedChild<QPlainTextEdit>(e, "txtEdit")->toPlainText().toStdString(),
              "編集中だった");
    EXPECT_EQ(NamedChild<QPlainTextEdit>(w->composer(), "txtEdit")->toPlainText().toStdString(),
              "作成中だった");
    // Putting the texts back on screen saves neither of them, so the file must keep both in case
    // the program crashes again.
    EXPECT_EQ(*ReadUnsavedTexts(UnsavedTextsPath(yes.home.path())), left); // still unsaved

    AppRig no;
    no.ini(ini);
    no.home.write("UNSAVED.TXT", UnsavedTextsBytes(left));
    // Refusing discards the texts: the file is deleted, so the question does not return at the
    // next start, and no editor opens.
    no.dialogs.boxAnswers = {Box::No};
    no.start();
    EXPECT_EQ(no.dialogs.asked.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(no.home.file("UNSAVED.TXT")));
    EXPECT_EQ(no.forms.find(FormName::NoteEditor), nullptr);

    // The editor's text of a note that is gone goes to the composer.
    AppRig gone;
    gone.home.write("UNSAVED.TXT", UnsavedTextsBytes({"", 4, "付箋4の文章"}));
    gone.dialogs.boxAnswers = {Box::Yes};
    EXPECT_EQ(NamedChild<QPlainTextEdit>(gone.start()->composer(), "txtEdit")
                  ->toPlainText()
                  .toStdString(),
              "付箋4の文章");

    AppRig clean; // no file: nothing asked
    clean.start();
    EXPECT_TRUE(clean.dialogs.asked.empty());
}

TEST(ComposerUnsaved, TextsACrashLeftThatCannotBeReadAreToldAndLeftAlone) {
    AppRig r;
    const std::string bytes = UnsavedTextsBytes({"作成中だった", 0, ""});
    // Mode 0200, set next, lets the owner write the file but not read it.
    r.home.write("UNSAVED.TXT", bytes);
    ::chmod(r.home.file("UNSAVED.TXT").c_str(), 0200);
    {
        // A privileged user can read a file whatever its mode bits say, so those powers are given
        // up while the program starts; otherwise the failure would not occur under such a user.
        WithoutFilePowers asAnOrdinaryUser;
        r.start();
    }
    ::chmod(r.home.file("UNSAVED.TXT").c_str(), 0600);
    ASSERT_EQ(r.dialogs.asked.size(), 1u);
    EXPECT_EQ(r.dialogs.asked[0].text,
              "保存されていない文章を読めません。（許可されていません）\n" +
                  r.home.file("UNSAVED.TXT"));
    // The file could be written throughout, so unchanged bytes show that the start did not replace
    // what it failed to read.
    EXPECT_EQ(r.home.read("UNSAVED.TXT"), bytes);
}
