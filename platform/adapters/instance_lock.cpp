#include "instance_lock.h"

#include "fatal_exit.h"

#include <QDir>
#include <QStandardPaths>

#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace lumika {
namespace {

bool addressFor(const std::string& path, sockaddr_un& a) {
    std::memset(&a, 0, sizeof a);
    a.sun_family = AF_UNIX;
    if (path.size() >= sizeof a.sun_path)
        return false;
    std::memcpy(a.sun_path, path.c_str(), path.size() + 1);
    return true;
}

} // namespace

InstanceLock::InstanceLock() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    socketPath_ = (dir + "/lumika.socket").toStdString();
    lock_ = std::make_unique<QLockFile>(dir + "/lumika.lock");
    lock_->setStaleLockTime(0); // a crashed instance's lock is taken over by its dead PID
    acquired_ = lock_->tryLock(0);
    if (acquired_)
        SetFatalExitFiles((dir + "/lumika.lock").toStdString(), socketPath_);
}

InstanceLock::~InstanceLock() {
    release();
}

bool InstanceLock::askRunningToShow() const {
    sockaddr_un a;
    if (!addressFor(socketPath_, a))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // The connection itself is the request; nothing is written, so a quick close of the other
    // end cannot raise SIGPIPE here.
    const bool told = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    return told;
}

void InstanceLock::listen(std::function<void()> show) {
    if (!acquired_ || server_ >= 0)
        return;
    sockaddr_un a;
    if (!addressFor(socketPath_, a))
        return;
    show_ = std::move(show);
    // We hold the lock, so a socket file there is a dead instance's.
    ::unlink(socketPath_.c_str());
    server_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (server_ < 0)
        return;
    if (::bind(server_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::listen(server_, 4) != 0) {
        ::close(server_);
        server_ = -1;
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(server_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { accept(); });
}

void InstanceLock::accept() {
    const int fd = ::accept4(server_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
        return;
    ::close(fd); // any connection means "show yourself"; nothing is read from it
    if (show_)
        show_();
}

void InstanceLock::release() {
    if (acquired_)
        ClearFatalExitFiles(); // another Lumika may hold them soon
    notifier_.reset();
    if (server_ >= 0) {
        ::close(server_);
        server_ = -1;
        ::unlink(socketPath_.c_str());
    }
    if (lock_ && acquired_) {
        lock_->unlock();
        acquired_ = false;
    }
}

} // namespace lumika
