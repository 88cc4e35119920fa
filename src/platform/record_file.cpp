/*
 * Implements RecordFile over a raw descriptor, with pread for reads and sys::WriteAt for writes,
 * plus a copy in memory (kept_ holding the bytes, known_ marking which record slots are valid)
 * that grows by record number. Read looks in held appends first, then in read-only writes, then in
 * the copy, and only then on the disk, keeping what it read. Writes reach the disk first and then
 * the copy; a failed write marks its records unknown. Between HoldAppends and ReleaseAppends,
 * records past the old end wait in held_ until one WriteRecords and a Sync write them.
 */
#include "platform/record_file.h"
#include "platform/file_calls.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace velmora {

RecordFile::~RecordFile() { Close(); }

// The source is left with -1, so only one of the two objects ever closes the descriptor.
RecordFile::RecordFile(RecordFile&& o) noexcept
    : fd_(std::exchange(o.fd_, -1)), readOnly_(o.readOnly_), pending_(std::move(o.pending_)),
      kept_(std::move(o.kept_)), known_(std::move(o.known_)), recordSize_(o.recordSize_),
      path_(std::move(o.path_)) {}

RecordFile& RecordFile::operator=(RecordFile&& o) noexcept {
    if (this != &o) {
        // This object's own descriptor and copy are released before the other's are taken over.
        Close();
        fd_ = std::exchange(o.fd_, -1);
        readOnly_ = o.readOnly_;
        pending_ = std::move(o.pending_);
        kept_ = std::move(o.kept_);
        known_ = std::move(o.known_);
        recordSize_ = o.recordSize_;
        path_ = std::move(o.path_);
    }
    return *this;
}

bool RecordFile::Open(const std::filesystem::path& file, std::size_t recordSize, bool readOnly) {
    Close();
    // Never waits on what only looks like a file: a FIFO or a device under
    // a books file's name is refused rather than read from or hung on.
    const int flags = (readOnly ? O_RDONLY : (O_RDWR | O_CREAT)) | O_CLOEXEC | O_NONBLOCK;
    fd_ = sys::Open(file.c_str(), flags, 0600); // books files are the owner's alone
    if (fd_ < 0) {
        lastError_ = errno;
        return false;
    }
    struct stat st{};
    // When fstat itself fails, st stays zeroed, so S_ISDIR is false and ENXIO is reported.
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        lastError_ = S_ISDIR(st.st_mode) ? EISDIR : ENXIO;
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    // These are set only after the checks pass; a failed Open leaves the object closed, since
    // Close ran first.
    recordSize_ = recordSize;
    readOnly_ = readOnly;
    path_ = file;
    return true;
}

void RecordFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    pending_.clear();
    kept_.clear();
    known_.clear();
    holding_ = false; // what was held and not released never reaches the file
    held_.clear();
}

std::int64_t RecordFile::Length() const {
    struct stat st{};
    // A closed file or a failed fstat counts as empty, so RecordCount and TrailingBytes then give
    // 0.
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return 0;
    return st.st_size;
}

// With records of 128 bytes and a file of 1000 bytes there are 7 whole records and 104 trailing
// bytes.
std::int64_t RecordFile::RecordCount() const { return Length() / static_cast<std::int64_t>(recordSize_); }
std::int64_t RecordFile::TrailingBytes() const { return Length() % static_cast<std::int64_t>(recordSize_); }

// Moves whole records, however many calls the kernel takes for them.
bool RecordFile::Transfer(std::int64_t number, const std::function<ssize_t(std::size_t, off_t)>& step,
                          std::size_t records) const {
    // Record 3 of 128-byte records starts at offset 256; step gets the bytes done so far and the
    // absolute offset. EINTR is retried, and a call that moves nothing (the end of the file, for
    // pread) fails with EIO.
    const off_t offset = static_cast<off_t>((number - 1) * static_cast<std::int64_t>(recordSize_));
    const std::size_t size = records * recordSize_;
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = step(done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            lastError_ = n < 0 ? errno : EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The copy in memory covers the record numbers a bookkeeping can have; a
// stray large number is read from the disk each time rather than making
// the copy huge.
constexpr std::int64_t kKeptRecordsMax = 65536;

bool RecordFile::Recall(std::int64_t number, unsigned char* out) const {
    // Only slots marked in known_ are served; a number past the copy, or a gap left when the copy
    // grew, goes to the disk.
    if (number > static_cast<std::int64_t>(known_.size()) || !known_[static_cast<std::size_t>(number - 1)])
        return false;
    const auto at = kept_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(number - 1) * recordSize_);
    std::copy(at, at + static_cast<std::ptrdiff_t>(recordSize_), out);
    return true;
}

void RecordFile::Remember(std::int64_t number, const unsigned char* in) const {
    // Growing the copy marks the new slots unknown: remembering record 10 in an empty copy sizes
    // it to 10 records with 1 to 9 still unknown.
    if (number > kKeptRecordsMax) return;
    const auto n = static_cast<std::size_t>(number);
    if (known_.size() < n) {
        known_.resize(n, false);
        kept_.resize(n * recordSize_);
    }
    std::copy(in, in + recordSize_, kept_.begin() + static_cast<std::ptrdiff_t>((n - 1) * recordSize_));
    known_[n - 1] = true;
}

bool RecordFile::Read(std::int64_t number, unsigned char* out) const {
    if (number < 1) return false;
    // Held records and read-only writes are newer than anything on the disk or in the copy, so
    // they are looked at first.
    if (ReadHeld(number, out)) return true;
    if (auto it = pending_.find(number); it != pending_.end()) {
        std::copy(it->second.begin(), it->second.end(), out);
        return true;
    }
    if (Recall(number, out)) return true;
    const bool read = Transfer(number, [this, out](std::size_t done, off_t at) {
        return ::pread(fd_, out + done, recordSize_ - done, at);
    });
    // Only a whole record read is kept; a read that ran past the end returns false and leaves
    // `out` partly filled.
    if (read) Remember(number, out);
    return read;
}

const unsigned char* RecordFile::Peek(std::int64_t number) const {
    if (number < 1 || number > static_cast<std::int64_t>(known_.size()) || !known_[static_cast<std::size_t>(number - 1)])
        return nullptr;
    // For held or pending numbers the copy can be older than what Read would return.
    if (holding_ && number >= heldFrom_) return nullptr;
    if (!pending_.empty() && pending_.count(number) > 0) return nullptr;
    return kept_.data() + static_cast<std::size_t>(number - 1) * recordSize_;
}

bool RecordFile::ReadAhead(std::int64_t count) const {
    count = std::min(count, kKeptRecordsMax);
    // The copy already reaching `count` ends this at once, even when some slots in it are unknown.
    if (fd_ < 0 || count <= static_cast<std::int64_t>(known_.size())) return true;
    const std::size_t first = known_.size(); // records kept so far are never read over
    known_.resize(static_cast<std::size_t>(count), false);
    kept_.resize(static_cast<std::size_t>(count) * recordSize_);
    std::size_t done = first * recordSize_;
    const std::size_t wanted = kept_.size();
    while (done < wanted) {
        const ssize_t n = ::pread(fd_, kept_.data() + done, wanted - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            lastError_ = n < 0 ? errno : EIO;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // Only records read in full are marked: with 100-byte records and 250 bytes read from the
    // start, records 1 and 2 are known and record 3 is not.
    for (std::size_t r = first; r < done / recordSize_; ++r) known_[r] = true;
    return done == wanted;
}

bool RecordFile::Write(std::int64_t number, const unsigned char* in) { return WriteRecords(number, in, 1); }

bool RecordFile::WriteRecords(std::int64_t first, const unsigned char* in, std::size_t count) {
    if (first < 1 || count == 0) return false;
    // Read-only, the records go only into pending_, a later write replacing an earlier one of the
    // same number.
    if (readOnly_) {
        for (std::size_t i = 0; i < count; ++i)
            pending_[first + static_cast<std::int64_t>(i)].assign(in + i * recordSize_, in + (i + 1) * recordSize_);
        return true;
    }
    // Only a range that starts at or past heldFrom_ is held; one that starts before it is written
    // to the disk.
    if (holding_ && first >= heldFrom_) return Hold(first, in, count);
    // Taken before the write, to tell an append from an overwrite if the write fails.
    const std::int64_t lengthBefore = Length();
    const std::size_t size = count * recordSize_;
    const bool written = Transfer(
        first, [this, in, size](std::size_t done, off_t at) { return sys::WriteAt(fd_, in + done, size - done, at); },
        count);
    // A failed write may have changed part of a record on the disk: the
    // next read goes there rather than trusting the old copy. What a failed
    // append left behind the old end (a torn record) is cut off again, so
    // that the file does not read as damaged.
    if (!written && (first - 1) * static_cast<std::int64_t>(recordSize_) >= lengthBefore) {
        // The write's error is the one LastError reports, not whatever the truncation met.
        const int err = lastError_;
        if (::ftruncate(fd_, static_cast<off_t>(lengthBefore)) == 0) lastError_ = err;
    }
    // On failure, numbers past the copy's end are left alone, as they were never known.
    for (std::size_t i = 0; i < count; ++i) {
        const std::int64_t number = first + static_cast<std::int64_t>(i);
        if (written)
            Remember(number, in + i * recordSize_);
        else if (number <= static_cast<std::int64_t>(known_.size()))
            known_[static_cast<std::size_t>(number - 1)] = false;
    }
    return written;
}

bool RecordFile::CutTo(std::int64_t count) {
    if (fd_ < 0 || readOnly_ || count < 0) return false;
    // Read-only or closed files are refused; the copy is shrunk afterwards so no record past the
    // new end is served from memory.
    if (::ftruncate(fd_, static_cast<off_t>(count * static_cast<std::int64_t>(recordSize_))) != 0) {
        lastError_ = errno;
        return false;
    }
    if (count < static_cast<std::int64_t>(known_.size())) {
        known_.resize(static_cast<std::size_t>(count));
        kept_.resize(static_cast<std::size_t>(count) * recordSize_);
    }
    return true;
}

void RecordFile::HoldAppends() {
    // A second call keeps the running hold and the records already held.
    if (holding_) return;
    holding_ = true;
    // With 7 whole records in the file, the hold starts at record 8.
    heldFrom_ = RecordCount() + 1;
    held_.clear();
}

bool RecordFile::Hold(std::int64_t first, const unsigned char* in, std::size_t count) {
    // With heldFrom_ 8 and 128-byte records, record 10 lands at byte 256; records 8 and 9, if
    // never written, are zero-filled and read back as zeros.
    const std::size_t at = static_cast<std::size_t>(first - heldFrom_) * recordSize_;
    if (held_.size() < at + count * recordSize_) held_.resize(at + count * recordSize_);
    std::copy(in, in + count * recordSize_, held_.begin() + static_cast<std::ptrdiff_t>(at));
    return true;
}

bool RecordFile::ReadHeld(std::int64_t number, unsigned char* out) const {
    if (!holding_ || number < heldFrom_) return false;
    const std::size_t at = static_cast<std::size_t>(number - heldFrom_) * recordSize_;
    // A number past what is held is not held: Read goes on to the other places.
    if (at + recordSize_ > held_.size()) return false;
    std::copy(held_.begin() + static_cast<std::ptrdiff_t>(at),
              held_.begin() + static_cast<std::ptrdiff_t>(at + recordSize_), out);
    return true;
}

bool RecordFile::ReleaseAppends() {
    if (!holding_) return true;
    // Cleared before WriteRecords, so that the records go to the disk instead of back into Hold.
    holding_ = false;
    std::vector<unsigned char> records;
    records.swap(held_);
    if (records.empty()) return true;
    // Hold stores only whole records, so this division leaves nothing over.
    const std::size_t count = records.size() / recordSize_;
    if (WriteRecords(heldFrom_, records.data(), count) && Sync()) return true;
    // Written but perhaps not durable: none of it stays, as the caller
    // takes the postings out of the books again.
    const int err = lastError_;
    // CutTo may set its own error; the failed write's or sync's error is restored.
    CutTo(heldFrom_ - 1);
    lastError_ = err;
    return false;
}

bool RecordFile::Sync() {
    // A closed or read-only file has nothing to make durable and reports success.
    if (fd_ >= 0 && !readOnly_ && sys::SyncData(fd_) != 0) {
        lastError_ = errno;
        return false;
    }
    return true;
}

} // namespace velmora
