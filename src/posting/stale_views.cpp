#include "posting/stale_views.h"

#include <algorithm>

namespace velmora {

int StaleViews::Subscribe(Listener listener) {
    listeners_.emplace_back(nextSubscription_, std::move(listener));
    return nextSubscription_++;
}

void StaleViews::Unsubscribe(int subscription) {
    std::erase_if(listeners_, [subscription](const auto& l) { return l.first == subscription; });
}

void StaleViews::Mark(StaleView view) {
    switch (view) {
    case StaleView::AccountSheet: Marks.SheetNeedsRecalc = 1; break;
    case StaleView::YearOverview: Marks.YearOverviewStale = -1; break;
    case StaleView::MonthOverview: Marks.MonthOverviewStale = -1; break;
    case StaleView::BalanceSheet: Marks.BalanceSheetNeedsRebuild = 1; break;
    case StaleView::MonthlyIncome: Marks.MonthlyIncomeNeedsRebuild = 1; break;
    case StaleView::Journal: Marks.JournalRowChanged = 1; break;
    case StaleView::PostingSearch: Marks.SearchNeedsRefresh = 1; break;
    }
    // A listener may unsubscribe while it is told.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) listener(view);
}

void StaleViews::MarkAfterPosting(const Bookkeeping& bk, std::initializer_list<std::int32_t> accountNumbers) {
    const int sheet = Origin.SheetAccount;
    if (sheet >= 1 && sheet <= bk.AccountCount) {
        const std::int32_t shown = bk.Accounts[static_cast<std::size_t>(sheet)].AccountNumber;
        if (shown != 0 && std::find(accountNumbers.begin(), accountNumbers.end(), shown) != accountNumbers.end())
            Mark(StaleView::AccountSheet);
    }
    const std::string& view = Origin.ReturnView;
    if (view == "JahrUeberForm") Mark(StaleView::YearOverview);
    if (view == "MonUeberForm") Mark(StaleView::MonthOverview);
    if (view == "Bilanz" || view == "SumSalForm") Mark(StaleView::BalanceSheet);
    if (view == "MonEinAusForm") Mark(StaleView::MonthlyIncome);
    if (Origin.PostingCaller == "Journal") Mark(StaleView::Journal);
    if (Origin.PostingCaller == "BuchSuchForm") Mark(StaleView::PostingSearch);
}

} // namespace velmora
