#pragma once
// How many lines each class fills in the balance sheet or the totals and
// balances: the structure file keeps the counts so that the printouts can
// lay out their pages. Counted per class and level of detail, and apart
// for the listing with the debtors and creditors of classes 1 and 2 summed.
#include "model/bookkeeping.h"

#include <cstdint>

namespace velmora {

class ClassLineCounts {
public:
    ClassLineCounts(Bookkeeping& bk, int detailLevel, int summarizeDebtorsCreditors)
        : bk_(bk), detailLevel_(detailLevel), summarized_(summarizeDebtorsCreditors == 1) {}

    // The count of class 1..4 for this listing.
    std::int16_t& Of(int cls);
    // One more line in the class whose bounds hold the chart position.
    void CountLineAt(int position);

private:
    Bookkeeping& bk_;
    int detailLevel_;
    bool summarized_;
};

} // namespace velmora
