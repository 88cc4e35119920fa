/*
 * Keeps the stale marks of the posting views and tells every subscribed listener of each mark it
 * sets. MarkAfterPosting turns Origin, which the windows set, into the marks one stored, changed
 * or deleted posting causes, and each of those goes through Mark.
 */
#include "posting/stale_views.h"

#include <algorithm>

namespace velmora {

// Numbers start at 1 and only grow, so an unsubscribed number is never handed out again.
int StaleViews::Subscribe(Listener listener) {
    listeners_.emplace_back(nextSubscription_, std::move(listener));
    return nextSubscription_++;
}

void StaleViews::Unsubscribe(int subscription) {
    // An unknown number removes nothing.
    std::erase_if(listeners_, [subscription](const auto& l) { return l.first == subscription; });
}

void StaleViews::Mark(StaleView view) {
    switch (view) {
    case StaleView::AccountSheet: Marks.SheetNeedsRecalc = 1; break;
    // The two overviews test for -1, the other views for 1, as ViewMarks gives them.
    case StaleView::YearOverview: Marks.YearOverviewStale = -1; break;
    case StaleView::MonthOverview: Marks.MonthOverviewStale = -1; break;
    case StaleView::BalanceSheet: Marks.BilanzNeedsRebuild = 1; break;
    case StaleView::MonthlyIncome: Marks.MonEinAusNeedsRebuild = 1; break;
    case StaleView::Journal: Marks.JournalRowChanged = 1; break;
    case StaleView::PostingSearch: Marks.SearchNeedsRefresh = 1; break;
    }
    // A listener may unsubscribe while it is told.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) listener(view);
}

void StaleViews::MarkAfterPosting(const Bookkeeping& bk, std::initializer_list<std::int32_t> accountNumbers) {
    const int sheet = Origin.SheetAccount;
    // A position outside 1..AccountCount means no sheet, and an account number of 0 never matches.
    if (sheet >= 1 && sheet <= bk.AccountCount) {
        const std::int32_t shown = bk.Accounts[static_cast<std::size_t>(sheet)].AccountNumber;
        if (shown != 0 && std::find(accountNumbers.begin(), accountNumbers.end(), shown) != accountNumbers.end())
            Mark(StaleView::AccountSheet);
    }
    switch (Origin.ReturnView) {
    case ReturnView::YearOverview: Mark(StaleView::YearOverview); break;
    case ReturnView::MonthOverview: Mark(StaleView::MonthOverview); break;
    case ReturnView::BalanceSheet:
    // A sheet opened from the totals and balances marks the balance sheet too.
    case ReturnView::SumsBalances: Mark(StaleView::BalanceSheet); break;
    case ReturnView::MonthlyFigures: Mark(StaleView::MonthlyIncome); break;
    default: break;
    }
    if (Origin.PostingCaller == PostingCaller::Journal) Mark(StaleView::Journal);
    if (Origin.PostingCaller == PostingCaller::PostingSearch) Mark(StaleView::PostingSearch);
}

} // namespace velmora
