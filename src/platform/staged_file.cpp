/*
 * Builds a replacement file beside its target and swaps it in by renaming. Stage checks whether a
 * regular target exists and keeps its bytes in original_, then creates the temporary file under
 * its fixed name or a fresh one, gives it the target's permissions and may fill it with a copy.
 * Commit renames it over the target; Undo, only after a commit, writes the original back or
 * removes the target. The destructor removes a temporary file not committed or handed over.
 */
#include "platform/staged_file.h"
#include "platform/atomic_file.h"
#include "platform/file_calls.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
StagedFile::~StagedFile() {
    // An empty temp_ means nothing of ours stands there: the fixed-name open failed, or Undo ran.
    if (!temp_.empty() && !committed_ && !handedOver_) ::unlink(temp_.c_str());
}

bool StagedFile::Stage(bool copyTarget, std::string& error) {
    struct stat st{};
    // A target that is not a regular file, such as a folder, counts as absent: nothing is copied
    // and the new file gets 0600.
    existed_ = ::stat(target_.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    if (existed_) {
        std::ifstream in(target_, std::ios::binary);
        original_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) {
            error = FileFailure(target_, EIO);
            return false;
        }
    }
    int fd = -1;
    if (fixedName_) {
        fd = sys::Open(temp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) {
            error = FileFailure(temp_, errno);
            temp_.clear(); // what stands there (a folder, say) is not ours to remove
            return false;
        }
    } else {
        // For /books/A.DAT the template is /books/.A.DAT.XXXXXX, so the rename in Commit stays in
        // the target's folder.
        std::string tmpl = (target_.parent_path() / ("." + target_.filename().string() + ".XXXXXX")).string();
        fd = sys::MakeTemp(tmpl.data(), O_CLOEXEC);
        if (fd < 0) {
            error = FileFailure(target_, errno);
            return false;
        }
        temp_ = tmpl;
    }
    // The new file gets the permissions of the one it replaces; a new one
    // is its owner's alone.
    ::fchmod(fd, existed_ ? (st.st_mode & 07777) : 0600);
    // Without copyTarget, or without a target, the file is left empty and nothing is written.
    const bool ok = !(copyTarget && existed_) || (sys::WriteAll(fd, original_.data(), original_.size()) && sys::Sync(fd) == 0);
    // Kept before close, which may change errno.
    const int err = errno;
    ::close(fd);
    if (!ok) error = FileFailure(temp_, err);
    return ok;
}

bool StagedFile::Commit(std::string& error) {
    if (sys::Rename(temp_.c_str(), target_.c_str()) != 0) {
        error = FileFailure(target_, errno);
        return false;
    }
    committed_ = true;
    return true;
}

void StagedFile::Undo() {
    if (!committed_) return;
    if (existed_)
        WriteFileAtomically(target_, original_);
    else
        ::unlink(target_.c_str());
    committed_ = false;
    // With temp_ cleared and committed_ false, the destructor removes nothing.
    temp_.clear();
}

} // namespace velmora
