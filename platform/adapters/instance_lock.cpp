#include "instance_lock.h"

#include <QDir>
#include <QStandardPaths>

namespace lumika {

InstanceLock::InstanceLock() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    lock_ = std::make_unique<QLockFile>(dir + "/lumika.lock");
    lock_->setStaleLockTime(0); // a crashed instance's lock is taken over by its dead PID
    acquired_ = lock_->tryLock(0);
}

} // namespace lumika
