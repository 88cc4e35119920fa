// Planning one account over a July-June period whose last complete month
// is September: the month table in period order ('Bisher' months with
// their actual figures, the others with estimates and their figures so
// far), totals and averages, the input bar's entries and checks, the
// damaged-record limit, the fixed-account warning, the last complete
// month and the take-over of budgets as estimates.
#include "planning/account_plan.h"
#include "planning/budget_take_over.h"
#include "planning/last_complete_month.h"
#include "support/posting_books.h"
#include "support/sheet_books.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The sheet books (material 4000 at position 10 and sales 3000 at 12, both
// fixed), with a planning file made on first use.
struct PlanDesk : test::SheetDesk {
    // The member is built after the SheetDesk base, so the session and books it is handed already
    // exist.
    AccountPlanning plan{s.session, bk};
    PlanDesk() {
        // With the flag cleared and the last complete month set to 9, OpenPlanFile starts every
        // test from the same period. Tests that want no complete month set it to 0 afterwards but
        // before Show, and the table is built from that value.
        bk.PlanFileReady = 0;
        bk.LastCompleteMonth = 9;
        EXPECT_TRUE(plan.OpenPlanFile());
        // Messages from opening the file are dropped, so a test counts only what its own steps
        // show. The damaged-record test relies on this to expect exactly one message.
        s.prompter.shown.clear();
    }
    // The account number is printed when Show fails. Tests that expect a refusal call plan.Show
    // directly instead.
    void Show(std::int32_t number) { ASSERT_TRUE(plan.Show(FindAccount(bk, number))) << number; }
    // Returns the field that was refused, or PlanInputField::None when the entry was taken.
    PlanInputField Enter(PlanSeriesKind series, const char* amount, int from, int to) {
        return plan.ApplyInput(series, amount, from, to);
    }
    // Looks the line up by calendar month, not by index, because the table starts in July. A month
    // not among the twelve lines throws.
    const PlanMonthLine& Month(int calendarMonth) const {
        for (const PlanMonthLine& m : plan.Table().Months)
            if (m.Month == calendarMonth) return m;
        throw std::runtime_error("no such month");
    }
    // Gives an empty string when nothing was shown, so the comparison never reads from an empty
    // list.
    std::string LastMessage() const { return s.prompter.shown.empty() ? "" : s.prompter.Last().text; }
};

TEST(AccountPlan, TheMonthTableRunsInPeriodOrderWithActualFiguresSoFar) {
    PlanDesk d;
    d.Show(3000);
    const PlanTable& t = d.plan.Table();
    // There are twelve lines in period order, from July at the front to June at the back.
    ASSERT_EQ(t.Months.size(), 12u);
    EXPECT_EQ(t.Months.front().Month, 7);
    EXPECT_EQ(t.Months.back().Month, 6);
    // July to September are 'Bisher': their actual figures, a revenue as credited.
    EXPECT_TRUE(d.Month(7).Bisher);
    EXPECT_EQ(d.Month(7).ActualOrEstimate, test::Amount("1550")); // invoice 1200 and cash sale 350
    EXPECT_EQ(d.Month(9).ActualOrEstimate, test::Amount("800"));
    EXPECT_FALSE(d.Month(10).Bisher);
    // October is past the last complete month, so it carries an estimate but still shows its
    // actual figure so far.
    EXPECT_TRUE(d.Month(10).ShowsActualSoFar);
    // The total is 1550 + 800, so August contributes nothing.
    EXPECT_EQ(t.ActualTotal, test::Amount("2350"));
    // Integer division: 2350 in ticks, divided by the three complete months, with any remainder
    // dropped.
    EXPECT_EQ(t.Averages[2], Currency::FromTicks(test::Amount("2350").Ticks() / 3)); // over the three months so far
}

TEST(AccountPlan, WithoutALastCompleteMonthEveryMonthIsAnEstimate) {
    PlanDesk d;
    // This is set after the plan file was opened but before Show, so the table below is built with
    // no complete month.
    d.bk.LastCompleteMonth = 0;
    d.Show(4000);
    // From 7 to 6 covers the whole July to June period.
    ASSERT_EQ(d.Enter(PlanSeriesKind::Estimate, "120", 7, 6), PlanInputField::None);
    const PlanTable& t = d.plan.Table();
    for (const PlanMonthLine& m : t.Months) EXPECT_FALSE(m.Bisher) << m.Month;
    EXPECT_EQ(t.Averages[2], Currency());                      // "Bisher:"
    EXPECT_EQ(t.Averages[3], test::Amount("120"));             // "Schätzung:"
    // Twelve months at 120 each.
    EXPECT_EQ(t.ActualPlusEstimateTotal, test::Amount("1440"));
}

// Each row gives one input, the field expected to be refused and the exact message expected.
struct InputCase {
    const char* name;
    PlanSeriesKind series;
    const char* amount;
    int from, to;
    PlanInputField refused;
    const char* message;
};

class PlanInput : public ::testing::TestWithParam<InputCase> {};

TEST_P(PlanInput, RefusedEntriesNameTheirFieldAndWriteNothing) {
    const InputCase& c = GetParam();
    PlanDesk d;
    d.Show(4000);
    // The record is copied before the entry. After Rebuild rereads it, budget and estimate must be
    // unchanged, so a refused entry writes nothing to either.
    const PlanRecord before = d.plan.Record();
    EXPECT_EQ(d.Enter(c.series, c.amount, c.from, c.to), c.refused);
    EXPECT_EQ(d.LastMessage(), c.message);
    d.plan.Rebuild();
    EXPECT_EQ(d.plan.Record().Budget, before.Budget);
    EXPECT_EQ(d.plan.Record().Estimate, before.Estimate);
}

// Estimate 8..12 reaches August and September, which are complete, so 'Von:' is refused. February
// to November runs backwards in a July to June period. 175000001 is one above the limit, and
// 3000000000 gets the same limit message. "B" is refused as a budget amount although "b" copies
// the budget into estimates. Month 13 is refused in 'Bis:'.
INSTANTIATE_TEST_SUITE_P(
    Checks, PlanInput,
    ::testing::Values(
        InputCase{"estimate_in_bisher", PlanSeriesKind::Estimate, "10", 8, 12, PlanInputField::From,
                  "In Bereich 'Bisher'!"},
        InputCase{"wrong_order", PlanSeriesKind::Budget, "10", 2, 11, PlanInputField::From,
                  "Falsche Reihenfolge 'Von:'- 'Bis:'!"},
        InputCase{"beyond_the_limit", PlanSeriesKind::Budget, "175000001", 7, 7, PlanInputField::Amount,
                  "Planungswerte k\xF6nnen h\xF6" "chstens 175'000'000 betragen!"},
        InputCase{"beyond_32_bits", PlanSeriesKind::Budget, "3000000000", 7, 7, PlanInputField::Amount,
                  "Planungswerte k\xF6nnen h\xF6" "chstens 175'000'000 betragen!"},
        InputCase{"unreadable", PlanSeriesKind::Budget, "12x", 7, 7, PlanInputField::Amount, "Unzul\xE4ssiger Betrag!"},
        InputCase{"budget_letter_in_budget", PlanSeriesKind::Budget, "B", 7, 7, PlanInputField::Amount,
                  "Unzul\xE4ssiger Betrag!"},
        InputCase{"month_13", PlanSeriesKind::Budget, "10", 7, 13, PlanInputField::To, "Unzul\xE4ssiger Monat!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AccountPlan, AnEntryFillsItsMonthsOverTheTurnOfTheYear) {
    PlanDesk d;
    d.Show(4000);
    // November to February crosses the year end: months 11, 12, 1 and 2 are filled. The record is
    // indexed by calendar month.
    ASSERT_EQ(d.Enter(PlanSeriesKind::Estimate, "1234.5", 11, 2), PlanInputField::None);
    for (int m : {11, 12, 1, 2}) EXPECT_EQ(d.plan.Record().Estimate[static_cast<std::size_t>(m)], 1234) << m;
    // October and March, just outside the range, stay at 0.
    EXPECT_EQ(d.plan.Record().Estimate[10], 0);
    EXPECT_EQ(d.plan.Record().Estimate[3], 0);
    ASSERT_EQ(d.Enter(PlanSeriesKind::Estimate, "1235.5", 3, 3), PlanInputField::None);
    // 1234.5 was stored as 1234 and 1235.5 as 1236: halves round to the even whole number.
    EXPECT_EQ(d.plan.Record().Estimate[3], 1236);
    // The limit itself is a planning value.
    ASSERT_EQ(d.Enter(PlanSeriesKind::LastYear, "175000000", 7, 7), PlanInputField::None);
    EXPECT_EQ(d.plan.Record().LastYear[7], 175000000);
}

TEST(AccountPlan, LettersCopyLastYearOrTheBudget) {
    PlanDesk d;
    d.Show(4000);
    ASSERT_EQ(d.Enter(PlanSeriesKind::LastYear, "100", 7, 6), PlanInputField::None);
    // "v" in the budget copies last year's value, 100, into every month of the range.
    ASSERT_EQ(d.Enter(PlanSeriesKind::Budget, "v", 7, 6), PlanInputField::None);
    EXPECT_EQ(d.plan.Record().Budget[1], 100);
    // From January to June the budget becomes 250, and July to December keep the copied 100.
    ASSERT_EQ(d.Enter(PlanSeriesKind::Budget, "250", 1, 6), PlanInputField::None);
    // "b" in the estimate copies the budget. December gets 100 and January gets 250, while
    // September, a complete month, is skipped.
    ASSERT_EQ(d.Enter(PlanSeriesKind::Estimate, "b", 10, 6), PlanInputField::None);
    EXPECT_EQ(d.plan.Record().Estimate[12], 100);
    EXPECT_EQ(d.plan.Record().Estimate[1], 250);
    EXPECT_EQ(d.plan.Record().Estimate[9], 0); // 'Bisher' months are not estimated
}

TEST(AccountPlan, AFixedAccountBelowItsBudgetIsWarnedOf) {
    PlanDesk d;
    // With no complete month, all twelve months are open to estimates.
    d.bk.LastCompleteMonth = 0;
    d.Show(4000); // fixed
    ASSERT_EQ(d.Enter(PlanSeriesKind::Budget, "1000", 7, 6), PlanInputField::None);
    // July to May is eleven months of 1000. With 999 in June the estimates total 11,999.
    ASSERT_EQ(d.Enter(PlanSeriesKind::Estimate, "1000", 7, 5), PlanInputField::None);
    ASSERT_EQ(d.Enter(PlanSeriesKind::Estimate, "999", 6, 6), PlanInputField::None);
    EXPECT_TRUE(d.plan.Table().FixWarning); // 11,999 against 12,000
    // Estimates of 12 × 1000 equal the budget exactly, and equality gives no warning.
    ASSERT_EQ(d.Enter(PlanSeriesKind::Estimate, "1000", 6, 6), PlanInputField::None);
    EXPECT_FALSE(d.plan.Table().FixWarning);
    // Once the account is no longer fixed, the same shortfall of 1 is not warned of. By the end
    // the books must be marked StructureDirty.
    d.plan.SetFixed(false);
    ASSERT_EQ(d.Enter(PlanSeriesKind::Estimate, "999", 6, 6), PlanInputField::None);
    EXPECT_FALSE(d.plan.Table().FixWarning);
    EXPECT_EQ(d.bk.StructureDirty, 1);
}

TEST(AccountPlan, OnlyExpenseAndRevenueAccountsArePlanned) {
    PlanDesk d;
    // Account 1000 is refused with a message. The group 3 is refused as well.
    EXPECT_FALSE(d.plan.Show(FindAccount(d.bk, 1000)));
    EXPECT_EQ(d.LastMessage(), "Operation ist nur f\xFCr Aufwand- und Ertragskonten sinnvoll!");
    EXPECT_FALSE(d.plan.Show(FindAccount(d.bk, 3))); // a group
}

// A value beyond the limit on disk is reported once, and the record
// comes back as zeros, on disk too.
TEST(AccountPlan, ADamagedRecordIsReportedAndZeroed) {
    PlanDesk d;
    const int material = FindAccount(d.bk, 4000);
    // Only Budget[3] is over the limit. LastYear[1] holds a valid 5, but the whole record is
    // expected back as zeros.
    PlanRecord damaged;
    damaged.Budget[3] = 175000001;
    damaged.LastYear[1] = 5;
    // The record is written straight to disk, past the input checks, so Show meets the bad value
    // on reading.
    ASSERT_TRUE(WritePlanRecord(d.s.session, material, damaged));
    d.Show(4000);
    ASSERT_EQ(d.s.prompter.shown.size(), 1u);
    EXPECT_EQ(d.LastMessage(), "Es trat ein Fehler beim Lesen der Datei DEMO.PLA auf. Die Planungswerte des Kontos "
                               " 4000 werden auf Null gestellt.");
    const PlanRecord reread = ReadPlanRecord(d.s.session, d.bk, material);
    EXPECT_EQ(reread.LastYear[1], 0);
    EXPECT_EQ(reread.Budget[3], 0);
    // Still one message: reading the zeroed record back raised no second report.
    EXPECT_EQ(d.s.prompter.shown.size(), 1u);
}

TEST(LastCompleteMonth, NamesInThreeLanguagesAndMonthsOutsideThePeriod) {
    // Names not recognised, such as "x", give 0, the same as the names meaning no month.
    for (const auto& [name, month] : std::initializer_list<std::pair<const char*, int>>{
             {"Keiner", 0}, {"No month", 0}, {"Oktober", 10}, {"Oct", 10}, {"F\xE9vrier", 2}, {"Ao\xFB", 8}, {"x", 0}})
        EXPECT_EQ(MonthNumberFromName(name), month) << name;
    test::SheetDesk d;
    // With LastMonthAsked at 0 beforehand, the call must set it to 1 and mark the structure dirty.
    d.bk.LastMonthAsked = 0;
    // 0 means the month was taken. Its text is stored with a leading blank.
    EXPECT_EQ(SetLastCompleteMonth(d.s.session, d.bk, 10), 0);
    EXPECT_EQ(d.bk.LastCompleteMonth, 10);
    EXPECT_EQ(d.bk.LastCompleteMonthText, " 10");
    EXPECT_EQ(d.bk.LastMonthAsked, 1);
    EXPECT_EQ(d.bk.StructureDirty, 1);

    // A period of July to December: January would make every month 'Bisher'.
    d.bk.PeriodEndMonth = 12;
    // 1 means refused. The message is shown and the month stays at 10.
    EXPECT_EQ(SetLastCompleteMonth(d.s.session, d.bk, 1), 1);
    EXPECT_EQ(d.s.prompter.Last().text, "Ausserhalb Buchungsperiode!");
    EXPECT_EQ(d.bk.LastCompleteMonth, 10);
}

// Budgets become estimates silently where none was entered; where one
// was, the user is asked, and Cancel stops before the next account.
TEST(BudgetTakeOver, CopiesSilentlyAndAsksWhereAnEstimateWasEntered) {
    PlanDesk d;
    // Each record's budget is filled with its own account number, so copies can be traced.
    for (std::int32_t number : {4000, 3000, 3200}) {
        PlanRecord r;
        r.Budget.fill(number);
        // Only 3000 and 3200 already have an estimate, in December. 4000 has none, so it is copied
        // without a question.
        if (number != 4000) r.Estimate[12] = 7;
        ASSERT_TRUE(WritePlanRecord(d.s.session, FindAccount(d.bk, number), r));
    }
    // Yes answers the question for 3000, and Cancel answers the one for 3200.
    d.s.prompter.script = {MessageAnswer::Yes, MessageAnswer::Cancel};
    std::vector<int> shown;
    // The callback receives an account position. The test expects it only for 3000 and 3200, the
    // two accounts that had an estimate.
    const TakeOverResult result = TakeOverBudgets(d.s.session, d.bk, [&shown](int p) { shown.push_back(p); });
    // Two copies: 4000 silently and 3000 after Yes.
    EXPECT_EQ(result.Copied, 2);
    EXPECT_TRUE(result.Cancelled);
    EXPECT_EQ(shown, (std::vector<int>{FindAccount(d.bk, 3000), FindAccount(d.bk, 3200)}));
    EXPECT_EQ(d.s.prompter.shown.size(), 2u);
    EXPECT_EQ(d.s.prompter.shown[0].title, "Warnung!");
    EXPECT_EQ(ReadPlanRecord(d.s.session, d.bk, FindAccount(d.bk, 4000)).Estimate[5], 4000);
    EXPECT_EQ(ReadPlanRecord(d.s.session, d.bk, FindAccount(d.bk, 3000)).Estimate[5], 3000);
    // Cancel left 3200 without its budget copied.
    EXPECT_EQ(ReadPlanRecord(d.s.session, d.bk, FindAccount(d.bk, 3200)).Estimate[5], 0);
}

} // namespace
} // namespace velmora
