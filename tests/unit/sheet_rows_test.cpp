// The account sheet's rows for every selection, in German and English,
// against golden files; and velmora-cli printing the same rows.
#include "cli/cli.h"
#include "evaluations/account_sheet.h"
#include "evaluations/balance_walk.h"
#include "evaluations/sheet_selection.h"
#include "model/windows1252.h"
#include "support/scoped_environment.h"
#include "support/listing_screen.h"
#include "support/sheet_books.h"

#include <gtest/gtest.h>

#include <sstream>

namespace velmora {
namespace {

// ReportKey picks the dialog action in Choose: GANZ selects the whole sheet, STAND the balance,
// MONAT the month with Month counted from 1, and PERIODE or OP a range with From and To as typed.
struct SheetCase {
    const char* Name;
    const char* Account;
    const char* ReportKey;
    int Month = 0;
    const char* From = "";
    const char* To = "";
};

// What a bookkeeper looks at: every selection, and the accounts whose
// sheets show a rule at work (side of a posting of 0, the capital
// account's chart order, credit balances).
const SheetCase kCases[] = {
    {"whole sheet of a debtor", "1100", "GANZ"},
    {"month with a balance forward", "1020", "MONAT", 1},
    {"date range over the turn of the year", "1000", "PERIODE", 0, "1.12", "31.1"},
    {"date range from the first posting", "1020", "PERIODE", 0, "1.7", "31.8"},
    {"open items of the period", "1100", "OP", 0, "1.7", "30.6"},
    {"current balance", "1020", "STAND"},
    {"month holding only the first posting", "1100", "MONAT", 7},
    {"capital account", "2800", "GANZ"},
    {"revenue account with a posting of 0", "3000", "GANZ"},
    {"creditor", "2000", "GANZ"},
};

// The selection made as the dialog makes it.
SheetDialogResult Choose(test::SheetDesk& d, const SheetCase& c) {
    // The steps follow the dialog's order: Load, then the account, then the selection. For PERIODE
    // and OP the open-items box is set before the dates are typed.
    SheetSelectionDialog dialog(d.s.session, d.bk);
    dialog.Load();
    dialog.AccountChanged(c.Account);
    const std::string key = c.ReportKey;
    if (key == "GANZ") dialog.ChooseWhole();
    if (key == "STAND") dialog.ChooseBalance();
    // MonthPicked takes a zero-based index, so Month 1 picks index 0.
    if (key == "MONAT") dialog.MonthPicked(c.Month - 1);
    if (key == "PERIODE" || key == "OP") {
        dialog.OpenItemsClicked(key == "OP");
        dialog.FromChanged(c.From);
        dialog.ToChanged(c.To);
    }
    // A disabled OK is reported, but Ok is still called so the caller sees the result.
    EXPECT_TRUE(dialog.OkEnabled()) << c.Name;
    return dialog.Ok();
}

std::string SheetText(test::SheetDesk& d, const SheetCase& c) {
    const SheetDialogResult chosen = Choose(d, c);
    EXPECT_TRUE(chosen.Closed) << c.Name;
    const Listing sheet = BuildAccountSheet(d.s.session, d.bk, chosen.Selection);
    // The caption the dialog returns heads the screen text of the built listing.
    return chosen.Caption + "\n" + test::ScreenText(sheet, d.s.session);
}

class SheetRowsGolden : public ::testing::TestWithParam<UiLanguage> {};

TEST_P(SheetRowsGolden, EverySelection) {
    test::SheetDesk d(GetParam());
    std::string all;
    // All cases run on one desk in kCases order, each under an "== name" line, so the golden files
    // hold the sections in that order.
    for (const SheetCase& c : kCases) all += std::string("== ") + c.Name + "\n" + SheetText(d, c);
    // No case may raise a message; on failure the last message's text is printed.
    EXPECT_TRUE(d.s.prompter.shown.empty()) << d.s.prompter.Last().text;
    const std::string file = GetParam() == UiLanguage::German ? "sheet_rows_de.txt" : "sheet_rows_en.txt";
    EXPECT_TRUE(test::MatchesGolden(file, all)) << all;
}

// The name generator gives the instances the readable suffixes German and English.
INSTANTIATE_TEST_SUITE_P(Languages, SheetRowsGolden, ::testing::Values(UiLanguage::German, UiLanguage::English),
                         [](const ::testing::TestParamInfo<UiLanguage>& info) {
                             return info.param == UiLanguage::German ? "German" : "English";
                         });

TEST(SheetRows, AMonthWithoutPostingsKeepsTheDialogOpen) {
    test::SheetDesk d;
    // Account 1100 has no posting in March, so Ok leaves the dialog open, puts the focus on the
    // month list and shows the German no-postings message exactly once.
    SheetCase march{"", "1100", "MONAT", 3};
    const SheetDialogResult r = Choose(d, march);
    EXPECT_FALSE(r.Closed);
    EXPECT_EQ(r.Focus, SheetDialogField::MonthList);
    ASSERT_EQ(d.s.prompter.shown.size(), 1u);
    EXPECT_EQ(d.s.prompter.Last().text, kNoPostingsInPeriod.de);
    EXPECT_EQ(d.s.prompter.Last().icon, MessageIcon::Information);
}

TEST(SheetRows, APostingOfZeroListsItsCounterAccountFromTheEntrysSide) {
    test::SheetDesk d;
    // Record 13 is checked from both accounts: on each side column 3 names the other account, and
    // columns 4 and 5 stay empty.
    for (const auto& [account, counter] : {std::pair{"1100", "3000"}, std::pair{"3000", "1100"}}) {
        const SheetDialogResult chosen = Choose(d, {"", account, "GANZ"});
        const Listing sheet = BuildAccountSheet(d.s.session, d.bk, chosen.Selection);
        const auto row = std::find_if(sheet.Rows.begin(), sheet.Rows.end(),
                                      [](const ListingRow& r) { return r.Record == 13; });
        ASSERT_NE(row, sheet.Rows.end()) << account;
        EXPECT_EQ(test::Cell(sheet, *row, 3, d.s.session), counter) << account;
        EXPECT_EQ(test::Cell(sheet, *row, 4, d.s.session), "");
        EXPECT_EQ(test::Cell(sheet, *row, 5, d.s.session), "");
    }
}

// A range holding only the account's first posting still shows it as turnover.
TEST(SheetRows, TheFirstPostingOfABalanceSheetAccountIsTurnover) {
    test::SheetDesk d(UiLanguage::English);
    const SheetDialogResult chosen = Choose(d, {"", "1100", "MONAT", 7});
    const Listing sheet = BuildAccountSheet(d.s.session, d.bk, chosen.Selection);
    ASSERT_FALSE(sheet.Rows.empty());
    // Month 7 holds only 1100's first posting. The last row is the month turnover, and column 4
    // shows its 1,200.00 in English number format.
    const ListingRow& turnover = sheet.Rows.back();
    EXPECT_EQ(turnover.Detail, kMonthTurnover);
    EXPECT_EQ(test::Cell(sheet, turnover, 4, d.s.session), "1,200.00");
}

class SheetCli : public ::testing::Test {
protected:
    // SetUp points the config directory into the desk's folder and closes the bookkeeping before
    // any CLI run.
    void SetUp() override {
        env.Set("VELMORA_CONFIG_DIR", (desk.s.dir / "config").string());
        CloseBookkeeping(desk.s.session, desk.bk);
    }
    int Run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        // Each run clears both streams and puts the directory and fixed date and number formats in
        // front of the caller's arguments, so the output is fixed by those arguments.
        args.insert(args.begin(), {"--dir", desk.s.dir.path().string(), "--date-format", "dd.MM.yy", "--decimal", ".",
                                   "--thousands", ","});
        return cli::RunCli(args, out, err);
    }
    test::ScopedEnvironment env;
    test::SheetDesk desk;
    std::ostringstream out, err;
};

// Each section of the golden file after its "== name" line.
std::string Section(const std::string& golden, const std::string& name) {
    const std::string start = "== " + name + "\n";
    // The name must be in the golden file. A section starts after its "== name" line and runs up
    // to the next "\n== ", or to the end of the file for the last section.
    const std::size_t from = golden.find(start) + start.size();
    const std::size_t to = golden.find("\n== ", from);
    // The to + 1 - from keeps the newline that ends the section's last line.
    return golden.substr(from, to == std::string::npos ? std::string::npos : to + 1 - from);
}

TEST_F(SheetCli, PrintsTheRowsTheWindowShows) {
    const std::string golden = test::Golden("sheet_rows_en.txt");
    struct Run3 { const char* Name; std::vector<std::string> Args; };
    const Run3 runs[] = {
        {"whole sheet of a debtor", {"--account", "1100", "--whole"}},
        {"month with a balance forward", {"--account", "1020", "--month", "1"}},
        {"date range over the turn of the year", {"--account", "1000", "--from", "1,12", "--to", "31.1"}},
        {"open items of the period", {"--account", "1100", "--open-items", "--from", "1.7", "--to", "30.6"}},
        {"current balance", {"--account", "1020", "--balance"}},
    };
    for (const Run3& r : runs) {
        std::vector<std::string> args{"--lang", "en", "view", "sheet", "DEMO"};
        args.insert(args.end(), r.Args.begin(), r.Args.end());
        ASSERT_EQ(Run(args), 0) << r.Name << ": " << err.str();
        // The golden file holds Windows-1252 bytes, so each section is converted to UTF-8 before
        // it is compared with the CLI output.
        EXPECT_EQ(out.str(), Utf8From1252(Section(golden, r.Name))) << r.Name;
    }
}

TEST_F(SheetCli, RefusesWhatTheDialogRefuses) {
    // A month without postings is refused, with the German message text on stderr after the title
    // Mitteilung and nothing on stdout.
    EXPECT_EQ(Run({"view", "sheet", "DEMO", "--account", "1100", "--month", "3"}), cli::kRefused);
    EXPECT_EQ(err.str(), "Mitteilung " + Utf8From1252(kNoPostingsInPeriod.de) + "\n");
    EXPECT_EQ(out.str(), "");
    // An account that is not a detail account is refused with the Fehler! title. Conflicting or
    // incomplete selections, such as --whole with --balance or --from without --to, are usage
    // errors.
    EXPECT_EQ(Run({"view", "sheet", "DEMO", "--account", "1", "--whole"}), cli::kRefused);
    EXPECT_EQ(err.str(), "Fehler! Kein Detailkonto!\n");
    EXPECT_EQ(Run({"view", "sheet", "DEMO", "--account", "1100", "--whole", "--balance"}), cli::kUsage);
    EXPECT_EQ(Run({"view", "sheet", "DEMO", "--account", "1100", "--from", "1.7"}), cli::kUsage);
    // A month beyond the twelve is the month message, as for the other views.
    EXPECT_EQ(Run({"view", "sheet", "DEMO", "--account", "1100", "--month", "13"}), cli::kRefused);
    // The message reaches stderr as UTF-8, so the ä appears as its two bytes.
    EXPECT_EQ(err.str(), "Fehler! Unzul\xC3\xA4ssiger Monat!\n");
}

} // namespace
} // namespace velmora
