// The pop-up menu opened by a drag to the top edge, and the boss button a drag further right
// shows.

#include "main/main_window.h"

namespace lumika {

void MainWindow::hideMenu() {
    menu_->hide();
}

void MainWindow::showMenu() {
    menu_->show();
    panelButton_->raise();
}

bool MainWindow::bossButtonShown() const {
    return launchButtons_[6] && launchButtons_[6]->isVisible();
}

void MainWindow::setBossButtonShown(bool shown) {
    if (!launchButtons_[6])
        return;
    launchButtons_[6]->setVisible(shown);
    if (shown)
        launchButtons_[6]->raise();
}

void MainWindow::pictureMove(int xTwips, int yTwips) {
    if (!dragArmed_ || yTwips > 0)
        return;
    if (xTwips >= 1000) {
        setBossButtonShown(true);
    } else {
        showMenu();
        CollapseAll();
    }
}

void MainWindow::menuMove(int yTwips) {
    menu_->highlightFor(yTwips);
}

void MainWindow::menuDown(int yTwips) {
    const int band = MenuBand(yTwips);
    if (band < 0)
        return; // exactly on a border: nothing
    if (band == 0) {
        pictureDoubleClick();
        return;
    }
    services_.state.PanelState = band - 1;
    AdvancePanel(); // hides the menu and clears DragArmed
}

} // namespace lumika
