#pragma once
// The views built from the postings keep what they show until they are
// activated again. When a posting is stored, changed or deleted, the views
// it made stale are marked, and each rebuilds when it next comes to the
// front. A view reads and clears its own mark; a window that wants to know
// at once subscribes.
#include "model/bookkeeping.h"
#include "model/callers.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

enum class StaleView { AccountSheet, YearOverview, MonthOverview, BalanceSheet, MonthlyIncome, Journal, PostingSearch };

// The marks, with the values the views test.
struct ViewMarks {
    int SheetNeedsRecalc = 0;          // 1: the account sheet no longer matches the postings
    int YearOverviewStale = 0;         // -1: build the year overview again
    int MonthOverviewStale = 0;        // -1: build the month overview again
    int BilanzNeedsRebuild = 0;    // 1: balance sheet, totals and balances
    int MonEinAusNeedsRebuild = 0; // 1: monthly income and expenses
    int JournalRowChanged = 0;         // 1: read the journal's current row again
    int SearchNeedsRefresh = 0;        // 1: rebuild the selected row of the posting search
};

// Where the posting was entered from; the windows set it when they open
// the account sheet or the posting form.
struct PostingOrigin {
    int SheetAccount = 0;               // table position shown by the account sheet, 0 = no sheet
    velmora::ReturnView ReturnView = velmora::ReturnView::MainMenu; // the view that opened that account sheet
    velmora::PostingCaller PostingCaller = velmora::PostingCaller::MainMenu;
};

class StaleViews {
public:
    using Listener = std::function<void(StaleView)>;

    PostingOrigin Origin;
    ViewMarks Marks;

    // A listener hears every mark set from now on, until it unsubscribes
    // with the number it was given.
    int Subscribe(Listener listener);
    void Unsubscribe(int subscription);

    void Mark(StaleView view);
    // The marks after a posting between these account numbers was stored
    // (for an edit, the old and the new numbers): the account sheet when it
    // shows one of them, the view that opened the sheet, the window that
    // opened the posting form.
    void MarkAfterPosting(const Bookkeeping& bk, std::initializer_list<std::int32_t> accountNumbers);

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextSubscription_ = 1;
};

} // namespace velmora
