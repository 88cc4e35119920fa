/*
 * Backs up a bookkeeping's files into a new folder named after the time, and restores a
 * bookkeeping from such a folder. CopyBookkeepingFiles makes the folder with MakeBackupFolder,
 * writes each existing file with WriteCopy, and ends with BACKUP.OK listing the files copied.
 * BackupBookkeeping first writes what is in memory, then runs that copy with a status message.
 * RestoreBookkeeping reads BACKUP.OK, opens and checks the backup in a separate read-only session,
 * and locks the present bookkeeping. It then copies the present files aside with the same routine,
 * and PutInPlace commits the backup's files together. System errors are turned into CopyFailure
 * values, whose messages come from one table.
 */
#include "shell/backup.h"

#include "model/books_commit.h"
#include "model/session_settings.h"
#include "model/structure_file.h"
#include "model/text_helpers.h"
#include "platform/atomic_file.h"
#include "platform/file_calls.h"
#include "platform/regular_file.h"
#include "shell/books_check.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sstream>
#include <unistd.h>

namespace velmora {
namespace {

// The largest file of a bookkeeping (its memos) stays far below this.
constexpr std::size_t kBookFileMaxBytes = 512 * 1024 * 1024;

constexpr Text3 kCopying{"Kopiere %1-Dateien nach %2 ...", "Copying %1 files to %2 ...",
                         "Les fichiers %1 sont copi\xE9s sur %2 ..."};
constexpr Text3 kFailureTitle{"Fehler", "Error", "Erreur"};
// Indexed by the CopyFailure value, so the entries follow the enum's six values in order; entry 0,
// for None, is empty.
constexpr Text3 kFailures[6] = {
    {"", "", ""},
    {"Diskette nicht bereit!", "Diskette not ready!", "La disquette n'est pas pr\xEAte!"},
    {"Nicht gen\xFCgend Platz auf Diskette!", "Diskette full!", "La disquette est pleine!"},
    {"Die Diskette ist schreibgesch\xFCtzt!.", "The diskette is write protected!",
     "La disquette est prot\xE9g\xE9" "e contre l'\xE9" "criture!"},
    {"Schreibfehler! Die Diskette k\xF6nnte nicht formatiert sein.", "Device I/O error! The diskette may not be formatted!",
     "Erreur device I/O! Il se pourrait que la disquette n'ait pas \xE9t\xE9 format\xE9" "e!"},
    {"Fehler beim Kopieren einer Datei!.", "Error when trying to copy file!", "Erreur d'\xE9" "criture!"}};
constexpr Text3 kFailedFile{"Datei: ", "File: ", "Fichier: "};
constexpr Text3 kDamagedBackup{
    "Diese Sicherung ist unvollst\xE4ndig oder besch\xE4" "digt; es wurde nichts ersetzt.",
    "This backup is incomplete or damaged; nothing was replaced.",
    "Cette sauvegarde est incompl\xE8te ou endommag\xE9" "e; rien n'a \xE9t\xE9 remplac\xE9."};
constexpr Text3 kRestored{"%1 wurde aus der Sicherung wiederhergestellt. Die bisherigen Dateien liegen in %2.",
                          "%1 has been restored from the backup. The files it replaced are kept in %2.",
                          "%1 a \xE9t\xE9 restaur\xE9" "e \xE0 partir de la sauvegarde. Les fichiers remplac\xE9s "
                          "sont gard\xE9s dans %2."};
constexpr Text3 kRestoredNothingAside{"%1 wurde aus der Sicherung wiederhergestellt.",
                                      "%1 has been restored from the backup.",
                                      "%1 a \xE9t\xE9 restaur\xE9" "e \xE0 partir de la sauvegarde."};

// Pads 0..9 with a leading zero: 7 gives "07", 14 gives "14".
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A new folder under `target`, named after the time, never one that exists.
bool MakeBackupFolder(const std::filesystem::path& target, const std::string& base, std::filesystem::path& made,
                      int& err) {
    // Tries base, then base-2 up to base-999. When a folder of that name already exists,
    // create_directory returns false without an error, so the loop goes on to the next number. Any
    // other error stops it at once.
    for (int n = 1; n < 1000; ++n) {
        const std::filesystem::path folder = target / (n == 1 ? base : base + "-" + std::to_string(n));
        std::error_code ec;
        if (std::filesystem::create_directory(folder, ec)) {
            made = folder;
            return true;
        }
        if (ec) {
            err = ec.value();
            return false;
        }
    }
    // All 999 names taken: EEXIST, which CopyFailureOf turns into Other.
    err = EEXIST;
    return false;
}

// The bytes written under a temporary name in the folder, synced and
// renamed; 0, or the errno of the step that failed (the temporary file is
// then gone).
int WriteCopy(const std::filesystem::path& folder, const std::string& name, const std::string& bytes) {
    // The six X's are replaced by MakeTemp. The leading dot hides the file, and it lives in the
    // target folder so the rename stays within one file system.
    std::string temp = (folder / ("." + name + ".XXXXXX")).string();
    const int fd = sys::MakeTemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    int err = 0;
    // errno is kept from the first step that fails; a failing close is only recorded when nothing
    // failed before it.
    if (!sys::WriteAll(fd, bytes.data(), bytes.size()) || sys::Sync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    // Renamed to the real name only when the write, the sync and the close all succeeded.
    if (err == 0 && sys::Rename(temp.c_str(), (folder / name).c_str()) != 0) err = errno;
    if (err != 0) {
        sys::Unlink(temp.c_str());
        return err;
    }
    // The folder is synced so the rename itself lasts. If this fails, errno is returned although
    // the file already has its final name.
    return sys::SyncFolder(folder.c_str()) ? 0 : errno;
}

// One name per line, each ending in a newline: {"DEMO.VLM", "DEMO.TRA"} gives
// "DEMO.VLM\nDEMO.TRA\n".
std::string CompleteList(const std::vector<std::string>& files) {
    std::string list;
    for (const std::string& f : files) list += f + "\n";
    return list;
}

// The files the backup's BACKUP.OK names; empty when it has none.
std::vector<std::string> CompletedFiles(const std::filesystem::path& folder) {
    std::string bytes, error;
    std::vector<std::string> files;
    // At most 4096 bytes are read. A missing or unreadable BACKUP.OK gives an empty list, which
    // BackedUpName turns into "", the mark of an incomplete backup.
    if (!ReadRegularFile(folder / kBackupCompleteFile, 4096, bytes, error)) return files;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) files.push_back(line);
    return files;
}

// The failure's message, with a second line naming the file when one is known, shown with an OK
// button.
void TellFailure(Session& session, const BackupOutcome& outcome) {
    std::string text = CopyFailureText(outcome.Failure, session.Language);
    if (!outcome.FailedFile.empty()) text += "\n" + session.Text(kFailedFile) + outcome.FailedFile;
    session.prompter.Show({text, session.Text(kFailureTitle), MessageIcon::Exclamation, MessageButtons::Ok});
}

// The name of the bookkeeping a complete backup holds ("DEMO" of DEMO.VLM),
// or "" when it is incomplete or holds none.
std::string BackedUpName(const std::vector<std::string>& files) {
    // The first entry longer than four characters that ends exactly in upper-case ".VLM":
    // "DEMO.VLM" gives "DEMO". An entry ".VLM" alone is not taken.
    for (const std::string& f : files)
        if (f.size() > 4 && f.compare(f.size() - 4, 4, ".VLM") == 0) return f.substr(0, f.size() - 4);
    return "";
}

// Opens the backup's books where they lie, reading only, and checks them.
bool BackupPassesCheck(Session& session, const std::filesystem::path& folder, const std::string& name,
                       const PasswordEntry& askPassword) {
    // A session of its own that takes the user's settings but has ProgramDir set to the backup
    // folder, so OpenBookkeeping finds the backup's files and the user's session is left
    // untouched.
    Session reading(session.prompter, session.status);
    TakeSettings(session, reading);
    reading.ProgramDir = folder;
    Bookkeeping bk;
    const OpenOutcome opened = OpenBookkeeping(reading, bk, name + ".VLM", askPassword, OpenMode::ReadOnly);
    // Any error while opening counts as failing the check.
    if (opened.ErrorField != 0) return false;
    // Sound only when CheckBooks reports no problem at all.
    const bool sound = CheckBooks(reading, bk, opened.Load).empty();
    CloseBookkeeping(reading, bk);
    return sound;
}

// The backup's files staged beside the present ones and put in place
// together; the present files the backup does not have are removed after.
bool PutInPlace(Session& locking, const std::filesystem::path& folder, const std::string& name,
                const std::vector<std::string>& files, std::string& error) {
    // Collects the staged files. Discard on any failure below leaves every present file as it was.
    FileCommit commit = BooksCommit(locking, name);
    for (const std::string& ext : BackupExtensions()) {
        const std::filesystem::path target = BookkeepingFile(locking, name, ext);
        // Extensions that BACKUP.OK does not name are skipped here and removed after the commit.
        if (std::find(files.begin(), files.end(), name + ext) == files.end()) continue;
        std::string bytes;
        if (!ReadRegularFile(folder / (name + ext), kBookFileMaxBytes, bytes, error)) {
            commit.Discard();
            return false;
        }
        // Each file is first written beside its target under its staged name; only the commit
        // moves it into place.
        const WriteOutcome staged = WriteStagedFile(StagedNameOf(target), target, bytes);
        if (!staged.ok) {
            error = staged.error;
            commit.Discard();
            return false;
        }
        commit.Add(StagedNameOf(target), target);
    }
    // Only NotMade stops the restore here; every other outcome goes on to the removals.
    if (commit.Commit(locking.StructureLock, error) == CommitOutcome::NotMade) return false;
    // Present files of extensions the backup lacks are removed, so that, for example, an old .PLA
    // does not stay beside restored books that have none. Errors here are ignored.
    for (const std::string& ext : BackupExtensions())
        if (std::find(files.begin(), files.end(), name + ext) == files.end()) {
            std::error_code ec;
            std::filesystem::remove(BookkeepingFile(locking, name, ext), ec);
        }
    return true;
}

} // namespace

// "" when BACKUP.OK is missing or names no .VLM file.
std::string BackedUpBookkeeping(const std::filesystem::path& backupFolder) {
    return BackedUpName(CompletedFiles(backupFolder));
}

// localtime_r fills a local copy. tm_year counts from 1900 and tm_mon from 0, hence the additions.
BackupTime BackupTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

// DEMO at 2026-12-13 14:05 gives "DEMO-2026-12-13-1405".
std::string BackupFolderName(const std::string& bookName, const BackupTime& t) {
    return bookName + "-" + std::to_string(t.Year) + "-" + TwoDigits(t.Month) + "-" + TwoDigits(t.Day) + "-" +
           TwoDigits(t.Hour) + TwoDigits(t.Minute);
}

// This order is both the copy order and the order of names in BACKUP.OK.
std::vector<std::string> BackupExtensions() { return {".VLM", ".MEM", ".PLA", ".TRA"}; }

// EEXIST, from a full run of folder names, and every errno not listed here fall to Other.
CopyFailure CopyFailureOf(int err) {
    switch (err) {
    case 0: return CopyFailure::None;
    case ENOENT:
    case ENOTDIR: return CopyFailure::NotReady;
    case ENOSPC:
    case EDQUOT: return CopyFailure::Full;
    case EROFS:
    case EACCES:
    case EPERM: return CopyFailure::WriteProtected;
    case EIO: return CopyFailure::IoError;
    default: return CopyFailure::Other;
    }
}

std::string CopyFailureText(CopyFailure failure, UiLanguage lang) {
    // The enum value is the index into kFailures.
    return Pick(lang, kFailures[static_cast<int>(failure)]);
}

BackupOutcome CopyBookkeepingFiles(const std::string& name, const std::filesystem::path& from,
                                   const std::filesystem::path& target, const BackupTime& time) {
    BackupOutcome outcome;
    std::error_code ec;
    // A target that is not a directory, or that cannot be checked, is NotReady. No folder is made,
    // and Folder stays empty.
    if (!std::filesystem::is_directory(target, ec)) {
        outcome.Failure = CopyFailure::NotReady;
        return outcome;
    }
    int err = 0;
    if (!MakeBackupFolder(target, BackupFolderName(name, time), outcome.Folder, err)) {
        outcome.Failure = CopyFailureOf(err);
        return outcome;
    }
    for (const std::string& ext : BackupExtensions()) {
        const std::filesystem::path source = from / (name + ext);
        // When only the .VLM and .TRA files exist, Files ends up holding just those two.
        if (!std::filesystem::exists(source, ec)) continue; // a bookkeeping without memos or plans
        std::string bytes, error;
        // A failed read is reported as EIO, and so as IoError, whatever made it fail.
        err = ReadRegularFile(source, kBookFileMaxBytes, bytes, error) ? WriteCopy(outcome.Folder, name + ext, bytes) : EIO;
        // The first failure stops the copy. The folder is left without BACKUP.OK, so it never
        // counts as complete.
        if (err != 0) {
            outcome.Failure = CopyFailureOf(err);
            outcome.FailedFile = name + ext;
            return outcome;
        }
        outcome.Files.push_back(name + ext);
    }
    // BACKUP.OK is written last. With no files copied it is empty, and the outcome is still Done;
    // RestoreBookkeeping relies on this when there are no present files.
    err = WriteCopy(outcome.Folder, kBackupCompleteFile, CompleteList(outcome.Files));
    outcome.Failure = CopyFailureOf(err);
    if (err != 0) outcome.FailedFile = kBackupCompleteFile;
    outcome.Done = err == 0;
    return outcome;
}

BackupOutcome BackupBookkeeping(Session& session, Bookkeeping& bk, const std::filesystem::path& target,
                                const BackupTime& time) {
    // What is in memory goes to the files first; the lock stays held, so
    // nothing else changes them while they are copied.
    SaveStructureIfDirty(session, bk);
    // The open transaction and plan files are synced so the copy sees everything already written.
    if (session.Transactions.IsOpen()) session.Transactions.Sync();
    if (session.Plans.IsOpen()) session.Plans.Sync();
    // Upper-cased only for the message; the copy itself uses BookkeepingName as it stands.
    const std::string name = Capitals1252(bk.BookkeepingName);
    session.status.ShowMessage(FilledIn(session.Text(kCopying), {name, Capitals1252(target.string())}));
    const BackupOutcome outcome = CopyBookkeepingFiles(bk.BookkeepingName, session.ProgramDir, target, time);
    session.status.HideMessage();
    if (!outcome.Done) TellFailure(session, outcome);
    return outcome;
}

RestoreOutcome RestoreBookkeeping(Session& session, const std::filesystem::path& backupFolder,
                                  const PasswordEntry& askPassword, const BackupTime& time) {
    RestoreOutcome outcome;
    // The names BACKUP.OK lists; these decide both the bookkeeping's name and which files are put
    // in place.
    const std::vector<std::string> files = CompletedFiles(backupFolder);
    outcome.Name = BackedUpName(files);
    // Checked in order, so the backup is only opened once it names a valid bookkeeping.
    if (outcome.Name.empty() || !IsBookName(outcome.Name) ||
        !BackupPassesCheck(session, backupFolder, outcome.Name, askPassword)) {
        outcome.Damaged = true;
        ShowError(session.prompter, session.Language, kDamagedBackup);
        return outcome;
    }
    // The present bookkeeping, locked through a session of its own, so that
    // no other program opens it while it is replaced.
    Session locking(session.prompter, session.status);
    TakeSettings(session, locking);
    Bookkeeping present;
    present.BookkeepingName = outcome.Name;
    // Of the lock's outcomes, only InUse stops the restore here.
    const FileLock::Outcome locked = LockStructureFile(locking, present);
    if (locked == FileLock::Outcome::InUse) {
        outcome.InUse = true;
        ShowNotice(session.prompter, session.Language, kBookkeepingInUse);
        return outcome;
    }
    std::error_code ec;
    // Errors are ignored here; a folder that could not be made shows up as NotReady from the copy
    // below.
    std::filesystem::create_directories(session.ProgramDir / "backups", ec);
    // The present files are copied aside with the same routine, into a time-named folder completed
    // by BACKUP.OK. If this fails, nothing has been replaced yet.
    const BackupOutcome aside =
        CopyBookkeepingFiles(outcome.Name, session.ProgramDir, session.ProgramDir / "backups", time);
    if (!aside.Done) {
        TellFailure(session, aside);
        return outcome;
    }
    // A bookkeeping restored where there was none leaves nothing aside.
    if (aside.Files.empty()) std::filesystem::remove_all(aside.Folder, ec);
    outcome.KeptAside = aside.Files.empty() ? std::filesystem::path() : aside.Folder;
    std::string error;
    // A failure is told with the Other message plus the detail. Done stays false, but KeptAside is
    // already set.
    if (!PutInPlace(locking, backupFolder, outcome.Name, files, error)) {
        ShowError(session.prompter, session.Language, CopyFailureText(CopyFailure::Other, session.Language) + "\n" + error);
        return outcome;
    }
    outcome.Done = true;
    // Chooses the notice: it names the aside folder only when one is kept.
    ShowNotice(session.prompter, session.Language,
               aside.Files.empty() ? FilledIn(session.Text(kRestoredNothingAside), {outcome.Name})
                                   : FilledIn(session.Text(kRestored), {outcome.Name, outcome.KeptAside.string()}));
    return outcome;
}

} // namespace velmora
