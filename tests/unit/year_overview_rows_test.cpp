// The planning's year overview: last year, budget, actual so far and
// actual plus estimate per line, at the detail level and a group level,
// the heading of the 'Bisher' range, the mark of a fixed account short of
// its budget, revenue shown with its sign turned, the totals and the
// result; a period shorter than a year; every line listed even when zero,
// with the blocks of five starting again in the revenue section.
#include "planning/year_overview.h"
#include "support/listing_screen.h"
#include "support/plan_books.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::PlannedDesk;

PlanOverview YearOverviewOf(test::SheetDesk& d, int level) {
    const YearOverviewSelection sel = PrepareYearOverview(d.s.session, d.bk, {level, false});
    EXPECT_EQ(sel.ErrorField, 0);
    return BuildYearOverview(d.s.session, d.bk, sel);
}

struct Figures {
    std::int64_t LastYear, Budget, Actual, ActualPlusEstimate;
};

void ExpectFigures(const Listing& listing, const ListingRow& row, const Figures& f, const char* what) {
    EXPECT_EQ(test::UnitsAt(listing, row, kYearLastYear), f.LastYear) << what;
    EXPECT_EQ(test::UnitsAt(listing, row, kYearBudget), f.Budget) << what;
    EXPECT_EQ(test::UnitsAt(listing, row, kYearActual), f.Actual) << what;
    EXPECT_EQ(test::UnitsAt(listing, row, kYearActualPlusEstimate), f.ActualPlusEstimate) << what;
}

bool Warned(const Listing& listing, const ListingRow& row) {
    return std::holds_alternative<FixWarningMark>(listing.ValueAt(row, kYearFixWarning));
}

TEST(YearOverviewRows, DetailLinesTotalsAndResult) {
    PlannedDesk d;
    const PlanOverview o = YearOverviewOf(d, 4);
    EXPECT_TRUE(d.s.prompter.shown.empty());
    EXPECT_EQ(o.Caption, "DEMO: Jahres\xFC" "bersicht");
    // Estimates count for October to June; revenue shows its credit as positive.
    ExpectFigures(o, test::LineOf(o, 4000), {1200, 1200, 480, 480 + 9 * 50}, "Material");
    ExpectFigures(o, test::LineOf(o, 3000), {2400, 3000, 2350, 2350 + 9 * 300}, "Verkauf");
    ExpectFigures(o, test::LineOf(o, 3200), {0, 1200, 0, 0}, "Dienstleistung");
    ExpectFigures(o, test::RowOfKind(o, ListingRowKind::Total, 0), {1200, 1200, 480, 930}, "expense total");
    ExpectFigures(o, test::RowOfKind(o, ListingRowKind::Total, 1), {2400, 4200, 2350, 5050}, "revenue total");
    ExpectFigures(o, test::RowOfKind(o, ListingRowKind::Result), {1200, 3000, 2350 - 480, 5050 - 930}, "result");
    EXPECT_EQ(o.ExpenseSums.Actual, 480);
    EXPECT_EQ(o.RevenueSums.Actual, -2350);
}

TEST(YearOverviewRows, OnlyAFixedAccountShortOfItsBudgetIsMarkedAndOnlyAtTheDetailLevel) {
    PlannedDesk d;
    d.bk.Accounts[9].AccountPlanFixed = 1; // the group line would be short too
    const PlanOverview detail = YearOverviewOf(d, 4);
    EXPECT_TRUE(Warned(detail, test::LineOf(detail, 4000)));  // fixed, 930 < 1,200
    EXPECT_FALSE(Warned(detail, test::LineOf(detail, 3000))); // fixed, 5,050 >= 3,000
    EXPECT_FALSE(Warned(detail, test::LineOf(detail, 3200))); // variable, 0 < 1,200
    const PlanOverview group = YearOverviewOf(d, 1);
    ExpectFigures(group, test::LineOf(group, 3), {1200, 1200, 480, 930}, "Aufwand");
    ExpectFigures(group, test::LineOf(group, 4), {2400, 4200, 2350, 5050}, "Ertrag");
    EXPECT_FALSE(Warned(group, test::LineOf(group, 3)));
}

TEST(YearOverviewRows, TheMemoMarkShowsAtTheDetailLevelOnly) {
    PlannedDesk d;
    d.bk.Accounts[10].AccountMemoFlag = 1;
    d.bk.Accounts[9].AccountMemoFlag = 1;
    const PlanOverview detail = YearOverviewOf(d, 4);
    EXPECT_EQ(test::Cell(detail, test::LineOf(detail, 4000), kPlanMemo, d.s.session), "M");
    EXPECT_EQ(test::Cell(detail, test::LineOf(detail, 3000), kPlanMemo, d.s.session), "");
    const PlanOverview group = YearOverviewOf(d, 1);
    EXPECT_EQ(test::Cell(group, test::LineOf(group, 3), kPlanMemo, d.s.session), "");
}

TEST(YearOverviewRows, TheActualColumnIsHeadedByTheBisherRange) {
    struct Case {
        int LastCompleteMonth;
        UiLanguage Language;
        const char* Heading;
        std::int64_t MaterialActual, MaterialActualPlusEstimate;
    };
    const Case cases[] = {
        {8, UiLanguage::German, "(Jul.-Aug.)", 480, 480 + 10 * 50},
        {9, UiLanguage::English, "(Jul.-Sep.)", 480, 480 + 9 * 50},
        {7, UiLanguage::French, "(Jul.-Jul.)", 0, 11 * 50},
        // No month closed: nothing actual, the whole period estimated.
        {0, UiLanguage::German, "(kein Monat)", 0, 12 * 50},
        {0, UiLanguage::English, "(no month)", 0, 12 * 50},
        {0, UiLanguage::French, "(aucun)", 0, 12 * 50},
    };
    for (const Case& c : cases) {
        PlannedDesk d;
        d.s.session.Language = c.Language;
        d.bk.LastCompleteMonth = static_cast<std::int16_t>(c.LastCompleteMonth);
        const PlanOverview o = YearOverviewOf(d, 4);
        EXPECT_EQ(o.HeaderRows, 2);
        EXPECT_EQ(o.Columns[kYearActual].Title2, c.Heading);
        const ListingRow& material = test::LineOf(o, 4000);
        EXPECT_EQ(test::UnitsAt(o, material, kYearActual), c.MaterialActual) << c.Heading;
        EXPECT_EQ(test::UnitsAt(o, material, kYearActualPlusEstimate), c.MaterialActualPlusEstimate) << c.Heading;
    }
}

// The line's balance is rounded once to whole units, half to the even number.
TEST(YearOverviewRows, RevenueIsRoundedHalfToEvenAndShownWithItsSignTurned) {
    struct Case {
        const char* Credited;
        const char* Shown;
    };
    for (const Case& c : {Case{"1000.50", "1,000"}, Case{"1001.50", "1,002"}, Case{"1000.51", "1,001"}}) {
        PlannedDesk d;
        test::Post(d, {"10.7", c.Credited, "1000", "3200", "Beratung", "", ""});
        const PlanOverview o = YearOverviewOf(d, 4);
        EXPECT_EQ(test::Cell(o, test::LineOf(o, 3200), kYearActual, d.s.session), c.Shown) << c.Credited;
    }
}

// July to December: only these six months of the series count.
TEST(YearOverviewRows, AShorterPeriodSumsOnlyItsOwnMonths) {
    PlannedDesk d;
    d.bk.PeriodEndMonth = 12;
    const PlanOverview o = YearOverviewOf(d, 4);
    ExpectFigures(o, test::LineOf(o, 4000), {600, 600, 480, 480 + 3 * 50}, "Material");
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

// A calendar-year period with six expense and seven revenue accounts,
// nothing planned (no planning file yet) and nothing posted.
Bookkeeping ManyAccounts() {
    Bookkeeping bk;
    bk.BookkeepingName = "MANY";
    bk.PeriodStartDay = 1;
    bk.PeriodStartMonth = 1;
    bk.PeriodStartCode = 1;
    bk.PeriodFirstMonthCode = 1;
    bk.PeriodStartYearText = "26";
    bk.PeriodEndDay = 31;
    bk.PeriodEndMonth = 12;
    bk.PeriodEndCode = 372;
    bk.PeriodEndYearText = "26";
    test::AddAccount(bk, 1, "Aktiven", 1, kAsset);
    test::AddAccount(bk, 1000, "Kasse", 4, kAsset);
    test::AddAccount(bk, 2, "Passiven", 1, kLiability);
    test::AddAccount(bk, 2800, "Eigenkapital", 4, kCapital);
    test::AddAccount(bk, 3, "Aufwand", 1, kExpense);
    for (int i = 0; i < 6; ++i) test::AddAccount(bk, 4000 + i, "Aufwand " + std::to_string(i), 4, kExpense);
    test::AddAccount(bk, 4, "Ertrag", 1, kRevenue);
    for (int i = 0; i < 7; ++i) test::AddAccount(bk, 3000 + i, "Ertrag " + std::to_string(i), 4, kRevenue);
    const std::int16_t bounds[13] = {0, 1, 2, 3, 4, 5, 11, 12, 19, 0, 0, 0, 0};
    for (int i = 1; i <= 12; ++i) bk.ClassBounds[i] = bounds[i];
    bk.CapitalAccount = 4;
    return bk;
}

TEST(YearOverviewRows, EveryLineIsListedAndTheBlocksOfFiveStartAgainForRevenue) {
    test::BooksSession s;
    Bookkeeping bk = ManyAccounts();
    const YearOverviewSelection sel = PrepareYearOverview(s.session, bk, {4, false});
    ASSERT_EQ(sel.ErrorField, 0);
    const PlanOverview o = BuildYearOverview(s.session, bk, sel);
    std::vector<std::int32_t> listed, endingBlocks;
    for (const ListingRow& row : o.Rows) {
        if (row.Kind != ListingRowKind::Line) continue;
        const std::int32_t number = std::get<AccountNo>(o.ValueAt(row, kPlanNumber)).Number;
        listed.push_back(number);
        if (row.EndsBlockOfFive) endingBlocks.push_back(number);
        for (std::size_t c = kYearLastYear; c <= kYearActualPlusEstimate; ++c) EXPECT_EQ(test::UnitsAt(o, row, c), 0);
    }
    const std::vector<std::int32_t> all{4000, 4001, 4002, 4003, 4004, 4005, 3000, 3001, 3002, 3003, 3004, 3005, 3006};
    EXPECT_EQ(listed, all);
    EXPECT_EQ(endingBlocks, (std::vector<std::int32_t>{4004, 3004}));
    const std::vector<std::string> grid = test::ScreenLines(o, s.session);
    // The sixth expense line follows an empty row; the shown zeros are whole units.
    const auto sixth = std::find_if(grid.begin(), grid.end(), [](const std::string& l) { return l.find("4005") != std::string::npos; });
    ASSERT_NE(sixth, grid.end());
    EXPECT_EQ(*std::prev(sixth), std::string(kYearColumns - 1, '\t'));
    EXPECT_EQ(*sixth, "\t4005\tAufwand 5\t\t0\t0\t0\t0\t\t");
    EXPECT_TRUE(s.prompter.shown.empty());
}

} // namespace
} // namespace velmora
