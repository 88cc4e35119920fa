// The class structure of a chart: ranges, order and blocks, and what
// closing the editor derives and warns about.
#include "chart/chart_classes.h"
#include "support/chart_desk.h"

#include <gtest/gtest.h>

#include <array>

namespace velmora {
namespace {

using test::ChartOfKinds;

struct RangeCase {
    const char* label;
    std::vector<int> kinds;
    // Slot 0 is never compared. The bounds are read in pairs of first and last row: assets,
    // liabilities, expense, revenue, then debtors and creditors. Entries a case leaves out are
    // value-initialised to 0, so {0, 1, 3, 2, 2} expects every bound from 5 on to be 0.
    std::array<int, 13> bounds; // [1..12]
    // These are the expected results of ClassOrderHolds, DebtorBlockHolds and CreditorBlockHolds.
    // In the table, order fails when a class starts inside another: with {1, 3, 1} the assets run
    // over rows 1 to 3 and enclose the liability on row 2. A block fails when a foreign row, an
    // asset or an interim account, splits it, while an empty line does not.
    bool order, debtors, creditors;
};

// Kinds: 1 asset, 2 debtor, 3 liability, 4 creditor, 5 expense, 6 revenue,
// 7 interim, 8 capital, 0 empty line.
std::vector<RangeCase> RangeCases() {
    // Trace of the full chart: rows 1 to 4 are assets (1 to 4), taking in the debtors on rows 3
    // and 4 (9 to 10 = 3, 4). Rows 5 to 7 are liabilities, holding the creditor on row 6 and the
    // capital account on row 7. Expense is row 8 and revenue rows 9 to 10. An interim account is
    // counted only when it is last and a revenue class exists.
    return {
        {"full chart", {1, 1, 2, 2, 3, 4, 8, 5, 6, 6}, {0, 1, 4, 5, 7, 8, 8, 9, 10, 3, 4, 6, 6}, true, true, true},
        {"empty lines and an interim account anywhere",
         {1, 0, 1, 7, 3, 0, 5, 6},
         {0, 1, 3, 5, 5, 7, 7, 8, 8},
         true,
         true,
         true},
        {"interim account last joins the revenue", {1, 3, 5, 6, 7}, {0, 1, 1, 2, 2, 3, 3, 4, 5}, true, true, true},
        {"no revenue: an interim last joins nothing", {1, 3, 5, 7}, {0, 1, 1, 2, 2, 3, 3, 0, 0}, true, true, true},
        {"liability inside the assets", {1, 3, 1}, {0, 1, 3, 2, 2}, false, true, true},
        {"expense before the liabilities", {1, 5, 3}, {0, 1, 1, 3, 3, 2, 2}, false, true, true},
        {"revenue between expense", {5, 6, 5}, {0, 0, 0, 0, 0, 1, 3, 2, 2}, false, true, true},
        {"capital account among the liabilities", {1, 3, 8, 4, 5}, {0, 1, 1, 2, 4, 5, 5, 0, 0, 0, 0, 4, 4}, true, true,
         true},
        {"debtors with an empty line between", {1, 2, 0, 2, 1}, {0, 1, 5, 0, 0, 0, 0, 0, 0, 2, 4}, true, true, true},
        {"debtors with an asset between", {2, 1, 2}, {0, 1, 3, 0, 0, 0, 0, 0, 0, 1, 3}, true, false, true},
        {"creditors with an interim account between", {1, 4, 7, 4}, {0, 1, 1, 2, 4, 0, 0, 0, 0, 0, 0, 2, 4}, true, true,
         false},
    };
}

// Runs BoundsOrderAndBlocks once for each entry of RangeCases().
class ClassRangesTable : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ClassRangesTable, BoundsOrderAndBlocks) {
    const RangeCase& c = GetParam();
    test::BooksSession s;
    Bookkeeping bk = ChartOfKinds(c.kinds);
    // True asks for the debtor and creditor bounds as well; with false they stay 0, as
    // BlocksOnlyOnRequest shows.
    const ClassRanges r = ComputeClassRanges(s.session, bk, 0, true);
    // Every table case is accepted with no error, even where the order or a block fails. Those
    // faults surface only through the three checks below.
    EXPECT_EQ(r.ErrorField, 0);
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(r[i], c.bounds[static_cast<std::size_t>(i)]) << "bound " << i;
    EXPECT_EQ(ClassOrderHolds(r), c.order);
    EXPECT_EQ(DebtorBlockHolds(bk, r), c.debtors);
    EXPECT_EQ(CreditorBlockHolds(bk, r), c.creditors);
    // No case may show a message; only the two-capital case further down prompts.
    EXPECT_TRUE(s.prompter.shown.empty());
}

// Cases are named by index because the labels hold spaces, which gtest does not allow in test
// names.
INSTANTIATE_TEST_SUITE_P(ChartClasses, ClassRangesTable, ::testing::ValuesIn(RangeCases()),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// The chart has a debtor on row 2 and a creditor on row 4, yet without the request both first
// bounds stay 0.
TEST(ChartClasses, BlocksOnlyOnRequest) {
    test::BooksSession s;
    Bookkeeping bk = ChartOfKinds({1, 2, 3, 4});
    const ClassRanges r = ComputeClassRanges(s.session, bk, 0, false);
    EXPECT_EQ(r[kFirstDebtor], 0);
    EXPECT_EQ(r[kFirstCreditor], 0);
}

// A chart that came with two capital accounts: the later one loses its
// kind when an unrelated row is checked, so that the chart can be mended.
TEST(ChartClasses, ChartWithTwoCapitalAccountsLosesTheLater) {
    test::BooksSession s;
    Bookkeeping bk = ChartOfKinds({1, 8, 3, 8, 5});
    // ComputeClassRanges changes bk itself: of the capital accounts on rows 2 and 4, the later one
    // is the one cleared. Accounts is indexed by row, so Accounts[2] is row 2.
    const ClassRanges r = ComputeClassRanges(s.session, bk, 1, false);
    EXPECT_EQ(r.ErrorField, 5);
    EXPECT_EQ(r.ClearedRow, 4);
    EXPECT_EQ(bk.Accounts[2].AccountKind, kCapital);
    EXPECT_EQ(bk.Accounts[4].AccountKind, 0);
    // Exactly one message is shown, however many rows were scanned.
    ASSERT_EQ(s.prompter.shown.size(), 1u);
    EXPECT_EQ(s.prompter.shown[0].text, "Nur ein Startkapitalkonto zul\xE4ssig");
}

// Closing the editor: bounds, widening for the interim account, level
// usage, debtor and creditor flags and the warnings, which never keep the
// editor open.
struct CloseCase {
    const char* label;
    std::vector<int> kinds;
    std::vector<int> levels; // per row; empty = all 4
    std::array<int, 13> bounds;
    // Slot 0 is unused. In these cases level 1 turns to 0 only in the last case, where each of
    // assets, liabilities, expense and revenue has a level 1 row. Levels 2 and 3 stay -1 and level
    // 4 stays 0.
    std::array<int, 5> levelExcluded;
    std::vector<std::string> warnings; // German texts' beginnings, in order
};

// Only the start of each warning is kept, because the test checks that a shown text begins with
// it.
constexpr const char* kW1 = "Es wurden nicht alle Kontenklassen";
constexpr const char* kW2 = "Es wurde kein Startkapitalkonto definiert.";
constexpr const char* kW3 = "Es wurde kein Sammelkonto definiert.";
constexpr const char* kLevel2 = "Kontengruppen der Stufe 2 wurden nicht in allen Kontenklassen";

// Built when asked for: the cases hold vectors, which a table of static
// storage would have to initialise before the test registry reads it.
std::vector<CloseCase> CloseCases() {
    // The bounds use the pair layout of RangeCase. At close an interim account is widened into its
    // neighbouring class: in case 0 the liabilities run 3 to 6 to take the interim account on row
    // 6, and in case 2 the assets start at the interim account on row 1. Warnings come in the
    // order classes, capital account, interim account.
    return {
        {"complete chart, interim after the liabilities widens them",
         {1, 2, 3, 4, 8, 7, 5, 6},
         {},
         {0, 1, 2, 3, 6, 7, 7, 8, 8, 2, 2, 4, 4},
         {0, -1, -1, -1, 0},
         {}},
        {"interim between expense and revenue widens the expense",
         {1, 3, 8, 5, 7, 6},
         {},
         {0, 1, 1, 2, 3, 4, 5, 6, 6},
         {0, -1, -1, -1, 0},
         {}},
        {"interim before the assets", {7, 1, 3, 8, 5, 6}, {}, {0, 1, 2, 3, 4, 5, 5, 6, 6}, {0, -1, -1, -1, 0}, {}},
        {"no revenue, no capital, no interim",
         {1, 3, 5},
         {},
         {0, 1, 1, 2, 2, 3, 3, 0, 0},
         {0, -1, -1, -1, 0},
         {kW1, kW2, kW3}},
        {"level 2 only among the assets",
         {1, 1, 3, 8, 7, 5, 6},
         {2, 4, 4, 4, 4, 4, 4},
         {0, 1, 2, 3, 5, 6, 6, 7, 7},
         {0, -1, -1, -1, 0},
         {kLevel2}},
        {"level 1 in every class", {1, 1, 3, 3, 8, 7, 5, 5, 6, 6}, {1, 4, 1, 4, 4, 4, 1, 4, 1, 4},
         {0, 1, 2, 3, 6, 7, 8, 9, 10}, {0, 0, -1, -1, 0}, {}},
    };
}

// Builds books from kinds, then sets the levels from row 1 upward. A level 4 row gets type 2 and
// number 100 + row; any other level gets type 1 and number 0.
Bookkeeping CloseBooks(const CloseCase& c) {
    Bookkeeping bk = ChartOfKinds(c.kinds);
    int p = 1;
    for (int level : c.levels) {
        bk.Accounts[static_cast<std::size_t>(p)].AccountLevel = static_cast<std::int16_t>(level);
        bk.Accounts[static_cast<std::size_t>(p)].AccountType = static_cast<std::int16_t>(level == 4 ? 2 : 1);
        bk.Accounts[static_cast<std::size_t>(p)].AccountNumber = level == 4 ? 100 + p : 0;
        ++p;
    }
    // Stored bounds and special accounts are cleared so that whatever the test then finds was
    // written by Close, not carried over from ChartOfKinds.
    bk.ClassBounds.fill(0);
    bk.CapitalAccount = bk.InterimAccount = 0;
    return bk;
}

class ClosingChecks : public ::testing::TestWithParam<CloseCase> {};

// Close must report Closed in every case, since warnings never hold the editor open. The stored
// bounds, level flags and warnings are then compared one by one.
TEST_P(ClosingChecks, StoredStructureAndWarnings) {
    const CloseCase& c = GetParam();
    test::ChartDesk desk(CloseBooks(c));
    const ChartCloseResult closed = desk.editor->Close();
    EXPECT_TRUE(closed.Closed);
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(desk.bk.ClassBounds[i], c.bounds[static_cast<std::size_t>(i)]) << i;
    for (int l = 1; l <= 4; ++l) EXPECT_EQ(desk.bk.LevelExcluded[l], c.levelExcluded[static_cast<std::size_t>(l)]) << l;
    // This is an ASSERT so the loop below never indexes past the shown messages.
    ASSERT_EQ(desk.Shown().size(), c.warnings.size());
    for (std::size_t i = 0; i < c.warnings.size(); ++i) {
        // rfind with position 0 only tries a match at the start, so it returns 0 exactly when the
        // text begins with the expected prefix.
        EXPECT_EQ(desk.Shown()[i].text.rfind(c.warnings[i], 0), 0u) << desk.Shown()[i].text;
        EXPECT_EQ(desk.Shown()[i].title, "Warnung!");
    }
}

// Named by index, for the same reason as the range table.
INSTANTIATE_TEST_SUITE_P(ChartClasses, ClosingChecks, ::testing::ValuesIn(CloseCases()),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// Entry 4 is the level-2-only case, here closed in English and compared in full.
TEST(ChartClasses, LevelWarningInFull) {
    test::ChartDesk desk(CloseBooks(CloseCases()[4]), UiLanguage::English);
    desk.editor->Close();
    ASSERT_EQ(desk.Shown().size(), 1u);
    EXPECT_EQ(desk.Shown()[0].text,
              "Level 2 account groups have not been defined for all main account classes (assets, liabilities, "
              "expense, revenue). If you want to display the balance sheet and the income statement for level 2 "
              "only, you must use that level in all main account classes.");
    EXPECT_EQ(desk.Shown()[0].title, "Warning!");
}

// The flags are recomputed regardless of their old values. NoDebtors goes from 1 to 0 because row
// 2 is a debtor, and NoCreditors goes from 0 to 1 because no row is a creditor. The capital and
// interim accounts are found on rows 4 and 5.
TEST(ChartClasses, ClosingFindsTheSpecialAccountsAndFlags) {
    test::ChartDesk desk(test::ChartOfKinds({1, 2, 3, 8, 7, 5, 6}));
    desk.bk.NoDebtors = 1;
    desk.bk.NoCreditors = 0;
    ASSERT_TRUE(desk.editor->Close().Closed);
    EXPECT_EQ(desk.bk.CapitalAccount, 4);
    EXPECT_EQ(desk.bk.InterimAccount, 5);
    EXPECT_EQ(desk.bk.NoDebtors, 0);
    EXPECT_EQ(desk.bk.NoCreditors, 1);
    EXPECT_EQ(desk.bk.StructureDirty, 0); // saved
}

} // namespace
} // namespace velmora
