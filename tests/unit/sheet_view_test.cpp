// The account sheet as a working view: deleting a posting from it, the
// recalculation question, the commands on a row, the row limit.
#include "evaluations/sheet_selection.h"
#include "evaluations/sheet_view.h"
#include "posting/memo_editor.h"
#include "support/listing_screen.h"
#include "support/sheet_books.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

SheetSelection Selected(test::SheetDesk& d, const char* account, const char* key = "GANZ", int month = 0) {
    SheetSelectionDialog dialog(d.s.session, d.bk);
    dialog.Load();
    dialog.AccountChanged(account);
    if (std::string(key) == "GANZ") dialog.ChooseWhole();
    if (std::string(key) == "STAND") dialog.ChooseBalance();
    if (std::string(key) == "MONAT") dialog.MonthPicked(month - 1);
    const SheetDialogResult r = dialog.Ok();
    EXPECT_TRUE(r.Closed);
    return r.Selection;
}

// The grid row of a posting.
int RowOf(const AccountSheetView& view, std::int32_t number) {
    for (int g = 0; g < view.Rows().Count(); ++g) {
        const ListingRow* row = view.Rows().At(view.Sheet(), g);
        if (row != nullptr && row->Kind == ListingRowKind::Line && row->Record == number) return g;
    }
    return -1;
}

// A cell of a grid row as the grid shows it.
std::string CellAt(const AccountSheetView& view, test::SheetDesk& d, int gridRow, std::size_t column) {
    return ScreenCell(view.Sheet(), view.Rows().At(view.Sheet(), gridRow), column, test::FormatOf(d.s.session));
}

int LastRow(const AccountSheetView& view) { return view.Rows().Count() - 1; }

// The memo window flags the selected posting: its line shows the mark at
// once, with no recalculation asked; a rebuild reads it from the record.
TEST(SheetView, AMemoMarkShowsOnTheSelectedLineAtOnce) {
    test::SheetDesk d;
    AccountSheetView view(d.s.session, d.bk, d.views, Selected(d, "1000"));
    view.Build();
    const int row = RowOf(view, 12);
    ASSERT_GE(row, 0);
    view.Select(row, 0);
    MemoEditor memo(d.s.session, d.bk);
    memo.OpenForPosting(MemoCaller::AccountSheet, 12, "12", "");
    memo.TextChanged("Quittung fehlt");
    memo.OpenItemClicked(true);
    ASSERT_TRUE(memo.Ok().FlagWritten);
    view.ShowSelectedMemoMark("O");
    EXPECT_EQ(CellAt(view, d, row, kSheetMemo), "O");
    EXPECT_TRUE(d.s.prompter.shown.empty());
    view.Build();
    EXPECT_EQ(CellAt(view, d, RowOf(view, 12), kSheetMemo), "O");
}

TEST(SheetView, DeletingAPostingUpdatesTheSheetAndTheBalances) {
    test::SheetDesk d;
    AccountSheetView view(d.s.session, d.bk, d.views, Selected(d, "1000"));
    view.Build();
    const int row = RowOf(view, 12); // Bargeldbezug 1000.00 from the bank
    ASSERT_GE(row, 0);
    view.Select(row, 0);
    EXPECT_TRUE(view.MenuState().Delete);
    const Currency cash = d.Balance(1000), bank = d.Balance(1020);

    d.s.prompter.script = {MessageAnswer::Ok, MessageAnswer::Ok}; // delete it; recalculate now
    ASSERT_TRUE(view.DeleteSelected());
    ASSERT_EQ(d.s.prompter.shown.size(), 2u);
    EXPECT_EQ(d.s.prompter.shown[0].text.substr(0, 44), "Wollen Sie diese Buchung wirklich l\xF6schen?\n\n");
    EXPECT_NE(d.s.prompter.shown[0].text.find("Nr. 12 "), std::string::npos) << d.s.prompter.shown[0].text;
    EXPECT_EQ(d.s.prompter.shown[1].text,
              "Diese Ansicht ben\xF6tigt Neuberechnung/Neudarstellung. Wollen Sie diese jetzt durchf\xFChren?");
    EXPECT_EQ(d.s.prompter.shown[1].buttons, MessageButtons::OkCancel);

    EXPECT_EQ(RowOf(view, 12), -1);
    EXPECT_EQ(d.Balance(1000), cash - Currency::FromUnits(1000));
    EXPECT_EQ(d.Balance(1020), bank + Currency::FromUnits(1000));
    EXPECT_EQ(CellAt(view, d, LastRow(view), 6), "5,425.25");
    EXPECT_EQ(d.views.Marks.SheetNeedsRecalc, 0);
}

TEST(SheetView, WithoutRecalculationTheRowIsEmptiedAndTheSheetStale) {
    test::SheetDesk d;
    AccountSheetView view(d.s.session, d.bk, d.views, Selected(d, "1000"));
    view.Build();
    const int rows = view.Rows().Count();
    const int row = RowOf(view, 5);
    view.Select(row, 3);
    d.s.prompter.script = {MessageAnswer::Ok, MessageAnswer::Cancel};
    ASSERT_TRUE(view.DeleteSelected());
    EXPECT_EQ(view.Rows().Count(), rows);
    EXPECT_EQ(ScreenLine(view.Sheet(), view.Rows().At(view.Sheet(), row), test::FormatOf(d.s.session)),
              "\t\t\t\t\t\t\t");
    EXPECT_FALSE(view.MenuState().Delete);
    EXPECT_EQ(view.TopRow(), 2);
    EXPECT_EQ(d.views.Marks.SheetNeedsRecalc, 1);

    // With the hint turned off nothing is asked at all.
    SetSheetRecalcHintOff(d.bk, 1);
    EXPECT_EQ(d.bk.StructureDirty, 1);
    d.s.prompter.shown.clear();
    EXPECT_FALSE(view.AskRecalculation());
    EXPECT_TRUE(d.s.prompter.shown.empty());
    // Coming back to the window does not ask either; Recalculate rebuilds.
    view.OnActivation();
    EXPECT_TRUE(d.s.prompter.shown.empty());
    view.Build();
    EXPECT_EQ(RowOf(view, 5), -1);
}

// The sheet of an account whose last posting went: nothing of another
// account's entries, only the notice and an empty sheet.
TEST(SheetView, AfterItsLastPostingWasDeletedTheSheetIsEmpty) {
    test::SheetDesk d(UiLanguage::English);
    for (const char* key : {"GANZ", "MONAT"}) {
        test::SheetDesk desk(UiLanguage::English);
        AccountSheetView view(desk.s.session, desk.bk, desk.views, Selected(desk, "2100", key, 3));
        view.Build();
        view.Select(RowOf(view, 15), 0);
        desk.s.prompter.script = {MessageAnswer::Ok, MessageAnswer::Ok};
        ASSERT_TRUE(view.DeleteSelected()) << key;
        EXPECT_EQ(desk.s.prompter.Last().text, "The account does not contain any transactions!") << key;
        EXPECT_TRUE(view.Sheet().Rows.empty()) << key;
        EXPECT_EQ(view.Sheet().Status, ListingStatus::NoPostings) << key;
    }
}

TEST(SheetView, CommandsOnARow) {
    test::SheetDesk d(UiLanguage::French);
    AccountSheetView view(d.s.session, d.bk, d.views, Selected(d, "1100"));
    view.Build();
    view.Select(RowOf(view, 4), 0);
    EXPECT_EQ(view.Activation(2), SheetActivation::OpenMemo);
    EXPECT_EQ(view.Activation(3), SheetActivation::CounterAccountName);
    EXPECT_EQ(view.Activation(1), SheetActivation::EditPosting);
    view.ShowCounterAccountName();
    EXPECT_EQ(d.s.prompter.Last().text, "L'intitul\xE9 du compte est: Verkauf");
    EXPECT_EQ(d.s.prompter.Last().title, "Message");

    view.Select(LastRow(view), 0); // the total row
    EXPECT_EQ(view.Activation(1), SheetActivation::Nothing);
    const SheetMenuState totals = view.MenuState();
    EXPECT_FALSE(totals.Edit || totals.Delete || totals.Copy);

    d.bk.StrictMode = 1;
    view.Select(RowOf(view, 4), 0);
    const SheetMenuState strict = view.MenuState();
    EXPECT_FALSE(strict.Edit || strict.Delete);
    EXPECT_TRUE(strict.Copy);

    // The search asks for a posting: its row is selected and put on top.
    d.bk.Views.SearchHitNumber = 8;
    EXPECT_EQ(view.OnActivation(), RowOf(view, 8));
    EXPECT_EQ(view.SelectedRow(), RowOf(view, 8));
    EXPECT_EQ(view.TopRow(), RowOf(view, 8));
    EXPECT_EQ(d.bk.Views.SearchHitNumber, 0);

    AccountSheetView balance(d.s.session, d.bk, d.views, Selected(d, "1100", "STAND"));
    EXPECT_FALSE(balance.MenuState().Search);
}

TEST(SheetView, ListingStopsAtTheRowLimit) {
    test::SheetDesk d(UiLanguage::German, 1700);
    AccountSheetView view(d.s.session, d.bk, d.views, Selected(d, "1000"));
    view.Build();
    EXPECT_EQ(view.Sheet().Status, ListingStatus::TooLarge);
    EXPECT_EQ(view.Rows().Count() + 1, kSheetRowLimit);
    EXPECT_EQ(d.s.prompter.Last().text, "Darstellung zu gross! K\xFCrzeren Zeitabschnitt w\xE4hlen!");
    EXPECT_EQ(view.Sheet().Rows.back().Kind, ListingRowKind::Line);
    // A month of it fits, with its totals.
    AccountSheetView october(d.s.session, d.bk, d.views, Selected(d, "1000", "STAND"));
    october.Build();
    EXPECT_NE(october.Sheet().Status, ListingStatus::TooLarge);
    EXPECT_EQ(CellAt(october, d, LastRow(october), 6), "23,425.25");
}

} // namespace
} // namespace velmora
