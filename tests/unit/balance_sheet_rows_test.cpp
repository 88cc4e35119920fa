// The balance sheet and income statement at the period's first day, in the
// middle of the period with a profit and at its end with a loss, at the
// detail level and a group level, with and without summed debtors and
// creditors, in German and French, against golden files; the consistency
// check on each, and its message on books that do not add up.
#include "cli/cli.h"
#include "evaluations/balance_sheet.h"
#include "evaluations/listing_status.h"
#include "model/windows1252.h"
#include "posting/posting_store.h"
#include "shell/open_bookkeeping.h"
#include "support/scoped_environment.h"
#include "support/listing_screen.h"
#include "support/sheet_books.h"

#include "support/cli_run.h"

#include <gtest/gtest.h>

#include <sstream>

namespace velmora {
namespace {

struct BalanceCase {
    const char* Name;
    const char* KeyDate;
    int Level;
    int Summarize;
};

const BalanceCase kCases[] = {
    {"first day, detail level", "1.7", 4, 0},
    {"middle with a profit, detail level", "31.12", 4, 0},
    {"middle with a profit, summed debtors and creditors", "31.12", 4, 1},
    {"middle with a profit, level 1", "31.12", 1, 0},
    {"end with a loss, detail level", "30.6", 4, 0},
    {"end with a loss, summed debtors and creditors", "30.6", 4, 1},
    {"end with a loss, level 1", "30.6", 1, 0},
};

std::string BalanceText(test::SheetDesk& d, const BalanceRequest& request, BalanceSheet* built = nullptr) {
    const BalanceSelection sel = PrepareBalanceSheet(d.s.session, d.bk, request);
    EXPECT_EQ(sel.ErrorField, 0) << request.KeyDateInput;
    // As the window does: the user is told, the line counts are kept.
    const BalanceSheet sheet = BuildBalanceSheet(d.s.session, d.bk, sel);
    TellListingStatus(d.s.session, sheet.Status);
    KeepLineCountsForPrintouts(d.bk, sheet.LineCounts);
    if (built != nullptr) *built = sheet;
    return sel.Caption + "\n" + test::ScreenText(sheet, d.s.session);
}

// A large material purchase on the last day turns the period's profit into a loss.
void PostLoss(test::SheetDesk& d) {
    ASSERT_EQ(StorePosting(d.s.session, d.bk, d.views, {"30.6", "5000", "4000", "1020", "Maschine", "", ""}).ErrorField,
              0);
}

class BalanceRowsGolden : public ::testing::TestWithParam<UiLanguage> {};

TEST_P(BalanceRowsGolden, EveryDateAndLevel) {
    test::SheetDesk d(GetParam());
    std::string all;
    for (const BalanceCase& c : kCases) {
        if (std::string(c.KeyDate) == "30.6" && d.bk.TransactionCount == 15) PostLoss(d);
        BalanceSheet sheet;
        all += std::string("== ") + c.Name + "\n" + BalanceText(d, {c.KeyDate, c.Level, c.Summarize}, &sheet);
        EXPECT_FALSE(sheet.Mismatch) << c.Name;
        EXPECT_EQ(sheet.IncomeResult, sheet.BalanceSheetResult) << c.Name;
    }
    EXPECT_TRUE(d.s.prompter.shown.empty()) << d.s.prompter.Last().text;
    const std::string file = GetParam() == UiLanguage::German ? "balance_rows_de.txt" : "balance_rows_fr.txt";
    EXPECT_TRUE(test::MatchesGolden(file, all)) << all;
}

INSTANTIATE_TEST_SUITE_P(Languages, BalanceRowsGolden, ::testing::Values(UiLanguage::German, UiLanguage::French),
                         [](const ::testing::TestParamInfo<UiLanguage>& info) {
                             return info.param == UiLanguage::German ? "German" : "French";
                         });

TEST(BalanceRows, TheResultLiesOnTheExpectedSide) {
    test::SheetDesk d;
    BalanceSheet profit;
    BalanceText(d, {"31.12", 4, 0}, &profit);
    EXPECT_LT(profit.BalanceSheetResult, Currency());
    PostLoss(d);
    BalanceSheet loss;
    BalanceText(d, {"30.6", 4, 0}, &loss);
    EXPECT_GT(loss.BalanceSheetResult, Currency());
    BalanceSheet opening;
    BalanceText(d, {"1.7", 4, 0}, &opening);
    EXPECT_TRUE(opening.BalanceSheetResult.IsZero());
}

TEST(BalanceRows, KeepsTheLineCountsOfTheChosenLevel) {
    test::SheetDesk d;
    BalanceText(d, {"31.12", 4, 0});
    // Kasse, Bank, Debitor; Kreditor and the capital line; Material; Verkauf, Dienstleistung.
    EXPECT_EQ(d.bk.ClassLineCount[1][4], 3);
    EXPECT_EQ(d.bk.ClassLineCount[2][4], 2);
    EXPECT_EQ(d.bk.ClassLineCount[3][4], 1);
    EXPECT_EQ(d.bk.ClassLineCount[4][4], 2);
    BalanceText(d, {"31.12", 4, 1});
    EXPECT_EQ(d.bk.SummarizedLineCount[1], 3);
    EXPECT_EQ(d.bk.SummarizedLineCount[2], 2);
}

// Dienstleistung moved out of every class: its revenue is in neither result.
TEST(BalanceRows, BooksThatDoNotAddUpAreReported) {
    test::SheetDesk d;
    d.bk.ClassBounds[8] = 12;
    BalanceSheet sheet;
    BalanceText(d, {"30.6", 4, 0}, &sheet);
    EXPECT_TRUE(sheet.Mismatch);
    ASSERT_EQ(d.s.prompter.shown.size(), 1u);
    EXPECT_EQ(d.s.prompter.Last().text,
              "Fehler in Buchhaltung! Bilanz und Erfolgsrechnung ergeben nicht denselben Gewinn/Verlust.");
    EXPECT_EQ(d.s.prompter.Last().title, "Fehler");
    EXPECT_EQ(d.s.prompter.Last().icon, MessageIcon::Exclamation);
}

TEST(BalanceRows, ExcludedLevelsAndTheDefaultKeyDate) {
    test::SheetDesk d;
    EXPECT_TRUE(LevelSelectable(d.bk, 1));
    EXPECT_FALSE(LevelSelectable(d.bk, 2));
    EXPECT_FALSE(LevelSelectable(d.bk, 3));
    EXPECT_TRUE(LevelSelectable(d.bk, 4));
    // Compared as text, "1.1" sorts before the latest posting, "31.12" after it.
    EXPECT_EQ(DefaultKeyDate(d.bk, d.s.session.Dates, ""), "20.3");
    EXPECT_EQ(DefaultKeyDate(d.bk, d.s.session.Dates, "1.1"), "20.3");
    EXPECT_EQ(DefaultKeyDate(d.bk, d.s.session.Dates, "31.12"), "31.12");
}

class BalanceCli : public ::testing::Test {
protected:
    void SetUp() override {
        env.Set("VELMORA_CONFIG_DIR", (desk.s.dir / "config").string());
        expected = BalanceText(desk, {"31.12", 4, 1});
        CloseBookkeeping(desk.s.session, desk.bk);
    }
    int Run(std::vector<std::string> args) { return test::RunCliOn(desk.s, std::move(args), out, err); }
    test::ScopedEnvironment env;
    test::SheetDesk desk;
    std::string expected;
    std::ostringstream out, err;
};

TEST_F(BalanceCli, PrintsTheRowsTheWindowShows) {
    ASSERT_EQ(Run({"view", "balance", "DEMO", "--date", "31.12", "--level", "4", "--summarize"}), 0) << err.str();
    EXPECT_EQ(out.str(), Utf8From1252(expected));
}

TEST_F(BalanceCli, RefusesExcludedLevelsAndBadDates) {
    EXPECT_EQ(Run({"view", "balance", "DEMO", "--date", "31.12", "--level", "2"}), cli::kRefused);
    EXPECT_EQ(Run({"view", "balance", "DEMO", "--date", "32.12", "--level", "4"}), cli::kRefused);
    EXPECT_EQ(Run({"view", "balance", "DEMO", "--date", "31.12", "--level", "1", "--summarize"}), cli::kUsage);
    EXPECT_EQ(Run({"view", "balance", "DEMO", "--level", "4"}), cli::kUsage);
    EXPECT_EQ(out.str(), "");
}

} // namespace
} // namespace velmora
