#pragma once
// The real clock, random numbers and timers on Qt.

#include "core/ports/clock.h"
#include "core/ports/random.h"
#include "core/ports/scheduler.h"

#include <random>

namespace lumika {

class QtClock : public Clock {
public:
    DateTime now() const override;
};

class StdRandom : public Random {
public:
    StdRandom();
    double next() override;

private:
    std::mt19937_64 engine_;
    std::uniform_real_distribution<double> dist_{0.0, 1.0};
};

// QTimer-backed timers; waiting runs a nested event loop that sleeps until an event arrives.
class QtScheduler : public Scheduler {
public:
    std::unique_ptr<Timer> createTimer(int intervalMs, std::function<void()> tick) override;
    void runPendingEvents(int maxMs) override;
};

} // namespace lumika
