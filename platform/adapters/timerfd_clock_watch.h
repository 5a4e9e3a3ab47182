#pragma once
// Jumps of the wall clock on Linux: a timerfd on CLOCK_REALTIME armed far ahead with
// TFD_TIMER_CANCEL_ON_SET is cancelled whenever the clock is set or the machine resumes, and
// reports it; the steady clock is CLOCK_MONOTONIC, which stands still during suspend.

#include "core/ports/wall_clock_watch.h"

#include <memory>

class QSocketNotifier;

namespace lumika {

class TimerfdClockWatch : public WallClockWatch {
public:
    TimerfdClockWatch();
    ~TimerfdClockWatch() override;
    TimerfdClockWatch(const TimerfdClockWatch&) = delete;
    TimerfdClockWatch& operator=(const TimerfdClockWatch&) = delete;

    Subscription onChange(std::function<void()> changed) override;
    long long steadyMs() const override;

private:
    bool arm();
    void readable();

    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    CallbackSlot changed_;
};

} // namespace lumika
