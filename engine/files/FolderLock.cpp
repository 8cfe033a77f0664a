/*
 * Opens or creates a lock file in a folder and holds an exclusive flock on it through a
 * descriptor. take() stores that descriptor only once the lock is granted, and a move hands it on,
 * so a single object closes it and thereby releases the lock. The file itself stays in the folder
 * afterwards.
 */
#include "engine/files/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace tg {

FolderLock FolderLock::take(const std::string& folder, std::string& why) {
    FolderLock lock;
    std::string path = folder;
    if (!path.empty() && path.back() != '/') path += '/';
    path += kFileName;
    // O_NOFOLLOW: a link planted under the lock's name is not followed to somewhere else.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        why = "cannot open " + path + ": " + std::strerror(errno);
        return lock;
    }
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK; only a call interrupted
    // by a signal is repeated.
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Kept because close() may overwrite errno.
        const int error = errno;
        ::close(fd);
        lock.heldElsewhere_ = error == EWOULDBLOCK;
        why = lock.heldElsewhere_ ? "another copy of the game is using " + folder
                                  : "cannot lock " + path + ": " + std::strerror(error);
        return lock;
    }
    lock.fd_ = fd;
    return lock;
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), heldElsewhere_(other.heldElsewhere_) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        heldElsewhere_ = other.heldElsewhere_;
    }
    return *this;
}

FolderLock::~FolderLock() {
    // Closing the only descriptor of the open file lets go of the lock.
    if (fd_ >= 0) ::close(fd_);
}

} // namespace tg
