// The planning's month overview: the month's budget, estimate and actual
// figure per line, at the detail level and a group level, with totals and
// the result; a month of the 'Bisher' range keeps its stored estimate; the
// month's sum is rounded to whole units before it is shown; a month
// outside the period is refused.
#include "planning/month_overview.h"
#include "support/listing_screen.h"
#include "support/plan_books.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::PlannedDesk;

MonthOverviewSelection Prepared(test::SheetDesk& d, int month, int level) {
    return PrepareMonthOverview(d.s.session, d.bk, {month, level, false});
}

PlanOverview MonthOverviewOf(test::SheetDesk& d, int month, int level) {
    const MonthOverviewSelection sel = Prepared(d, month, level);
    EXPECT_EQ(sel.ErrorField, 0) << month;
    return BuildMonthOverview(d.s.session, d.bk, sel);
}

struct Expected {
    const char* What;
    std::int32_t Number; // 0: the row of kind Kind, Skip rows of that kind passed over
    ListingRowKind Kind;
    std::size_t Skip;
    std::int64_t Budget, Estimate;
    const char* Actual; // as shown
};

void ExpectRows(test::SheetDesk& d, const PlanOverview& o, std::initializer_list<Expected> rows) {
    for (const Expected& e : rows) {
        const ListingRow& row = e.Number != 0 ? test::LineOf(o, e.Number) : test::RowOfKind(o, e.Kind, e.Skip);
        EXPECT_EQ(test::UnitsAt(o, row, kMonthBudget), e.Budget) << e.What;
        EXPECT_EQ(test::UnitsAt(o, row, kMonthEstimate), e.Estimate) << e.What;
        EXPECT_EQ(test::Cell(o, row, kMonthActual, d.s.session), e.Actual) << e.What;
    }
}

constexpr auto kLine = ListingRowKind::Line;
constexpr auto kTotal = ListingRowKind::Total;
constexpr auto kResult = ListingRowKind::Result;

// August lies in the 'Bisher' range: its estimate stays the stored one.
TEST(MonthOverviewRows, AMonthOfTheBisherRangeAtTheDetailLevel) {
    PlannedDesk d;
    const PlanOverview o = MonthOverviewOf(d, 8, 4);
    EXPECT_EQ(o.Caption, "DEMO: Uebersicht \xFC" "ber den Monat August");
    ExpectRows(d, o,
               {
                   {"Material", 4000, kLine, 0, 100, 50, "480.00"},
                   {"Verkauf", 3000, kLine, 0, 250, 300, "0.00"},
                   {"Dienstleistung", 3200, kLine, 0, 100, 0, "0.00"},
                   {"expense total", 0, kTotal, 0, 100, 50, "480.00"},
                   {"revenue total", 0, kTotal, 1, 350, 300, "0.00"},
                   {"result", 0, kResult, 0, 250, 250, "-480.00"},
               });
    EXPECT_TRUE(d.s.prompter.shown.empty());
}

TEST(MonthOverviewRows, AGroupLevelSumsEveryDetailAccountBelowIt) {
    PlannedDesk d;
    const PlanOverview o = MonthOverviewOf(d, 7, 1);
    ExpectRows(d, o,
               {
                   {"Aufwand", 3, kLine, 0, 100, 50, "0.00"},
                   {"Ertrag", 4, kLine, 0, 350, 300, "1,550.00"},
                   {"result", 0, kResult, 0, 250, 250, "1,550.00"},
               });
}

// 100.40 and 0.20 make 100.60: whole units, half to even, give 101.
TEST(MonthOverviewRows, TheMonthsSumIsRoundedToWholeUnitsBeforeItIsShown) {
    struct Case {
        std::vector<const char*> Amounts;
        const char* Shown;
    };
    const Case cases[] = {
        {{"100.40", "0.20"}, "101.00"},
        {{"100.40"}, "100.00"},
        {{"100.25", "0.25"}, "100.00"}, // 100.50: to the even 100
        {{"101.50"}, "102.00"},
    };
    for (const Case& c : cases) {
        PlannedDesk d;
        for (const char* amount : c.Amounts) test::Post(d, {"5.11", amount, "4000", "1000", "Material", "", ""});
        const PlanOverview o = MonthOverviewOf(d, 11, 4);
        EXPECT_EQ(test::Cell(o, test::LineOf(o, 4000), kMonthActual, d.s.session), c.Shown) << c.Amounts.size();
    }
}

// July to December: March lies outside.
TEST(MonthOverviewRows, AMonthOutsideThePeriodIsRefused) {
    PlannedDesk d;
    d.bk.PeriodEndMonth = 12;
    const MonthOverviewSelection sel = Prepared(d, 3, 4);
    EXPECT_EQ(sel.ErrorField, 1);
    ASSERT_EQ(d.s.prompter.shown.size(), 1u);
    EXPECT_EQ(d.s.prompter.Last().text, "Ausserhalb Buchungsperiode!");
    EXPECT_EQ(Prepared(d, 12, 4).ErrorField, 0);
}

} // namespace
} // namespace velmora
