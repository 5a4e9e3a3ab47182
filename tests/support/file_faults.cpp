/*
 * Provokes file errors through the kernel's own means: a resource limit, mode bits, or a child
 * process with its own capabilities or mounts. The two runners fork, prepare the child, run the
 * body there and pass its result back as an exit status, which leaves the calling process's
 * privileges and mounts as they were.
 */
#include "file_faults.h"

#include <csignal>
#include <linux/capability.h>
#include <sched.h>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lumika::testing {

std::string OtherFileSystemParent() {
    struct stat shm {
    }, tmp{};
    const TempDir probe;
    // Equal device numbers would mean a plain rename works between the two, and the copying path
    // would go untested.
    if (::stat("/dev/shm", &shm) != 0 || ::stat(probe.path().c_str(), &tmp) != 0 ||
        shm.st_dev == tmp.st_dev)
        throw std::runtime_error("no second file system at /dev/shm");
    return "/dev/shm";
}

FileSizeCap::FileSizeCap(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of ending the process
    // Only the soft limit drops; keeping the hard one lets the destructor raise it again without
    // privileges.
    const rlimit cap{bytes, old_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &cap);
}

FileSizeCap::~FileSizeCap() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, SIG_DFL);
}

void MakeUnreadable(const TempDir& dir, const std::string& name, Unreadable how,
                    const std::string& bytes) {
    switch (how) {
    case Unreadable::Missing:
        break;
    case Unreadable::Folder:
        ::mkdir(dir.file(name).c_str(), 0700);
        break;
    case Unreadable::NotAllowed:
        // Content first: once the mode is 0, an ordinary user could not open the file to write it.
        dir.write(name, bytes);
        ::chmod(dir.file(name).c_str(), 0);
        break;
    }
}

int RunWithoutPrivileges(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        // The child leaves by _exit, skipping inherited destructors and exit handlers. Only the
        // low 8 bits of the body's result survive (-1 arrives as 255), and 125 also stands for
        // capabilities that could not be dropped.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
        if (::syscall(SYS_capset, &header, none) != 0)
            ::_exit(125);
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

int RunOnASmallDisk(std::size_t bytes, const std::function<int(const std::string&)>& body) {
    const TempDir mountPoint;
    const pid_t pid = ::fork();
    if (pid < 0)
        return NoSmallDisk;
    if (pid == 0) {
        const std::string options = "size=" + std::to_string(bytes);
        // The order matters: a namespace of its own, then private propagation, so that the new
        // mount stays invisible outside the child.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("small", mountPoint.path().c_str(), "tmpfs", 0, options.c_str()) != 0)
            ::_exit(124);
        ::_exit(body(mountPoint.path()));
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    // 124 is reserved for a failed setup; a body returning it would be taken for NoSmallDisk.
    return WEXITSTATUS(status) == 124 ? NoSmallDisk : WEXITSTATUS(status);
}

} // namespace lumika::testing
