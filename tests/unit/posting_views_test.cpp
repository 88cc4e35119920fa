/*
 * Tests how StaleViews records which windows a stored, changed or deleted posting has made out of
 * date. The PostingOrigin set before posting decides which StaleView values are marked: its sheet
 * account, its return view and its caller. Each mark sets a field in Marks and calls the
 * subscribed listeners with that view. The year and month overview marks are -1; the others are 1.
 */
#include "posting/posting_store.h"
#include "posting/stale_views.h"
#include "support/posting_books.h"

#include <gtest/gtest.h>

#include <set>

namespace velmora {
namespace {

using test::Entry;
using test::PostingDesk;

// The marks after a posting 1000 / 3000 was stored from the windows that
// may have led to the posting form, and what a subscribed window heard.
TEST(PostingViews, StoringMarksTheViewsThePostingMadeStale) {
    struct Case {
        PostingOrigin origin;
        std::set<StaleView> heard;
    };
    // These are the origin's sheet accounts: a 1000 / 3000 posting touches the revenue sheet but
    // not the bank sheet.
    const int revenue = 14, bank = 3;
    // The bank rows show that the return view alone can mark an overview, and the revenue rows add
    // the sheet. Account planning and the VAT values caller mark nothing.
    const Case cases[] = {
        {{0, ReturnView::MainMenu, PostingCaller::MainMenu}, {}},
        {{revenue, ReturnView::MainMenu, PostingCaller::AccountSheet}, {StaleView::AccountSheet}},
        {{bank, ReturnView::MainMenu, PostingCaller::AccountSheet}, {}},
        {{bank, ReturnView::YearOverview, PostingCaller::AccountSheet}, {StaleView::YearOverview}},
        {{bank, ReturnView::MonthOverview, PostingCaller::AccountSheet}, {StaleView::MonthOverview}},
        {{revenue, ReturnView::BalanceSheet, PostingCaller::AccountSheet}, {StaleView::AccountSheet, StaleView::BalanceSheet}},
        {{bank, ReturnView::SumsBalances, PostingCaller::AccountSheet}, {StaleView::BalanceSheet}},
        {{bank, ReturnView::MonthlyFigures, PostingCaller::AccountSheet}, {StaleView::MonthlyIncome}},
        {{bank, ReturnView::AccountPlanning, PostingCaller::AccountSheet}, {}},
        {{0, ReturnView::MainMenu, PostingCaller::Journal}, {StaleView::Journal}},
        {{0, ReturnView::MainMenu, PostingCaller::PostingSearch}, {StaleView::PostingSearch}},
        {{0, ReturnView::MainMenu, PostingCaller::VatValues}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.origin.ReturnView)) + " " + std::to_string(int(c.origin.PostingCaller)) + " " +
                     std::to_string(c.origin.SheetAccount));
        PostingDesk desk;
        desk.views.Origin = c.origin;
        std::set<StaleView> heard;
        desk.views.Subscribe([&heard](StaleView v) { heard.insert(v); });

        ASSERT_EQ(desk.Post(Entry("20.3", "100", "1000", "3000", "Verkauf")).ErrorField, 0);

        EXPECT_EQ(heard, c.heard);
        const ViewMarks& m = desk.views.Marks;
        // Each field is checked against whether the listener heard its view, so the marks and the
        // notifications must agree.
        EXPECT_EQ(m.SheetNeedsRecalc, heard.count(StaleView::AccountSheet) ? 1 : 0);
        EXPECT_EQ(m.YearOverviewStale, heard.count(StaleView::YearOverview) ? -1 : 0);
        EXPECT_EQ(m.MonthOverviewStale, heard.count(StaleView::MonthOverview) ? -1 : 0);
        EXPECT_EQ(m.BilanzNeedsRebuild, heard.count(StaleView::BalanceSheet) ? 1 : 0);
        EXPECT_EQ(m.MonEinAusNeedsRebuild, heard.count(StaleView::MonthlyIncome) ? 1 : 0);
        EXPECT_EQ(m.JournalRowChanged, heard.count(StaleView::Journal) ? 1 : 0);
        EXPECT_EQ(m.SearchNeedsRefresh, heard.count(StaleView::PostingSearch) ? 1 : 0);
    }
}

// The sheet of an account the posting leaves is as stale as the sheet of
// the one it reaches.
TEST(PostingViews, ChangingAndDeletingMarkTheSheetOfOldAndNewAccounts) {
    const int cash = 2, bank = 3, revenue3200 = 15, expense = 11;
    struct Case {
        int sheet;
        bool stale;
    };
    // The posting moves from 1000 / 3000 to 1020 / 3200: cash is the old account, bank and
    // revenue3200 are new ones, and expense takes part in neither.
    for (const Case& c : {Case{cash, true}, Case{bank, true}, Case{revenue3200, true}, Case{expense, false}}) {
        SCOPED_TRACE(c.sheet);
        PostingDesk desk;
        ASSERT_EQ(desk.Post(Entry("20.3", "100", "1000", "3000", "Verkauf")).ErrorField, 0);
        desk.views.Origin.SheetAccount = c.sheet;
        const PostingEntry changed = Entry("20.3", "1", "1020", "3200", "x");
        ASSERT_EQ(ChangePosting(desk.s.session, desk.bk, desk.views, 1, changed).ErrorField, 0);
        EXPECT_EQ(desk.views.Marks.SheetNeedsRecalc, c.stale ? 1 : 0);

        desk.views.Marks = {};
        // The changed posting is 1020 / 3200, so the cash sheet no longer takes part in it; the
        // cash row uses the 3200 sheet for the delete instead.
        desk.views.Origin.SheetAccount = c.sheet == cash ? revenue3200 : c.sheet;
        ASSERT_EQ(DeletePosting(desk.s.session, desk.bk, desk.views, 1, false).ErrorField, 0);
        EXPECT_EQ(desk.views.Marks.SheetNeedsRecalc, c.stale ? 1 : 0);
    }
}

TEST(PostingViews, AnUnsubscribedWindowHearsNothing) {
    StaleViews views;
    int first = 0, second = 0;
    const int a = views.Subscribe([&first](StaleView) { ++first; });
    views.Subscribe([&second, &views, a](StaleView) {
        ++second;
        views.Unsubscribe(a); // while being told
    });
    // The first mark reaches both listeners, and the second listener removes the first while being
    // told. The second mark then reaches only the second listener. The count of 1 for the first
    // listener also shows it was told before the other one.
    views.Mark(StaleView::Journal);
    views.Mark(StaleView::Journal);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

} // namespace
} // namespace velmora
