// The chain of panels opened one after the other from the panel button, and the window shifts
// that the wide views and the kept-files panel make.

#include "main/main_window.h"

#include "ui/window_ops.h"

#include <QLabel>
#include <QPushButton>

namespace lumika {

void MainWindow::setLaunchRowShown(bool shown) {
    for (int i = 1; i <= 5; ++i)
        if (QWidget* b = launchButtons_[static_cast<std::size_t>(i)])
            b->setVisible(shown);
}

void MainWindow::hidePanelElements() {
    for (int i = 1; i <= 3; ++i)
        slots_[static_cast<std::size_t>(i)]->hide();
    for (IconButton* b : {tarotIcon_, composerIcon_, calculatorIcon_, calendarIcon_, unpackIcon_})
        b->hide();
    if (cdPlayer_)
        cdPlayer_->hide();
    cdSwitch_->hide();
    slotText_->hide();
    if (composer_)
        composer_->hide();
    copyPlate_->hide();
    copyText_->hide();
    setLaunchRowShown(false);
    clock_->setManagementVisible(false);
}

void MainWindow::CollapseAll() {
    SetCompactWidth();
    hidePanelElements();
    resources_.pinned = false;
    setResourceReadouts(false);
    services_.state.PanelState = 0;
}

void MainWindow::undoShifts() {
    const bool on = services_.state.settings.on(12);
    int left = UndoWideShift(leftTwips(), shifts_, on);
    left = UndoStorageShift(left, shifts_, on);
    setLeftTwips(left);
}

void MainWindow::shiftForWideView() {
    setLeftTwips(ShiftForWideView(leftTwips(), shifts_, services_.state.settings.on(12)));
}

void MainWindow::undoWideShift() {
    setLeftTwips(UndoWideShift(leftTwips(), shifts_, services_.state.settings.on(12)));
}

void MainWindow::fillKeptFiles() {
    fileList_->rows().listFolder(services_.state.ProgramDir + "FILE_X");
}

void MainWindow::AdvancePanel() {
    SharedState& s = services_.state;
    Voice& v = services_.voice;
    panelButton_->showAt(87, -5);
    if (hooks_.closeExplanation)
        hooks_.closeExplanation();
    timer5_->setEnabled(false);
    hideMenu();
    dragArmed_ = false;
    if (s.PanelState == 10)
        s.PanelState = 0;

    switch (s.PanelState) {
    case 0: {
        v.PlayVoiceAsync("KOREDE.WAV");
        for (int i = 1; i <= 3; ++i) {
            IconButton* slot = slots_[static_cast<std::size_t>(i)];
            const bool full = !s.ClipSlot[static_cast<std::size_t>(i)].empty();
            slot->setPicture(full ? fullSlotPicture_ : emptySlotPicture_);
            slot->showAt(32 * (i - 1), 96);
        }
        tarotIcon_->showAt(60, 3);
        composerIcon_->showAt(96, 96);
        calculatorIcon_->showAt(96, 64);
        calendarIcon_->showAt(96, 32);
        composer()->show();
        composer_->raise(); // over the list, which shares the wide part of the window
        unpackIcon_->hide();
        panelButton_->raise();
        s.PanelState = 1;
        break;
    }
    case 1:
        for (int i = 1; i <= 3; ++i)
            slots_[static_cast<std::size_t>(i)]->hide();
        for (IconButton* b :
             {tarotIcon_, composerIcon_, calculatorIcon_, calendarIcon_, unpackIcon_})
            b->hide();
        if (composer_)
            composer_->hide();
        SetCompactWidth();
        undoShifts();
        v.PlayVoiceAsync("KOREDE.WAV");
        setLaunchRowShown(true);
        s.PanelState = 2;
        break;
    case 2:
        setLaunchRowShown(false);
        v.PlayVoiceAsync("KOREDE.WAV");
        if (cdPlayer_)
            cdPlayer_->show();
        cdSwitch_->show();
        s.PanelState = 3;
        break;
    case 3:
        if (cdPlayer_)
            cdPlayer_->hide();
        cdSwitch_->hide();
        if (composer_)
            composer_->hide();
        v.PlayVoiceAsync("KOREDE.WAV");
        slots_[1]->setPicture(burnPicture_);
        slots_[1]->showAt(0, 96);
        tarotIcon_->hide();
        copyText_->setText(QString::fromStdString(
            s.CopyDir.empty() ? "ｺﾋﾟｰ 先をﾏｳｽ 右ｸﾘｯｸで設定してね" : s.CopyDir));
        copyPlate_->show();
        copyText_->show();
        copyText_->raise();
        listTitle_->setText(" 保管 ﾌｧｲﾙ");
        setOuterWidthTwips(3345);
        setLeftTwips(ShiftForStorage(leftTwips(), shifts_, s.settings.on(12)));
        fileList_->setFixedWidth(PixelsX(1520));
        fillKeptFiles();
        s.PanelState = 4;
        break;
    case 4:
        SetCompactWidth();
        undoShifts();
        fileList_->setFixedWidth(PixelsX(4935));
        v.PlayVoiceAsync("KOREDE.WAV");
        hidePanelElements();
        resources_.pinned = true;
        setResourceReadouts(true);
        clock_->setManagementVisible(true);
        s.PanelState = 5;
        break;
    default: // 5
        v.PlayVoiceAsync(night() ? "DAMEEE.WAV" : "UFUT.WAV");
        CollapseAll();
        break;
    }
}

void MainWindow::panelButtonUp(Qt::MouseButton button) {
    if (button == Qt::RightButton) {
        services_.voice.PlayVoice("HAIT.WAV");
        if (hooks_.showExplanation)
            hooks_.showExplanation();
        return;
    }
    AdvancePanel();
}

} // namespace lumika
