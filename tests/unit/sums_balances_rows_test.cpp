// Totals and balances for December, in the middle of the July-to-June
// period, at the detail level, with summed debtors and creditors and at a
// group level, and for June with a loss, against a golden file; the capital's opening through the
// period's first day; the balance columns agreeing with the balance sheet
// at every month's end; and velmora-cli printing the same rows.
#include "cli/cli.h"
#include "evaluations/balance_sheet.h"
#include "evaluations/period_months.h"
#include "evaluations/sums_balances.h"
#include "posting/posting_store.h"
#include "model/number_format.h"
#include "model/windows1252.h"
#include "shell/open_bookkeeping.h"
#include "support/cli_run.h"
#include "support/scoped_environment.h"
#include "support/listing_screen.h"
#include "support/sheet_books.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

std::string SumsText(test::SheetDesk& d, const SumsRequest& request, SumsBalances* built = nullptr) {
    const SumsSelection sel = PrepareSumsBalances(d.s.session, d.bk, request);
    EXPECT_EQ(sel.ErrorField, 0) << request.SelectedMonth;
    const SumsBalances sums = BuildSumsBalances(d.s.session, d.bk, sel);
    if (built != nullptr) *built = sums;
    return sel.Caption + "\n" + test::ScreenText(sums, d.s.session);
}

const ListingRow* RowNamed(const SumsBalances& sums, const std::string& name) {
    for (const ListingRow& row : sums.Rows) {
        const auto* text = std::get_if<ListingText>(&sums.ValueAt(row, kSumsName));
        if (text != nullptr && sums.TextOf(*text) == name) return &row;
    }
    return nullptr;
}

TEST(SumsBalancesRows, DecemberAndJuneMatchTheGoldenFile) {
    test::SheetDesk d;
    struct Case {
        const char* Name;
        SumsRequest Request;
    };
    const Case cases[] = {
        {"december, detail level", {12, 4, 0}},
        {"december, summed debtors and creditors", {12, 4, 1}},
        {"december, level 1", {12, 1, 0}},
        {"june with a loss, detail level", {6, 4, 0}},
    };
    std::string all;
    for (const Case& c : cases) {
        // A large purchase on the period's last day turns the profit into a loss.
        if (c.Request.SelectedMonth == 6) {
            ASSERT_EQ(StorePosting(d.s.session, d.bk, d.views, {"30.6", "5000", "4000", "1020", "Maschine", "", ""})
                          .ErrorField,
                      0);
        }
        SumsBalances sums;
        all += std::string("== ") + c.Name + "\n" + SumsText(d, c.Request, &sums);
        EXPECT_FALSE(sums.Mismatch) << c.Name;
        EXPECT_EQ(sums.IncomeResult, sums.BalanceSheetResult) << c.Name;
    }
    EXPECT_TRUE(d.s.prompter.shown.empty()) << d.s.prompter.Last().text;
    EXPECT_TRUE(test::MatchesGolden("sums_balances_rows_de.txt", all)) << all;
}

TEST(SumsBalancesRows, LinesAfterTheMonthAndEmptyLines) {
    test::SheetDesk d;
    SumsBalances sums;
    SumsText(d, {12, 4, 0}, &sums);
    // Sammelkonto is booked only in March: all six figures are 0 in December.
    EXPECT_EQ(RowNamed(sums, "Sammelkonto"), nullptr);
    // Kasse was last booked in March: column 2 shows that later month.
    const ListingRow* cash = RowNamed(sums, "Kasse");
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(test::Cell(sums, *cash, 2, d.s.session), "3");
}

// The month's first day lies after the period's first day: the capital's
// opening is its balance after the opening postings, not after later ones.
TEST(SumsBalancesRows, TheCapitalOpensAtThePeriodStart) {
    test::SheetDesk d;
    SumsBalances sums;
    SumsText(d, {12, 4, 0}, &sums);
    const ListingRow* capital = nullptr;
    for (const ListingRow& row : sums.Rows)
        if (row.Position == d.bk.CapitalAccount && row.Kind == ListingRowKind::Line) capital = &row;
    ASSERT_NE(capital, nullptr);
    // Kasse 5,000 and Bank 20,000 less Kreditor 1,500 opened on the credit side.
    EXPECT_EQ(test::Cell(sums, *capital, 3, d.s.session), "");
    EXPECT_EQ(test::Cell(sums, *capital, 4, d.s.session), "23,500.00");
}

// The balance sheet's closing total: the total row the double underline closes.
const ListingRow& BalanceClosingTotal(const BalanceSheet& sheet) {
    for (std::size_t i = 1; i < sheet.Rows.size(); ++i)
        if (sheet.Rows[i].Kind == ListingRowKind::DoubleUnderline) return sheet.Rows[i - 1];
    ADD_FAILURE() << "no closing total";
    return sheet.Rows.front();
}

// Both evaluations read the same postings up to the same day, so the
// balance columns must give the balance sheet's figures at the month's end,
// with a profit and, after a large purchase on the last day, with a loss.
TEST(SumsBalancesRows, TheBalanceColumnsAgreeWithTheBalanceSheet) {
    test::SheetDesk d;
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            ASSERT_EQ(StorePosting(d.s.session, d.bk, d.views, {"30.6", "5000", "4000", "1020", "Maschine", "", ""})
                          .ErrorField,
                      0);
        }
        for (int month : {7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6}) {
            for (int level : {4, 1}) {
                SumsBalances sums;
                SumsText(d, {month, level, 0}, &sums);
                const std::string key = std::to_string(DaysInMonth(d.bk, month)) + "." + std::to_string(month);
                const BalanceSheet sheet =
                    BuildBalanceSheet(d.s.session, d.bk, PrepareBalanceSheet(d.s.session, d.bk, {key, level, 0}));
                const ListingRow& total = BalanceClosingTotal(sheet);
                const std::string at = key + " level " + std::to_string(level);
                EXPECT_EQ(sums.BalanceSheetResult, sheet.BalanceSheetResult) << at;
                EXPECT_EQ(sums.IncomeResult, sheet.IncomeResult) << at;
                EXPECT_EQ(FormatAmount(sums.BalanceDebit, d.s.session.Numbers), test::Cell(sheet, total, 3, d.s.session))
                    << at;
                EXPECT_EQ(FormatAmount(sums.BalanceCredit, d.s.session.Numbers), test::Cell(sheet, total, 4, d.s.session))
                    << at;
            }
        }
    }
    EXPECT_TRUE(d.s.prompter.shown.empty()) << d.s.prompter.Last().text;
}

class SumsCli : public ::testing::Test {
protected:
    void SetUp() override {
        env.Set("VELMORA_CONFIG_DIR", (desk.s.dir / "config").string());
        expected = SumsText(desk, {12, 4, 1});
        CloseBookkeeping(desk.s.session, desk.bk);
    }
    int Run(std::vector<std::string> args) { return test::RunCliOn(desk.s, std::move(args), out, err); }
    test::ScopedEnvironment env;
    test::SheetDesk desk;
    std::string expected;
    std::ostringstream out, err;
};

TEST_F(SumsCli, PrintsTheRowsTheWindowShows) {
    ASSERT_EQ(Run({"view", "sums", "DEMO", "--month", "12", "--level", "4", "--summarize"}), 0) << err.str();
    EXPECT_EQ(out.str(), Utf8From1252(expected));
}

TEST_F(SumsCli, RefusesBadMonthsAndLevels) {
    EXPECT_EQ(Run({"view", "sums", "DEMO", "--month", "13", "--level", "4"}), cli::kRefused);
    EXPECT_EQ(Run({"view", "sums", "DEMO", "--month", "12", "--level", "1", "--summarize"}), cli::kUsage);
    EXPECT_EQ(Run({"view", "sums", "DEMO", "--level", "4"}), cli::kUsage);
    EXPECT_EQ(out.str(), "");
}

} // namespace
} // namespace velmora
