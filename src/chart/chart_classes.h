#pragma once
// The class structure of the chart: where assets (with the debtors),
// liabilities (with the creditors and the capital account), expense and
// revenue begin and end, whether they stand in that order as contiguous
// stretches, and what closing the editor derives from them for the rest
// of the program (ClassBounds, LevelExcluded, the interim and capital
// accounts, NoDebtors/NoCreditors).
#include "model/bookkeeping.h"
#include "model/session.h"

#include <array>
#include <cstdint>

namespace velmora {

// Positions in ClassBounds order.
enum ClassBound {
    kFirstAsset = 1, kLastAsset, kFirstLiability, kLastLiability, kFirstExpense, kLastExpense,
    kFirstRevenue, kLastRevenue, kFirstDebtor, kLastDebtor, kFirstCreditor, kLastCreditor,
};

struct ClassRanges {
    std::array<std::int16_t, 13> Bounds{}; // 1..12 as ClassBounds; 0 = class absent
    int ErrorField = 0;                    // 5: a second interim or capital account was refused
    int ClearedRow = 0;                    // the row whose kind that refusal cleared
    int operator[](int bound) const { return Bounds[static_cast<std::size_t>(bound)]; }
};

// The class a row of this kind belongs to, numbered as the ClassBounds
// pairs: 1 assets (with the debtors), 2 liabilities (with the creditors and
// the capital account), 3 expense, 4 revenue. Interim accounts and empty
// lines belong to no class (0): they may stand anywhere in the chart, even
// inside a class's stretch or at its end.
int ClassOfKind(int kind);
// Whether a row of this kind may stand between the first and the last row
// of the class (1..4): rows of the class itself and rows of no class. In
// bounds that passed the class order below, and in those closing stores,
// every row may stand where it is: a check of stored bounds asks this row
// by row, beside the order of the bounds themselves.
bool MayStandInClass(int kind, int accountClass);
// Whether a row of this kind may stand between the first and the last
// debtor (blockKind kDebtor) or creditor (kCreditor): only that kind and
// empty lines; an interim account would split the block.
bool MayStandInBlock(int kind, int blockKind);

// Derives the first and last row of each class over 1..AccountCount; with
// withBlocks also the debtor and creditor blocks. A second interim or
// capital account is refused: the kind of enteredRow, the row being
// checked, is cleared when it is the one of that kind, else the later one's.
ClassRanges ComputeClassRanges(Session& session, Bookkeeping& bk, int enteredRow, bool withBlocks);

// The order assets, liabilities, expense, revenue, each contiguous; absent
// classes take no part.
bool ClassOrderHolds(const ClassRanges& ranges);
// Between the first and the last debtor (creditor) only debtors (creditors)
// and empty lines.
bool DebtorBlockHolds(const Bookkeeping& bk, const ClassRanges& ranges);
bool CreditorBlockHolds(const Bookkeeping& bk, const ClassRanges& ranges);

// Whether any posting index entry books the position, on either side, in
// whatever order the index stands.
bool HasPostings(const Bookkeeping& bk, int position);

// InterimAccount and CapitalAccount: the first row of kind 7 and 8, or 0.
void FindInterimAndCapital(Bookkeeping& bk);

// What closing the editor stores: the bounds (widened to take in the
// interim account), LevelExcluded, NoDebtors and NoCreditors, with the
// warnings for missing classes, unevenly used levels and missing capital
// and interim accounts. Warnings never keep the editor open.
void StoreClassStructure(Session& session, Bookkeeping& bk, const ClassRanges& ranges);

} // namespace velmora
