#pragma once
// The file-system calls that change a bookkeeping's files on the disk:
// creating, writing, syncing, renaming and removing. Every rewrite of the
// platform layer goes through them, so that a test can make any one of
// them fail (the disk is full, a write stops after N bytes, fsync or
// rename fails) and see that nothing is lost.
//
// The faults come from a process-wide hook rather than from an object
// passed down: the calls sit several layers below the operations a test
// drives (a structure save, a password change, the chart's rewrite, a carry
// forward), none of which takes a file-system object, and threading one
// through all of them for the sake of tests would change every signature.
// Only tests install the hook, through ScopedFileFaults; without it each
// call is the system call behind one test of a pointer.
#include <cstddef>
#include <sys/types.h>

namespace velmora {

enum class FileCall { Create, Write, Sync, Rename, Remove };

class FileFaults {
public:
    virtual ~FileFaults() = default;
    // Asked before each call: 0 lets it go ahead, anything else is the
    // errno it fails with. For a write, lowering `bytes` makes it a short
    // write of that many bytes.
    virtual int Before(FileCall call, std::size_t& bytes) = 0;
};

// Installs faults for as long as the object lives (tests only; one at a time).
class ScopedFileFaults {
public:
    explicit ScopedFileFaults(FileFaults& faults);
    ~ScopedFileFaults();
    ScopedFileFaults(const ScopedFileFaults&) = delete;
    ScopedFileFaults& operator=(const ScopedFileFaults&) = delete;
};

namespace sys {

// open(2); only an open that may create the file is a step a fault can hit.
int Open(const char* path, int flags, mode_t mode = 0);
// mkostemp(3): a new temporary file from a template ending in XXXXXX.
int MakeTemp(char* pathTemplate, int flags);
ssize_t Write(int fd, const void* data, std::size_t size);
ssize_t WriteAt(int fd, const void* data, std::size_t size, off_t offset);
int Sync(int fd);      // fsync(2)
int SyncData(int fd);  // fdatasync(2)
int Rename(const char* from, const char* to);
int Unlink(const char* path);

// Writes all of bytes, however many calls it takes; false with errno set.
bool WriteAll(int fd, const void* data, std::size_t size);
// Makes the names in a folder (a rename, a new or removed file) durable.
bool SyncFolder(const char* folder);

} // namespace sys
} // namespace velmora
