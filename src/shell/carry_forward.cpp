// The carry forward's sequence and its planning and balance part.
#include "shell/carry_forward.h"
#include "shell/transaction_repair.h"
#include "model/books_commit.h"
#include "model/posting_index.h"
#include "model/settings_files.h"
#include "model/structure_file.h"
#include "model/transaction_file.h"
#include "planning/plan_file.h"
#include "shell/client_file.h"
#include "shell/new_bookkeeping.h"
#include "shell/rebase_index.h"
#include "platform/staged_file.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace velmora {
namespace {

constexpr Text3 kTransferringPlan{"Uebertrage Planungswerte...", "Transferring planning data...",
                                  "Transmission des donn\xE9" "es de la planification..."};
constexpr Text3 kTransferringBalances{"Uebertrage Bilanzsalden...", "Transferring balance sheet values...",
                                      "Transmission des soldes des comptes bilan..."};
constexpr Text3 kBalanceForward{"Saldovortrag", "Balance forward", "Solde report\xE9"};
constexpr Text3 kNotCarried{"Die Buchhaltung wurde nicht \xFC" "bertragen; die Dateien sind unver\xE4ndert.",
                            "The system has not been carried over; the files are unchanged.",
                            "La comptabilit\xE9 n'a pas \xE9t\xE9 transf\xE9r\xE9" "e; les fichiers sont inchang\xE9s."};
constexpr Text3 kTransactionsUnreadable{"Die Buchungsdatei kann nicht gelesen werden:",
                                        "The transaction file cannot be read:",
                                        "Le fichier des transactions ne peut pas \xEAtre lu:"};
constexpr Text3 kTransactionsNotWritten{"Die Buchungsdatei konnte nicht geschrieben werden:",
                                        "The transaction file could not be written:",
                                        "Le fichier des transactions n'a pas pu \xEAtre \xE9" "crit:"};

// Positions first..last of one class of the chart; a class without rows
// has the bounds 0 and is left out.
struct ClassRange {
    int First = 0;
    int Last = -1;
};

ClassRange RangeOfClass(const Bookkeeping& bk, int accountClass) {
    const int first = bk.ClassBounds[static_cast<std::size_t>(2 * accountClass - 1)];
    const int last = bk.ClassBounds[static_cast<std::size_t>(2 * accountClass)];
    if (first < 1 || last < first) return {};
    return {first, last};
}

// A planning value is a 32-bit number.
std::int32_t PlanValueOf(Currency amount) {
    const std::int64_t whole = WholeUnits(amount);
    if (whole > INT32_MAX) return INT32_MAX;
    if (whole < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(whole);
}

// The old period's figures per position: the balance and the sums by
// calendar month, summed from the index entries and the old records.
struct OldFigures {
    std::vector<Currency> Balance;
    std::vector<std::array<Currency, 13>> ByMonth;
    bool ok = true;
};

OldFigures SumOldPeriod(Session& session, const Bookkeeping& next) {
    OldFigures f;
    f.Balance.resize(static_cast<std::size_t>(next.AccountCount) + 1);
    f.ByMonth.resize(static_cast<std::size_t>(next.AccountCount) + 1);
    for (std::int32_t i = 1; i <= next.IndexCount(); ++i) {
        const IndexEntry& e = next.PostingIndex[static_cast<std::size_t>(i)];
        const auto p = static_cast<std::size_t>(std::abs(e.IndexAccount));
        if (p < 1 || p > static_cast<std::size_t>(next.AccountCount)) continue;
        const ReadPosting r = ReadEntryAmount(session, e.IndexRecord);
        if (!r.ok) {
            ShowError(session.prompter, session.Language,
                      session.Text(kTransactionsUnreadable) + "\n" + std::strerror(session.Transactions.LastError()));
            f.ok = false;
            return f;
        }
        f.Balance[p] += r.CurrentAmount;
        f.ByMonth[p][static_cast<std::size_t>(DecodeEntryDate(next, e).Month)] += r.CurrentAmount;
    }
    return f;
}

// Last year's actual figures of the expense (added) and revenue
// (subtracted) accounts, into the open planning file.
bool CarryPlan(Session& session, Bookkeeping& next, const OldFigures& old) {
    for (int cls : {3, 4}) {
        const ClassRange range = RangeOfClass(next, cls);
        for (int p = range.First; p <= range.Last; ++p) {
            PlanRecord record = ReadPlanRecord(session, next, p);
            for (std::size_t m = 1; m <= 12; ++m) {
                const Currency sum = old.ByMonth[static_cast<std::size_t>(p)][m];
                record.LastYear[m] = PlanValueOf(cls == 3 ? sum : -sum);
            }
            if (!WritePlanRecord(session, p, record)) return false;
        }
    }
    return true;
}

// The opening balances as records 1, 2, ... of the new transaction file.
bool CarryBalances(Session& session, const Bookkeeping& next, const OldFigures& old, RecordFile& file) {
    // Without a capital account an opening posting would have no counter-account.
    if (next.CapitalAccount < 1) return true;
    std::int32_t CurrentNumber = 0;
    for (int cls : {1, 2}) {
        const ClassRange range = RangeOfClass(next, cls);
        for (int p = range.First; p <= range.Last; ++p) {
            const AccountRow& a = next.Accounts[static_cast<std::size_t>(p)];
            if (a.AccountName.empty() || a.AccountLevel != 4 || p == next.CapitalAccount) continue;
            ++CurrentNumber;
            const PostingToWrite posting{next.PeriodStartCode, old.Balance[static_cast<std::size_t>(p)],
                                         static_cast<std::int16_t>(p), next.CapitalAccount,
                                         session.Text(kBalanceForward), "", ""};
            const RecordBytes bytes = EncodeRecord(RecordOf(posting, next.BookPassword, CurrentNumber));
            if (!file.Write(CurrentNumber, bytes.data())) return false;
        }
    }
    return file.Sync();
}

// A planning file being updated has a record for every position; one that
// lacks some (lost, or never planned) gets zero records for them.
bool CompletePlanFile(Session& session, const Bookkeeping& next) {
    const PlanRecord zeros;
    for (std::int64_t p = session.Plans.RecordCount() + 1; p <= next.AccountCount; ++p)
        if (!WritePlanRecord(session, static_cast<int>(p), zeros)) return false;
    return true;
}

void ReportNotCarried(Session& session, const std::string& detail) {
    ShowError(session.prompter, session.Language, session.Text(kNotCarried) + (detail.empty() ? "" : "\n" + detail));
}

// Step 5: the new bookkeeping read back from its files, as opening does.
bool Reopen(Session& session, Bookkeeping& bk, const std::string& name, const ScramblingKey& key) {
    session.Transactions.Close();
    session.Plans.Close();
    ResetBookkeeping(bk);
    bk.BookkeepingName = name;
    const OpenedStructure opened = OpenStructureFile(session, bk);
    if (opened.ErrorField != 0) {
        ResetBookkeeping(bk);
        return false;
    }
    bk.BookPassword = opened.HasPassword ? key : ScramblingKey();
    if (ReadStructure(session, bk, opened) != 0) return false;
    if (!OpenTransactionFile(session, name)) {
        ShowError(session.prompter, session.Language,
                  session.Text(kTransactionsUnreadable) + "\n" + std::strerror(session.Transactions.LastError()));
        session.StructureLock.Release();
        ResetBookkeeping(bk);
        return false;
    }
    LoadTransactions(session, bk);
    // Loaded in record order: the account views need their order first.
    bk.PostingsDirty = 1;
    EnsureAccountOrder(session, bk);
    return true;
}

} // namespace

void ApplyNewPeriod(Bookkeeping& bk, const NewPeriod& period) {
    bk.PeriodStartText = period.StartText;
    bk.PeriodEndText = period.EndText;
    bk.PeriodStartDay = static_cast<std::int16_t>(period.Start.Day);
    bk.PeriodStartMonth = static_cast<std::int16_t>(period.Start.Month);
    bk.PeriodStartCode = static_cast<std::int16_t>(period.Start.DayCode);
    bk.PeriodStartYearText = period.Start.YearText;
    bk.PeriodStartCentury = period.Start.CenturyText;
    bk.PeriodEndDay = static_cast<std::int16_t>(period.End.Day);
    bk.PeriodEndMonth = static_cast<std::int16_t>(period.End.Month);
    bk.PeriodEndCode = static_cast<std::int16_t>(period.End.DayCode);
    bk.PeriodEndYearText = period.End.YearText;
    bk.PeriodEndCentury = period.End.CenturyText;
    bk.PrintHeaderText = KeepableText(period.PrintHeaderText);
    bk.StrictMode = period.StrictMode;
    bk.LastMonthAsked = 0;
}

int CarryPlanAndBalances(Session& session, Bookkeeping& next, const NextStructure* update, const CarryFiles& files) {
    if (update) {
        for (int p = 1; p <= next.AccountCount; ++p) {
            const AccountRow& kept = update->Books.Accounts[static_cast<std::size_t>(p)];
            next.Accounts[static_cast<std::size_t>(p)].AccountMemoFlag = kept.AccountMemoFlag;
            next.Accounts[static_cast<std::size_t>(p)].AccountCarryFlag = kept.AccountCarryFlag;
        }
        next.LastCompleteMonth = update->Books.LastCompleteMonth;
        next.LastCompleteMonthText = update->Books.LastCompleteMonthText;
        if (!OpenPlanFileAt(session, files.PlanFile) || !CompletePlanFile(session, next)) return 1;
    } else {
        if (InitialisePlanFile(session, next, files.PlanFile) != 0) return 1;
        for (auto& a : next.Accounts) a.AccountMemoFlag = a.AccountCarryFlag = 0;
        next.LastCompleteMonth = 0;
        next.LastCompleteMonthText = "0";
    }

    session.status.ShowMessage(session.Text(kTransferringPlan));
    const OldFigures old = SumOldPeriod(session, next);
    const bool planned = old.ok && CarryPlan(session, next, old) && session.Plans.Sync();
    session.Plans.Close();
    session.status.HideMessage();
    if (!planned) return 1;
    next.PlanFileReady = 1;

    session.status.ShowMessage(session.Text(kTransferringBalances));
    RecordFile transactions;
    const bool carried =
        transactions.Open(files.TransactionFile, kRecordSize) && CarryBalances(session, next, old, transactions);
    session.status.HideMessage();
    if (!carried) {
        ShowError(session.prompter, session.Language,
                  session.Text(kTransactionsNotWritten) + "\n" + std::strerror(transactions.LastError()));
        return 1;
    }
    return 0;
}

CarryForwardStatus CarryForward(Session& session, Bookkeeping& bk, const CarryForwardRequest& request) {
    // Damaged records are in no balance: the new year would open without them.
    if (RefuseDamagedBooks(session, bk)) return CarryForwardStatus::NotWritten;
    NextStructure* update = request.Update;
    const std::string& newName = request.NewName;
    // A carry forward into a new name that a crash interrupted is settled
    // first: completed (then the name is taken) or its staged files removed.
    // The next period of an update was settled when it was read.
    if (!update) {
        FileLock settling;
        if (RecoverBooks(session, newName, settling) != 0) return CarryForwardStatus::NotWritten;
    }
    if (!update && AnyBookkeepingFileExists(session, newName)) {
        ReportNotCarried(session, BookkeepingFile(session, newName, ".VLM").string());
        return CarryForwardStatus::NotWritten;
    }
    // A new next period is made by one program at a time.
    ClaimFile claim;
    if (!update && ClaimNewBookkeeping(session, newName, claim) != 0) return CarryForwardStatus::NotWritten;
    // The new bookkeeping grows from a copy: the open model stays the old
    // bookkeeping until the new files are all in place.
    Bookkeeping next = bk;
    const OldPeriod old{bk.PeriodStartMonth, bk.PeriodEndCode, bk.PeriodStartYearText, bk.PeriodEndYearText};
    next.BookkeepingName = newName;
    ApplyNewPeriod(next, request.Period);
    RebaseIndex(session, next, request.OldFirstMonthCode, request.Period.Start.FirstMonthCode);
    if (update) {
        next.BookPassword = update->BookPassword;
        next.PasswordKeyLine = update->PasswordKeyLine;
        TakeOverNextStructure(next, update->Books);
    } else {
        // The new books keep the password but get their own books id: their
        // opening balances, known texts at records 1, 2, ..., must not share
        // shifts with the old period's postings of those numbers.
        RenewBooksId(next.PasswordKeyLine, next.BookPassword, session.KeyLineRandom);
    }

    // The new files wait under their staged names until one commit puts
    // them in place, the structure file with them: a crash leaves the next
    // period either as it was (not there, or as read for the update) or
    // complete, never its new postings under its old structure.
    const auto planFile = BookkeepingFile(session, newName, ".PLA");
    const auto transactionFile = BookkeepingFile(session, newName, ".TRA");
    StagedFile plan(planFile, StagedNameOf(planFile));
    StagedFile transactions(transactionFile, StagedNameOf(transactionFile));
    FileCommit commit = BooksCommit(session, newName);
    commit.Add(plan.Temp(), plan.Target());
    commit.Add(transactions.Temp(), transactions.Target());
    std::string error;
    if (!plan.Stage(update != nullptr, error) || !transactions.Stage(update != nullptr, error)) {
        ReportNotCarried(session, error);
        return CarryForwardStatus::NotWritten;
    }
    if (CarryPlanAndBalances(session, next, update, {plan.Temp(), transactions.Temp()}) != 0) {
        ReportNotCarried(session, "");
        return CarryForwardStatus::NotWritten;
    }
    if (!update) CarryPeriodicPostings(session, next, old);

    next.StructureDirty = 1;
    // The lock of an updated next period follows its structure file; a new
    // one is locked before its name appears.
    FileLock newLock;
    FileLock& lock = update ? update->Lock : newLock;
    const CommitOutcome outcome =
        StageStructure(session, next, commit, error) ? commit.Commit(lock, error) : CommitOutcome::NotMade;
    if (outcome == CommitOutcome::NotMade) {
        commit.Discard();
        ReportNotCarried(session, error);
        return CarryForwardStatus::NotWritten;
    }
    plan.HandOver();
    transactions.HandOver();
    if (outcome == CommitOutcome::Incomplete) {
        // Made, but its files are not all in place: opening the next period
        // completes them. The old bookkeeping's files were only read.
        lock.Release();
        CloseAfterIncompleteCommit(session, bk, error);
        return CarryForwardStatus::NotReopened;
    }
    // From here the new bookkeeping is the one held: the old one is let go.
    session.StructureLock = std::move(lock);
    next.StructureDirty = 0;

    const std::string oldName = bk.BookkeepingName;
    if (!Reopen(session, bk, newName, next.BookPassword)) return CarryForwardStatus::NotReopened;
    bk.PeriodMissing = 0;
    WriteLastFile(session.ProgramDir, LastFileNameOf(newName));
    AssignToClient(session, oldName, newName);
    return CarryForwardStatus::Done;
}

} // namespace velmora
