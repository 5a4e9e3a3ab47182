// The calculator window on the offscreen platform: where it opens, its keys and keyboard, the
// voice and the pause before a result is read, the three switches and what it keeps.

#include "calculator/calculator_forms.h"
#include "calculator/calculator_window.h"
#include "core/settings_store.h"
#include "named_child.h"
#include "service_rig.h"
#include "temp_dir.h"
#include "ui/drawn_title_bar.h"
#include "ui/fonts.h"
#include "ui/window_ops.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace lumika;
using namespace lumika::testing;

namespace {

using Clips = std::vector<std::string>;

// home comes before pictures because the picture store is built from its path. forms is the last
// member and so the first destroyed, while the hooks, the pictures and the services of the base
// still exist.
struct CalcRig : ServiceRig {
    TempDir home;
    PictureStore pictures{home.path()};
    CalculatorHooks hooks;
    Forms forms;

    // An empty ini writes no file, so the window runs on its defaults. Otherwise the file has to
    // be in place before LoadSettings runs, and the program folder has to be set by then. The
    // frame is in pixels, at 15 twips each: 105 is 1575 twips and 67 is 1005.
    explicit CalcRig(const std::string& ini = "") {
        InstallFontSubstitutions();
        if (!ini.empty())
            home.write("LUMIKAP.INI", ini);
        SetProgramDir(state, home.path());
        LoadSettings(state);
        hooks.mainWindowFrame = [] { return QRect(105, 67, 121, 160); }; // 1575, 1005 twips
        DefineCalculatorForms(forms, services, pictures, hooks);
    }

    CalculatorWindow* open() {
        return static_cast<CalculatorWindow*>(forms.show(FormName::Calculator));
    }
    // Gives null once the window is gone, which the tests use to see that it closed. The helpers
    // below look for their widgets in this window, so they need it open.
    CalculatorWindow* window() const { return forms.find<CalculatorWindow>(FormName::Calculator); }

    template <class W = QWidget> W* child(const char* name) const {
        return NamedChild<W>(window(), name);
    }
    QString display() const { return child<QLabel>("Readout")->text(); }
    QString label(const char* name) const { return child<QLabel>(name)->text(); }
    void click(const char* key) { child<QPushButton>(key)->click(); }
    // Sends the release alone, without a press before it; the size and sound switches act on the
    // release.
    void release(const char* label) { QTest::mouseRelease(child(label), Qt::LeftButton); }
    void type(const char* keys) { QTest::keyClicks(child("KeyReceiver"), keys); }
    // Empties the record as it reads it, so each call returns just the clips played since the call
    // before.
    Clips heard() {
        Clips names = sound.names();
        sound.played.clear();
        return names;
    }
    std::string ini() const { return home.read("LUMIKAP.INI"); }
    // Deletes objects waiting in deleteLater. That normally happens when control returns to the
    // event loop, which these tests do not run, so a closed window could otherwise still be found.
    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST(CalculatorWindow, OpensRightOfTheMainWindowOrLeftOfItBySet3) {
    const struct {
        const char* ini;
        // The two places are 2700 and 1125 twips from the left. Without SET_3 the window opens on
        // the right; SET_3=0 moves it to the left.
        int leftTwips;
    } cases[] = {{"", 1575 + 1125}, {"[SETDATA]\nSET_3=0\n", 1575 - 450}};
    for (const auto& c : cases) {
        CalcRig rig(c.ini);
        CalculatorWindow* w = rig.open();
        EXPECT_EQ(w->pos(), QPoint(PixelsX(c.leftTwips), PixelsY(1005 + 1420))) << c.ini;
        EXPECT_EQ(w->windowTitle(), "Lumika  電卓");
        EXPECT_TRUE(w->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
        EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
        // The height of 1455 twips covers the keys and the display; the drawn title bar comes on
        // top of it.
        EXPECT_EQ(w->height(), PixelsY(1455) + DrawnTitleBar::Height);
        EXPECT_EQ(OuterSize(w).width(), PixelsX(1350));
        EXPECT_EQ(rig.display(), "0.");
        EXPECT_EQ(rig.label("SizeSwitch"), "Ｗ");
        EXPECT_EQ(rig.label("SoundSwitch"), "♪");
    }
}

TEST(CalculatorWindow, KeysComputeAndSpeakAndTheResultIsReadAfterAPause) {
    CalcRig rig;
    rig.open();
    // Operator2, Operator3 and Operator4 are X, minus and "=", as their clips 104, 103 and 106
    // show. The minus after X signs the 3.
    for (const char* key : {"Number5", "Operator2", "Operator3", "Number3"})
        rig.click(key);
    EXPECT_EQ(rig.display(), "-3.");
    EXPECT_EQ(rig.heard(), (Clips{"WAV05.WAV", "WAV104.WAV", "WAV103.WAV", "WAV03.WAV"}));
    rig.click("Operator4");
    EXPECT_EQ(rig.display(), "-15");
    EXPECT_EQ(rig.heard(), (Clips{"WAV106.WAV"}));
    // The reading waits exactly 200 ms after "=": nothing at 199, and the clips for -15 one
    // millisecond later. The call to heard() above has already taken the clip of the key itself
    // out of the record.
    rig.scheduler.advance(199);
    EXPECT_TRUE(rig.heard().empty());
    rig.scheduler.advance(1);
    EXPECT_EQ(rig.heard(), (Clips{"WAV109.WAV", "WAV201.WAV", "WAV05.WAV"}));
    rig.scheduler.advance(10000);
    EXPECT_TRUE(rig.heard().empty()); // read once
}

TEST(CalculatorWindow, TheKeyboardDrivesItAndTheFocusStaysOnTheKeyReceiver) {
    CalcRig rig;
    CalculatorWindow* w = rig.open();
    rig.type("12x3");
    // Return works as "=" and, below, Delete clears everything, operands included.
    QTest::keyClick(rig.child("KeyReceiver"), Qt::Key_Return);
    EXPECT_EQ(rig.display(), "36");
    rig.type("7");
    QTest::keyClick(rig.child("KeyReceiver"), Qt::Key_Delete);
    EXPECT_EQ(rig.display(), "0.");
    EXPECT_EQ(w->calculator().operandCount(), 0);

    // Even with OFF focused by Tab, typed characters act on the calculator, not on the key.
    rig.child("OffKey")->setFocus();
    QTest::keyClick(rig.child("OffKey"), Qt::Key_Space);
    QTest::keyClicks(rig.child("OffKey"), "4");
    EXPECT_EQ(rig.display(), "4.");
    EXPECT_NE(rig.window(), nullptr);

    rig.click("Number8");
    // Clicking a key hands the focus back to the key receiver, so typing can go on after the mouse
    // was used.
    EXPECT_EQ(w->focusWidget(), rig.child("KeyReceiver"));
    // With input methods off, a Japanese input method cannot hold back the typed digits for
    // composition.
    EXPECT_FALSE(rig.child("KeyReceiver")->testAttribute(Qt::WA_InputMethodEnabled));
}

TEST(CalculatorWindow, DivisionByZeroWarnsAndKeepsTheFirstNumber) {
    CalcRig rig;
    rig.open();
    rig.type("1/0=");
    // Asserted, not just expected, because the lines below index the first entry.
    ASSERT_EQ(rig.dialogs.asked.size(), 1u);
    EXPECT_EQ(rig.dialogs.asked[0].text, "ゼロで割れませんよ！。");
    EXPECT_EQ(rig.dialogs.asked[0].title, "電卓");
    EXPECT_EQ(rig.dialogs.asked[0].style, Box::Exclamation);
    EXPECT_EQ(rig.display(), "1");
}

TEST(CalculatorWindow, TheSoundSwitchMutesEveryClip) {
    CalcRig rig;
    rig.open();
    // The confirming clip still plays while the sound is being switched off; silence starts after
    // it.
    rig.release("SoundSwitch");
    EXPECT_EQ(rig.label("SoundSwitch"), "♯");
    EXPECT_EQ(rig.heard(), (Clips{"OK!.WAV"})); // said while switching off
    rig.type("1+1=");
    // Moves past the 200 ms pause, so that the delayed reading is shown to be muted along with the
    // clips of the keys.
    rig.scheduler.advance(200);
    EXPECT_EQ(rig.display(), "2");
    EXPECT_TRUE(rig.heard().empty());
    rig.release("SoundSwitch");
    EXPECT_EQ(rig.label("SoundSwitch"), "♪");
    EXPECT_TRUE(rig.heard().empty()); // switching on is silent
    rig.type("1");
    EXPECT_EQ(rig.heard(), (Clips{"WAV01.WAV"}));
}

TEST(CalculatorWindow, TheClipsPlayWhateverTheCharactersVoiceOption) {
    // With TS4 set to 0 the keys still speak: the calculator's clips depend on its own sound
    // switch alone.
    CalcRig rig("[pach]\nTS4=0\n");
    rig.open();
    rig.type("7");
    EXPECT_EQ(rig.heard(), (Clips{"WAV07.WAV"}));
}

// Follows both switches through the settings file. Shrinking and muting set WS and ML to 1,
// closing writes them, and the next opening reads them back. The arithmetic is not kept. The
// second closing goes through unload instead of the OFF key, to show that both ways save.
TEST(CalculatorWindow, TheSizeSwitchShrinksToTheDisplayRowAndIsKeptAcrossOpenings) {
    CalcRig rig;
    CalculatorWindow* w = rig.open();
    rig.release("SizeSwitch");
    EXPECT_EQ(rig.label("SizeSwitch"), "Ｓ");
    EXPECT_EQ(w->height(), PixelsY(495) + DrawnTitleBar::Height);
    EXPECT_EQ(rig.heard(), (Clips{"OK!.WAV"}));
    rig.release("SoundSwitch");
    rig.click("OffKey");
    // Without this the closed window could still be waiting for its deletion, and the check for
    // null below would fail.
    CalcRig::flush();
    EXPECT_EQ(rig.window(), nullptr);
    EXPECT_NE(rig.ini().find("[CALC]\r\nWS=1\r\nML=1"), std::string::npos) << rig.ini();

    // The earlier pointer belongs to the deleted window, so w has to be set again.
    w = rig.open();
    EXPECT_EQ(rig.label("SizeSwitch"), "Ｓ");
    EXPECT_EQ(rig.label("SoundSwitch"), "♯");
    EXPECT_EQ(w->height(), PixelsY(495) + DrawnTitleBar::Height);
    EXPECT_EQ(rig.display(), "0."); // the arithmetic starts afresh
    rig.release("SizeSwitch");
    EXPECT_EQ(rig.label("SizeSwitch"), "Ｗ");
    EXPECT_EQ(w->height(), PixelsY(1455) + DrawnTitleBar::Height);
    rig.forms.unload(FormName::Calculator); // closed by the program: kept too
    EXPECT_NE(rig.ini().find("WS=0"), std::string::npos);
}

TEST(CalculatorWindow, OffSaysWakariAndCloses) {
    CalcRig rig;
    rig.open();
    rig.click("OffKey");
    EXPECT_EQ(rig.heard(), (Clips{"WAKARI.WAV"}));
    // The form counts as unloaded as soon as the click returns; no flush is needed for that.
    EXPECT_FALSE(rig.forms.isLoaded(FormName::Calculator));
}

// The colour of the switch while it is held tells whether a copy will happen: yellow for a number
// still being typed, light blue for a finished result. The release does the copying, and the pale
// yellow comes back either way.
TEST(CalculatorWindow, TheCopySwitchCopiesOnlyAFinishedNumber) {
    CalcRig rig;
    rig.open();
    QWidget* copy = rig.child("CopySwitch");
    // A known value on the clipboard makes an unwanted copy visible, since "12" would replace it.
    rig.clipboard.value = "kept";
    rig.type("12");
    QTest::mousePress(copy, Qt::LeftButton);
    EXPECT_EQ(copy->palette().color(QPalette::Window), QColor(255, 255, 0));
    QTest::mouseRelease(copy, Qt::LeftButton);
    EXPECT_EQ(rig.clipboard.value, "kept");
    EXPECT_EQ(copy->palette().color(QPalette::Window), QColor(255, 255, 128));

    rig.type("+0.5=");
    // Drops the clips of the keys just typed, leaving the confirming clip as the only one to be
    // heard later. The reading of 12.5 stays out of the record because the clock does not move.
    rig.heard();
    QTest::mousePress(copy, Qt::LeftButton);
    EXPECT_EQ(copy->palette().color(QPalette::Window), QColor(128, 255, 255));
    QTest::mouseRelease(copy, Qt::LeftButton);
    EXPECT_EQ(rig.clipboard.value, "12.5");
    EXPECT_EQ(rig.heard(), (Clips{"OK!.WAV"}));
    EXPECT_EQ(copy->palette().color(QPalette::Window), QColor(255, 255, 128));
}

TEST(CalculatorWindow, ClosingBeforeTheReadingLeavesItUnsaid) {
    CalcRig rig;
    rig.open();
    rig.type("2=");
    // Unloaded with the clock still at the moment of "=", so the reading is waiting when the
    // window goes. The 1000 ms below are well past its 200 ms pause; a reading that outlived the
    // window would be heard then.
    rig.forms.unload(FormName::Calculator);
    CalcRig::flush();
    // Throws away the clips of the typed keys, which played before the window closed.
    rig.heard();
    rig.scheduler.advance(1000);
    EXPECT_TRUE(rig.heard().empty());
}

} // namespace
