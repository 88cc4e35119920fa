#pragma once
// The class listings as their windows choose them: the balance sheet and
// income statement at a key date, the totals and balances and the monthly
// figures of a month, the planning's year overview and its month overview,
// each at a level of detail, the first two with the debtors and creditors
// summed at level 4 if asked. One way in for the windows, so that a window
// of a class listing is its choices panel.
#include "evaluations/balance_sheet.h"
#include "evaluations/class_line_counts.h"
#include "evaluations/monthly_figures.h"
#include "evaluations/sums_balances.h"
#include "model/report_key.h"
#include "planning/month_overview.h"
#include "planning/year_overview.h"

#include <optional>
#include <string>
#include <variant>

namespace velmora {

struct ClassListingChoice {
    Evaluation Kind = Evaluation::BalanceSheet; // BalanceSheet, SumsBalances, MonthlyFigures, YearOverview, MonthOverview
    int DetailLevel = 4;
    int SummarizeDebtorsCreditors = 0;
    int Month = 0;            // totals and balances, monthly figures, month overview: calendar month 1..12
    std::string KeyDateInput; // balance sheet: day and month as typed
    bool PlanFileReadOnly = false; // the overviews, from velmora-cli: the planning file is only read
};

// The choice as the evaluation's prepare step accepted it.
struct ClassListingSelection {
    std::variant<BalanceSelection, SumsSelection, MonthlySelection, YearOverviewSelection, MonthOverviewSelection> Of;
};

// Checks the choice with the messages of the date and month checks;
// nothing when it was refused.
std::optional<ClassListingSelection> PrepareClassListing(Session& session, const Bookkeeping& bk,
                                                         const ClassListingChoice& choice);

struct BuiltClassListing {
    Listing Shown;
    // The line counts the printouts lay their pages out by (balance sheet,
    // totals and balances), for KeepLineCountsForPrintouts.
    std::optional<ClassLineCounts> LineCounts;
};

BuiltClassListing BuildClassListing(Session& session, Bookkeeping& bk, const ClassListingSelection& selection);

} // namespace velmora
