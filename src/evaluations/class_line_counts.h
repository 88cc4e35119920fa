#pragma once
// How many lines each class fills in the balance sheet or the totals and
// balances: the structure file keeps the counts so that the printouts can
// lay out their pages. Counted per class and level of detail, and apart
// for the listing with the debtors and creditors of classes 1 and 2 summed.
#include "model/bookkeeping.h"

#include <array>

namespace velmora {

struct ClassLineCounts {
    int DetailLevel = 4;
    bool Summarized = false;
    // By class 1..4; -1 for a class the listing did not count (it has no accounts).
    std::array<int, 5> Count{-1, -1, -1, -1, -1};

    // One more line in the class whose bounds hold the chart position.
    void CountLineAt(const Bookkeeping& bk, int position);
};

// Keeps the counts of a listing in the structure (ClassLineCount, or
// SummarizedLineCount for classes 1 and 2 of the summed listing) and marks
// the structure for saving when one of them changed.
void KeepLineCountsForPrintouts(Bookkeeping& bk, const ClassLineCounts& counts);

} // namespace velmora
