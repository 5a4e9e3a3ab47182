/*
 * Move-only owner of one descriptor, with -1 for none; moves go through release(), which empties
 * the source so that two objects never close the same number.
 */
#pragma once
// A file descriptor closed when it goes out of scope.

#include <unistd.h>
#include <utility>

namespace lumika {

class UniqueFd {
public:
    explicit UniqueFd(int fd = -1) : fd_(fd) {}
    UniqueFd(UniqueFd&& o) noexcept : fd_(o.release()) {}
    UniqueFd& operator=(UniqueFd&& o) noexcept {
        // Self-move keeps the descriptor: release() empties fd_ first, so reset() closes nothing.
        reset(o.release());
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { reset(); }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int release() { return std::exchange(fd_, -1); }
    void reset(int fd = -1) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

} // namespace lumika
