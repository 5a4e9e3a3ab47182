#pragma once
// What the calendar asks of the rest of the program. The defaults serve the real program;
// tests may put their own in.

#include <functional>

namespace lumika {

// Shows the busy pointer over every window (true) or takes it away again (false); calls nest.
void SetBusyPointer(bool busy);

struct CalendarHooks {
    std::function<void(bool)> busyPointer = SetBusyPointer;
};

// The busy pointer for as long as it lives.
class BusyPointer {
public:
    explicit BusyPointer(const CalendarHooks& hooks) : hooks_(hooks) { hooks_.busyPointer(true); }
    ~BusyPointer() { hooks_.busyPointer(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    const CalendarHooks& hooks_;
};

} // namespace lumika
