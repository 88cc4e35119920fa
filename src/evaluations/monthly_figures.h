#pragma once
// Expenditure and revenue of one month ("Aufwände und Erträge eines
// Monats"): the expense and revenue accounts with the net amount booked on
// them within the month, at a level of detail, and the month's profit or
// loss. The income statement restricted to one month's postings, without a
// balance-sheet part. This builds the listing; the window, the printout,
// the export and velmora-cli only present it.
#include "evaluations/balance_sheet.h"
#include "model/bookkeeping.h"
#include "model/session.h"

#include <string>
#include <vector>

namespace velmora {

// The grid has the balance sheet's columns, widths and header texts.
struct MonthlyRequest {
    int SelectedMonth = 0; // calendar month 1..12
    int DetailLevel = 4;
};

struct MonthlySelection {
    int ErrorField = 0; // 1: the month lies outside the period (the user was told)
    int SelectedMonth = 0;
    int FromDayRel = 0; // the month's first day
    int ToDayRel = 0;   // the month's last day
    int DetailLevel = 4;
    std::string Caption;
};

// Checks the month against the period (with its messages) and makes the caption.
MonthlySelection PrepareMonthlyFigures(Session& session, const Bookkeeping& bk, const MonthlyRequest& request);
// The same for any view of one month, its caption the bookkeeping's name,
// `captionWords` and the month's name.
MonthlySelection PrepareMonthView(Session& session, const Bookkeeping& bk, const MonthlyRequest& request,
                                  const Text3& captionWords);

struct MonthlyFigures : Listing {
    Currency MonthResult; // positive: a loss
};

// Builds the listing, re-sorting the index first if postings changed.
MonthlyFigures BuildMonthlyFigures(Session& session, Bookkeeping& bk, const MonthlySelection& selection);

} // namespace velmora
