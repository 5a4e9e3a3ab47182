// The main window's accessories panel (clipboard slots, composer, tarot, calculator,
// calendar) and its launcher row.

#include "main/main_window.h"

#include "main/accessories.h"

#include "ui/window_ops.h"

#include <QFrame>
#include <QLabel>

#include <cstdlib>

namespace lumika {

void MainWindow::slotDown(int slot, Qt::MouseButton button) {
    const Picture& shown = Slot[static_cast<std::size_t>(slot)]->picture();
    if (shown != EmptySlotPicture && shown != FullSlotPicture)
        return;
    QPalette pal = Label7->palette();
    pal.setColor(QPalette::WindowText, night() ? QColor(0, 255, 0) : QColor(Qt::black));
    Label7->setPalette(pal);
    if (button == Qt::RightButton) {
        Label7->setText(
            QString::fromStdString(services_.state.ClipSlot[static_cast<std::size_t>(slot)]));
        Label7->show();
        Label7->raise();
    }
}

void MainWindow::clipSlotUp(int slot, Qt::MouseButton button) {
    std::string& text = services_.state.ClipSlot[static_cast<std::size_t>(slot)];
    Voice& v = services_.voice;
    if (button == Qt::RightButton) {
        Label7->hide();
        Label7->clear();
        return;
    }
    if (button != Qt::LeftButton)
        return;
    if (!text.empty()) {
        if (night()) {
            ShowFrame(NightTouchCount > 20 ? 22 : 15);
            v.PlayVoice("TAISETU.WAV");
            v.WaitSeconds(1);
            ShowFrame(NightTouchCount > 20 ? 14 : 13);
        } else {
            ShowFrame(10);
            v.WaitSeconds(0.5);
            ShowFrame(17);
            v.PlayVoice("KOREDE.WAV");
        }
        services_.clipboard.clear();
        services_.clipboard.setText(text);
        text.clear();
    } else {
        if (night()) {
            v.PlayVoice("UFUT.WAV");
        } else {
            ShowFrame(5);
            v.PlayVoice("HAIT.WAV");
            v.WaitSeconds(0.5);
            ShowFrame(16);
        }
        text = services_.clipboard.text();
    }
    Slot[static_cast<std::size_t>(slot)]->setPicture(text.empty() ? EmptySlotPicture
                                                                  : FullSlotPicture);
}

void MainWindow::composerIcon() {
    Voice& v = services_.voice;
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
    if (hooks.showForm)
        hooks.showForm(FormName::Tarot);
}

void MainWindow::calculatorIcon() {
    services_.voice.PlayVoice("HAIT.WAV");
    services_.voice.PlayVoice("WAKARI.WAV");
    if (hooks.showForm)
        hooks.showForm(FormName::Calculator);
}

void MainWindow::calendarIconUp(Qt::MouseButton button) {
    Voice& v = services_.voice;
    if (button == Qt::LeftButton) {
        v.PlayVoice("HAIT.WAV");
        v.PlayVoice("WAKARI.WAV");
        if (hooks.closeForm)
            hooks.closeForm(FormName::TodaysSchedule);
        if (hooks.showForm)
            hooks.showForm(FormName::Calendar);
    } else if (button == Qt::RightButton) {
        v.PlayVoice("HAIT.WAV");
        if (hooks.closeForm)
            hooks.closeForm(FormName::Calendar);
        if (hooks.checkTodaysSchedule)
            hooks.checkTodaysSchedule();
    }
}

void MainWindow::launcherClick(int n) {
    QWidget* b = LaunchBtn[static_cast<std::size_t>(n)];
    if (!b || launch_->path(b).empty())
        return;
    const std::string program = LauncherProgram(launch_->path(b));
    const char* searchPath = std::getenv("PATH");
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
    QWidget* b = LaunchBtn[static_cast<std::size_t>(n)];
    if (!b || launch_->path(b).empty())
        return;
    if (services_.dialogs.messageBox("ランチャー登録を消去しますか？\n", Box::YesNo | Box::Question,
                                     "プログラム消去確認") == Box::Yes) {
        launch_->setCaption(b, "未登録");
        launch_->setPath(b, "");
    }
}

Composer* MainWindow::composer() {
    if (!Frame1) {
        Frame1 = new Composer(this, services_, pictures_, forms(), [this] {
            return hooks.chooseFile ? hooks.chooseFile() : std::string();
        });
    }
    return Frame1;
}

} // namespace lumika
