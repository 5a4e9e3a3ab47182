// The main window's side of the file actions: the drop panel it shows, the slot releases it
// routes by role, and what FileActions asks of the window.

#include "main/main_window.h"

#include "ui/window_ops.h"

#include <QLabel>

namespace lumika {

bool MainWindow::isCompact() const {
    return OuterSize(this).width() < PixelsX(1950);
}

void MainWindow::slotUp(int slot, Qt::MouseButton button) {
    switch (SlotReleaseAction(slots_->role(slot), services_.state.PanelState == 4, isCompact())) {
    case SlotAction::DeleteKeptFile:
        deleteKeptFiles();
        break;
    case SlotAction::Burn:
        burn();
        break;
    case SlotAction::Keep:
        keep();
        break;
    case SlotAction::View:
        view();
        break;
    case SlotAction::Clip:
        clipSlotUp(slot, button);
        break;
    case SlotAction::None:
        break;
    }
}

void MainWindow::letFilesGo() {
    fileList_->clear();
    SetCompactWidth();
    undoWideShift();
    slots_->hideAll();
    unpackIcon_->hide();
}

void MainWindow::buildFileActions() {
    FileActions::Window window;
    window.mayTakeDrop = [this] { return mayTakeDrop(); };
    window.showDropPanel = [this](bool unpackable) { showDropPanel(unpackable); };
    window.compact = [this] { return isCompact(); };
    window.letFilesGo = [this] { letFilesGo(); };
    window.shiftForWideView = [this] { shiftForWideView(); };
    window.undoWideShift = [this] { undoWideShift(); };
    window.widenForFirstLines = [this] { setOuterWidthTwips(6770); };
    window.composerShown = [this] { return composer_ && composer_->isVisible(); };
    window.parent = this;
    files_ = std::make_unique<FileActions>(
        services_, *reactions_, hooks_,
        FileActions::Controls{*slots_, *unpackIcon_, *fileList_, *listTitle_, *copyText_},
        std::move(window));
}

bool MainWindow::mayTakeDrop() const {
    return DropAccepted(TwipsX(OuterSize(this).width()), slots_->button(1)->isVisible(),
                        clock_->panel().Image13()->isVisible());
}

void MainWindow::showDropPanel(bool unpackable) {
    tarotIcon_->hide();
    showPanelControls(10);
    if (unpackable)
        place(PanelControl::UnpackIcon);
    panelButton_->raise();
}

void MainWindow::acceptDrop(const std::vector<std::string>& paths) {
    files_->acceptDrop(paths);
}

void MainWindow::burn() {
    files_->burn();
}

void MainWindow::keep() {
    files_->keep();
}

void MainWindow::view() {
    files_->view();
}

void MainWindow::unpack() {
    files_->unpack();
}

void MainWindow::deleteKeptFiles() {
    files_->deleteKeptFiles();
}

void MainWindow::copyPlateUp(Qt::MouseButton button) {
    files_->copyPlateUp(button);
}

} // namespace lumika
