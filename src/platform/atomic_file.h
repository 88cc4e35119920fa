#pragma once
// Whole-file rewrites that never leave a half-written file behind: the new
// contents go to a temporary file in the same folder, are flushed to disk
// and renamed over the old file. If anything fails the old file is intact.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace velmora {

struct WriteOutcome {
    bool ok = true;
    std::string error; // what failed, for the user's message (empty when ok)
};

// Called with the temporary file's descriptor after its contents are on
// disk and before it is renamed into place; returning false aborts the
// rewrite. Used to take a lock on the new file before anyone can see it.
using BeforeRename = std::function<bool(int fd)>;

WriteOutcome WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                 const BeforeRename& beforeRename = {});

// Writes bytes as the whole of `staged` (created, or emptied when a file was
// left there), with the permissions of `target`, and syncs it: a new file
// waiting to be put in place by a FileCommit. On failure it is removed.
WriteOutcome WriteStagedFile(const std::filesystem::path& staged, const std::filesystem::path& target,
                             std::string_view bytes);

// "file: reason" for a call on a file that failed with errno err, for the
// user's message.
std::string FileFailure(const std::filesystem::path& file, int err);

// Whether the path names a regular file itself, not a link or a folder.
bool IsPlainFile(const std::filesystem::path& file);

// The file a rewrite of `file` must replace: `file` itself, or, when it is
// a symbolic link, the file the link leads to (through further links).
// Every file of a bookkeeping is rewritten there, in the target's own
// folder, so that a link the user made keeps pointing at the books rather
// than being replaced by a plain file beside them.
std::filesystem::path FollowLinks(const std::filesystem::path& file);

} // namespace velmora
