/*
 * Blocks the caller in a nested event loop that ends by one of two routes: an event filter that
 * sees the window hide, or the window's destroyed signal.
 */
#include "choosers/modal.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace lumika {
namespace {

// Ends the loop when the window is hidden by the program (not when it is minimised).
class EndOnHide : public QObject {
public:
    explicit EndOnHide(QEventLoop& loop) : loop_(loop) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide && !event->spontaneous())
            loop_.quit();
        return false;
    }

private:
    QEventLoop& loop_;
};

} // namespace

void ShowModal(QWidget& window, const std::function<void()>& started) {
    QEventLoop loop;
    EndOnHide watcher(loop);
    // Turns null if the window is destroyed inside the loop, so the filter is not removed from a
    // dead widget.
    QPointer<QWidget> alive(&window);
    window.installEventFilter(&watcher);
    QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    window.raise();
    window.activateWindow();
    if (started)
        QTimer::singleShot(0, &loop, started);
    // A quit() before exec() has no effect, so a window already hidden by now would leave the loop
    // running.
    if (window.isVisible())
        loop.exec();
    if (alive)
        alive->removeEventFilter(&watcher);
}

} // namespace lumika
