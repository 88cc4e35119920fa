#pragma once
// The year overview of the planning ("Jahresübersicht"): for the whole
// period, per expense and revenue line, last year's figures, the budget,
// the actual figures of the months closed so far ('Bisher', up to the last
// complete month) and those actual figures plus the estimate of the
// months still to come. A fixed account whose actual plus estimate stays
// below its budget is marked. This builds the listing; the window, the
// printout, the export and velmora-cli only present it.
#include "planning/plan_overview.h"

#include <string>

namespace velmora {

// The columns after the ones every overview begins with.
inline constexpr std::size_t kYearLastYear = kPlanFirstFigure, kYearBudget = 5, kYearActual = 6,
                             kYearActualPlusEstimate = 7, kYearFixWarning = 8, kYearEnd = 9, kYearColumns = 10;

struct YearOverviewRequest {
    int DetailLevel = 4;
    bool PlanFileReadOnly = false; // velmora-cli only reads the books
};

struct YearOverviewSelection {
    int ErrorField = 0; // 1: the planning file could not be opened (the user was told)
    int DetailLevel = 4;
    std::string Caption;
};

// Opens the planning file and makes the caption.
YearOverviewSelection PrepareYearOverview(Session& session, const Bookkeeping& bk, const YearOverviewRequest& request);

// "(Jul.-Sep.)": the 'Bisher' months from the period's first to the last
// complete month; `noMonth` when none is complete.
std::string ActualRange(const Bookkeeping& bk, UiLanguage lang, const Text3& noMonth);

PlanOverview BuildYearOverview(Session& session, Bookkeeping& bk, const YearOverviewSelection& selection);

} // namespace velmora
