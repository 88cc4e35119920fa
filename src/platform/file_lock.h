#pragma once
// The lock that tells a second program instance that a bookkeeping is in
// use: an open-file-description lock on the structure file, held for as long
// as the bookkeeping is open. Locks of two FileLock objects conflict even
// inside one process, just as between two processes.
#include <filesystem>
#include <string>

namespace velmora {

class FileLock {
public:
    enum class Outcome { Locked, InUse, Missing, Failed };

    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Opens the file and locks it. Makes sure that the locked file is still
    // the one the path names (it may have been replaced by a rewrite while
    // we waited), so the lock always guards the current file. A lock already
    // held on that file is kept as it is.
    Outcome Acquire(const std::filesystem::path& file);
    // Locks a file that is about to replace the locked one, through a
    // duplicate of its descriptor; false when the lock cannot be taken.
    bool AdoptDescriptor(int fd);
    void Release();

    bool Held() const { return fd_ >= 0; }
    // Whether the lock is held on the file the path names now.
    bool Holds(const std::filesystem::path& file) const;
    int Descriptor() const { return fd_; }
    // The errno of the last failed Acquire.
    int LastError() const { return lastError_; }

private:
    int fd_ = -1;
    int lastError_ = 0;
};

// Reads the whole file behind a descriptor from its start.
bool ReadWholeDescriptor(int fd, std::string& bytes);

} // namespace velmora
