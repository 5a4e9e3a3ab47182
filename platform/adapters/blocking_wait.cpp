#include "blocking_wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QThread>

namespace lumika {
namespace {

// "lumika.wait: begins" and "lumika.wait: ends" around the outermost blocking step (a clip, a
// pause): a script driving her knows when her answer is over. Off unless QT_LOGGING_RULES turns
// on "lumika.wait.debug".
Q_LOGGING_CATEGORY(waitLog, "lumika.wait", QtInfoMsg)

int depth = 0;

constexpr int SliceMs = 10;

} // namespace

void WaitKeepingWindowsDrawn(const std::function<bool()>& finished) {
    const bool onUiThread = QCoreApplication::instance() &&
                            QThread::currentThread() == QCoreApplication::instance()->thread();
    if (depth++ == 0)
        qCDebug(waitLog, "begins");
    while (!finished()) {
        // Timers and input stay queued until the step is over; what the window system needs
        // to draw (and the session's signals, which arrive on a socket) is handled now.
        if (onUiThread)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                            QEventLoop::X11ExcludeTimers);
        if (!finished())
            QThread::msleep(SliceMs);
    }
    if (--depth == 0)
        qCDebug(waitLog, "ends");
}

bool InsideBlockingWait() {
    return depth > 0;
}

} // namespace lumika
