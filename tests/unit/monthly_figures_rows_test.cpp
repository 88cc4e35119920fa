// Expenditure and revenue of one month: December with a profit, March with
// a loss and February (2027, not a leap year) without expense or revenue
// lines, at the detail level and a group level, against a golden file; and
// velmora-cli printing the same rows.
#include "cli/cli.h"
#include "evaluations/monthly_figures.h"
#include "model/posting_index.h"
#include "posting/posting_rules.h"
#include "posting/posting_store.h"
#include "model/windows1252.h"
#include "shell/open_bookkeeping.h"
#include "support/cli_run.h"
#include "support/scoped_environment.h"
#include "support/listing_screen.h"
#include "support/sheet_books.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Prepares the selection for the requested month and level and expects no error field. It then
// builds the figures and returns the caption followed by the screen text. When built is given, the
// figures are copied into it so a test can check their fields as well as the text.
std::string MonthlyText(test::SheetDesk& d, const MonthlyRequest& request, MonthlyFigures* built = nullptr) {
    const MonthlySelection sel = PrepareMonthlyFigures(d.s.session, d.bk, request);
    EXPECT_EQ(sel.ErrorField, 0) << request.SelectedMonth;
    const MonthlyFigures figures = BuildMonthlyFigures(d.s.session, d.bk, sel);
    if (built != nullptr) *built = figures;
    return sel.Caption + "\n" + test::ScreenText(figures, d.s.session);
}

// The four cases run on one desk and their texts are joined, each under a "== name" line. A single
// golden-file comparison then covers profit, loss and empty months at two levels.
TEST(MonthlyFiguresRows, ProfitLossAndEmptyMonthsMatchTheGoldenFile) {
    test::SheetDesk d;
    struct Case {
        const char* Name;
        MonthlyRequest Request;
    };
    const Case cases[] = {
        {"december with a profit, detail level", {12, 4}},
        {"december with a profit, level 1", {12, 1}},
        {"march with a loss, detail level", {3, 4}},
        {"february without expense or revenue, detail level", {2, 4}},
    };
    std::string all;
    for (const Case& c : cases) all += std::string("== ") + c.Name + "\n" + MonthlyText(d, c.Request);
    // No prompt may appear for any of the four months; if one did, the failure shows its text.
    EXPECT_TRUE(d.s.prompter.shown.empty()) << d.s.prompter.Last().text;
    EXPECT_TRUE(test::MatchesGolden("monthly_figures_rows_de.txt", all)) << all;
}

// A profit month's MonthResult compares below a zero Currency and a loss month's above it. The
// February without expense or revenue gives exactly zero.
TEST(MonthlyFiguresRows, TheResultLiesOnTheExpectedSide) {
    test::SheetDesk d;
    MonthlyFigures profit, loss, none;
    MonthlyText(d, {12, 4}, &profit);
    EXPECT_LT(profit.MonthResult, Currency());
    MonthlyText(d, {3, 4}, &loss);
    EXPECT_GT(loss.MonthResult, Currency());
    MonthlyText(d, {2, 4}, &none);
    EXPECT_TRUE(none.MonthResult.IsZero());
}

// The fixture builds the expected March text through the window path on the open desk, then closes
// the books before any Run opens them again.
class MonthlyCli : public ::testing::Test {
protected:
    void SetUp() override {
        // The configuration directory is pointed into the desk's folder through a scoped
        // environment variable.
        env.Set("VELMORA_CONFIG_DIR", (desk.s.dir / "config").string());
        expected = MonthlyText(desk, {3, 4});
        CloseBookkeeping(desk.s.session, desk.bk);
    }
    int Run(std::vector<std::string> args) { return test::RunCliOn(desk.s, std::move(args), out, err); }
    test::ScopedEnvironment env;
    test::SheetDesk desk;
    std::string expected;
    std::ostringstream out, err;
};

TEST_F(MonthlyCli, PrintsTheRowsTheWindowShows) {
    ASSERT_EQ(Run({"view", "monthly", "DEMO", "--month", "3", "--level", "4"}), 0) << err.str();
    // The command-line output is compared with the text that Utf8From1252 makes from the window
    // text.
    EXPECT_EQ(out.str(), Utf8From1252(expected));
}

// Month 13 gives kRefused, while level 5 and the extra --summarize flag give kUsage. None of the
// three writes anything to standard output.
TEST_F(MonthlyCli, RefusesBadMonthsAndLevels) {
    EXPECT_EQ(Run({"view", "monthly", "DEMO", "--month", "13", "--level", "4"}), cli::kRefused);
    EXPECT_EQ(Run({"view", "monthly", "DEMO", "--month", "3", "--level", "5"}), cli::kUsage);
    EXPECT_EQ(Run({"view", "monthly", "DEMO", "--month", "3", "--level", "4", "--summarize"}), cli::kUsage);
    EXPECT_EQ(out.str(), "");
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

// 29 February is a posting day only when the period's February falls in a
// leap year; then February's listing takes it in.
TEST(MonthlyFiguresRows, TheLastDayOfFebruaryFollowsTheYear) {
    // One period's February has no 29th and the other's does. ValidatePosting must refuse 29.2 for
    // the first and accept it for the second.
    struct Case { const char* startYear; const char* endYear; bool leap; };
    for (const Case& c : {Case{"26", "27", false}, Case{"27", "28", true}}) {
        test::SheetDesk d;
        d.bk.PeriodStartYearText = c.startYear;
        d.bk.PeriodEndYearText = c.endYear;
        PostingEntry entry{"29.2", "77.00", "4000", "1000", "Schaltjahr", "", ""};
        const PostingCheck check = ValidatePosting(d.s.session, d.bk, entry, 0, 1);
        EXPECT_EQ(check.ErrorField == 0, c.leap) << c.endYear;
        if (!c.leap) continue;
        // After storing, EnsureAccountOrder runs with flag 1 before the February listing is built,
        // and that listing must then show the 77.00 posting.
        ASSERT_EQ(StorePosting(d.s.session, d.bk, d.views, entry).ErrorField, 0);
        int flag = 1;
        EnsureAccountOrder(d.s.session, d.bk, flag);
        const std::string february = MonthlyText(d, {2, 4});
        EXPECT_NE(february.find("77.00"), std::string::npos) << february;
    }
}

} // namespace
} // namespace velmora
