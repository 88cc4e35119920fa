// The statistics: revenue and expenditure by month with their totals and
// the monthly averages over the months elapsed, the liquidity of the
// chosen accounts cumulated to each month's end, and the list of those
// accounts (no account twice, no fifteenth, a number the chart lost).
#include "evaluations/statistics.h"
#include "shell/open_bookkeeping.h"
#include "support/child_process.h"
#include "support/cli_run.h"
#include "support/listing_screen.h"
#include "support/scoped_environment.h"
#include "support/posting_books.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace velmora {
namespace {

using test::Entry;

// The posting books run from 1 July to 30 June.
struct StatisticsDesk : test::PostingDesk {
    StatisticsDesk() : test::PostingDesk(WithoutLiquidityAccounts(), UiLanguage::English) {}
    static Bookkeeping WithoutLiquidityAccounts() {
        Bookkeeping bk = test::PostingBooks();
        bk.LiquidityAccountCount = 0;
        bk.LiquidityAccount = {};
        return bk;
    }
    Statistics Run(StatisticsKind kind) {
        std::optional<Statistics> s = BuildStatistics(this->s.session, bk, kind);
        EXPECT_TRUE(s.has_value());
        return s.value_or(Statistics{});
    }
    std::vector<std::string> Lines(const Statistics& st) { return test::ScreenLines(st.Shown, s.session); }
};

TEST(Statistics, RevenueAndExpenditureByMonthWithTotalsAndAverages) {
    StatisticsDesk d;
    d.Post(Entry("1.7", "500.00", "1000", "2800", "Opening"));
    d.Post(Entry("5.7", "1000.00", "1000", "3000", "Sale"));
    d.Post(Entry("6.7", "300.00", "4000", "1000", "Material"));
    d.Post(Entry("9.9", "-200.00", "1000", "3200", "Credit note")); // more debits than credits: negative revenue
    d.Post(Entry("20.3", "2000.00", "1020", "3200", "Service"));
    const Statistics st = d.Run(StatisticsKind::RevenueExpenditure);
    const std::vector<std::string> lines = d.Lines(st);
    // July to March of the second calendar year: nine months, the rule and the totals.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "Jul\t1,000\t300\t700");
    EXPECT_EQ(lines[1], "Aug\t0\t0\t0");
    EXPECT_EQ(lines[2], "Sep\t-200\t0\t-200");
    EXPECT_EQ(lines[8], "Mar\t2,000\t0\t2,000");
    EXPECT_EQ(lines[9], "__________\t________________\t________________\t_________________");
    EXPECT_EQ(lines[10], "Total\t2,800\t300\t2,500");
    EXPECT_EQ(st.Shown.Columns[kStatA].Title, "Revenue");
    // 12 - 6 + 2 + 19/30 months; the averages divide by the unrounded figure.
    ASSERT_TRUE(st.Averages.has_value());
    EXPECT_NEAR(st.Averages->Months, 8 + 19.0 / 30, 1e-9);
    EXPECT_EQ(st.Averages->Revenue, Currency::FromTicks(std::llround(28000000 / (8 + 19.0 / 30))));
    const std::vector<std::string> panel = AveragesPanelLines(*st.Averages, d.s.session.Numbers, UiLanguage::English);
    EXPECT_EQ(panel[1], "    Monthly averages (8.63 months):");
    EXPECT_EQ(panel[3], "    Revenue:        324");
    EXPECT_EQ(panel[5], "    Expenditure:    35");
    EXPECT_EQ(panel[7], "    Balance:         290");
}

TEST(Statistics, NoAveragesBeforeTheMonthsHaveBegun) {
    StatisticsDesk d;
    d.Post(Entry("1.7", "500.00", "1000", "2800", "Opening"));
    const Statistics st = d.Run(StatisticsKind::RevenueExpenditure);
    EXPECT_FALSE(st.Averages.has_value()); // no division by nothing
    EXPECT_EQ(d.Lines(st).size(), 3u);      // July, the rule, the totals
}

TEST(Statistics, MonthsAreShownCutToTwoDecimals) {
    const std::pair<double, const char*> cases[] = {{5.5, "5.5"}, {8 + 19.0 / 30, "8.63"}, {6.0, "6"}, {0.5, "0.5"},
                                                    {5.999, "6"}};
    for (const auto& [months, text] : cases) EXPECT_EQ(MonthsText(months), text) << months;
}

TEST(Statistics, LiquidityCumulatesToEachMonthsEndAndEqualsTheBalances) {
    StatisticsDesk d;
    ASSERT_TRUE(AddLiquidityAccount(d.s.session, d.bk, 1020));
    ASSERT_TRUE(AddLiquidityAccount(d.s.session, d.bk, 1000));
    d.Post(Entry("1.7", "500.00", "1000", "2800", "Opening"));
    d.Post(Entry("5.7", "1000.00", "1000", "3000", "Sale"));
    d.Post(Entry("6.8", "300.00", "4000", "1020", "Material"));
    d.Post(Entry("7.8", "200.00", "1020", "1000", "Cash to bank"));
    const Statistics st = d.Run(StatisticsKind::Liquidity);
    const std::vector<std::string> lines = d.Lines(st);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Jul\t1,500\t0\t1,500");
    EXPECT_EQ(lines[1], "Aug\t1,700\t500\t1,200");
    EXPECT_EQ(d.Balance(1000) + d.Balance(1020), Currency::FromUnits(1200));
    EXPECT_FALSE(st.Averages.has_value());
    EXPECT_EQ(st.Shown.Columns[kStatDifference].Title, "Liquidity");
    // For the chart: each account's balance at the month's end, and their sum.
    const Listing byAccount = LiquidityByAccount(d.s.session, d.bk);
    ASSERT_EQ(byAccount.Columns.size(), 4u);
    EXPECT_EQ(byAccount.Columns[1].Title, "1000 Kasse");
    const std::vector<std::string> rows = test::ScreenLines(byAccount, d.s.session);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "Jul\t1,500\t0\t1,500");
    EXPECT_EQ(rows[1], "Aug\t1,300\t-100\t1,200");
}

TEST(Statistics, LiquidityListRefusesDoublesAndAFifteenth) {
    StatisticsDesk d;
    // Without accounts the liquidity statistics are refused.
    EXPECT_FALSE(BuildStatistics(d.s.session, d.bk, StatisticsKind::Liquidity).has_value());
    EXPECT_EQ(d.s.prompter.Last().text, Pick(UiLanguage::English, kNoLiquidityAccounts));
    ASSERT_TRUE(AddLiquidityAccount(d.s.session, d.bk, 1020));
    d.bk.StructureDirty = 0;
    EXPECT_FALSE(AddLiquidityAccount(d.s.session, d.bk, 1020));
    EXPECT_EQ(d.s.prompter.Last().text, "This account has already been allocated.");
    EXPECT_EQ(d.s.prompter.Last().title, "Error");
    EXPECT_EQ(d.bk.StructureDirty, 0);
    for (std::int32_t n = 1; d.bk.LiquidityAccountCount < kMaxLiquidityAccounts; ++n)
        ASSERT_TRUE(AddLiquidityAccount(d.s.session, d.bk, 5000 + n));
    EXPECT_FALSE(AddLiquidityAccount(d.s.session, d.bk, 1000));
    EXPECT_EQ(d.s.prompter.Last().text, "At most 14 liquidity accounts can be allocated.");
    EXPECT_EQ(d.bk.LiquidityAccountCount, kMaxLiquidityAccounts);
    // Kept in ascending order; numbers the chart does not hold have no name
    // and count nothing, and can be removed.
    const std::vector<LiquidityEntry> list = LiquidityList(d.bk);
    EXPECT_EQ(list.front().Number, 1020);
    EXPECT_EQ(list.front().Name, "Bank");
    EXPECT_EQ(list[1].Number, 5001);
    EXPECT_EQ(list[1].Name, "");
    RemoveLiquidityAccount(d.bk, 0);
    EXPECT_EQ(LiquidityList(d.bk).front().Number, 5001);
    EXPECT_EQ(d.bk.LiquidityAccountCount, kMaxLiquidityAccounts - 1);
}

TEST(Statistics, ThePickerOffersTheDetailAccountsOfAssetsAndLiabilities) {
    StatisticsDesk d;
    std::vector<std::int32_t> numbers;
    for (const LiquidityEntry& e : LiquidityCandidates(d.bk)) numbers.push_back(e.Number);
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{1000, 1020, 1100, 2000, 2100, 2200, 2800}));
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

// velmora-cli view statistics: the table the window shows and the lines
// of its averages panel; --accounts chooses liquidity accounts for the run.
TEST(StatisticsCli, PrintsTheTableAndTheAverages) {
    test::ScopedEnvironment env;
    StatisticsDesk d;
    env.Set("VELMORA_CONFIG_DIR", (d.s.dir / "config").string());
    d.Post(Entry("5.7", "1000.00", "1000", "3000", "Sale"));
    d.Post(Entry("16.8", "300.00", "4000", "1020", "Material"));
    std::string expected = "Expenditure and revenue statistics:\n";
    {
        const Statistics st = d.Run(StatisticsKind::RevenueExpenditure);
        expected += test::ScreenText(st.Shown, d.s.session);
        for (const std::string& line : AveragesPanelLines(*st.Averages, d.s.session.Numbers, UiLanguage::English))
            expected += line + "\n";
    }
    CloseBookkeeping(d.s.session, d.bk);
    std::ostringstream out, err;
    ASSERT_EQ(test::RunCliOn(d.s, {"--lang", "en", "view", "statistics", "DEMO", "--revenue-expenditure"}, out, err), 0)
        << err.str();
    EXPECT_EQ(out.str(), expected);
    ASSERT_EQ(test::RunCliOn(d.s, {"--lang", "en", "view", "statistics", "DEMO", "--liquidity", "--accounts", "1020,1000"},
                             out, err),
              0)
        << err.str();
    EXPECT_NE(out.str().find("Aug\t1,000\t300\t700\n"), std::string::npos) << out.str();
    EXPECT_EQ(test::RunCliOn(d.s, {"view", "statistics", "DEMO", "--liquidity"}, out, err), cli::kRefused);
    EXPECT_EQ(test::RunCliOn(d.s, {"view", "statistics", "DEMO"}, out, err), cli::kUsage);
    EXPECT_EQ(test::RunCliOn(d.s, {"view", "statistics", "DEMO", "--liquidity", "--accounts", "10x"}, out, err),
              cli::kUsage);
}

// --png: the chart drawn by the image renderer the program loads for it
// (run as a program: the renderer lies beside velmora-cli).
TEST(StatisticsCli, DrawsTheChartAsAPicture) {
    test::ScopedEnvironment env;
    StatisticsDesk d;
    env.Set("VELMORA_CONFIG_DIR", (d.s.dir / "config").string());
    d.Post(Entry("5.7", "1000.00", "1000", "3000", "Sale"));
    d.Post(Entry("16.8", "300.00", "4000", "1020", "Material"));
    CloseBookkeeping(d.s.session, d.bk);
    const std::string png = (d.s.dir / "chart.png").string();
    test::ChildProcess cli({VELMORA_CLI_PATH, "--dir", d.s.dir.path().string(), "view", "statistics", "DEMO",
                            "--revenue-expenditure", "--png", png, "--size", "640x400"});
    ASSERT_EQ(cli.Wait(), 0);
    const std::string bytes = test::ReadBytes(png);
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // The width and height in the header, big-endian.
    EXPECT_EQ(bytes.substr(16, 8), std::string("\0\0\x02\x80\0\0\x01\x90", 8));
    EXPECT_FALSE(std::filesystem::exists(png + ".part"));
    std::ostringstream out, err;
    EXPECT_EQ(test::RunCliOn(d.s, {"view", "statistics", "DEMO", "--liquidity", "--size", "640x400"}, out, err),
              cli::kUsage);
}

} // namespace
} // namespace velmora
