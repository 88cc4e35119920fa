#pragma once
// Several files of a bookkeeping put in place together: after a failure or
// a crash at any moment either all of them are the new ones or all are the
// old ones, never a mixture (new structure file, old transaction file).
//
// 1. The caller writes each new file completely under its staged name
//    (NAME.TRA.new, ...) and syncs it.
// 2. Commit writes a small marker file naming each staged file and its
//    target, atomically. Once the marker is on the disk the change counts
//    as made.
// 3. Each staged file is renamed over its target and the folder synced.
// 4. The marker is removed.
//
// Whoever next takes the lock guarding the files completes an interrupted
// change: a marker means the renames are done again where the staged file
// is still there (roll forward); staged files without a marker are removed
// (roll back). Both are safe to repeat, so a crash during a recovery is
// mended by the next one.
//
// The guarded file (the structure file, whose lock tells a second program
// that the bookkeeping is in use) is locked under its staged name before
// it is renamed into place, so that whoever opens it at any moment finds it
// locked.
#include "platform/file_lock.h"

#include <filesystem>
#include <string>
#include <vector>

namespace velmora {

struct StagedRename {
    std::filesystem::path Staged, Target;
};

enum class CommitOutcome {
    NotMade,    // nothing changed, the staged files are removed, `error` says why
    Made,       // every file is in place, the marker removed
    Incomplete  // made, but a rename or the marker's removal failed; the
                // next recovery completes it
};

class FileCommit {
public:
    FileCommit(std::filesystem::path marker, std::filesystem::path guarded)
        : marker_(std::move(marker)), guarded_(std::move(guarded)) {}

    // A file the caller has written and synced under `staged`.
    void Add(std::filesystem::path staged, std::filesystem::path target);
    const std::vector<StagedRename>& Files() const { return files_; }

    // Steps 2 to 4. `lock` follows the guarded file to its new inode.
    CommitOutcome Commit(FileLock& lock, std::string& error);
    // Before a commit: the staged files are removed.
    void Discard();

private:
    std::filesystem::path marker_;
    std::filesystem::path guarded_;
    std::vector<StagedRename> files_;
};

enum class Recovery { Clean, RolledBack, RolledForward, Failed };

// Completes or removes what an interrupted commit left. The caller holds
// `lock` on the guarded file (or the guarded file does not exist yet);
// leftovers are the staged names a commit may have used.
Recovery RecoverFileCommit(const std::filesystem::path& marker, const std::filesystem::path& guarded,
                           const std::vector<std::filesystem::path>& leftovers, FileLock& lock, std::string& error);

} // namespace velmora
