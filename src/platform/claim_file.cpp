#include "platform/claim_file.h"
#include "platform/file_calls.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace velmora {

ClaimFile::Outcome ClaimFile::Take(const std::filesystem::path& file) {
    // A holder that ends removes the file while it still holds the lock:
    // whoever opened it just before then finds it gone and makes it again.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int fd = sys::Open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            lastError_ = errno;
            return Outcome::Failed;
        }
        ::close(fd);
        switch (lock_.Acquire(file)) {
        case FileLock::Outcome::Locked: file_ = file; return Outcome::Claimed;
        case FileLock::Outcome::InUse: lastError_ = EBUSY; return Outcome::InUse;
        case FileLock::Outcome::Missing: continue;
        case FileLock::Outcome::Failed: lastError_ = lock_.LastError(); return Outcome::Failed;
        }
    }
    lastError_ = EBUSY;
    return Outcome::InUse;
}

ClaimFile::~ClaimFile() {
    if (!lock_.Held()) return;
    ::unlink(file_.c_str());
    lock_.Release();
}

} // namespace velmora
