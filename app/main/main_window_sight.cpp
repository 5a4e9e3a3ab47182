// Who can see her, and what rests while nobody can.

#include "main/main_window.h"

#include <QLoggingCategory>

namespace lumika {
namespace {

// "lumika.sight: unseen" and "lumika.sight: seen" as her drawing rests and starts again. Off
// unless QT_LOGGING_RULES turns on "lumika.sight.debug".
Q_LOGGING_CATEGORY(sightLog, "lumika.sight", QtInfoMsg)

} // namespace

void MainWindow::showEvent(QShowEvent* event) {
    sight_.report(Unseen::Hidden, false);
    Form::showEvent(event);
}

void MainWindow::hideEvent(QHideEvent* event) {
    // A minimised window stays visible to Qt; only a real hide (to the tray) counts here.
    sight_.report(Unseen::Hidden, !isVisible());
    Form::hideEvent(event);
}

void MainWindow::applySight() {
    updateTimer7();
    const bool seen = sight_.seen();
    if (seen == seen_)
        return;
    seen_ = seen;
    qCDebug(sightLog, seen ? "seen" : "unseen");
    // The idle loop first: a pointer that moved meanwhile wakes her into a running loop.
    timer2_->setSeen(seen);
    reactions_->setSeen(seen);
    clock_->setSeen(seen);
}

// The minimised caption is all Timer7 keeps: it runs only while the window is minimised and
// the screen shows anything, and writes the caption at once.
void MainWindow::updateTimer7() {
    const bool on = (windowState() & Qt::WindowMinimized) && sight_.screenSeen();
    if (on == timer7_->enabled())
        return;
    timer7_->setEnabled(on);
    if (on)
        tickTimer7();
}

} // namespace lumika
