#pragma once
// Everything stored outside the structure file names accounts by their
// chart position: transaction records, the posting index, account memos
// and planning records. When the chart editor has inserted or removed rows
// these follow their accounts to the new positions.
//
// The rewrite is all or nothing, even across a crash: each file is
// rewritten as a new file beside the old one, the structure file too, and
// one FileCommit (model/books_commit.h) puts them in place together, so the
// stores never disagree with the structure file about which position is
// which account.
#include "model/bookkeeping.h"
#include "model/session.h"

#include <array>
#include <cstdint>

namespace velmora {

// Per row 1..1001: the position the row had when the editor opened, 0 for
// a row that holds no account of that time (inserted, or freed).
using OpeningIndexTable = std::array<std::int16_t, kMaxAccounts + 2>;

struct ChartMoves {
    OpeningIndexTable OpeningIndex{};
    int OpeningAccountCount = 0; // positions beyond it held no account
    int PlanRecordsKnown = 0;    // rows the planning file has (or is to have) a record for
};

// The chart as it stands, nothing moved: every row is its own position.
ChartMoves UnmovedChart(int accountCount);

// Where the account of an old position stands now: the first row whose
// OpeningIndex names it; 0 when its row is gone or the position held no
// account.
int NewIndexOf(const ChartMoves& moves, int oldIndex);

// Rewrites the transaction file (account fields only, signs kept), the
// posting index, account memo owners (a memo whose account is gone is
// freed) and the planning file (built as its working copy NAME.PLT), then
// writes the structure file; afterwards marks the postings changed and
// brings the index back into account order. 0 done; 1 after a reported
// failure, with every file and the posting index as they were, or, when
// the files were put in place only partly (the next opening completes
// them), with the bookkeeping closed.
int RemapAccountReferences(Session& session, Bookkeeping& bk, const ChartMoves& moves);

// Without moved rows: a zero planning record for every row the chart has
// gained. 0, or 1 after a reported failure.
int ExtendPlanFile(Session& session, Bookkeeping& bk, const ChartMoves& moves);

} // namespace velmora
