#pragma once
// What the year and the month overview of the planning share: the expense
// and the revenue accounts at a level of detail, each line with planned
// figures summed from the planning file and the actual figure summed from
// the postings, then the class totals and revenue less expense. Every line
// that has an account number is listed, also one with nothing planned or
// posted, so that the user sees what is left to plan. The two overviews
// differ in which months they take and in the columns they show; each
// gives that part here.
#include "evaluations/balance_sheet.h"
#include "evaluations/listing.h"
#include "model/bookkeeping.h"
#include "model/session.h"
#include "planning/plan_file.h"

#include <cstdint>
#include <span>
#include <string>

namespace velmora {

// The figures of a line, of a class or of the result, in whole currency
// units. 64 bits: a class of a thousand accounts adds up values that each
// may reach 175 million.
struct PlanFigures {
    std::int64_t LastYear = 0;
    std::int64_t Budget = 0;
    std::int64_t Estimate = 0;
    // The balance of the postings counted, rounded to whole units (half to
    // even), without the class's sign: positive for a debit balance.
    std::int64_t Actual = 0;

    PlanFigures& operator+=(const PlanFigures& other);
};

// Revenue less expense, to be laid out with the revenue's sign: the two
// balances add up, since expense is a debit and revenue a credit.
PlanFigures ResultFigures(const PlanFigures& expense, const PlanFigures& revenue);

struct PlanOverview : Listing {
    PlanFigures ExpenseSums;
    PlanFigures RevenueSums;
};

// The columns every overview begins with; its figures follow.
inline constexpr std::size_t kPlanMargin = 0, kPlanNumber = 1, kPlanName = 2, kPlanMemo = 3, kPlanFirstFigure = 4;

// The parts in which the overviews differ.
class PlanOverviewLines {
public:
    virtual ~PlanOverviewLines() = default;
    // Adds the planning values of one detail account that the overview takes.
    virtual void AddPlan(const PlanRecord& plan, PlanFigures& figures) const = 0;
    // Whether an entry of the posting index counts toward the actual figure.
    virtual bool Counts(const Bookkeeping& bk, std::int32_t entry) const = 0;
    // Sets the columns from kPlanFirstFigure on; `sign` is the class's (+1
    // expense, -1 revenue). `fixedPosition` is the account of a line at the
    // detail level, whose fixed plan may be short of its budget; 0 for
    // group lines and totals.
    virtual void LayOut(std::span<ListingValue> figureColumns, const PlanFigures& figures, int sign,
                        int fixedPosition) const = 0;
};

struct PlanOverviewTexts {
    ClassHeading Expense;
    ClassHeading Revenue;
    Text3 ExpenseTotal;
    Text3 RevenueTotal;
    Text3 Result;
    Text3 Preparing; // the progress text
};

// Opens the planning file for an overview (read-only for velmora-cli).
// Books whose planning file was never initialised have nothing planned
// and need none. False after the message.
bool OpenOverviewPlanFile(Session& session, const Bookkeeping& bk, bool readOnly);

// Adds the rows to `out`, whose columns and caption the overview has set,
// re-sorting the index first if postings changed.
void BuildPlanOverview(Session& session, Bookkeeping& bk, int detailLevel, const PlanOverviewTexts& texts,
                       const PlanOverviewLines& lines, PlanOverview& out);

} // namespace velmora
