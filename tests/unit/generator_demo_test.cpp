// The demo bookkeeping in each language: sound books of a small business,
// its texts in the language asked for, its budget written, and the same
// seed giving the same files.
#include "cli/cli.h"
#include "generator/demo_books.h"
#include "generator/generate_books.h"
#include "model/structure_file.h"
#include "model/transaction_file.h"
#include "planning/plan_file.h"
#include "shell/books_check.h"
#include "shell/open_bookkeeping.h"
#include "support/books_session.h"
#include "support/cli_run.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using generator::BooksSize;
using generator::GenerateBooks;
using generator::GenerateRequest;

struct DemoCase {
    UiLanguage Language;
    const char* Cash;        // the name of account 1000
    const char* Receivables; // of group 110, Windows-1252
    const char* TaxMarker;   // in the text of every output tax sub-posting
};

// The suite runs once for each DemoCase given below.
class DemoBooks : public ::testing::TestWithParam<DemoCase> {};

// The loop counts transactions 1 to TransactionCount whose CurrentFlagB is "D" and whose text
// contains the marker.
int CountSubPostings(const Session& s, const Bookkeeping& bk, const std::string& marker) {
    int found = 0;
    for (std::int32_t n = 1; n <= bk.TransactionCount; ++n) {
        const ReadPosting r = ReadTransaction(s, bk, n);
        if (r.CurrentFlagB == "D" && r.PostingText.find(marker) != std::string::npos) ++found;
    }
    return found;
}

TEST_P(DemoBooks, AreSoundBooksInTheLanguageAsked) {
    const DemoCase& c = GetParam();
    BooksSession s;
    // The request is name, size, language and seed. Demo books produce no ledger journal, and a
    // success shows no message.
    const auto made = GenerateBooks(s.session, {"DEMO", BooksSize::Demo, c.Language, 7});
    ASSERT_EQ(made.ErrorField, 0);
    EXPECT_TRUE(made.LedgerFile.empty());
    EXPECT_TRUE(s.prompter.shown.empty());

    Bookkeeping bk;
    // The books are opened read-only, so the checks cannot change the generated files. CheckBooks
    // returns an empty list for sound books.
    const OpenOutcome opened = OpenBookkeeping(s.session, bk, "DEMO.VLM", {}, OpenMode::ReadOnly);
    ASSERT_EQ(opened.ErrorField, 0);
    EXPECT_TRUE(CheckBooks(s.session, bk, opened.Load).empty());
    EXPECT_EQ(bk.TransactionCount, made.TransactionCount);
    EXPECT_GE(bk.TransactionCount, 250);
    EXPECT_LE(bk.TransactionCount, 400);
    EXPECT_EQ(bk.AccountCount, 81);
    // FindAccount returns an index into Accounts, not an account number, hence the cast before
    // indexing.
    EXPECT_EQ(bk.Accounts[static_cast<std::size_t>(FindAccount(bk, 1000))].AccountName, c.Cash);
    EXPECT_EQ(bk.Accounts[static_cast<std::size_t>(FindAccount(bk, 110))].AccountName, c.Receivables);
    for (int level = 1; level <= 4; ++level) EXPECT_EQ(bk.LevelExcluded[level], 0) << level;
    EXPECT_EQ(bk.NoDebtors, 0);
    EXPECT_EQ(bk.NoCreditors, 0);
    EXPECT_EQ(bk.Accounts[static_cast<std::size_t>(bk.CapitalAccount)].AccountNumber, 2800);
    EXPECT_EQ(bk.Accounts[static_cast<std::size_t>(bk.InterimAccount)].AccountNumber, 1090);
    // Every sale carries its tax: three invoices and a cash sale a month.
    EXPECT_GE(CountSubPostings(s.session, bk, c.TaxMarker), 48);
    // A small business's year ends with a profit.
    Currency result;
    // The loop sums balances from ClassBounds[5] to ClassBounds[8] inclusive. The comment above
    // reads a sum below zero as a profit.
    for (int p = bk.ClassBounds[5]; p <= bk.ClassBounds[8]; ++p) result += bk.Accounts[static_cast<std::size_t>(p)].AccountBalance;
    EXPECT_LT(result, Currency());
    CloseBookkeeping(s.session, bk);
}

INSTANTIATE_TEST_SUITE_P(Languages, DemoBooks,
                         ::testing::Values(DemoCase{UiLanguage::German, "Kasse", "Forderungen", "% MwSt."},
                                           DemoCase{UiLanguage::English, "Cash", "Receivables", "%VAT r."},
                                           DemoCase{UiLanguage::French, "Caisse", "Cr\xE9" "ances", "%TVA r."}));

TEST(DemoBooks, HaveABudgetAboveTheYearsFigures) {
    BooksSession s;
    ASSERT_EQ(GenerateBooks(s.session, {"DEMO", BooksSize::Demo, UiLanguage::German, 1}).ErrorField, 0);
    Bookkeeping bk;
    ASSERT_EQ(OpenBookkeeping(s.session, bk, "DEMO.VLM", {}).ErrorField, 0);
    EXPECT_EQ(bk.PlanFileReady, 1);
    ASSERT_TRUE(OpenPlanFile(s.session, "DEMO"));
    // The rent is 2,400 a month; planned 5 % above, to the hundred.
    const PlanRecord rent = ReadPlanRecord(s.session, bk, FindAccount(bk, 6000));
    // 2,400 plus 5 % is 2,520, which to the hundred gives 2,500 in each of months 1 to 12.
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(rent.Budget[m], 2500) << m;
    EXPECT_EQ(rent.LastYear[1], 2230);
    // Balance-sheet accounts are not planned.
    EXPECT_EQ(ReadPlanRecord(s.session, bk, FindAccount(bk, 1020)).Budget[1], 0);
    CloseBookkeeping(s.session, bk);
}

TEST(DemoBooks, SameSeedSameBytesOtherSeedOtherPostings) {
    BooksSession a, b, c;
    ASSERT_EQ(GenerateBooks(a.session, {"DEMO", BooksSize::Demo, UiLanguage::French, 3}).ErrorField, 0);
    ASSERT_EQ(GenerateBooks(b.session, {"DEMO", BooksSize::Demo, UiLanguage::French, 3}).ErrorField, 0);
    ASSERT_EQ(GenerateBooks(c.session, {"DEMO", BooksSize::Demo, UiLanguage::French, 4}).ErrorField, 0);
    // Two runs with seed 3 in separate folders must give the same bytes in all three files. Seed 4
    // must give different postings.
    for (const char* file : {"DEMO.VLM", "DEMO.TRA", "DEMO.PLA"})
        EXPECT_EQ(ReadBytes(a.dir / file), ReadBytes(b.dir / file)) << file;
    EXPECT_NE(ReadBytes(a.dir / "DEMO.TRA"), ReadBytes(c.dir / "DEMO.TRA"));
}

TEST(GeneratedBooks, NeverTouchABookkeepingThatExists) {
    BooksSession s;
    // A single file of the name is enough to refuse generation. The file is left as it was, and no
    // structure file is made.
    WriteBytes(s.dir / "DEMO.TRA", "not ours");
    const auto made = GenerateBooks(s.session, {"DEMO", BooksSize::Demo, UiLanguage::English, 1});
    EXPECT_EQ(made.ErrorField, 1);
    ASSERT_EQ(s.prompter.shown.size(), 1u);
    EXPECT_NE(s.prompter.Last().text.find("DEMO"), std::string::npos);
    EXPECT_EQ(ReadBytes(s.dir / "DEMO.TRA"), "not ours");
    EXPECT_FALSE(std::filesystem::exists(s.dir / "DEMO.VLM"));
}

TEST(GeneratedBooks, RefuseANameTheProgramCannotKeep) {
    // The names are empty, eleven characters long, and one with a dot. Each is refused with one
    // message and an empty folder.
    for (const std::string name : {"", "TOOLONGNAME", "A.B"}) {
        BooksSession s;
        EXPECT_EQ(GenerateBooks(s.session, {name, BooksSize::Demo, UiLanguage::English, 1}).ErrorField, 1) << name;
        EXPECT_EQ(s.prompter.shown.size(), 1u) << name;
        EXPECT_TRUE(std::filesystem::is_empty(s.dir.path())) << name;
    }
}

struct CliCase {
    std::vector<std::string> Args;
    int Status;
};

class GenerateCommand : public ::testing::TestWithParam<CliCase> {};

TEST_P(GenerateCommand, TakesItsOptions) {
    BooksSession s;
    std::ostringstream out, err;
    EXPECT_EQ(RunCliOn(s, GetParam().Args, out, err), GetParam().Status) << err.str();
    // For a successful generation, "check" is run on the same folder to confirm the books it made.
    if (GetParam().Status != cli::kOk) return;
    EXPECT_EQ(RunCliOn(s, {"check", "DEMO"}, out, err), cli::kOk) << out.str();
}

// Usage errors cover a missing --size, an unknown size, a seed that is not a number, a missing
// name and an option generate does not take. The global --lang must come before the command.
INSTANTIATE_TEST_SUITE_P(
    Cases, GenerateCommand,
    ::testing::Values(CliCase{{"--lang", "fr", "generate", "DEMO", "--size", "demo"}, cli::kOk},
                      CliCase{{"generate", "DEMO", "--size", "demo", "--seed", "12"}, cli::kOk},
                      CliCase{{"generate", "DEMO"}, cli::kUsage},
                      CliCase{{"generate", "DEMO", "--size", "huge"}, cli::kUsage},
                      CliCase{{"generate", "DEMO", "--size", "demo", "--seed", "x"}, cli::kUsage},
                      CliCase{{"generate", "--size", "demo"}, cli::kUsage},
                      CliCase{{"generate", "DEMO", "--size", "demo", "--whole"}, cli::kUsage}));

} // namespace
} // namespace velmora::test
