#include "platform/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

WriteOutcome Failure(const std::string& what, int err) {
    return {false, what + ": " + std::strerror(err)};
}

// The new file gets the old file's permissions, or the usual ones for a
// new file; mkstemp alone would leave it readable by its owner only.
void CopyPermissions(int fd, const std::filesystem::path& target) {
    struct stat old{};
    if (::stat(target.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
        return;
    }
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

void SyncFolder(const std::filesystem::path& folder) {
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

} // namespace

WriteOutcome WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                 const BeforeRename& beforeRename) {
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    std::string tmpl = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) return Failure(target.string(), errno);

    auto abandon = [&](const std::string& what, int err) {
        ::close(fd);
        ::unlink(tmpl.c_str());
        return Failure(what, err);
    };
    CopyPermissions(fd, target);
    if (!WriteAll(fd, bytes)) return abandon(target.string(), errno);
    if (::fsync(fd) != 0) return abandon(target.string(), errno);
    if (beforeRename && !beforeRename(fd)) return abandon(target.string(), EBUSY);
    if (::rename(tmpl.c_str(), target.c_str()) != 0) return abandon(target.string(), errno);
    ::close(fd);
    SyncFolder(folder);
    return {};
}

} // namespace velmora
