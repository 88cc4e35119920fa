#include "platform/file_commit.h"
#include "platform/atomic_file.h"
#include "platform/file_calls.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

constexpr const char* kMarkerHead = "VELMORA COMMIT 1";
constexpr const char* kMarkerEnd = "END";

bool Exists(const std::filesystem::path& file) {
    struct stat st{};
    return ::lstat(file.c_str(), &st) == 0;
}

// A name in the marker's own folder: nothing that could point elsewhere.
bool PlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\t\r\n") == std::string::npos;
}

std::string MarkerText(const std::vector<StagedRename>& files) {
    std::string text = std::string(kMarkerHead) + "\n";
    for (const StagedRename& f : files)
        text += f.Staged.filename().string() + "\t" + f.Target.filename().string() + "\n";
    return text + kMarkerEnd + "\n";
}

// The renames a marker names; false for a marker that is not one of ours
// or not whole.
bool ParseMarker(const std::filesystem::path& marker, std::vector<StagedRename>& files) {
    std::ifstream in(marker, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line) || line != kMarkerHead) return false;
    const std::filesystem::path folder = marker.parent_path();
    while (std::getline(in, line)) {
        if (line == kMarkerEnd) return true;
        const auto tab = line.find('\t');
        if (tab == std::string::npos) return false;
        const std::string staged = line.substr(0, tab), target = line.substr(tab + 1);
        if (!PlainName(staged) || !PlainName(target)) return false;
        // A staged name lies beside the file its target leads to.
        files.push_back({FollowLinks(folder / target).parent_path() / staged, folder / target});
    }
    return false;
}

bool Guards(const StagedRename& f, const std::filesystem::path& guarded) {
    return f.Target.filename() == guarded.filename();
}

// One staged file renamed over its target; one that is gone was renamed
// before an interruption. The guarded file is locked under its staged name
// (in `staged`, unless `lock` holds it already) before anyone can open it
// under its target name, and `lock` then holds it there.
bool PutInPlace(const StagedRename& f, const std::filesystem::path& guarded, FileLock& lock, FileLock& staged,
                std::string& error) {
    if (!Exists(f.Staged)) return true;
    const bool guards = Guards(f, guarded) && !lock.Holds(f.Staged);
    if (guards && !staged.Held() && staged.Acquire(f.Staged) != FileLock::Outcome::Locked) {
        error = FileFailure(f.Staged, staged.LastError() != 0 ? staged.LastError() : EBUSY);
        return false;
    }
    if (sys::Rename(f.Staged.c_str(), FollowLinks(f.Target).c_str()) != 0) {
        error = FileFailure(f.Target, errno);
        return false;
    }
    if (guards) lock = std::move(staged);
    return true;
}

// Steps 3 and 4, safe to repeat. The marker goes only once the renames are
// durable, and its removal is made durable before anyone stages the next
// change under the same names.
bool Complete(const std::filesystem::path& marker, const std::vector<StagedRename>& files,
              const std::filesystem::path& guarded, FileLock& lock, FileLock& staged, std::string& error) {
    for (const StagedRename& f : files)
        if (!PutInPlace(f, guarded, lock, staged, error)) return false;
    const std::filesystem::path folder = marker.parent_path();
    if (!sys::SyncFolder(folder.c_str())) {
        error = FileFailure(folder, errno);
        return false;
    }
    if (sys::Unlink(marker.c_str()) != 0 && errno != ENOENT) {
        error = FileFailure(marker, errno);
        return false;
    }
    if (!sys::SyncFolder(folder.c_str())) {
        error = FileFailure(folder, errno);
        return false;
    }
    return true;
}

} // namespace

void FileCommit::Add(std::filesystem::path staged, std::filesystem::path target) {
    files_.push_back({std::move(staged), std::move(target)});
}

void FileCommit::Discard() {
    for (const StagedRename& f : files_) sys::Unlink(f.Staged.c_str()); // what stays, the next opening removes
}

CommitOutcome FileCommit::Commit(FileLock& lock, std::string& error) {
    // A target that is not a plain file (a folder, say) would make its
    // rename fail after the commit point: refused while nothing is changed.
    for (const StagedRename& f : files_) {
        const std::filesystem::path target = FollowLinks(f.Target);
        const bool fit = IsPlainFile(f.Staged) && (!Exists(target) || IsPlainFile(target));
        if (!fit) {
            error = FileFailure(IsPlainFile(f.Staged) ? f.Target : f.Staged, IsPlainFile(f.Staged) ? EISDIR : ENOENT);
            Discard();
            return CommitOutcome::NotMade;
        }
    }
    // The guarded file is locked before the marker exists: from then on a
    // second program may look for a change to complete, and must find it
    // taken.
    FileLock staged;
    for (const StagedRename& f : files_) {
        if (!Guards(f, guarded_) || staged.Acquire(f.Staged) == FileLock::Outcome::Locked) continue;
        error = FileFailure(f.Staged, staged.LastError() != 0 ? staged.LastError() : EBUSY);
        Discard();
        return CommitOutcome::NotMade;
    }
    const WriteOutcome marked = WriteFileAtomically(marker_, MarkerText(files_));
    if (marked.ok && !sys::SyncFolder(marker_.parent_path().c_str())) {
        // Not known to be durable: taken back, as if never written.
        error = FileFailure(marker_.parent_path(), errno);
        ::unlink(marker_.c_str());
        Discard();
        return CommitOutcome::NotMade;
    }
    if (!marked.ok) {
        error = marked.error;
        Discard();
        return CommitOutcome::NotMade;
    }
    // From here on the change is made. A step that fails once is tried
    // again at once; what still fails is left to the next recovery.
    if (Complete(marker_, files_, guarded_, lock, staged, error)) return CommitOutcome::Made;
    std::string again;
    if (Complete(marker_, files_, guarded_, lock, staged, again)) return CommitOutcome::Made;
    return CommitOutcome::Incomplete;
}

Recovery RecoverFileCommit(const std::filesystem::path& marker, const std::filesystem::path& guarded,
                           const std::vector<std::filesystem::path>& leftovers, FileLock& lock, std::string& error) {
    if (Exists(marker)) {
        std::vector<StagedRename> files;
        if (!ParseMarker(marker, files)) {
            error = FileFailure(marker, EBADMSG);
            return Recovery::Failed;
        }
        FileLock staged;
        return Complete(marker, files, guarded, lock, staged, error) ? Recovery::RolledForward : Recovery::Failed;
    }
    bool removed = false;
    for (const std::filesystem::path& file : leftovers) {
        if (!Exists(file)) continue;
        if (sys::Unlink(file.c_str()) != 0) {
            error = FileFailure(file, errno);
            return Recovery::Failed;
        }
        removed = true;
    }
    return removed ? Recovery::RolledBack : Recovery::Clean;
}

} // namespace velmora
