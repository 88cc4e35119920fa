#pragma once
// A name that only one program may work on at a time, before anything of
// that name exists to be locked: making a new bookkeeping. The claim is a
// lock on a small file of its own; a claim file that a killed program left
// behind holds no lock and claims nothing, so it never blocks the name.
#include "platform/file_lock.h"

#include <filesystem>

namespace velmora {

class ClaimFile {
public:
    enum class Outcome { Claimed, InUse, Failed };

    ClaimFile() = default;
    ~ClaimFile(); // the claim file is removed, then let go
    ClaimFile(const ClaimFile&) = delete;
    ClaimFile& operator=(const ClaimFile&) = delete;

    Outcome Take(const std::filesystem::path& file);
    int LastError() const { return lastError_; }

private:
    FileLock lock_;
    std::filesystem::path file_;
    int lastError_ = 0;
};

} // namespace velmora
