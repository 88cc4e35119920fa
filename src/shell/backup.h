#pragma once
// Backing up the files of a bookkeeping into a folder the user chooses, and
// restoring them from such a backup.
//
// Each backup is a folder of its own, NAME-2026-12-13-1415 (with -2, -3
// when that exists), so that backups never overwrite each other. Every file
// is written under a temporary name, synced and renamed; a last file,
// BACKUP.OK, naming the files copied, is written only when all of them are
// there, so a backup that was interrupted or failed never looks complete.
// The bookkeeping stays locked while it is copied.
//
// A restore checks the backup first (complete, opens, passes the books
// check) and replaces nothing before; the present files are kept aside in
// the folder backups/ of the program directory, then the backup's files are
// put in place together.
#include "model/bookkeeping.h"
#include "model/session.h"
#include "shell/open_bookkeeping.h"

#include <filesystem>
#include <string>
#include <vector>

namespace velmora {

inline constexpr Text3 kBackupCaption{"Sicherung auf Diskette", "Backup copy to diskette", "Sauvegarde sur disquette"};
inline constexpr const char* kBackupCompleteFile = "BACKUP.OK";

struct BackupTime {
    int Year = 2000, Month = 1, Day = 1, Hour = 0, Minute = 0;
};
BackupTime BackupTimeNow();

// "NAME-2026-12-13-1415".
std::string BackupFolderName(const std::string& bookName, const BackupTime& time);

// The bookkeeping's files, in the order they are backed up.
std::vector<std::string> BackupExtensions();

enum class CopyFailure { None, NotReady, Full, WriteProtected, IoError, Other };
// The failure a system error stands for: a missing target is not ready,
// ENOSPC full, EROFS, EACCES and EPERM write-protected, EIO an I/O error.
CopyFailure CopyFailureOf(int err);
// The message for it, in the language.
std::string CopyFailureText(CopyFailure failure, UiLanguage lang);

struct BackupOutcome {
    bool Done = false;
    std::filesystem::path Folder;   // the backup folder made (also when incomplete)
    CopyFailure Failure = CopyFailure::None;
    std::string FailedFile;         // the file that could not be copied
    std::vector<std::string> Files; // the files copied
};

// Copies the files of bookkeeping `name` that exist in `from` into a new
// backup folder under `target`. Nothing is told.
BackupOutcome CopyBookkeepingFiles(const std::string& name, const std::filesystem::path& from,
                                   const std::filesystem::path& target, const BackupTime& time);

// The backup of the open bookkeeping: what is in memory written first, the
// lock kept, the message window showing the work, a failure told with the
// file it failed on.
BackupOutcome BackupBookkeeping(Session& session, Bookkeeping& bk, const std::filesystem::path& target,
                                const BackupTime& time);

// The bookkeeping a complete backup folder holds ("DEMO"); "" for a folder
// that is no complete backup.
std::string BackedUpBookkeeping(const std::filesystem::path& backupFolder);

struct RestoreOutcome {
    bool Done = false;
    bool Damaged = false;             // the backup is incomplete or fails the check (told)
    bool InUse = false;               // the bookkeeping is open elsewhere (told)
    std::string Name;                 // the bookkeeping restored
    std::filesystem::path KeptAside;  // where the present files were kept
};

// Restores the bookkeeping the backup folder holds into the program
// directory. The caller has closed it if it was open in this program.
RestoreOutcome RestoreBookkeeping(Session& session, const std::filesystem::path& backupFolder,
                                  const PasswordEntry& askPassword, const BackupTime& time);

} // namespace velmora
