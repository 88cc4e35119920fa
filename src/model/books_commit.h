#pragma once
// A rewrite of several of a bookkeeping's files at once (a password change
// re-encoding the postings, the chart's rewrite of every stored account
// position, a carry forward into an existing next period) made all or
// nothing through a FileCommit: the new files wait under staged names
// (NAME.TRA.new, NAME.VLM.new, the planning file's working copy NAME.PLT)
// until the marker NAME.VLM.commit says they are complete.
#include "model/bookkeeping.h"
#include "model/session.h"
#include "platform/file_commit.h"

#include <filesystem>
#include <string>

namespace velmora {

// The name under which a new version of `target` waits: NAME.TRA.new,
// beside the file a symbolic link NAME.TRA leads to.
std::filesystem::path StagedNameOf(const std::filesystem::path& target);

// A rewrite of the bookkeeping `name`'s files, guarded by its structure file.
FileCommit BooksCommit(const Session& session, const std::string& name);

// Writes the structure file for the model as it stands under its staged
// name and adds it to the commit; false with `error` set.
bool StageStructure(Session& session, Bookkeeping& bk, FileCommit& commit, std::string& error);

// Completes a rewrite of `name` that a crash or a failed rename
// interrupted, or removes its staged files when it never reached its
// marker. The caller holds `lock` on the structure file (or the structure
// file does not exist yet). 0, or 1 after telling the user.
int RecoverBooks(Session& session, const std::string& name, FileLock& lock, Recovery* outcome = nullptr);

// Whether a made rewrite of `name` waits to be completed (its marker is there).
bool InterruptedRewrite(const Session& session, const std::string& name);

// After CommitOutcome::Incomplete: the user is told that the change is
// stored and is completed when the bookkeeping is next opened, and the
// bookkeeping is closed (files, lock, model), so that nothing is written
// into files that are still to be replaced.
void CloseAfterIncompleteCommit(Session& session, Bookkeeping& bk, const std::string& error);

} // namespace velmora
