#pragma once
// The balance sheet and the income statement of the same books must show
// the same profit or loss; when they do not, the books are damaged.
#include "model/bookkeeping.h"

namespace velmora {

// Whether the two results differ while all four classes exist (without one
// of them there is nothing to compare).
bool ResultsDisagree(const Bookkeeping& bk, Currency incomeResult, Currency balanceSheetResult);

} // namespace velmora
