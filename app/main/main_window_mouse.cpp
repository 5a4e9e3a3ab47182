// The mouse on the character picture and on the night hotspot: a press arms the drag to the top
// edge (its move is the menu's), a release of any button but the left one opens the settings,
// a left one may draw a reaction of hers, and a double-click closes the panels.

#include "main/main_window.h"

namespace lumika {

void MainWindow::pictureDown(Qt::MouseButton) {
    dragArmed_ = true;
}

void MainWindow::pictureUp(Qt::MouseButton button) {
    Voice& v = services_.voice;
    if (dragArmed_ && bossButtonShown()) {
        dragArmed_ = false;
        v.WaitSeconds(2);
        setBossButtonShown(false);
    }
    if (button != Qt::LeftButton) {
        v.PlayVoiceAsync("UFUT.WAV");
        if (hooks_.showSettings)
            hooks_.showSettings();
        return;
    }
    reactions_->leftClick();
}

void MainWindow::hotspotDoubleClick() {
    reactions_->hotspotDoubleClick();
}

void MainWindow::pictureDoubleClick() {
    if (services_.state.PanelState != 0) {
        services_.voice.PlayVoice("WAKARI.WAV");
        CollapseAll();
    }
    hideMenu();
    dragArmed_ = false;
}

} // namespace lumika
