// velmora-cli view year-overview and month-overview: the rows the windows
// show, read from the books and their planning file without writing
// either, against golden files; and the choices they refuse.
#include "cli/cli.h"
#include "model/structure_file.h"
#include "model/windows1252.h"
#include "planning/month_overview.h"
#include "planning/year_overview.h"
#include "shell/open_bookkeeping.h"
#include "support/cli_run.h"
#include "support/listing_screen.h"
#include "support/plan_books.h"
#include "support/scoped_environment.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The fixture makes the expected texts with the same Prepare and Build functions the windows use
// and saves the structure. It then closes the books so the command opens them itself, and keeps
// the planning file's bytes to show the command writes nothing.
class PlanOverviewCli : public ::testing::Test {
protected:
    void SetUp() override {
        env.Set("VELMORA_CONFIG_DIR", (desk.s.dir / "config").string());
        // The memo flag is set before the texts are built, so both overviews and the saved
        // structure carry it.
        desk.bk.Accounts[10].AccountMemoFlag = 1;
        Session& s = desk.s.session;
        // Level 4 matches the --level 4 given to the command; the month overview below is built
        // for month 8.
        const YearOverviewSelection year = PrepareYearOverview(s, desk.bk, {4, false});
        yearText = year.Caption + "\n" + test::ScreenText(BuildYearOverview(s, desk.bk, year), s);
        const MonthOverviewSelection month = PrepareMonthOverview(s, desk.bk, {8, 4, false});
        monthText = month.Caption + "\n" + test::ScreenText(BuildMonthOverview(s, desk.bk, month), s);
        desk.bk.StructureDirty = 1; // the memo flag goes into the structure file
        ASSERT_EQ(SaveStructureIfDirty(s, desk.bk), 0);
        CloseBookkeeping(s, desk.bk);
        planFile = test::ReadBytes(desk.s.dir / "DEMO.PLA");
    }
    int Run(std::vector<std::string> args) { return test::RunCliOn(desk.s, std::move(args), out, err); }
    test::ScopedEnvironment env;
    test::PlannedDesk desk;
    std::string yearText, monthText, planFile;
    std::ostringstream out, err;
};

TEST_F(PlanOverviewCli, PrintsTheYearOverviewTheWindowShows) {
    ASSERT_EQ(Run({"view", "year-overview", "DEMO", "--level", "4"}), 0) << err.str();
    // The window text is Windows-1252 while the command prints UTF-8, so the expected text is
    // converted before the comparison.
    EXPECT_EQ(out.str(), Utf8From1252(yearText));
    EXPECT_TRUE(test::MatchesGolden("year_overview_cli_de.txt", out.str())) << out.str();
    EXPECT_EQ(test::ReadBytes(desk.s.dir / "DEMO.PLA"), planFile);
}

TEST_F(PlanOverviewCli, PrintsTheMonthOverviewTheWindowShows) {
    ASSERT_EQ(Run({"view", "month-overview", "DEMO", "--month", "8", "--level", "4"}), 0) << err.str();
    EXPECT_EQ(out.str(), Utf8From1252(monthText));
    EXPECT_TRUE(test::MatchesGolden("month_overview_cli_de.txt", out.str())) << out.str();
}

TEST_F(PlanOverviewCli, RefusesBadMonthsAndLevels) {
    // Month 13 is refused after parsing. A missing --month, level 5, and --month or --summarize on
    // the year overview are usage errors, and none of them prints anything.
    EXPECT_EQ(Run({"view", "month-overview", "DEMO", "--month", "13", "--level", "4"}), cli::kRefused);
    EXPECT_EQ(Run({"view", "month-overview", "DEMO", "--level", "4"}), cli::kUsage);
    EXPECT_EQ(Run({"view", "year-overview", "DEMO", "--level", "5"}), cli::kUsage);
    EXPECT_EQ(Run({"view", "year-overview", "DEMO", "--level", "4", "--month", "3"}), cli::kUsage);
    EXPECT_EQ(Run({"view", "year-overview", "DEMO", "--level", "4", "--summarize"}), cli::kUsage);
    EXPECT_EQ(out.str(), "");
}

} // namespace
} // namespace velmora
