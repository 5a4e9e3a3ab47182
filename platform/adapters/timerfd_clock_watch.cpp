#include "timerfd_clock_watch.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace lumika {

TimerfdClockWatch::TimerfdClockWatch() {
    fd_ = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ < 0 || !arm()) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1; // no reports: the timers then only follow the steady clock
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readable(); });
}

TimerfdClockWatch::~TimerfdClockWatch() {
    notifier_.reset();
    if (fd_ >= 0)
        ::close(fd_);
}

bool TimerfdClockWatch::arm() {
    // Far ahead (the 23rd century), so it never expires; only a clock change cancels it.
    itimerspec far{};
    far.it_value.tv_sec = 9'000'000'000;
    return ::timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &far, nullptr) == 0;
}

void TimerfdClockWatch::readable() {
    std::uint64_t expirations = 0;
    const auto n = ::read(fd_, &expirations, sizeof expirations);
    if (n < 0 && errno == EAGAIN)
        return;
    // ECANCELED: the clock was set or the machine resumed. Armed again; should that fail,
    // the watch goes quiet rather than report the same change for ever.
    if (!arm())
        notifier_->setEnabled(false);
    changed_();
}

Subscription TimerfdClockWatch::onChange(std::function<void()> changed) {
    return changed_.hold(std::move(changed));
}

long long TimerfdClockWatch::steadyMs() const {
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000LL + ts.tv_nsec / 1000000;
}

} // namespace lumika
