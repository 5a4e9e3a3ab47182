// The chain of panels opened one after the other from the panel button, and the window shifts
// that the wide views and the kept-files panel make.

#include "main/main_window.h"

#include "ui/window_ops.h"

#include <QLabel>
#include <QPushButton>

namespace lumika {

void MainWindow::setLaunchRowShown(bool shown) {
    for (int i = 1; i <= 5; ++i)
        if (QWidget* b = LaunchBtn[static_cast<std::size_t>(i)])
            b->setVisible(shown);
}

void MainWindow::hidePanelElements() {
    for (int i = 1; i <= 3; ++i)
        Slot[static_cast<std::size_t>(i)]->hide();
    for (IconButton* b : {Image26, Image10, Image11, Image15, Image17})
        b->hide();
    if (MMControl1)
        MMControl1->hide();
    Command2->hide();
    Label7->hide();
    if (Frame1)
        Frame1->hide();
    Shape1->hide();
    Label10->hide();
    setLaunchRowShown(false);
    clock->setManagementVisible(false);
}

void MainWindow::CollapseAll() {
    SetCompactWidth();
    hidePanelElements();
    resources.pinned = false;
    setResourceReadouts(false);
    services_.state.PanelState = 0;
}

void MainWindow::undoShifts() {
    const bool on = services_.state.settings.on(12);
    int left = UndoWideShift(leftTwips(), shifts, on);
    left = UndoStorageShift(left, shifts, on);
    setLeftTwips(left);
}

void MainWindow::shiftForWideView() {
    setLeftTwips(ShiftForWideView(leftTwips(), shifts, services_.state.settings.on(12)));
}

void MainWindow::undoWideShift() {
    setLeftTwips(UndoWideShift(leftTwips(), shifts, services_.state.settings.on(12)));
}

void MainWindow::fillKeptFiles() {
    List1->rows().listFolder(services_.state.ProgramDir + "FILE_X");
}

void MainWindow::AdvancePanel() {
    SharedState& s = services_.state;
    Voice& v = services_.voice;
    Image4->showAt(87, -5);
    if (hooks.closeExplanation)
        hooks.closeExplanation();
    Timer5->setEnabled(false);
    hideMenu();
    DragArmed = false;
    if (s.PanelState == 10)
        s.PanelState = 0;

    switch (s.PanelState) {
    case 0: {
        v.PlayVoiceAsync("KOREDE.WAV");
        for (int i = 1; i <= 3; ++i) {
            IconButton* slot = Slot[static_cast<std::size_t>(i)];
            const bool full = !s.ClipSlot[static_cast<std::size_t>(i)].empty();
            slot->setPicture(full ? FullSlotPicture : EmptySlotPicture);
            slot->showAt(32 * (i - 1), 96);
        }
        Image26->showAt(60, 3);
        Image10->showAt(96, 96);
        Image11->showAt(96, 64);
        Image15->showAt(96, 32);
        composer()->show();
        Frame1->raise(); // over the list, which shares the wide part of the window
        Image17->hide();
        Image4->raise();
        s.PanelState = 1;
        break;
    }
    case 1:
        for (int i = 1; i <= 3; ++i)
            Slot[static_cast<std::size_t>(i)]->hide();
        for (IconButton* b : {Image26, Image10, Image11, Image15, Image17})
            b->hide();
        if (Frame1)
            Frame1->hide();
        SetCompactWidth();
        undoShifts();
        v.PlayVoiceAsync("KOREDE.WAV");
        setLaunchRowShown(true);
        s.PanelState = 2;
        break;
    case 2:
        setLaunchRowShown(false);
        v.PlayVoiceAsync("KOREDE.WAV");
        if (MMControl1)
            MMControl1->show();
        Command2->show();
        s.PanelState = 3;
        break;
    case 3:
        if (MMControl1)
            MMControl1->hide();
        Command2->hide();
        if (Frame1)
            Frame1->hide();
        v.PlayVoiceAsync("KOREDE.WAV");
        Slot[1]->setPicture(BurnPicture);
        Slot[1]->showAt(0, 96);
        Image26->hide();
        Label10->setText(QString::fromStdString(
            s.CopyDir.empty() ? "ｺﾋﾟｰ 先をﾏｳｽ 右ｸﾘｯｸで設定してね" : s.CopyDir));
        Shape1->show();
        Label10->show();
        Label10->raise();
        Label2->setText(" 保管 ﾌｧｲﾙ");
        setOuterWidthTwips(3345);
        setLeftTwips(ShiftForStorage(leftTwips(), shifts, s.settings.on(12)));
        List1->setFixedWidth(PixelsX(1520));
        fillKeptFiles();
        s.PanelState = 4;
        break;
    case 4:
        SetCompactWidth();
        undoShifts();
        List1->setFixedWidth(PixelsX(4935));
        v.PlayVoiceAsync("KOREDE.WAV");
        hidePanelElements();
        resources.pinned = true;
        setResourceReadouts(true);
        clock->setManagementVisible(true);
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
        if (hooks.showExplanation)
            hooks.showExplanation();
        return;
    }
    AdvancePanel();
}

} // namespace lumika
