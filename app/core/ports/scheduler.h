#pragma once
// Window timers and waiting while the user interface stays alive.

#include <functional>
#include <memory>

namespace lumika {

// A repeating timer whose tick runs on the user-interface thread.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void setInterval(int ms) = 0;
    virtual int interval() const = 0;
    virtual void setEnabled(bool on) = 0; // enabling (again) restarts the interval
    virtual bool enabled() const = 0;
};

class Scheduler {
public:
    virtual ~Scheduler() = default;
    virtual std::unique_ptr<Timer> createTimer(int intervalMs, std::function<void()> tick) = 0;

    // Runs pending events, sleeping until one arrives or `maxMs` have passed.
    virtual void runPendingEvents(int maxMs) = 0;
};

} // namespace lumika
