/*
 * Holds an open-file-description lock through the descriptor in fd_, whose close drops the lock.
 * Acquire opens, locks and checks that the path still names the locked inode, retrying when a
 * rewrite replaced it; AdoptDescriptor locks a descriptor the caller already has. Moves hand the
 * descriptor over, so only one object closes it.
 */
#include "platform/file_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace velmora {
namespace {

bool LockDescriptor(int fd, bool forWriting) {
    struct flock fl{};
    fl.l_type = forWriting ? F_WRLCK : F_RDLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0; // the whole file
    // F_OFD_SETLK does not wait: a conflicting lock makes it fail at once with EAGAIN or EACCES,
    // which Acquire reports as InUse.
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

bool SameFile(int fd, const std::filesystem::path& path) {
    struct stat a{}, b{};
    return ::fstat(fd, &a) == 0 && ::stat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

} // namespace

FileLock::~FileLock() { Release(); }

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileLock::Outcome FileLock::Acquire(const std::filesystem::path& file) {
    // Already holding this very file (a carry forward opening the books it
    // has just written): kept, since letting go to lock it again would leave
    // a moment in which a second program could take it.
    if (Holds(file)) return Outcome::Locked;
    Release();
    for (int attempt = 0; attempt < 10; ++attempt) {
        bool writable = true;
        int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
        // A file that cannot be opened for writing (no permission, read-only file system) is
        // opened read-only and given a read lock instead.
        if (fd < 0 && (errno == EACCES || errno == EROFS)) {
            writable = false;
            fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        }
        if (fd < 0) {
            lastError_ = errno;
            return errno == ENOENT ? Outcome::Missing : Outcome::Failed;
        }
        if (!LockDescriptor(fd, writable)) {
            lastError_ = errno;
            ::close(fd);
            return (lastError_ == EAGAIN || lastError_ == EACCES) ? Outcome::InUse : Outcome::Failed;
        }
        // Checked after locking: a rename over the path between open and lock would leave the old
        // inode locked; after ten replaced files Acquire gives up with InUse and EBUSY.
        if (SameFile(fd, file)) {
            fd_ = fd;
            return Outcome::Locked;
        }
        ::close(fd); // replaced while we locked it: lock the new one
    }
    lastError_ = EBUSY;
    return Outcome::InUse;
}

bool FileLock::AdoptDescriptor(int fd) {
    int dup = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (dup < 0) return false;
    // The duplicate is locked before the old lock is released, so on failure the current lock
    // stays held.
    if (!LockDescriptor(dup, true)) {
        ::close(dup);
        return false;
    }
    Release();
    fd_ = dup;
    return true;
}

bool FileLock::Holds(const std::filesystem::path& file) const { return fd_ >= 0 && SameFile(fd_, file); }

void FileLock::Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool ReadWholeDescriptor(int fd, std::string& bytes) {
    bytes.clear();
    char buffer[65536];
    off_t offset = 0;
    for (;;) {
        // pread from an explicit offset leaves the descriptor's file position untouched.
        ssize_t n = ::pread(fd, buffer, sizeof buffer, offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return true;
        bytes.append(buffer, static_cast<size_t>(n));
        offset += n;
    }
}

} // namespace velmora
