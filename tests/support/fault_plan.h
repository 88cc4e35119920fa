#pragma once
// A disk that fails at a chosen step: the fault-injecting side of the
// platform's file calls. Steps are counted per kind of fault, so that a
// test can make step 1, 2, 3... fail in turn until the operation runs to
// its end without meeting the fault.
#include "platform/file_calls.h"

#include <cerrno>
#include <ostream>

namespace velmora::test {

enum class Fault {
    DiskFull,     // the k-th write stops half-way, every later write or new file: ENOSPC
    WriteFails,   // the k-th write fails (EIO), once
    SyncFails,    // the k-th fsync fails (EIO), once
    RenameFails,  // the k-th rename fails (EIO), once
    AnyCallFails, // the k-th call of any kind fails, once
    DiskGone,     // from the k-th call on, every call fails
};

inline std::ostream& operator<<(std::ostream& out, Fault f) {
    const char* names[] = {"DiskFull", "WriteFails", "SyncFails", "RenameFails", "AnyCallFails", "DiskGone"};
    return out << names[static_cast<int>(f)];
}

class FaultPlan : public FileFaults {
public:
    FaultPlan(Fault fault, int step) : fault_(fault), step_(step) {}

    int Before(FileCall call, std::size_t& bytes) override {
        if (!Counts(call)) return 0;
        if (fired_ && Lasting()) return ErrnoOf(call);
        if (++seen_ != step_) return 0;
        fired_ = true;
        if (fault_ == Fault::DiskFull && call == FileCall::Write && bytes / 2 > 0) {
            bytes /= 2; // a short write; the next one finds the disk full
            return 0;
        }
        return ErrnoOf(call);
    }
    // Whether the fault was met: when not, the operation ran to its end.
    bool Fired() const { return fired_; }

private:
    bool Counts(FileCall call) const {
        switch (fault_) {
        case Fault::DiskFull: return call == FileCall::Write || call == FileCall::Create;
        case Fault::WriteFails: return call == FileCall::Write;
        case Fault::SyncFails: return call == FileCall::Sync;
        case Fault::RenameFails: return call == FileCall::Rename;
        default: return true;
        }
    }
    bool Lasting() const { return fault_ == Fault::DiskFull || fault_ == Fault::DiskGone; }
    int ErrnoOf(FileCall call) const {
        if (fault_ == Fault::DiskFull) return ENOSPC;
        if (fault_ == Fault::AnyCallFails && (call == FileCall::Create || call == FileCall::Write)) return ENOSPC;
        return EIO;
    }

    Fault fault_;
    int step_;
    int seen_ = 0;
    bool fired_ = false;
};

} // namespace velmora::test
