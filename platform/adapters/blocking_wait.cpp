#include "blocking_wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

namespace lumika {
namespace {

int depth = 0;

constexpr int SliceMs = 10;

} // namespace

void WaitKeepingWindowsDrawn(const std::function<bool()>& finished) {
    const bool onUiThread = QCoreApplication::instance() &&
                            QThread::currentThread() == QCoreApplication::instance()->thread();
    ++depth;
    while (!finished()) {
        // Timers and input stay queued until the step is over; what the window system needs
        // to draw (and the session's signals, which arrive on a socket) is handled now.
        if (onUiThread)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                            QEventLoop::X11ExcludeTimers);
        if (!finished())
            QThread::msleep(SliceMs);
    }
    --depth;
}

bool InsideBlockingWait() {
    return depth > 0;
}

} // namespace lumika
