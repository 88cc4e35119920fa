#pragma once
// A file of fixed-length records, read and written by record number
// straight to the disk (no user-space buffering). Record n lies at offset
// (n - 1) * size. Every record read or written is also kept in memory, so
// that the evaluations, which read one record per listed posting, read
// each from the disk once; writes go to the disk first and then to the
// copy, so the two never disagree.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <sys/types.h>
#include <map>
#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace velmora {

class RecordFile {
public:
    RecordFile() = default;
    ~RecordFile();
    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&& other) noexcept;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens for reading and writing, creating an empty file when missing;
    // false with errno kept in LastError(). Read-only, the file is never
    // touched: records written are kept in memory and read back from there,
    // so that a read-only look at the books still sees them consistent.
    bool Open(const std::filesystem::path& file, std::size_t recordSize, bool readOnly = false);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }
    const std::filesystem::path& Path() const { return path_; }

    // Whole records in the file, and the bytes of a trailing partial one.
    std::int64_t RecordCount() const;
    std::int64_t TrailingBytes() const;

    bool Read(std::int64_t number, unsigned char* out) const;
    // Record `number` where it lies in the copy in memory, or nullptr when
    // it is not there (not read yet, or waiting in a hold or a read-only
    // write, where Read finds it): a pass over all records without a copy each.
    const unsigned char* Peek(std::int64_t number) const;
    // Brings records 1..count into the copy in memory with a few large
    // reads, so that a pass over the whole file (loading a bookkeeping)
    // does not cost one system call per record. Records not read here are
    // read one by one later, as always; false when a read failed.
    bool ReadAhead(std::int64_t count) const;
    bool Write(std::int64_t number, const unsigned char* in);
    // Writes `count` records from `first` on with one call: a posting and
    // its sub-posting reach the disk together or, with a Sync after it,
    // not at all (a torn write is cut off by CutTo).
    bool WriteRecords(std::int64_t first, const unsigned char* in, std::size_t count);
    // Cuts the file back to `count` whole records: an incomplete record
    // after them, or what a failed append left, goes.
    bool CutTo(std::int64_t count);
    // Makes every write so far durable; called at the end of a user action.
    bool Sync();

    // From HoldAppends on, records written past the end of the file stay
    // in memory, and are read back from there, until ReleaseAppends writes
    // them with one call and syncs: a posting and the sub-postings made for
    // it reach the disk together or not at all. Records inside the file
    // are written at once as always. A failed release cuts the file back
    // to where it ended, so that none of the held records remains.
    void HoldAppends();
    bool ReleaseAppends();
    bool HoldsAppends() const { return holding_; }
    std::int64_t HeldFrom() const { return heldFrom_; }
    int LastError() const { return lastError_; }

private:
    std::int64_t Length() const;
    bool Transfer(std::int64_t number, const std::function<ssize_t(std::size_t done, off_t at)>& step,
                  std::size_t records = 1) const;
    bool Recall(std::int64_t number, unsigned char* out) const;
    void Remember(std::int64_t number, const unsigned char* in) const;
    int fd_ = -1;
    bool readOnly_ = false;
    bool Hold(std::int64_t first, const unsigned char* in, std::size_t count);
    bool ReadHeld(std::int64_t number, unsigned char* out) const;
    std::map<std::int64_t, std::vector<unsigned char>> pending_; // read-only writes
    bool holding_ = false;
    std::int64_t heldFrom_ = 0;             // the first record number past the end when the hold began
    std::vector<unsigned char> held_;        // records heldFrom_, heldFrom_ + 1, ...
    // Bytes that a read fills at once are not set to zero first.
    template <typename T> struct Uninitialised : std::allocator<T> {
        template <typename U> struct rebind { using other = Uninitialised<U>; };
        template <typename U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
        template <typename U, typename... Args> void construct(U* p, Args&&... args) {
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
        }
    };
    mutable std::vector<unsigned char, Uninitialised<unsigned char>> kept_; // record n at (n - 1) * size, where known_[n - 1]
    mutable std::vector<bool> known_;
    std::size_t recordSize_ = 1;
    std::filesystem::path path_;
    mutable int lastError_ = 0;
};

} // namespace velmora
