// The books check judges the chart by the chart editor's own class rules:
// whatever chart the editor lets the user close is sound to the check,
// and a kind that could never stand in its place is still reported there.
#include "model/structure_file.h"
#include "shell/books_check.h"
#include "shell/open_bookkeeping.h"
#include "support/chart_desk.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace velmora {
namespace {

// Kinds: 1 asset, 2 debtor, 3 liability, 4 creditor, 5 expense, 6 revenue,
// 7 interim, 8 capital, 0 empty line.
Bookkeeping ChartWithoutBounds(const std::vector<int>& kinds) {
    Bookkeeping bk = test::ChartOfKinds(kinds);
    bk.ClassBounds.fill(0);
    bk.CapitalAccount = bk.InterimAccount = 0;
    return bk;
}

// The editor's verdict, 0 when it closed: every row is left in turn, which
// runs the row check on it (an account row's check judges the order and
// the blocks of the whole chart), and closing checks the last one.
int EditorVerdict(test::ChartDesk& desk) {
    for (int row = 2; row <= desk.bk.AccountCount; ++row)
        if (const int error = desk.editor->SelectRow(row).ErrorField; error != 0) return error;
    const ChartCloseResult closed = desk.editor->Close();
    return closed.Closed ? 0 : closed.Step.ErrorField;
}

// Saves the books as they are in memory, then checks them as
// `velmora-cli check` does: opened read-only from the files.
std::vector<std::string> SaveAndCheck(test::ChartDesk& desk, const Bookkeeping& books) {
    Bookkeeping saved = books;
    EXPECT_EQ(WriteStructure(desk.s.session, saved), 0);
    test::AddEmptyTransactionFile(desk.s);
    desk.s.session.StructureLock.Release();
    Bookkeeping bk;
    const OpenOutcome opened = OpenBookkeeping(desk.s.session, bk, "DEMO.VLM", {}, OpenMode::ReadOnly);
    EXPECT_EQ(opened.ErrorField, 0);
    std::vector<std::string> problems = CheckBooks(desk.s.session, bk, opened.Load);
    CloseBookkeeping(desk.s.session, bk);
    return problems;
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const auto& t : texts) all += t + "\n";
    return all;
}

std::string ShownTexts(const test::ChartDesk& desk) {
    std::string all;
    for (const auto& m : desk.Shown()) all += m.text + "\n";
    return all;
}

struct AcceptedChart {
    const char* label;
    std::vector<int> kinds;
};

std::vector<AcceptedChart> AcceptedCharts() {
    return {
        {"interim account last, taken into the revenue", {1, 2, 3, 4, 8, 5, 6, 7}},
        {"interim between expense and revenue, taken into the expense", {1, 3, 8, 5, 7, 6}},
        {"empty line inside the debtor block", {1, 2, 0, 2, 1, 3, 8, 5, 6, 7}},
        {"empty line inside the creditor block", {1, 3, 4, 0, 4, 8, 7, 5, 6}},
        {"interim inside the expense stretch", {1, 3, 8, 5, 7, 5, 6}},
        {"interim inside the revenue stretch", {1, 3, 8, 5, 6, 7, 6}},
        {"interim before the assets", {7, 1, 3, 8, 5, 6}},
        {"interim between assets and liabilities", {1, 2, 7, 3, 4, 8, 5, 6}},
        {"interim between liabilities and expense", {1, 3, 8, 7, 5, 6}},
        {"interim inside the assets", {1, 7, 2, 3, 8, 5, 6}},
        {"empty lines between the classes and at the end", {0, 1, 0, 3, 8, 0, 5, 0, 6, 0}},
        {"no revenue: an interim account last joins no class", {1, 3, 8, 5, 7}},
        {"expense and revenue only", {5, 7, 6}},
    };
}

void PrintTo(const AcceptedChart& c, std::ostream* os) { *os << c.label; }

class EditorAcceptedChart : public ::testing::TestWithParam<AcceptedChart> {};

TEST_P(EditorAcceptedChart, PassesTheBooksCheck) {
    test::ChartDesk desk(ChartWithoutBounds(GetParam().kinds), UiLanguage::English);
    ASSERT_EQ(EditorVerdict(desk), 0) << ShownTexts(desk);
    const std::vector<std::string> problems = SaveAndCheck(desk, desk.bk);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

INSTANTIATE_TEST_SUITE_P(BooksCheckChart, EditorAcceptedChart, ::testing::ValuesIn(AcceptedCharts()),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// Books saved from a chart the editor closed, and then one row's kind
// changed behind its back into one that can never stand there.
struct DamagedChart {
    const char* label;
    std::vector<int> kinds;
    int row;
    int kind;
};

std::vector<DamagedChart> DamagedCharts() {
    return {
        // A capital account belongs to the liabilities: never within the
        // assets' bounds, though an interim account may be.
        {"capital account among the assets", {1, 1, 1, 3, 5, 6, 7}, 2, kCapital},
        // An interim account may stand anywhere but inside a debtor block.
        {"interim account inside the debtor block", {1, 2, 0, 2, 3, 8, 5, 6}, 3, kInterim},
    };
}

void PrintTo(const DamagedChart& c, std::ostream* os) { *os << c.label; }

class EditorRefusedChart : public ::testing::TestWithParam<DamagedChart> {};

TEST_P(EditorRefusedChart, IsReportedAtItsPosition) {
    const DamagedChart& c = GetParam();
    test::ChartDesk desk(ChartWithoutBounds(c.kinds), UiLanguage::English);
    ASSERT_EQ(EditorVerdict(desk), 0);
    Bookkeeping damaged = desk.bk;
    AccountRow& row = damaged.Accounts[static_cast<std::size_t>(c.row)];
    row.AccountNumber = 900;
    row.AccountName = "Umgebucht";
    row.AccountLevel = 4;
    row.AccountType = 2;
    row.AccountKind = static_cast<std::int16_t>(c.kind);

    test::ChartDesk again(damaged, UiLanguage::English);
    EXPECT_EQ(EditorVerdict(again), 5) << "the editor would not let this chart be closed";

    EXPECT_EQ(Joined(SaveAndCheck(desk, damaged)),
              "Account at position " + std::to_string(c.row) + " does not fit its class\n");
}

INSTANTIATE_TEST_SUITE_P(BooksCheckChart, EditorRefusedChart, ::testing::ValuesIn(DamagedCharts()),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

} // namespace
} // namespace velmora
