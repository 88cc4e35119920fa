#pragma once
// A file of a bookkeeping being built under a temporary name beside its
// target, renamed over the target only when all of it is written. What
// stood there before is kept so that a later failure can put it back.
#include "platform/atomic_file.h"

#include <filesystem>
#include <string>

namespace velmora {

class StagedFile {
public:
    // A target that is a symbolic link is built beside, and renamed over,
    // the file the link leads to.
    explicit StagedFile(const std::filesystem::path& target) : target_(FollowLinks(target)) {}
    // Built under a name of its own (a working copy the program knows by
    // name, such as NAME.PLT) instead of a fresh temporary name; a file left
    // there by an earlier run is overwritten.
    StagedFile(const std::filesystem::path& target, std::filesystem::path workingName)
        : target_(FollowLinks(target)), temp_(std::move(workingName)), fixedName_(true) {}
    ~StagedFile(); // a temporary file left over is removed
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Creates the temporary file, empty or as a copy of the target (when
    // the target exists and copyTarget is set). False with `error` set.
    bool Stage(bool copyTarget, std::string& error);
    // Renames the temporary file over the target.
    bool Commit(std::string& error);
    // After a commit: the target as it was before (removed when it did not exist).
    void Undo();
    // The staged file now belongs to a FileCommit, which renames it or
    // leaves it to the next recovery: it is no longer removed here.
    void HandOver() { handedOver_ = true; }

    const std::filesystem::path& Target() const { return target_; }
    const std::filesystem::path& Temp() const { return temp_; }

private:
    std::filesystem::path target_;
    std::filesystem::path temp_;
    bool existed_ = false;
    bool fixedName_ = false;
    bool committed_ = false;
    bool handedOver_ = false;
    std::string original_;
};

} // namespace velmora
