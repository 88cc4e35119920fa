// Opening, locking and rewriting the structure file.
#include "model/structure_file.h"
#include "model/text_items.h"
#include "platform/atomic_file.h"

#include <algorithm>
#include <cctype>

namespace velmora {
namespace {

constexpr Text3 kOldFormat{
    "Altes Dateiformat !\nDiese Buchhaltung kann nicht ge\xF6" "ffnet werden: ihr Dateiformat wird nicht mehr gelesen.",
    "Old file format !\nThis bookkeeping cannot be opened: its file format is no longer read.",
    "Vieux format du fichier !\nCette comptabilit\xE9 ne peut pas \xEAtre ouverte: son format de fichier n'est plus lu."};
constexpr Text3 kSavingStructure{"Speichere Struktur...", "Saving structure...", "Sauvegarde de la structure..."};
constexpr Text3 kSaveFailed{"Die Struktur konnte nicht gespeichert werden; die Datei ist unver\xE4ndert:",
                            "The structure could not be saved; the file is unchanged:",
                            "La structure n'a pas pu \xEAtre sauvegard\xE9" "e; le fichier est inchang\xE9:"};
constexpr Text3 kUnreadable{"Die Strukturdatei kann nicht gelesen werden:", "The structure file cannot be read:",
                            "Le fichier de structure ne peut pas \xEAtre lu:"};

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

OpenedStructure Refused(StructureStatus status) {
    OpenedStructure r;
    r.ErrorField = 1;
    r.Status = status;
    return r;
}

// A first item that is not a closed text is no magic word either: the
// file is not in this format at all.
bool MagicMatches(ItemReader& in) {
    try {
        return in.NextIsText() && in.Text() == kStructureMagic;
    } catch (const ItemDamage&) {
        return false;
    }
}

// Checks the magic word, the key line and the password length (lines 1-3).
OpenedStructure CheckHead(Session& session, Bookkeeping& bk, std::string bytes) {
    ItemReader in(bytes);
    if (!MagicMatches(in)) {
        session.StructureLock.Release();
        ShowError(session.prompter, session.Language, kOldFormat);
        return Refused(StructureStatus::OldFormat);
    }
    OpenedStructure opened;
    opened.MagicMatched = true;
    try {
        std::string keyLine = in.Text();
        std::int64_t length = in.Number(INT32_MIN, INT32_MAX);
        // A key line shorter than the filler, a negative length or a long key
        // line without a length cannot come from a sound file.
        if (keyLine.size() < kKeyLineFillerLength || length < 0 ||
            (keyLine.size() > kKeyLineFillerLength && length == 0))
            in.Damaged("password line");
        bk.PasswordKeyLine = keyLine;
        opened.HasPassword = keyLine.size() > kKeyLineFillerLength;
        opened.PasswordLength = opened.HasPassword ? length : 0;
        if (!opened.HasPassword) bk.BookPassword.Clear();
    } catch (const ItemDamage& damage) {
        ReportDamagedStructure(session, bk, damage.line);
        OpenedStructure r = Refused(StructureStatus::Damaged);
        r.MagicMatched = true;
        return r;
    }
    opened.Status = StructureStatus::Opened;
    opened.Bytes = std::move(bytes);
    return opened;
}

} // namespace

std::filesystem::path BookkeepingFile(const Session& session, const std::string& name, const std::string& extension) {
    const std::string wanted = name + extension;
    std::filesystem::path exact = session.ProgramDir / wanted;
    std::error_code ec;
    if (std::filesystem::exists(exact, ec)) return exact;
    for (const auto& entry : std::filesystem::directory_iterator(session.ProgramDir, ec))
        if (SameIgnoringCase(entry.path().filename().string(), wanted)) return entry.path();
    return exact;
}

FileLock::Outcome LockStructureFile(Session& session, const Bookkeeping& bk) {
    return session.StructureLock.Acquire(BookkeepingFile(session, bk.BookkeepingName, ".VLM"));
}

OpenedStructure OpenStructureFile(Session& session, Bookkeeping& bk) {
    const auto file = BookkeepingFile(session, bk.BookkeepingName, ".VLM");
    // The lock comes first: the file is read from the locked descriptor, so
    // what is read is what this program instance holds.
    switch (LockStructureFile(session, bk)) {
    case FileLock::Outcome::Locked: break;
    case FileLock::Outcome::InUse:
        ShowNotice(session.prompter, session.Language, kBookkeepingInUse);
        return Refused(StructureStatus::InUse);
    case FileLock::Outcome::Missing: return Refused(StructureStatus::Missing);
    case FileLock::Outcome::Failed:
        ShowError(session.prompter, session.Language, session.Text(kUnreadable) + "\n" + file.string());
        return Refused(StructureStatus::Unreadable);
    }
    std::string bytes;
    if (!ReadWholeDescriptor(session.StructureLock.Descriptor(), bytes)) {
        session.StructureLock.Release();
        ShowError(session.prompter, session.Language, session.Text(kUnreadable) + "\n" + file.string());
        return Refused(StructureStatus::Unreadable);
    }
    return CheckHead(session, bk, std::move(bytes));
}

int WriteStructure(Session& session, Bookkeeping& bk) {
    // Without a name there is no bookkeeping to save: never write ".VLM".
    if (bk.BookkeepingName.empty()) return 1;
    // A file that another program holds must not be replaced under it.
    if (!session.StructureLock.Held() && LockStructureFile(session, bk) == FileLock::Outcome::InUse) {
        ShowNotice(session.prompter, session.Language, kBookkeepingInUse);
        return 1;
    }
    session.status.ShowMessage(session.Text(kSavingStructure));
    if (bk.BookPassword.IsEmpty()) bk.PasswordKeyLine = session.Filler(kKeyLineFillerLength);
    const std::string bytes = StructureBytes(session, bk);
    const auto file = BookkeepingFile(session, bk.BookkeepingName, ".VLM");
    FileLock newLock;
    WriteOutcome outcome =
        WriteFileAtomically(file, bytes, [&newLock](int fd) { return newLock.AdoptDescriptor(fd); });
    session.status.HideMessage();
    if (!outcome.ok) {
        ShowError(session.prompter, session.Language, session.Text(kSaveFailed) + "\n" + outcome.error);
        return 1;
    }
    session.StructureLock = std::move(newLock);
    bk.StructureDirty = 0;
    return 0;
}

int SaveStructureIfDirty(Session& session, Bookkeeping& bk) {
    // The chart editor still holds moved rows (a program end while it is
    // open, or after its rewrite failed): the files stay as they agree.
    if (bk.AccountPositionsMoved) return 0;
    return bk.StructureDirty == 1 ? WriteStructure(session, bk) : 0;
}

OpenedStructure LoadStructure(Session& session, Bookkeeping& bk, const std::string& name) {
    ResetBookkeeping(bk);
    bk.BookkeepingName = name;
    session.StructureLock.Release();
    OpenedStructure opened = OpenStructureFile(session, bk);
    if (opened.ErrorField != 0 || opened.HasPassword) return opened;
    if (ReadStructure(session, bk, opened) != 0) {
        opened.ErrorField = 1;
        opened.Status = StructureStatus::Damaged;
    }
    return opened;
}

} // namespace velmora
