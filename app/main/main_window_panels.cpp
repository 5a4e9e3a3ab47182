// The chain of panels opened one after the other from the panel button, and the window shifts
// that the wide views and the kept-files panel make.

#include "main/main_window.h"

#include "ui/window_ops.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace lumika {

// Null comes back for a launcher or the CD player that has no widget, so callers test the result.
// The slot and launcher cases share one line each because SlotOf and LauncherOf turn the enum
// value into the number their button goes by.
QWidget* MainWindow::control(PanelControl c) const {
    using C = PanelControl;
    switch (c) {
    case C::PanelButton:
        return panelButton_;
    case C::Menu:
        return menu_->box();
    case C::Slot1:
    case C::Slot2:
    case C::Slot3:
        return slots_->button(SlotOf(c));
    case C::TarotIcon:
        return tarotIcon_;
    case C::ComposerIcon:
        return composerIcon_;
    case C::CalculatorIcon:
        return calculatorIcon_;
    case C::CalendarIcon:
        return calendarIcon_;
    case C::UnpackIcon:
        return unpackIcon_;
    case C::Launcher1:
    case C::Launcher2:
    case C::Launcher3:
    case C::Launcher4:
    case C::Launcher5:
        return launchButton(LauncherOf(c));
    case C::CdPlayer:
        return cdPlayer_;
    case C::CdSwitch:
        return cdSwitch_;
    case C::CopyPlate:
        return copyPlate_;
    case C::CopyText:
        return copyText_;
    case C::ListTitle:
        return listTitle_;
    case C::FileList:
        return fileList_;
    case C::SystemReadout:
        return systemReadout_;
    case C::GdiReadout:
        return gdiReadout_;
    case C::UserReadout:
        return userReadout_;
    case C::ExitIcon:
        return clock_->panel().Image13();
    case C::RestartIcon:
        return clock_->panel().Image14();
    case C::ExitTime:
        return clock_->panel().Label8();
    case C::ExitStar:
        return clock_->panel().Label9();
    }
    return nullptr;
}

// Moves and shows but does not raise, so where two controls overlap the caller settles which one
// lies on top.
void MainWindow::place(PanelControl c) {
    QWidget* w = control(c);
    if (!w)
        return; // the launcher row or the CD player without its control
    const PanelPoint at = PlaceOf(c);
    w->move(at.x, at.y);
    w->show();
}

void MainWindow::showPanelControls(int state) {
    const SharedState& s = services_.state;
    for (PanelControl c : ControlsShownIn(state)) {
        // SlotOf gives 0 for anything but a slot, which skips the role. States 4 and 10 fix the
        // role; in state 1 SlotRoleIn has none, so the slot's role follows whether its clip text
        // is empty.
        if (const int slot = SlotOf(c))
            slots_->setRole(
                slot, SlotRoleIn(state, slot).value_or(ClipSlotRole(!s.clipSlot(slot).empty())));
        place(c);
    }
}

// Only what the next state drops goes: from 1 to 2 the slots and accessory icons are hidden, while
// the panel button stays because StepHides refuses it. Controls in both lists are left alone, to
// be placed again without flicker.
void MainWindow::hidePanelControls(int from, int to) {
    const std::vector<PanelControl> next = ControlsShownIn(to);
    for (PanelControl c : ControlsShownIn(from))
        if (StepHides(c) && std::find(next.begin(), next.end(), c) == next.end())
            if (QWidget* w = control(c))
                w->hide();
}

// Counts 1 to 5 only; button 6 is the boss button, which has its own setBossButtonShown.
void MainWindow::setLaunchRowShown(bool shown) {
    for (int i = 1; i <= 5; ++i)
        if (QWidget* b = launchButton(i))
            b->setVisible(shown);
}

// Clears the panels' controls without asking which state is open, so it also catches what a jump
// from the menu or a file drop left showing. The read-outs, the list, the panel button and the
// menu are not touched here.
void MainWindow::hidePanelElements() {
    slots_->hideAll();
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

// The menu is left alone, since pictureMove opens it just before calling here. With PanelState at
// 0 the next step opens panel 1.
void MainWindow::CollapseAll() {
    SetCompactWidth();
    hidePanelElements();
    resources_.pinned = false;
    setResourceReadouts(false);
    services_.state.PanelState = 0;
}

// The result of the first undo feeds the second, so the window moves once, by both shifts
// together.
void MainWindow::undoShifts() {
    const bool on = services_.state.settings.shiftForWidePanels();
    int left = UndoWideShift(leftTwips(), shifts_, on);
    left = UndoStorageShift(left, shifts_, on);
    setLeftTwips(left);
}

void MainWindow::shiftForWideView() {
    setLeftTwips(
        ShiftForWideView(leftTwips(), shifts_, services_.state.settings.shiftForWidePanels()));
}

// Takes back the wide view's shift alone; undoShifts also takes back that of the kept-files panel.
void MainWindow::undoWideShift() {
    setLeftTwips(
        UndoWideShift(leftTwips(), shifts_, services_.state.settings.shiftForWidePanels()));
}

void MainWindow::fillKeptFiles() {
    fileList_->rows().listFolder(services_.state.ProgramDir + "FILE_X");
}

// PanelState is the state being left, and menuDown uses that to jump: band 3 sets it to 2 and this
// step opens 3. The state left may therefore never have been on screen, so hiding has to bear
// controls that are hidden already.
void MainWindow::AdvancePanel() {
    SharedState& s = services_.state;
    Voice& v = services_.voice;
    place(PanelControl::PanelButton);
    if (hooks_.closeExplanation)
        hooks_.closeExplanation();
    reactions_->stopUrging();
    hideMenu();
    dragArmed_ = false;
    if (s.PanelState == 10)
        s.PanelState = 0; // the dropped files' icons give way to the accessories
    const int from = s.PanelState;
    const int to = NextPanelState(from);
    // Reached from 5, the end of the chain, or from a state the chain does not know. CollapseAll
    // resets PanelState itself, hence the early return.
    if (to == 0) {
        v.PlayVoiceAsync(night() ? "DAMEEE.WAV" : "UFUT.WAV");
        CollapseAll();
        return;
    }
    hidePanelControls(from, to);
    // The composer is no PanelControl, so hidePanelControls cannot see it.
    if (from == 1 || from == 3) {
        if (composer_)
            composer_->hide();
    }
    // These follow states 1 and 4, which use the wide part of the window, so the width and the
    // left edge go back first.
    if (to == 2 || to == 5) {
        SetCompactWidth();
        undoShifts();
    }
    if (to == 5)
        fileList_->setFixedWidth(PixelsX(4935));
    v.PlayVoiceAsync("KOREDE.WAV");

    switch (to) {
    case 1:
        showPanelControls(1);
        composer()->show();
        composer_->raise(); // over the list, which shares the wide part of the window
        // Shares its place with the composer icon and is in no state's list, so after a drop only
        // this line removes it.
        unpackIcon_->hide();
        panelButton_->raise();
        break;
    case 4:
        tarotIcon_->hide();
        copyText_->setText(QString::fromStdString(
            s.CopyDir.empty() ? "ｺﾋﾟｰ 先をﾏｳｽ 右ｸﾘｯｸで設定してね" : s.CopyDir));
        showPanelControls(4);
        // The text lies on the copy plate, at 36, 101 against 34, 97, and place does not raise it.
        copyText_->raise();
        listTitle_->setText(" 保管 ﾌｧｲﾙ");
        // At 15 twips to the pixel this is 223 pixels, the width PictureFrameOf gives state 4; the
        // list begins at 121.
        setOuterWidthTwips(3345);
        setLeftTwips(ShiftForStorage(leftTwips(), shifts_, s.settings.shiftForWidePanels()));
        fileList_->setFixedWidth(PixelsX(1520));
        fillKeptFiles();
        break;
    case 5:
        // Has to come before the showing below: it hides the management controls that
        // setManagementVisible brings back at the end.
        hidePanelElements();
        resources_.pinned = true;
        setResourceReadouts(true);
        showPanelControls(5);
        clock_->setManagementVisible(true);
        break;
    default: // 2, 3
        showPanelControls(to);
    }
    s.PanelState = to;
}

// Any button but the right one steps the chain, the middle one included.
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
