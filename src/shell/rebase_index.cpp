#include "shell/rebase_index.h"
#include "model/posting_index.h"

namespace velmora {

void RebaseIndex(Session& session, Bookkeeping& bk, int oldFirstMonthCode, int newFirstMonthCode) {
    const auto oldBase = static_cast<std::int16_t>(oldFirstMonthCode);
    const auto newBase = static_cast<std::int16_t>(newFirstMonthCode);
    bk.PeriodFirstMonthCode = newBase;
    if (oldBase == newBase) return;
    for (std::int32_t i = 1; i <= bk.IndexCount(); ++i) {
        IndexEntry& e = bk.PostingIndex[static_cast<std::size_t>(i)];
        bk.PeriodFirstMonthCode = oldBase;
        const int dayCode = RelativeToDayCode(bk, e.IndexDay);
        bk.PeriodFirstMonthCode = newBase;
        e.IndexDay = static_cast<std::int16_t>(DayCodeToRelative(bk, dayCode));
    }
    SortIndex(session, bk, kByAccount);
    // The account sort leaves the opening balances in date order; the next
    // view puts them back in chart order (EnsureAccountOrder).
    if (bk.IndexCount() > 0) bk.PostingsDirty = 1;
}

} // namespace velmora
