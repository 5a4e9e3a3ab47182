/*
 * Backs the host's timers with one QTimer per key and its screen queries with the application's
 * cursor and primary screen.
 */
#include "host_services.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace lumika::launchhost {

QtTimerService::QtTimerService() = default;
QtTimerService::~QtTimerService() = default;

void QtTimerService::start(std::uint64_t key, int milliseconds, std::function<void()> tick) {
    auto& timer = timers_[key];
    if (!timer)
        timer = std::make_unique<QTimer>();
    // Drops the tick connected by an earlier start; otherwise each restart would add another call
    // per timeout.
    timer->disconnect();
    QObject::connect(timer.get(), &QTimer::timeout, timer.get(), std::move(tick));
    timer->start(milliseconds);
}

void QtTimerService::stop(std::uint64_t key) {
    auto it = timers_.find(key);
    if (it == timers_.end())
        return;
    // A timer may stop itself from its own tick: let Qt release it afterwards.
    it->second->stop();
    it->second.release()->deleteLater();
    timers_.erase(it);
}

QPoint QtDesktopService::cursorPos() const {
    return QCursor::pos();
}

QSize QtDesktopService::screenSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen callers still get a usable, non-empty size.
    return screen ? screen->geometry().size() : QSize(640, 480);
}

} // namespace lumika::launchhost
