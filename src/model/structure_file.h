#pragma once
// The structure file NAME.VLM: everything of a bookkeeping but its
// postings, memos and planning values, as one text file of items.
#include "model/bookkeeping.h"
#include "model/session.h"

#include <filesystem>
#include <string>

namespace velmora {

inline constexpr const char* kStructureMagic = "WINVLM";
inline constexpr std::size_t kKeyLineFillerLength = 40;

// The bookkeeping's file with the given extension (".VLM", ".TRA"...) in the
// program directory. An existing file whose name differs only in case is
// taken, so that files copied from elsewhere are found.
std::filesystem::path BookkeepingFile(const Session& session, const std::string& name, const std::string& extension);

enum class StructureStatus { Opened, Missing, InUse, OldFormat, Damaged, Unreadable };

// An opened structure file, positioned after its password line.
struct OpenedStructure {
    int ErrorField = 0;
    StructureStatus Status = StructureStatus::Unreadable;
    bool MagicMatched = false;
    bool HasPassword = false;   // the key line carries a password
    std::int64_t PasswordLength = 0;
    std::string Bytes;          // the whole file as read under the lock
};

// Told when another program holds the bookkeeping's lock.
inline constexpr Text3 kBookkeepingInUse{
    "Diese Buchhaltung wird gerade von anderer Stelle aus bearbeitet und ist deshalb zur Zeit nicht "
    "zug\xE4nglich.",
    "This system is in use and is not available at the moment.",
    "Cette comptabilit\xE9 est en usage et n'est pas accessible dans ce moment."};

// Opens the structure file again and holds it with a lock for as long as the
// bookkeeping is open; the outcome tells "in use" from a missing file.
FileLock::Outcome LockStructureFile(Session& session, const Bookkeeping& bk);

// Locks the file (a second opener is told it is in use), reads it, checks
// the magic word and the key line and takes the key line into the model.
// Old-format, damaged and in-use files are reported to the user and leave
// the lock released.
OpenedStructure OpenStructureFile(Session& session, Bookkeeping& bk);

// Reads lines 4 to 35 into the model. A damaged file is reported, the model
// is reset and the lock released; ErrorField is then 1.
int ReadStructure(Session& session, Bookkeeping& bk, const OpenedStructure& opened);

// Reads lines 4 to 35 of a structure file's bytes into the model without
// telling anyone: 0, or the line at which the file was found damaged (the
// model is then half read). A carry forward reads the next period's file so.
int ParseStructure(const std::string& bytes, Bookkeeping& bk, const DateSettings& dates);

// "Damaged structure file: NAME.VLM (line n)." in the session's language.
std::string DamagedStructureText(const Session& session, const std::string& file, int line);

// Tells the user the file is damaged, releases the lock and resets the model.
void ReportDamagedStructure(Session& session, Bookkeeping& bk, int line);

// The structure file's bytes for the model as it stands (all sections).
std::string StructureBytes(const Session& session, const Bookkeeping& bk);

// Rewrites the structure file from the model: atomically, keeping the lock
// on the new file. On failure the old file and the lock stay, the user is
// told, StructureDirty stays set and the result is 1.
int WriteStructure(Session& session, Bookkeeping& bk);
// WriteStructure when StructureDirty is set, unless the chart editor holds
// moved rows (AccountPositionsMoved): then nothing is written and 0.
int SaveStructureIfDirty(Session& session, Bookkeeping& bk);

// Opens and reads a bookkeeping's structure in one go (no password entry:
// a protected bookkeeping is reported as such by the caller).
OpenedStructure LoadStructure(Session& session, Bookkeeping& bk, const std::string& name);

} // namespace velmora
