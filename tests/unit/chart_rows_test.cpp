// Moving through the chart and changing its rows: the grid as the editor
// shows it, Enter, inserting, removing and emptying rows.
#include "support/chart_desk.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::ChartDesk;

TEST(ChartRows, GridShowsTheChartIndentedByLevel) {
    Bookkeeping bk = test::SampleBooks();
    bk.Accounts[2].AccountLevel = 2;
    bk.Accounts[2].AccountType = 1;
    bk.Accounts[3].AccountLevel = 3;
    bk.Accounts[3].AccountType = 1;
    ChartDesk desk(bk);
    EXPECT_EQ(desk.Grid(0), (ChartGridRow{"Index", "Kto.-Nr.", "Bezeichnung", "Stufe", "Konto-Typ", "Konto-Art"}));
    EXPECT_EQ(desk.Grid(1), (ChartGridRow{"1", "1", "Aktiven", "1", "Gruppe", "Aktivum"}));
    EXPECT_EQ(desk.Grid(2)[2], "     Kasse");
    EXPECT_EQ(desk.Grid(3)[2], "          Bank \xC4rzte");
    EXPECT_EQ(desk.Grid(4), (ChartGridRow{"4", "1100", "               Debitor M\xFCller", "4", "Detail", "Debitor"}));
    EXPECT_EQ(desk.Grid(14), (ChartGridRow{"14", "", "", "", "", ""}));
    // Fourteen rows at least, two spare rows below a longer chart.
    EXPECT_EQ(desk.editor->GridRowCount(), 14);
    ChartDesk english(test::SampleBooks(), UiLanguage::English);
    EXPECT_EQ(english.Grid(0)[1], "Account no.");
    EXPECT_EQ(english.Grid(8), (ChartGridRow{"8", "2800", "               Eigenkapital", "4", "Detail", "Capital"}));
}

TEST(ChartRows, OpeningLoadsRowOne) {
    ChartDesk desk;
    EXPECT_EQ(desk.editor->CurrentRow(), 1);
    EXPECT_EQ(desk.editor->AccountNumber(), "1");
    EXPECT_EQ(desk.editor->AccountName(), "Aktiven");
    EXPECT_EQ(desk.editor->LevelOption(), 1);
    EXPECT_EQ(desk.editor->KindOption(), kAsset);
    EXPECT_FALSE(desk.editor->RemoveLineEnabled());
    EXPECT_TRUE(desk.editor->DeleteAccountEnabled());
    ChartDesk empty(test::ChartOfKinds({}));
    EXPECT_TRUE(empty.editor->RemoveLineEnabled());
    EXPECT_FALSE(empty.editor->DeleteAccountEnabled());
    EXPECT_EQ(empty.editor->LevelOption(), 0);
}

// Enter in the name stores the row and moves on; the next empty row keeps
// the level and kind options, so a run of similar accounts is typed fast.
TEST(ChartRows, EnterMovesOnAndKeepsTheOptions) {
    ChartDesk desk(test::ChartOfKinds({}));
    ASSERT_EQ(desk.Type(1, "1", "Aktiven", 1, kAsset).ErrorField, 0);
    EXPECT_EQ(desk.editor->CurrentRow(), 2);
    EXPECT_EQ(desk.editor->AccountNumber(), "");
    EXPECT_EQ(desk.editor->LevelOption(), 1);
    EXPECT_EQ(desk.editor->KindOption(), kAsset);
    ASSERT_EQ(desk.Type(2, "1000", "Kasse", 4, 0).ErrorField, 0);
    ASSERT_EQ(desk.Type(3, "1020", "Bank", 0, 0).ErrorField, 0);
    EXPECT_EQ(desk.Grid(3), (ChartGridRow{"3", "1020", "               Bank", "4", "Detail", "Aktivum"}));
    EXPECT_EQ(desk.bk.AccountCount, 3);
    // Leaving the name right after Enter does not write it into the new row.
    desk.editor->NameTyped("Post");
    desk.editor->LeaveName();
    EXPECT_EQ(desk.Grid(4)[2], "");
    desk.editor->LeaveName();
    EXPECT_EQ(desk.Grid(4)[2], "               Post");
}

TEST(ChartRows, RowBelowTheSpareRowsCannotBeReached) {
    ChartDesk desk;
    EXPECT_EQ(desk.editor->SelectRow(15).Focus, ChartFocus::Stay);
    EXPECT_EQ(desk.editor->CurrentRow(), 1);
    ASSERT_EQ(desk.Type(14, "3300", "Zinsertrag", 4, kRevenue).ErrorField, 0);
    EXPECT_EQ(desk.editor->GridRowCount(), 16);
}

TEST(ChartRows, RefusedRowCannotBeLeft) {
    ChartDesk desk;
    desk.Type(3, "1000", "Bank", 4, kAsset);
    const ChartStep step = desk.editor->SelectRow(5);
    EXPECT_EQ(step.ErrorField, 1);
    EXPECT_EQ(step.Focus, ChartFocus::AccountNumber);
    EXPECT_EQ(desk.editor->CurrentRow(), 3);
}

TEST(ChartRows, InsertShiftsEverythingOfTheRows) {
    Bookkeeping bk = test::SampleBooks();
    bk.Accounts[5].AccountBalance = Currency::FromUnits(-50);
    bk.Accounts[5].AccountMemoFlag = 1;
    ChartDesk desk(bk);
    ASSERT_EQ(desk.editor->SelectRow(5).ErrorField, 0);
    const ChartStep step = desk.editor->InsertLine();
    EXPECT_EQ(step.Focus, ChartFocus::AccountNumber);
    EXPECT_EQ(desk.bk.AccountCount, 14);
    EXPECT_EQ(desk.Row(5).AccountName, "");
    EXPECT_EQ(desk.Row(6).AccountName, "Passiven");
    EXPECT_EQ(desk.Row(6).AccountBalance, Currency::FromUnits(-50));
    EXPECT_EQ(desk.Row(6).AccountMemoFlag, 1);
    EXPECT_EQ(desk.Row(11).AccountPlanFixed, 1); // Material, was row 10
    EXPECT_EQ(desk.bk.InterimAccount, 8);
    EXPECT_EQ(desk.bk.CapitalAccount, 9);
    EXPECT_EQ(desk.editor->Moves().OpeningIndex[5], 0);
    EXPECT_EQ(desk.editor->Moves().OpeningIndex[6], 5);
    EXPECT_EQ(desk.editor->Moves().OpeningIndex[14], 13);
    EXPECT_EQ(desk.editor->Moves().PlanRecordsKnown, 14);
    EXPECT_TRUE(desk.editor->RowsMoved());
    EXPECT_EQ(desk.Grid(5), (ChartGridRow{"5", "", "", "", "", ""}));
    EXPECT_EQ(desk.Grid(6)[2], "Passiven");
    EXPECT_EQ(desk.editor->GridRowCount(), 16);
    EXPECT_TRUE(desk.editor->RemoveLineEnabled());
}

TEST(ChartRows, InsertBelowTheChartOrIntoAFullChartDoesNothing) {
    ChartDesk desk;
    ASSERT_EQ(desk.editor->SelectRow(14).ErrorField, 0);
    desk.editor->InsertLine();
    EXPECT_EQ(desk.bk.AccountCount, 13);
    Bookkeeping full = test::ChartOfKinds({});
    for (int i = 0; i < kMaxAccounts; ++i) test::AddAccount(full, 1000 + i, "K", 4, kAsset);
    ChartDesk fullDesk(full);
    fullDesk.editor->InsertLine();
    EXPECT_EQ(fullDesk.bk.AccountCount, kMaxAccounts);
    EXPECT_FALSE(fullDesk.editor->RowsMoved());
    EXPECT_EQ(fullDesk.editor->GridRowCount(), kMaxAccounts);
}

TEST(ChartRows, RemovingALineThatShowsAnythingIsRefused) {
    ChartDesk desk;
    desk.editor->RemoveLine();
    ASSERT_EQ(desk.Shown().size(), 1u);
    EXPECT_EQ(desk.Shown()[0].text, "Keine Leerzeile! Zuerst Konto l\xF6schen!");
    EXPECT_EQ(desk.Shown()[0].title, "Fehler!");
    EXPECT_EQ(desk.bk.AccountCount, 13);
    ChartDesk english(test::SampleBooks(), UiLanguage::English);
    english.editor->RemoveLine();
    EXPECT_EQ(english.Shown().at(0).title, "Error");
}

// The freed last row holds no account of the time the editor opened: a
// new account typed into it must not take over another's stored data.
TEST(ChartRows, RemovedLineFreesTheLastRow) {
    Bookkeeping bk = test::ChartOfKinds({1, 0, 3, 5, 6});
    ChartDesk desk(bk);
    ASSERT_EQ(desk.editor->SelectRow(2).ErrorField, 0);
    ASSERT_EQ(desk.editor->RemoveLine().Focus, ChartFocus::AccountNumber);
    EXPECT_EQ(desk.bk.AccountCount, 4);
    EXPECT_EQ(desk.Row(4).AccountKind, kRevenue);
    EXPECT_EQ(desk.Row(5).AccountName, "");
    const auto& opening = desk.editor->Moves().OpeningIndex;
    EXPECT_EQ(opening[2], 3);
    EXPECT_EQ(opening[4], 5);
    EXPECT_EQ(opening[5], 0);
}

TEST(ChartRows, DeleteLeavesAnEmptyLine) {
    ChartDesk desk;
    ASSERT_EQ(desk.editor->SelectRow(12).ErrorField, 0);
    desk.editor->DeleteAccount();
    EXPECT_EQ(desk.bk.AccountCount, 13);
    EXPECT_EQ(desk.Row(12).AccountNumber, 0);
    EXPECT_EQ(desk.Row(12).AccountName, "");
    EXPECT_EQ(desk.Row(12).AccountKind, 0);
    EXPECT_EQ(desk.Row(12).AccountPlanFixed, 0);
    EXPECT_EQ(desk.Grid(12), (ChartGridRow{"12", "", "", "", "", ""}));
    EXPECT_EQ(desk.editor->AccountName(), "");
    EXPECT_FALSE(desk.editor->DeleteAccountEnabled());
    EXPECT_TRUE(desk.editor->RemoveLineEnabled());
    EXPECT_TRUE(desk.editor->InsertLineEnabled());
    EXPECT_EQ(desk.bk.StructureDirty, 1);
    // Its memo and planning record stay behind at the old position: the
    // row no longer names it.
    EXPECT_EQ(desk.editor->Moves().OpeningIndex[12], 0);
    EXPECT_TRUE(desk.editor->RowsMoved());
    ASSERT_EQ(desk.editor->RemoveLine().ErrorField, 0);
    EXPECT_EQ(desk.bk.AccountCount, 12);
    EXPECT_EQ(desk.Row(12).AccountName, "Dienstleistung");
}

// Postings are found wherever they stand in the index, also in entries
// the posting form appended unsorted with a minus sign.
TEST(ChartRows, AccountWithPostingsCannotBeDeleted) {
    Bookkeeping bk = test::SampleBooks();
    bk.PostingIndex.push_back({5, 2, 12, 1});
    bk.PostingIndex.push_back({5, 12, 2, -1});
    bk.PostingIndex.push_back({2, 3, 8, 2});
    bk.PostingIndex.push_back({2, 8, 3, -2});
    bk.PostingIndex.push_back({9, -10, 3, 3});
    bk.PostingIndex.push_back({9, 3, -10, -3});
    for (int row : {10, 12}) {
        ChartDesk desk(bk);
        ASSERT_EQ(desk.editor->SelectRow(row).ErrorField, 0);
        desk.editor->DeleteAccount();
        ASSERT_EQ(desk.Shown().size(), 1u) << row;
        EXPECT_EQ(desk.Shown()[0].text, "L\xF6schung unzul\xE4ssig! Konto enth\xE4lt Buchungen.");
        EXPECT_EQ(desk.Shown()[0].title, "Fehler");
        EXPECT_NE(desk.Row(row).AccountName, "");
        EXPECT_FALSE(desk.editor->RowsMoved());
    }
}

// After an insert the account's postings still count at its new row.
TEST(ChartRows, PostingsFollowTheRowUntilClosing) {
    Bookkeeping bk = test::SampleBooks();
    bk.PostingIndex.push_back({5, 10, 2, 1});
    bk.PostingIndex.push_back({5, 2, 10, -1});
    ChartDesk desk(bk);
    ASSERT_EQ(desk.editor->SelectRow(9).ErrorField, 0);
    desk.editor->InsertLine();
    ASSERT_EQ(desk.editor->SelectRow(11).ErrorField, 0);
    desk.editor->DeleteAccount();
    EXPECT_EQ(desk.Row(11).AccountName, "Material");
    EXPECT_EQ(desk.Shown().size(), 1u);
    // Row 10 was position 9 at opening: the postings of position 10 are not its.
    ASSERT_EQ(desk.editor->SelectRow(10).ErrorField, 0);
    desk.editor->DeleteAccount();
    EXPECT_EQ(desk.Row(10).AccountName, "");
    EXPECT_EQ(desk.Shown().size(), 1u);
}

} // namespace
} // namespace velmora
