/*
 * Checks, claims and creates the files of a new bookkeeping, and empties a model that keeps its
 * chart. ClaimNewBookkeeping takes a claim next to the structure file, settles what an interrupted
 * earlier maker left and refuses names whose files exist. CreateBookkeepingFiles needs that claim
 * first, then stages an empty transaction file and the structure into one FileCommit, commits it
 * under a lock, and only after success hands the lock and the opened transaction file to the
 * session.
 */
#include "shell/new_bookkeeping.h"
#include "model/books_commit.h"
#include "model/structure_file.h"
#include "model/text_helpers.h"
#include "model/transaction_record.h"
#include "shell/client_file.h"
#include "shell/open_bookkeeping.h"
#include "platform/atomic_file.h"

#include <algorithm>
#include <cstring>

namespace velmora {
namespace {

constexpr Text3 kFileExists{"Diese Datei existiert bereits", "This file is already existing", "Ce fichier existe d\xE9j\xE0"};
constexpr Text3 kErrorTitleWithout{"Fehler", "Error", "Erreur"};
constexpr Text3 kBeingMade{"Die Buchhaltung %1 wird gerade von einem anderen Programm angelegt.",
                           "The bookkeeping %1 is being made by another program at this moment.",
                           "La comptabilit\xE9 %1 est en train d'\xEAtre cr\xE9\xE9" "e par un autre programme."};
constexpr Text3 kCannotCreate{"Die Buchungsdatei kann nicht angelegt werden:", "The transaction file cannot be created:",
                              "Le fichier des transactions ne peut pas \xEAtre cr\xE9\xE9:"};

} // namespace

bool AnyBookkeepingFileExists(const Session& session, const std::string& name) {
    // Stops at the first extension found, so one leftover file of any of the four kinds is enough
    // to refuse.
    for (const char* extension : {".VLM", ".TRA", ".MEM", ".PLA"})
        if (FileExists(BookkeepingFile(session, name, extension))) return true;
    return false;
}

std::string LastFileNameOf(const std::string& name) { return SmallLetters(name) + ".vlm"; }

void MakeNewBookkeepingWithPresentChart(Bookkeeping& bk) {
    bk.TransactionCount = 0;
    // The index is left with one default entry rather than emptied.
    bk.PostingIndex.assign(1, IndexEntry{});
    bk.PostingsDirty = 0;
    bk.LastCompleteMonthText.clear();
    bk.LastCompleteMonth = 0;
    bk.LastMonthAsked = 0;
    bk.Views.ViewDateFromText.clear();
    bk.Views.ViewDateToText.clear();
    bk.Views.AutoEntryConfirmed = 0;
    bk.PlanFileReady = 0;
    // The periodic table keeps its size; only each slot is reset.
    std::fill(bk.Periodics.begin(), bk.Periodics.end(), PeriodicDefinition{});
    bk.PeriodicPostingCount = 0;
    // Only balance and memo flag change per account; numbers, levels and the rest of the chart
    // stay.
    for (AccountRow& a : bk.Accounts) {
        a.AccountBalance = Currency();
        a.AccountMemoFlag = 0;
    }
}

int ClaimNewBookkeeping(Session& session, const std::string& name, ClaimFile& claim) {
    const auto structure = BookkeepingFile(session, name, ".VLM");
    // The claim file is the structure file's path with ".claim" appended, so it exists even before
    // NAME.VLM does.
    switch (claim.Take(structure.string() + ".claim")) {
    case ClaimFile::Outcome::Claimed: break;
    case ClaimFile::Outcome::InUse:
        ShowError(session.prompter, session.Language, FilledIn(session.Text(kBeingMade), {name}));
        return 1;
    case ClaimFile::Outcome::Failed:
        ShowError(session.prompter, session.Language,
                  session.Text(kCannotCreate) + "\n" + FileFailure(structure, claim.LastError()));
        return 1;
    }
    // An earlier maker of this name was killed: what it staged goes (or,
    // past its commit point, is completed and then counts as existing).
    FileLock none;
    // Recovery runs only while NAME.VLM is absent; a present structure file is left for the check
    // below to refuse.
    if (!FileExists(structure) && RecoverBooks(session, name, none) != 0) return 1;
    // Checked after recovery, so files that recovery completed count as existing and stop the new
    // bookkeeping.
    if (AnyBookkeepingFileExists(session, name)) {
        session.prompter.Show({session.Text(kFileExists), session.Text(kErrorTitleWithout), MessageIcon::Exclamation,
                               MessageButtons::Ok});
        return 1;
    }
    // On 0 the claim stays held in the caller's ClaimFile.
    return 0;
}

int CreateBookkeepingFiles(Session& session, Bookkeeping& bk) {
    // Local, so the claim covers staging, commit and opening until this function returns.
    ClaimFile claim;
    if (ClaimNewBookkeeping(session, bk.BookkeepingName, claim) != 0) return 1;
    // Both files wait under their staged names until one commit puts them
    // in place: a kill leaves the whole bookkeeping or nothing of it.
    const auto file = BookkeepingFile(session, bk.BookkeepingName, ".TRA");
    FileCommit commit = BooksCommit(session, bk.BookkeepingName);
    std::string error;
    // Staged with empty contents; the final name is taken only by the commit.
    const WriteOutcome empty = WriteStagedFile(StagedNameOf(file), file, "");
    if (!empty.ok) {
        ShowError(session.prompter, session.Language, session.Text(kCannotCreate) + "\n" + empty.error);
        return 1;
    }
    // Added only after the staged write succeeded, so the commit never carries a file that was not
    // written.
    commit.Add(StagedNameOf(file), file);
    // Stays 1 on every failure path and is cleared only once the files are committed and opened.
    bk.StructureDirty = 1;
    FileLock lock;
    // Committing is attempted only when staging the structure succeeded; otherwise the outcome
    // counts as NotMade.
    const CommitOutcome outcome =
        StageStructure(session, bk, commit, error) ? commit.Commit(lock, error) : CommitOutcome::NotMade;
    if (outcome == CommitOutcome::NotMade) {
        // NotMade drops the staged files, so nothing of the new bookkeeping remains.
        commit.Discard();
        ShowError(session.prompter, session.Language, session.Text(kCannotCreate) + "\n" + error);
        return 1;
    }
    // Incomplete is not discarded: part is already in place, and CloseAfterIncompleteCommit deals
    // with it.
    if (outcome == CommitOutcome::Incomplete) {
        CloseAfterIncompleteCommit(session, bk, error);
        return 1;
    }
    // Opened at its final name, which exists only after the commit.
    RecordFile transactions;
    if (!transactions.Open(file, kRecordSize)) {
        ShowError(session.prompter, session.Language,
                  session.Text(kCannotCreate) + "\n" + FileFailure(file, transactions.LastError()));
        return 1;
    }
    // The lock passes to the session only after every step succeeded; earlier returns leave it in
    // this local.
    session.StructureLock = std::move(lock);
    bk.StructureDirty = 0;
    session.Transactions = std::move(transactions);
    // The new bookkeeping has no planning file, so any planning file still open is closed.
    session.Plans.Close();
    return 0;
}

} // namespace velmora
