#pragma once
// One Lumika per user: a lock file in the user's runtime folder.

#include <QLockFile>
#include <memory>

namespace lumika {

// Holds the lock while alive; `acquired()` is false when another Lumika already runs.
class InstanceLock {
public:
    InstanceLock();
    bool acquired() const { return acquired_; }

private:
    std::unique_ptr<QLockFile> lock_;
    bool acquired_ = false;
};

} // namespace lumika
