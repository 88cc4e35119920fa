/*
 * Each wrapper first asks Fault, which consults the hook that ScopedFileFaults keeps in gFaults; a
 * nonzero answer sets errno and the wrapper returns -1 without making the system call, and
 * otherwise the real call runs, for a write with the byte count the hook may have lowered.
 */
#include "platform/file_calls.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace velmora {
namespace {

// The acquire load in Fault pairs with the release stores in ScopedFileFaults, so a thread that
// sees the pointer also sees the object it points to fully built.
std::atomic<FileFaults*> gFaults{nullptr};

// 0 when the call may go ahead, else the errno it fails with (and errno is set).
int Fault(FileCall call, std::size_t& bytes) {
    FileFaults* faults = gFaults.load(std::memory_order_acquire);
    if (faults == nullptr) return 0;
    const int err = faults->Before(call, bytes);
    if (err != 0) errno = err;
    return err;
}

int Fault(FileCall call) {
    std::size_t none = 0;
    return Fault(call, none);
}

} // namespace

ScopedFileFaults::ScopedFileFaults(FileFaults& faults) { gFaults.store(&faults, std::memory_order_release); }
ScopedFileFaults::~ScopedFileFaults() { gFaults.store(nullptr, std::memory_order_release); }

namespace sys {

int Open(const char* path, int flags, mode_t mode) {
    if ((flags & O_CREAT) != 0 && Fault(FileCall::Create) != 0) return -1;
    return ::open(path, flags, mode);
}

int MakeTemp(char* pathTemplate, int flags) {
    if (Fault(FileCall::Create) != 0) return -1;
    return ::mkostemp(pathTemplate, flags);
}

ssize_t Write(int fd, const void* data, std::size_t size) {
    // size is passed by reference, so a hook that lowers it turns this into a short write of that
    // many bytes; WriteAll then loops for the rest.
    if (Fault(FileCall::Write, size) != 0) return -1;
    return ::write(fd, data, size);
}

ssize_t WriteAt(int fd, const void* data, std::size_t size, off_t offset) {
    if (Fault(FileCall::Write, size) != 0) return -1;
    return ::pwrite(fd, data, size, offset);
}

int Sync(int fd) { return Fault(FileCall::Sync) != 0 ? -1 : ::fsync(fd); }
int SyncData(int fd) { return Fault(FileCall::Sync) != 0 ? -1 : ::fdatasync(fd); }
int Rename(const char* from, const char* to) { return Fault(FileCall::Rename) != 0 ? -1 : ::rename(from, to); }
int Unlink(const char* path) { return Fault(FileCall::Remove) != 0 ? -1 : ::unlink(path); }

bool WriteAll(int fd, const void* data, std::size_t size) {
    const auto* at = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = Write(fd, at, size);
        // An interrupted write is retried with the same pointer and remaining size.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        // A write that takes no bytes of a nonzero size would make this loop spin forever, so it
        // is reported as EIO.
        if (n == 0) {
            errno = EIO;
            return false;
        }
        at += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool SyncFolder(const char* folder) {
    const int dfd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return false;
    const bool ok = Sync(dfd) == 0;
    // close may overwrite errno, so the fsync error is saved and put back for the caller.
    const int err = errno;
    ::close(dfd);
    errno = err;
    return ok;
}

} // namespace sys
} // namespace velmora
