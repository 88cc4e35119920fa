#include "generator/generate_books.h"
#include "model/text_helpers.h"
#include "generator/book_writer.h"
#include "generator/demo_books.h"
#include "generator/full_books.h"
#include "generator/ledger_journal.h"
#include "model/structure_file.h"
#include "shell/new_bookkeeping.h"
#include "shell/open_bookkeeping.h"

#include <memory>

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

void RemoveFiles(const Session& session, const std::string& name) {
    std::error_code ec;
    for (const char* extension : {".VLM", ".TRA", ".PLA", ".MEM"})
        std::filesystem::remove(BookkeepingFile(session, name, extension), ec);
    std::filesystem::remove(session.ProgramDir / (name + ".ledger"), ec);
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
    outcome.ErrorField = 0;
    bool done = CreateEmpty(session, request) && !prompter.AnythingShown();
    Bookkeeping bk;
    if (done) done = OpenBookkeeping(session, bk, request.Name + ".VLM", {}).ErrorField == 0;
    if (done) done = Fill(session, bk, request, outcome) && !prompter.AnythingShown();
    CloseBookkeeping(session, bk);
    if (done) return outcome;
    RemoveFiles(session, request.Name);
    ShowError(caller.prompter, caller.Language, Said(caller, kNotGenerated, request.Name));
    outcome = {};
    outcome.ErrorField = 2;
    return outcome;
}

bool CreateDemoBookkeeping(Session& session) {
    return GenerateBooks(session, {kDemoName, BooksSize::Demo, session.Language, 1}).ErrorField == 0;
}

} // namespace velmora::generator
