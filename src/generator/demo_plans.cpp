// The demo's budget: what a small business would plan, taken from the
// year's own figures so that the planning overviews show sensible
// differences between plan and actual.
#include "generator/demo_books.h"
#include "model/transaction_file.h"
#include "planning/plan_file.h"

#include <array>
#include <cstdlib>
#include <vector>

namespace velmora::generator {
namespace {

using MonthFigures = std::array<std::int64_t, 13>; // whole units by calendar month

// Each expense and revenue account's movement per calendar month, as a
// positive figure (what was spent or earned).
std::vector<MonthFigures> ActualFigures(const Session& session, const Bookkeeping& bk) {
    std::vector<MonthFigures> figures(static_cast<std::size_t>(bk.AccountCount) + 1, MonthFigures{});
    for (std::int32_t i = 1; i <= bk.IndexCount(); ++i) {
        const IndexEntry& e = bk.PostingIndex[static_cast<std::size_t>(i)];
        const std::size_t p = static_cast<std::size_t>(std::abs(e.IndexAccount));
        const int month = DecodeEntryDate(bk, e).Month;
        figures[p][static_cast<std::size_t>(month)] += EntryAmount(session, e.IndexRecord).Ticks() / 10000;
    }
    for (auto& row : figures)
        for (auto& v : row) v = std::llabs(v);
    return figures;
}

// Rounded to the nearest multiple of `step`.
std::int32_t Rounded(std::int64_t value, std::int64_t step) {
    return static_cast<std::int32_t>((value + step / 2) / step * step);
}

} // namespace

int WriteDemoPlans(Session& session, Bookkeeping& bk) {
    if (InitialisePlanFile(session, bk) != 0) return 1;
    const std::vector<MonthFigures> actual = ActualFigures(session, bk);
    for (int p = bk.ClassBounds[5]; p >= 1 && p <= bk.AccountCount; ++p) {
        if (bk.Accounts[static_cast<std::size_t>(p)].AccountLevel != 4) continue;
        PlanRecord plan;
        for (std::size_t m = 1; m <= 12; ++m) {
            // Planned a little above this year, last year a little below.
            plan.Budget[m] = Rounded(actual[static_cast<std::size_t>(p)][m] * 105 / 100, 100);
            plan.LastYear[m] = Rounded(actual[static_cast<std::size_t>(p)][m] * 93 / 100, 10);
            plan.Estimate[m] = plan.Budget[m];
        }
        if (!WritePlanRecord(session, p, plan)) return 1;
    }
    return session.Plans.Sync() ? 0 : 1;
}

} // namespace velmora::generator
