#include "instance_lock.h"

#include "fatal_exit.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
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
    const std::string lockPath = (dir + "/lumika.lock").toStdString();
    lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd_ < 0) {
        acquired_ = true; // no lock can be had here: run rather than claim another one runs
        return;
    }
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        acquired_ = errno != EWOULDBLOCK; // held: another Lumika runs
        return;
    }
    acquired_ = true;
    // Only for whoever looks: the PID of the Lumika that holds it.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(lockFd_, 0) == 0) [[maybe_unused]]
        const auto n = ::write(lockFd_, pid.data(), pid.size());
    // A fatal end takes only the socket away: the kernel's lock goes with the process.
    SetFatalExitFiles("", socketPath_);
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
    // The file stays: unlinked, a start that had just opened it would lock a file nobody
    // else can find.
    if (lockFd_ >= 0) {
        ::close(lockFd_);
        lockFd_ = -1;
    }
    acquired_ = false;
}

} // namespace lumika
