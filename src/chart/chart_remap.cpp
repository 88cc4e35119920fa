#include "chart/chart_remap.h"
#include "model/books_commit.h"
#include "model/memo_file.h"
#include "model/posting_index.h"
#include "model/record_rewrite.h"
#include "model/structure_file.h"
#include "model/transaction_file.h"
#include "planning/plan_file.h"
#include "platform/atomic_file.h"
#include "platform/record_file.h"
#include "platform/staged_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace velmora {
namespace {

constexpr Text3 kAdapting{"Adaptiere Dateien...", "Adapting Files...", "Adaptation de fichiers..."};
constexpr Text3 kNotAdapted{"Der Kontenplan wurde nicht gespeichert; die Dateien sind unver\xE4ndert.",
                            "The chart of accounts has not been saved; the files are unchanged.",
                            "Le plan comptable n'a pas \xE9t\xE9 sauvegard\xE9; les fichiers sont inchang\xE9s."};
constexpr Text3 kTransactionsUnreadable{"Die Buchungsdatei kann nicht gelesen werden:",
                                        "The transaction file cannot be read:",
                                        "Le fichier des transactions ne peut pas \xEAtre lu:"};

// Old position -> new position, looked up once per position.
class PositionMap {
public:
    explicit PositionMap(const ChartMoves& moves)
        : count_(moves.OpeningAccountCount), new_(static_cast<std::size_t>(kMaxAccounts) + 2, 0) {
        for (int row = 1; row <= kMaxAccounts; ++row) {
            const int old = moves.OpeningIndex[static_cast<std::size_t>(row)];
            if (old >= 1 && old <= count_ && new_[static_cast<std::size_t>(old)] == 0)
                new_[static_cast<std::size_t>(old)] = static_cast<std::int16_t>(row);
        }
    }
    int New(int old) const { return old >= 1 && old <= count_ ? new_[static_cast<std::size_t>(old)] : 0; }
    // A stored position with its sign kept; a value no account of the chart
    // had (a damaged record's) stays as it is.
    std::int16_t Signed(std::int16_t v) const {
        const int a = std::abs(static_cast<int>(v));
        if (a < 1 || a > count_) return v;
        return static_cast<std::int16_t>(v < 0 ? -New(a) : New(a));
    }

private:
    int count_;
    std::vector<std::int16_t> new_;
};

void PutLE16(unsigned char* at, std::int16_t value) {
    const auto v = static_cast<std::uint16_t>(value);
    at[0] = static_cast<unsigned char>(v & 0xFF);
    at[1] = static_cast<unsigned char>(v >> 8);
}

// Only the two account fields (bytes 10-13) change; amount, text, flags and
// deleted records (account 0) stay byte for byte.
bool PatchTransactions(const std::filesystem::path& file, const PositionMap& map, std::string& error) {
    return RewriteRecords<kRecordSize>(
        file,
        [&map](RecordBytes& bytes, std::int64_t) {
            const TransactionRecord r = DecodeRecord(bytes);
            if (r.Account == 0) return false;
            const std::int16_t account = map.Signed(r.Account), counter = map.Signed(r.CounterAccount);
            if (account == r.Account && counter == r.CounterAccount) return false;
            PutLE16(bytes.data() + 10, account);
            PutLE16(bytes.data() + 12, counter);
            return true;
        },
        error);
}

// Account memos follow their account; a memo whose account is gone (or
// that named a position without an account) becomes a free record.
// Only the owner changes: the text stays as stored, scrambled (in protected
// books) for the record it stays in.
bool PatchMemos(const std::filesystem::path& file, const PositionMap& map, std::string& error) {
    return RewriteMemos(
        file,
        [&map](MemoRecord& memo, std::int64_t) {
            if (!IsAccountMemo(memo.Owner)) return false;
            const int moved = map.New(MemoAccountOf(memo.Owner));
            const std::int16_t owner = moved != 0 ? AccountMemoOwner(moved) : std::int16_t{0};
            if (owner == memo.Owner) return false;
            memo.Owner = owner;
            return true;
        },
        error);
}

// Record i of the new planning file is the old record of the account that
// now stands in row i, or zeros for a row new to the chart. Records are
// copied as stored: the planning window judges their values when it reads
// them.
bool BuildPlanFile(const std::filesystem::path& oldFile, const std::filesystem::path& working,
                   const ChartMoves& moves, std::string& error) {
    RecordFile old;
    const bool hasOld = std::filesystem::is_regular_file(oldFile) && old.Open(oldFile, kPlanRecordSize, true);
    RecordFile f;
    bool ok = f.Open(working, kPlanRecordSize);
    for (int row = 1; ok && row <= moves.PlanRecordsKnown; ++row) {
        PlanRecordBytes bytes{};
        const int from = moves.OpeningIndex[static_cast<std::size_t>(row)];
        if (hasOld && from >= 1 && from <= moves.OpeningAccountCount && from <= old.RecordCount() &&
            !old.Read(from, bytes.data())) {
            error = FileFailure(oldFile, old.LastError() != 0 ? old.LastError() : EIO);
            return false;
        }
        if (from < 1 || from > moves.OpeningAccountCount) bytes.fill(0);
        ok = f.Write(row, bytes.data());
    }
    ok = ok && f.Sync();
    if (!ok) error = FileFailure(working, f.LastError() != 0 ? f.LastError() : EIO);
    return ok;
}

void RemapIndex(std::vector<IndexEntry>& index, const PositionMap& map) {
    for (std::size_t i = 1; i < index.size(); ++i) {
        index[i].IndexAccount = map.Signed(index[i].IndexAccount);
        index[i].IndexCounterAccount = map.Signed(index[i].IndexCounterAccount);
    }
}

// The session's files still look at the old files, which a rename has
// taken away from under them: the transaction file is opened again, the
// planning file is opened by whoever needs it next.
void ReopenFiles(Session& session, const Bookkeeping& bk, bool transactionsOpen) {
    session.Plans.Close();
    if (!transactionsOpen) return;
    session.Transactions.Close();
    if (!OpenTransactionFile(session, bk.BookkeepingName))
        ShowError(session.prompter, session.Language,
                  session.Text(kTransactionsUnreadable) + "\n" + std::strerror(session.Transactions.LastError()));
}

void Finish(Session& session, Bookkeeping& bk, std::vector<IndexEntry> index) {
    bk.PostingIndex = std::move(index);
    bk.PostingsDirty = 1;
    EnsureAccountOrder(session, bk, bk.PostingsDirty);
}

} // namespace

ChartMoves UnmovedChart(int accountCount) {
    ChartMoves moves;
    moves.OpeningAccountCount = moves.PlanRecordsKnown = accountCount;
    for (std::size_t i = 1; i < moves.OpeningIndex.size(); ++i) moves.OpeningIndex[i] = static_cast<std::int16_t>(i);
    return moves;
}

int NewIndexOf(const ChartMoves& moves, int oldIndex) { return PositionMap(moves).New(oldIndex); }

// Each file is rewritten under its staged name (the planning file as its
// working copy NAME.PLT) and the structure file beside them; one commit
// puts all of them in place, so that no crash can leave positions in the
// stores that the chart gives to other accounts.
int RemapAccountReferences(Session& session, Bookkeeping& bk, const ChartMoves& moves) {
    const PositionMap map(moves);
    std::vector<IndexEntry> index = bk.PostingIndex;
    RemapIndex(index, map);
    // A bookkeeping without a name has no files to follow the chart.
    if (bk.BookkeepingName.empty()) {
        Finish(session, bk, std::move(index));
        return 0;
    }
    const std::string& name = bk.BookkeepingName;
    // An earlier interrupted rewrite used the same staged names: settled first.
    if (RecoverBooks(session, name, session.StructureLock) != 0) return 1;
    session.status.ShowMessage(session.Text(kAdapting));
    const auto tra = BookkeepingFile(session, name, ".TRA"), mem = BookkeepingFile(session, name, ".MEM");
    StagedFile transactions(tra, StagedNameOf(tra));
    StagedFile memos(mem, StagedNameOf(mem));
    StagedFile plans(BookkeepingFile(session, name, ".PLA"), BookkeepingFile(session, name, ".PLT"));
    FileCommit commit = BooksCommit(session, name);
    std::string error;
    bool ok = true;
    if (std::filesystem::is_regular_file(transactions.Target())) {
        ok = transactions.Stage(true, error) && PatchTransactions(transactions.Temp(), map, error);
        commit.Add(transactions.Temp(), transactions.Target());
    }
    if (ok && std::filesystem::is_regular_file(memos.Target())) {
        ok = memos.Stage(true, error) && PatchMemos(memos.Temp(), map, error);
        commit.Add(memos.Temp(), memos.Target());
    }
    if (ok && bk.PlanFileReady) {
        ok = plans.Stage(false, error) && BuildPlanFile(plans.Target(), plans.Temp(), moves, error);
        commit.Add(plans.Temp(), plans.Target());
    }
    bk.StructureDirty = 1;
    ok = ok && StageStructure(session, bk, commit, error);
    const CommitOutcome outcome = ok ? commit.Commit(session.StructureLock, error) : CommitOutcome::NotMade;
    session.status.HideMessage();
    if (outcome == CommitOutcome::NotMade) {
        commit.Discard();
        ShowError(session.prompter, session.Language, session.Text(kNotAdapted) + (error.empty() ? "" : "\n" + error));
        return 1;
    }
    // The staged files are renamed now, or wait for the next opening.
    for (StagedFile* file : {&transactions, &memos, &plans}) file->HandOver();
    if (outcome == CommitOutcome::Incomplete) {
        CloseAfterIncompleteCommit(session, bk, error);
        return 1;
    }
    bk.StructureDirty = 0;
    ReopenFiles(session, bk, session.Transactions.IsOpen());
    Finish(session, bk, std::move(index));
    return 0;
}

int ExtendPlanFile(Session& session, Bookkeeping& bk, const ChartMoves& moves) {
    if (!bk.PlanFileReady || bk.BookkeepingName.empty() || bk.AccountCount <= moves.OpeningAccountCount) return 0;
    if (!OpenPlanFile(session, bk.BookkeepingName)) return 1;
    const PlanRecord zeros;
    bool ok = true;
    for (int p = moves.OpeningAccountCount + 1; ok && p <= bk.AccountCount; ++p)
        ok = WritePlanRecord(session, p, zeros);
    ok = ok && session.Plans.Sync();
    session.Plans.Close();
    return ok ? 0 : 1;
}

} // namespace velmora
