#include "platform/atomic_file.h"
#include "platform/file_calls.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

WriteOutcome Failure(const std::filesystem::path& file, int err) { return {false, FileFailure(file, err)}; }

// The new file gets the old file's permissions; a file that is new stays
// readable by its owner only, as mkstemp made it: books and settings are
// nobody else's business.
void CopyPermissions(int fd, const std::filesystem::path& target) {
    struct stat old{};
    if (::stat(target.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
}

} // namespace

std::string FileFailure(const std::filesystem::path& file, int err) { return file.string() + ": " + std::strerror(err); }

bool IsPlainFile(const std::filesystem::path& file) {
    struct stat st{};
    return ::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::filesystem::path FollowLinks(const std::filesystem::path& file) {
    constexpr int kMaxLinks = 40; // as the kernel counts them; a loop then fails at the rename
    std::filesystem::path at = file;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(at, ec))) return at;
        const std::filesystem::path link = std::filesystem::read_symlink(at, ec);
        if (ec) return at;
        at = link.is_absolute() ? link : at.parent_path() / link;
    }
    return at;
}

WriteOutcome WriteFileAtomically(const std::filesystem::path& linkOrFile, std::string_view bytes,
                                 const BeforeRename& beforeRename) {
    const std::filesystem::path target = FollowLinks(linkOrFile);
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    std::string tmpl = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = sys::MakeTemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) return Failure(target.string(), errno);

    auto abandon = [&](const std::string& what, int err) {
        ::close(fd);
        ::unlink(tmpl.c_str()); // not through sys: cleaning up must not fail on purpose
        return Failure(what, err);
    };
    CopyPermissions(fd, target);
    if (!sys::WriteAll(fd, bytes.data(), bytes.size())) return abandon(target.string(), errno);
    if (sys::Sync(fd) != 0) return abandon(target.string(), errno);
    if (beforeRename && !beforeRename(fd)) return abandon(target.string(), EBUSY);
    if (sys::Rename(tmpl.c_str(), target.c_str()) != 0) return abandon(target.string(), errno);
    ::close(fd);
    // The new file is in place whatever this says; a failed folder sync only
    // leaves the rename's durability to the file system.
    sys::SyncFolder(folder.c_str());
    return {};
}

WriteOutcome WriteStagedFile(const std::filesystem::path& staged, const std::filesystem::path& target,
                             std::string_view bytes) {
    const int fd = sys::Open(staged.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return Failure(staged.string(), errno);
    CopyPermissions(fd, target);
    const bool ok = sys::WriteAll(fd, bytes.data(), bytes.size()) && sys::Sync(fd) == 0;
    const int err = errno;
    ::close(fd);
    if (ok) return {};
    ::unlink(staged.c_str());
    return Failure(staged.string(), err);
}

} // namespace velmora
