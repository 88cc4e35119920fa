#include "generator/generate_books.h"
#include "model/text_helpers.h"
#include "generator/book_writer.h"
#include "generator/demo_books.h"
#include "generator/full_books.h"
#include "generator/ledger_journal.h"
#include "model/books_commit.h"
#include "model/structure_file.h"
#include "platform/atomic_file.h"
#include "platform/file_calls.h"
#include "shell/new_bookkeeping.h"
#include "shell/open_bookkeeping.h"

#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace velmora::generator {
namespace {

constexpr Text3 kNotGenerated{"Die Buchhaltung %1 konnte nicht erzeugt werden.", "The bookkeeping %1 could not be generated.",
                              "La comptabilit\xE9 %1 n'a pas pu \xEAtre g\xE9n\xE9r\xE9" "e."};

constexpr Text3 kExists{"Eine Buchhaltung namens %1 existiert schon.", "A bookkeeping named %1 exists already.",
                        "Une comptabilit\xE9 nomm\xE9" "e %1 existe d\xE9j\xE0."};
constexpr Text3 kBadName{"Der Name %1 hat nicht 1 bis 8 Zeichen.", "The name %1 does not have 1 to 8 characters.",
                         "Le nom %1 n'a pas 1 \xE0 8 caract\xE8res."};

std::string Said(const Session& session, const Text3& text, const std::string& name) {
    return FilledIn(session.Text(text), {name});
}

// Passes every message on and notes that one was shown: generated books
// never draw a warning, so one means they did not come out as meant.
class NotingPrompter : public Prompter {
public:
    explicit NotingPrompter(Prompter& shown) : shown_(shown) {}
    MessageAnswer Show(const Message& message) override {
        anything_ = true;
        return shown_.Show(message);
    }
    bool AnythingShown() const { return anything_; }

private:
    Prompter& shown_;
    bool anything_ = false;
};

// The key lines of the structure file come from the seed as well.
FillerSource SeededFiller(std::uint64_t seed) {
    auto rng = std::make_shared<SeededRandom>(seed ^ 0x5EEDF111E5ull);
    return [rng](std::size_t count) {
        std::string s(count, ' ');
        for (char& c : s) c = static_cast<char>('0' + rng->Below('Z' - '0' + 1));
        return s;
    };
}

// The date order in which the postings are typed is our own: the books do
// not keep it.
void TakeSettings(const Session& from, Session& to, const GenerateRequest& request) {
    to.Language = from.Language; // of the messages; the books' texts follow the request
    to.ProgramDir = from.ProgramDir;
    to.ConfigDir = from.ConfigDir;
    to.TempDir = from.TempDir;
    to.Numbers = from.Numbers;
    to.Dates = DateSettings{"DMY", "."};
    to.Filler = SeededFiller(request.Seed);
}

// The books are made in a folder of their own beside the program folder's
// files and put in place by one commit once they are complete: a kill
// leaves nothing that counts as a bookkeeping, and nothing that blocks the
// name (the next maker of the name clears the folder).
std::filesystem::path WorkshopOf(const std::filesystem::path& home, const std::string& name) {
    return home / ("." + name + ".making");
}

bool SyncFile(const std::filesystem::path& file) {
    const int fd = sys::Open(file.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool synced = sys::Sync(fd) == 0;
    ::close(fd);
    return synced;
}

bool OpenWorkshop(const std::filesystem::path& workshop) {
    std::error_code ec;
    std::filesystem::remove_all(workshop, ec);
    if (!std::filesystem::create_directory(workshop, ec)) return false;
    std::filesystem::permissions(workshop, std::filesystem::perms::owner_all, ec);
    return !ec;
}

// Each finished file moves to its staged name beside its target, synced,
// and the commit puts them all in place.
bool MoveIntoPlace(Session& session, const std::filesystem::path& workshop, const std::string& name) {
    FileCommit commit = BooksCommit(session, name);
    for (const char* extension : {".TRA", ".PLA", ".MEM", ".VLM"}) {
        const auto made = workshop / (name + extension);
        if (!IsPlainFile(made)) continue;
        const auto target = BookkeepingFile(session, name, extension);
        if (!SyncFile(made) || sys::Rename(made.c_str(), StagedNameOf(target).c_str()) != 0) {
            commit.Discard();
            return false;
        }
        commit.Add(StagedNameOf(target), target);
    }
    FileLock lock;
    std::string error;
    const CommitOutcome outcome = commit.Commit(lock, error);
    if (outcome == CommitOutcome::NotMade) commit.Discard();
    // Incomplete: made; the next opening puts the rest in place.
    return outcome != CommitOutcome::NotMade;
}

bool CreateEmpty(Session& session, const GenerateRequest& request) {
    Bookkeeping bk;
    ResetBookkeeping(bk);
    bk.BookkeepingName = request.Name;
    if (request.Size == BooksSize::Full)
        BuildFullChart(bk, request.Language);
    else
        BuildDemoChart(bk, request.Language);
    if (!CloseChart(session, bk)) return false;
    const bool created = CreateBookkeepingFiles(session, bk) == 0;
    CloseBookkeeping(session, bk);
    return created;
}

bool Fill(Session& session, Bookkeeping& bk, const GenerateRequest& request, GenerateOutcome& outcome) {
    BookWriter writer(session, bk);
    SeededRandom rng(request.Seed);
    const bool full = request.Size == BooksSize::Full;
    if (!(full ? FillFullYear(writer, rng, request.Language) : FillDemoYear(writer, rng, request.Language)))
        return false;
    if (!session.Transactions.Sync()) return false;
    if (!full && WriteDemoPlans(session, bk) != 0) return false;
    if (SaveStructureIfDirty(session, bk) != 0) return false;
    outcome.TransactionCount = bk.TransactionCount;
    outcome.DeletedCount = bk.TransactionCount - bk.IndexCount() / 2;
    if (!full) return true;
    outcome.LedgerFile = session.ProgramDir / (request.Name + ".ledger");
    return WriteLedgerJournal(session, bk, outcome.LedgerFile);
}

} // namespace

GenerateOutcome GenerateBooks(Session& caller, const GenerateRequest& request) {
    NotingPrompter prompter(caller.prompter);
    Session session(prompter, caller.status);
    TakeSettings(caller, session, request);
    GenerateOutcome outcome;
    outcome.ErrorField = 1;
    // Files of another bookkeeping are never touched, let alone removed.
    if (request.Name.empty() || request.Name.size() > 8) {
        ShowError(caller.prompter, caller.Language, Said(caller, kBadName, request.Name));
        return outcome;
    }
    if (CheckBookName(session, request.Name) != 0) return outcome;
    if (AnyBookkeepingFileExists(session, request.Name)) {
        ShowError(caller.prompter, caller.Language, Said(caller, kExists, request.Name));
        return outcome;
    }
    ClaimFile claim;
    if (ClaimNewBookkeeping(session, request.Name, claim) != 0) {
        outcome.ErrorField = 2;
        return outcome;
    }
    outcome.ErrorField = 0;
    const std::filesystem::path home = session.ProgramDir, workshop = WorkshopOf(home, request.Name);
    bool done = OpenWorkshop(workshop);
    session.ProgramDir = workshop;
    if (done) done = CreateEmpty(session, request) && !prompter.AnythingShown();
    Bookkeeping bk;
    if (done) done = OpenBookkeeping(session, bk, request.Name + ".VLM", {}).ErrorField == 0;
    if (done) done = Fill(session, bk, request, outcome) && !prompter.AnythingShown();
    CloseBookkeeping(session, bk);
    session.ProgramDir = home;
    // The ledger journal is no file of the books: it goes first, and goes
    // again when the books cannot follow.
    std::error_code ec;
    if (done && !outcome.LedgerFile.empty()) {
        const auto ledger = home / outcome.LedgerFile.filename();
        done = sys::Rename(outcome.LedgerFile.c_str(), ledger.c_str()) == 0;
        outcome.LedgerFile = ledger;
    }
    if (done) done = MoveIntoPlace(session, workshop, request.Name);
    if (!done && !outcome.LedgerFile.empty()) std::filesystem::remove(outcome.LedgerFile, ec);
    std::filesystem::remove_all(workshop, ec);
    if (done) return outcome;
    ShowError(caller.prompter, caller.Language, Said(caller, kNotGenerated, request.Name));
    outcome = {};
    outcome.ErrorField = 2;
    return outcome;
}

bool CreateDemoBookkeeping(Session& session) {
    return GenerateBooks(session, {kDemoName, BooksSize::Demo, session.Language, 1}).ErrorField == 0;
}

} // namespace velmora::generator
