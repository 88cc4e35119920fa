/*
 * Builds the commit that rewrites several of a bookkeeping's files at once, and recovers such a
 * commit after it was interrupted. The marker is the structure file's path with ".commit"
 * appended. BooksCommit, RecoverBooks and InterruptedRewrite all derive that same marker path.
 * StageStructure writes the structure file under its staged name and records the staged/target
 * pair in the commit. RecoverBooks passes the marker, the structure file and every leftover found
 * to RecoverFileCommit. CloseAfterIncompleteCommit shuts the bookkeeping down and then reports the
 * error.
 */
#include "model/books_commit.h"
#include "model/structure_file.h"
#include "platform/atomic_file.h"

#include <sys/stat.h>

namespace velmora {
namespace {

// RecoverBooks shows this message when recovery fails, followed by the error detail.
constexpr Text3 kNotCompleted{
    "Die letzte \xC4nderung dieser Buchhaltung konnte nicht abgeschlossen werden:",
    "The last change of this bookkeeping could not be completed:",
    "La derni\xE8re modification de cette comptabilit\xE9 n'a pas pu \xEAtre achev\xE9" "e:"};
// CloseAfterIncompleteCommit shows this message after the bookkeeping is closed, followed by the
// error detail.
constexpr Text3 kCompletedLater{
    "Die \xC4nderung ist gespeichert, konnte aber nicht abgeschlossen werden. Die Buchhaltung wird geschlossen "
    "und beim n\xE4" "chsten \xD6" "ffnen vervollst\xE4ndigt:",
    "The change is stored but could not be completed. The bookkeeping is closed and will be completed when it "
    "is next opened:",
    "La modification est sauvegard\xE9" "e mais n'a pas pu \xEAtre achev\xE9" "e. La comptabilit\xE9 est ferm\xE9" "e "
    "et sera compl\xE9t\xE9" "e \xE0 la prochaine ouverture:"};

// The bookkeeping's files whose new versions a rewrite stages.
constexpr const char* kRewritten[] = {".VLM", ".TRA", ".MEM", ".PLA"};

// The marker sits beside the structure file, so recovery can find it from the bookkeeping's name
// alone.
std::filesystem::path MarkerOf(const Session& session, const std::string& name) {
    return BookkeepingFile(session, name, ".VLM").string() + ".commit";
}

// What an interrupted rewrite may have left: the staged names, and the
// temporary files of a whole-file rewrite (".NAME.VLM.x7Qa2z"). Only plain
// files count; a folder of that name is not ours to remove.
std::vector<std::filesystem::path> Leftovers(const Session& session, const std::string& name) {
    std::vector<std::filesystem::path> found;
    std::vector<std::string> tempPrefixes;
    for (const char* extension : kRewritten) {
        const std::filesystem::path file = BookkeepingFile(session, name, extension);
        if (IsPlainFile(StagedNameOf(file))) found.push_back(StagedNameOf(file));
        // Temporary names begin with a dot and the target's file name, and are followed by six
        // further characters, as the length check below requires.
        tempPrefixes.push_back("." + file.filename().string() + ".");
    }
    if (const auto working = BookkeepingFile(session, name, ".PLT"); IsPlainFile(working)) found.push_back(working);
    tempPrefixes.push_back("." + MarkerOf(session, name).filename().string() + ".");
    std::error_code ec;
    // With the error_code overload, a folder that cannot be opened yields no entries rather than
    // throwing.
    for (const auto& entry : std::filesystem::directory_iterator(session.ProgramDir, ec)) {
        const std::string file = entry.path().filename().string();
        for (const std::string& prefix : tempPrefixes)
            if (file.size() == prefix.size() + 6 && file.compare(0, prefix.size(), prefix) == 0 &&
                IsPlainFile(entry.path()))
                found.push_back(entry.path());
    }
    return found;
}

} // namespace

std::filesystem::path StagedNameOf(const std::filesystem::path& target) {
    return FollowLinks(target).string() + ".new";
}

FileCommit BooksCommit(const Session& session, const std::string& name) {
    return FileCommit(MarkerOf(session, name), BookkeepingFile(session, name, ".VLM"));
}

bool StageStructure(Session& session, Bookkeeping& bk, FileCommit& commit, std::string& error) {
    // Without a password, the key line is filled from the session before the structure bytes are
    // made.
    if (bk.BookPassword.IsEmpty()) bk.PasswordKeyLine = session.Filler(kKeyLineFillerLength);
    const auto file = BookkeepingFile(session, bk.BookkeepingName, ".VLM");
    const WriteOutcome written = WriteStagedFile(StagedNameOf(file), file, StructureBytes(session, bk));
    if (!written.ok) {
        error = written.error;
        return false;
    }
    // The pair is added only after the staged file was written, so a failed write leaves the
    // commit unchanged.
    commit.Add(StagedNameOf(file), file);
    return true;
}

int RecoverBooks(Session& session, const std::string& name, FileLock& lock, Recovery* outcome) {
    std::string error;
    const Recovery r = RecoverFileCommit(MarkerOf(session, name), BookkeepingFile(session, name, ".VLM"),
                                         Leftovers(session, name), lock, error);
    if (outcome) *outcome = r;
    // Every outcome other than Failed returns 0; the caller learns which outcome it was only
    // through `outcome`.
    if (r != Recovery::Failed) return 0;
    ShowError(session.prompter, session.Language, session.Text(kNotCompleted) + "\n" + error);
    return 1;
}

bool InterruptedRewrite(const Session& session, const std::string& name) {
    struct stat st{};
    // lstat does not follow links, so a marker that is a link to nothing still counts as present.
    return ::lstat(MarkerOf(session, name).c_str(), &st) == 0;
}

void CloseAfterIncompleteCommit(Session& session, Bookkeeping& bk, const std::string& error) {
    // The files and the lock are released before the model is reset. The message comes last, so
    // the bookkeeping is already closed while the user reads it.
    session.Transactions.Close();
    session.Plans.Close();
    session.StructureLock.Release();
    ResetBookkeeping(bk);
    ShowError(session.prompter, session.Language, session.Text(kCompletedLater) + "\n" + error);
}

} // namespace velmora
