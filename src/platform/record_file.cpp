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

RecordFile::RecordFile(RecordFile&& o) noexcept
    : fd_(std::exchange(o.fd_, -1)), readOnly_(o.readOnly_), pending_(std::move(o.pending_)),
      kept_(std::move(o.kept_)), known_(std::move(o.known_)), recordSize_(o.recordSize_),
      path_(std::move(o.path_)) {}

RecordFile& RecordFile::operator=(RecordFile&& o) noexcept {
    if (this != &o) {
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
    fd_ = sys::Open(file.c_str(), readOnly ? (O_RDONLY | O_CLOEXEC) : (O_RDWR | O_CREAT | O_CLOEXEC), 0666);
    if (fd_ < 0) {
        lastError_ = errno;
        return false;
    }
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
}

std::int64_t RecordFile::Length() const {
    struct stat st{};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return 0;
    return st.st_size;
}

std::int64_t RecordFile::RecordCount() const { return Length() / static_cast<std::int64_t>(recordSize_); }
std::int64_t RecordFile::TrailingBytes() const { return Length() % static_cast<std::int64_t>(recordSize_); }

// Moves one whole record, however many calls the kernel takes for it.
bool RecordFile::Transfer(std::int64_t number, const std::function<ssize_t(std::size_t, off_t)>& step) const {
    const off_t offset = static_cast<off_t>((number - 1) * static_cast<std::int64_t>(recordSize_));
    std::size_t done = 0;
    while (done < recordSize_) {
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
    if (number > static_cast<std::int64_t>(known_.size()) || !known_[static_cast<std::size_t>(number - 1)])
        return false;
    const auto at = kept_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(number - 1) * recordSize_);
    std::copy(at, at + static_cast<std::ptrdiff_t>(recordSize_), out);
    return true;
}

void RecordFile::Remember(std::int64_t number, const unsigned char* in) const {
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
    if (auto it = pending_.find(number); it != pending_.end()) {
        std::copy(it->second.begin(), it->second.end(), out);
        return true;
    }
    if (Recall(number, out)) return true;
    const bool read = Transfer(number, [this, out](std::size_t done, off_t at) {
        return ::pread(fd_, out + done, recordSize_ - done, at);
    });
    if (read) Remember(number, out);
    return read;
}

bool RecordFile::ReadAhead(std::int64_t count) const {
    count = std::min(count, kKeptRecordsMax);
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
    for (std::size_t r = first; r < done / recordSize_; ++r) known_[r] = true;
    return done == wanted;
}

bool RecordFile::Write(std::int64_t number, const unsigned char* in) {
    if (number < 1) return false;
    if (readOnly_) {
        pending_[number].assign(in, in + recordSize_);
        return true;
    }
    const bool written = Transfer(number, [this, in](std::size_t done, off_t at) {
        return sys::WriteAt(fd_, in + done, recordSize_ - done, at);
    });
    // A failed write may have changed part of the record on the disk: the
    // next read goes there rather than trusting the old copy.
    if (written)
        Remember(number, in);
    else if (number <= static_cast<std::int64_t>(known_.size()))
        known_[static_cast<std::size_t>(number - 1)] = false;
    return written;
}

bool RecordFile::Sync() {
    if (fd_ >= 0 && !readOnly_ && sys::SyncData(fd_) != 0) {
        lastError_ = errno;
        return false;
    }
    return true;
}

} // namespace velmora
