#pragma once
// One Lumika per user: a lock on a file in the user's runtime folder, and beside it a socket on
// which a second start asks the running Lumika to show its window. The lock is the kernel's
// (flock): it goes with the process however that ends, so nothing a crash or a power cut leaves
// in the file (a dead PID, half a line, nothing) keeps the next start out, and no file time is
// compared with the clock.

#include <QSocketNotifier>

#include <functional>
#include <memory>
#include <string>

namespace lumika {

// Holds the lock while alive; `acquired()` is false when another Lumika already runs.
class InstanceLock {
public:
    InstanceLock();
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    bool acquired() const { return acquired_; }

    // The running Lumika: tells it to show its window. False when nobody listens.
    bool askRunningToShow() const;

    // This Lumika: calls `show` whenever a second start asks. Needs the application object.
    void listen(std::function<void()> show);

    // Gives the lock and the socket up before the process ends without unwinding.
    void release();

private:
    void accept();

    std::string socketPath_;
    int lockFd_ = -1;
    bool acquired_ = false;
    int server_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> show_;
};

} // namespace lumika
