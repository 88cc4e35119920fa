/*
 * Reports differing results only when the class bounds 1, 3, 5 and 7 are all nonzero.
 */
#include "evaluations/result_check.h"

namespace velmora {

bool ResultsDisagree(const Bookkeeping& bk, Currency incomeResult, Currency balanceSheetResult) {
    const auto& cb = bk.ClassBounds;
    return incomeResult != balanceSheetResult && cb[1] != 0 && cb[3] != 0 && cb[5] != 0 && cb[7] != 0;
}

} // namespace velmora
