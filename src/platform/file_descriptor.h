// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A POSIX file descriptor closed when it goes out of scope (POSIX files only).

#include <unistd.h>

namespace miretan::platform {

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return fd_; }
    // close() reports write-back errors on some file systems, so it is checked once.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

}  // namespace miretan::platform
