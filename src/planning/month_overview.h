#pragma once
// The month overview of the planning ("Monatsübersicht"): for one
// calendar month of the period, per expense and revenue line, the month's
// budget, its estimate and its actual figure from the postings. A month
// of the 'Bisher' range keeps showing the estimate stored for it beside
// its actual figure. This builds the listing; the window, the printout,
// the export and velmora-cli only present it.
#include "evaluations/monthly_figures.h"
#include "planning/plan_overview.h"

#include <string>

namespace velmora {

// The columns after the ones every overview begins with.
inline constexpr std::size_t kMonthBudget = kPlanFirstFigure, kMonthEstimate = 5, kMonthActual = 6, kMonthEnd = 7,
                             kMonthColumns = 8;

struct MonthOverviewRequest {
    int SelectedMonth = 0; // calendar month 1..12
    int DetailLevel = 4;
    bool PlanFileReadOnly = false; // velmora-cli only reads the books
};

// The month and its days as for the other views of a month; ErrorField is
// also 1 when the planning file cannot be opened (the user was told).
struct MonthOverviewSelection : MonthlySelection {};

// Checks the month against the period (with its messages), opens the
// planning file and makes the caption.
MonthOverviewSelection PrepareMonthOverview(Session& session, const Bookkeeping& bk,
                                            const MonthOverviewRequest& request);

PlanOverview BuildMonthOverview(Session& session, Bookkeeping& bk, const MonthOverviewSelection& selection);

} // namespace velmora
