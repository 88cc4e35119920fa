#include "platform/record_file.h"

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
      recordSize_(o.recordSize_), path_(std::move(o.path_)) {}

RecordFile& RecordFile::operator=(RecordFile&& o) noexcept {
    if (this != &o) {
        Close();
        fd_ = std::exchange(o.fd_, -1);
        readOnly_ = o.readOnly_;
        pending_ = std::move(o.pending_);
        recordSize_ = o.recordSize_;
        path_ = std::move(o.path_);
    }
    return *this;
}

bool RecordFile::Open(const std::filesystem::path& file, std::size_t recordSize, bool readOnly) {
    Close();
    fd_ = ::open(file.c_str(), readOnly ? (O_RDONLY | O_CLOEXEC) : (O_RDWR | O_CREAT | O_CLOEXEC), 0666);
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

bool RecordFile::Read(std::int64_t number, unsigned char* out) const {
    if (number < 1) return false;
    if (auto it = pending_.find(number); it != pending_.end()) {
        std::copy(it->second.begin(), it->second.end(), out);
        return true;
    }
    return Transfer(number, [this, out](std::size_t done, off_t at) {
        return ::pread(fd_, out + done, recordSize_ - done, at);
    });
}

bool RecordFile::Write(std::int64_t number, const unsigned char* in) {
    if (number < 1) return false;
    if (readOnly_) {
        pending_[number].assign(in, in + recordSize_);
        return true;
    }
    return Transfer(number, [this, in](std::size_t done, off_t at) {
        return ::pwrite(fd_, in + done, recordSize_ - done, at);
    });
}

bool RecordFile::Sync() {
    if (fd_ >= 0 && !readOnly_ && ::fdatasync(fd_) != 0) {
        lastError_ = errno;
        return false;
    }
    return true;
}

} // namespace velmora
