// The main window's accessories panel (clipboard slots, composer, tarot, calculator,
// calendar) and its launcher row.

#include "main/main_window.h"

#include "main/accessories.h"

#include "ui/drawn_title_bar.h"
#include "ui/window_ops.h"

#include <QLabel>

#include <cstdlib>

namespace lumika {

// The colour is set on a press of any button, but only the right one shows the text, which stays
// until clipSlotUp() sees the right button released.
void MainWindow::slotDown(int slot, Qt::MouseButton button) {
    if (!IsClipSlot(slots_->role(slot)))
        return; // only a clipboard slot shows its text
    QPalette pal = slotText_->palette();
    pal.setColor(QPalette::WindowText, night() ? QColor(0, 255, 0) : QColor(Qt::black));
    slotText_->setPalette(pal);
    if (button == Qt::RightButton) {
        slotText_->setText(QString::fromStdString(services_.state.clipSlot(slot)));
        slotText_->show();
        slotText_->raise();
    }
}

// A left click moves text between slot and clipboard. A slot holding "abc" puts it on the
// clipboard and is emptied; the next click takes "abc" back, and the clipboard keeps its copy. The
// right button only ends the view begun in slotDown().
void MainWindow::clipSlotUp(int slot, Qt::MouseButton button) {
    // A reference into the shared state: clearing or assigning it changes the stored slot, so it
    // must reach the clipboard before it is cleared.
    std::string& text = services_.state.clipSlot(slot);
    if (button == Qt::RightButton) {
        slotText_->hide();
        slotText_->clear();
        return;
    }
    if (button != Qt::LeftButton)
        return;
    if (!text.empty()) {
        reactions_->clipHandedOut();
        services_.clipboard.clear();
        services_.clipboard.setText(text);
        text.clear();
    } else {
        reactions_->clipTaken();
        text = services_.clipboard.text();
    }
    // Read after the exchange, so a slot that found no text on the clipboard keeps its empty role.
    slots_->setRole(slot, ClipSlotRole(!text.empty()));
}

void MainWindow::composerIcon() {
    Voice& v = services_.voice;
    // The width serves as the open or closed state. At 15 twips to the pixel the limit is 200
    // pixels: the compact 121 opens the view to about 451, and the next click finds it wide and
    // closes it.
    if (OuterSize(this).width() < PixelsX(3000)) {
        v.PlayVoice("HAIT.WAV");
        v.PlayVoice("WAKARI.WAV");
        shiftForWideView();
        setOuterWidthTwips(6770);
    } else {
        v.PlayVoice("OK!.WAV");
        SetCompactWidth();
        undoWideShift();
    }
}

void MainWindow::tarotIcon() {
    services_.voice.PlayVoice("HAIT.WAV");
    services_.voice.PlayVoice("WAKARI.WAV");
    if (hooks_.showForm)
        hooks_.showForm(FormName::Tarot);
}

void MainWindow::calculatorIcon() {
    services_.voice.PlayVoice("HAIT.WAV");
    services_.voice.PlayVoice("WAKARI.WAV");
    if (hooks_.showForm)
        hooks_.showForm(FormName::Calculator);
}

// The calendar and today's schedule replace each other: either button closes the other's window
// before opening its own.
void MainWindow::calendarIconUp(Qt::MouseButton button) {
    Voice& v = services_.voice;
    if (button == Qt::LeftButton) {
        v.PlayVoice("HAIT.WAV");
        v.PlayVoice("WAKARI.WAV");
        if (hooks_.closeForm)
            hooks_.closeForm(FormName::TodaysSchedule);
        if (hooks_.showForm)
            hooks_.showForm(FormName::Calendar);
    } else if (button == Qt::RightButton) {
        v.PlayVoice("HAIT.WAV");
        if (hooks_.closeForm)
            hooks_.closeForm(FormName::Calendar);
        if (hooks_.checkTodaysSchedule)
            hooks_.checkTodaysSchedule();
    }
}

// Only checks and answers; starting the program is left to the button. A null button means the
// control gave none, and since buttons come only from launch_, a non-null one also proves launch_
// is set.
void MainWindow::launcherClick(int n) {
    QWidget* b = launchButtons_[static_cast<std::size_t>(n)];
    if (!b || launch_->path(b).empty())
        return;
    const std::string program = LauncherProgram(launch_->path(b));
    const char* searchPath = std::getenv("PATH");
    // getenv() returns null when PATH is unset, hence the empty string in its place.
    if (!LauncherProgramFound(program, services_.state.ProgramDir, searchPath ? searchPath : "")) {
        // The button would try to start it and fail without a word.
        services_.dialogs.messageBox("登録されたプログラムが見つかりません。\n" + program,
                                     Box::OkOnly | Box::Exclamation, "注意");
        return;
    }
    services_.voice.PlayVoice("HAIT.WAV");
    services_.voice.PlayVoice("WAKARI.WAV");
}

void MainWindow::launcherDoubleClick(int n) {
    QWidget* b = launchButtons_[static_cast<std::size_t>(n)];
    if (!b || launch_->path(b).empty())
        return;
    if (services_.dialogs.messageBox("ランチャー登録を消去しますか？\n", Box::YesNo | Box::Question,
                                     "プログラム消去確認") == Box::Yes) {
        // With the path empty, later clicks and double-clicks return early until a program is
        // registered again.
        launch_->setCaption(b, "未登録");
        launch_->setPath(b, "");
    }
}

Composer* MainWindow::composer() {
    if (!composer_) {
        // The chooser hook is looked up on each call, so one set after the composer was made still
        // works; without it the answer is empty, the same as cancelling.
        composer_ = new Composer(ClientArea(this), services_, pictures_, forms(), [this] {
            return hooks_.chooseFile ? hooks_.chooseFile() : std::string();
        });
    }
    return composer_;
}

void MainWindow::forgetUnsavedComposerText() {
    // Uses the member, not composer(), which would build one just to have nothing to forget.
    if (composer_)
        composer_->forgetUnsaved();
}

} // namespace lumika
