#include "first_frame.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>

namespace lumika {
namespace {

class PaintSeen : public QObject {
public:
    explicit PaintSeen(QWidget* window) : window_(window) { window->installEventFilter(this); }
    ~PaintSeen() override { window_->removeEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint)
            seen = true;
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

void ShowFirstFrame(QWidget* window, std::chrono::milliseconds limit) {
    constexpr auto Flags = QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers;
    const PaintSeen paint(window);
    QElapsedTimer waited;
    waited.start();
    window->show();
    // The expose comes from the window system (a window manager first frames the window); the
    // frame is painted and sent on the pass that handles it, and the pass after it sends
    // what is still queued.
    while (!paint.seen && waited.elapsed() < limit.count()) {
        QCoreApplication::processEvents(Flags);
        if (!paint.seen)
            QThread::usleep(500);
    }
    QCoreApplication::processEvents(Flags);
}

} // namespace lumika
