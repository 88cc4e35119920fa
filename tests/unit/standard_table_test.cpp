// The standard-posting table as the list manages it: defining into rows,
// deleting, inserting and removing empty rows (links travel with their
// rows), standard postings kept in normal form, and the tax links.
#include "chart/chart_editor.h"
#include "model/amount_entry.h"
#include "model/structure_file.h"
#include "posting/held_postings.h"
#include "posting/standard_posting_definition.h"
#include "posting/standard_table.h"
#include "posting/sub_posting.h"
#include "posting/tax_links.h"
#include "support/posting_books.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::PostingDesk;

// The account numbers linked to one row, as LinkedNumbers reads them from the definition.
std::vector<std::int32_t> Links(const Bookkeeping& bk, int row) { return LinkedNumbers(bk.Standards[row]); }

TEST(StandardList, RowsShowKeysAndLinksInTheLanguage) {
    Bookkeeping bk = test::PostingBooks();
    // Field 0 stays empty. Fields 1 to 5 are the date, amount, account, counter account and text,
    // so row 1 becomes a plain standard posting.
    bk.Standards[1].StandardPosting = {"", "1.7", "50.00", "1000", "4000", "Miete"};
    bk.Standards[1].StandardHotKey = 'M';
    bk.Standards[1].LinkedCount = 0;
    const StandardListRow standard = StandardListRowOf(bk, 1, UiLanguage::French);
    EXPECT_EQ(standard.Date, "1.7");
    EXPECT_EQ(standard.HotKey, "Ctrl-M");
    // With no links the column is blank. A row with links shows only a yes word in the UI
    // language, not its numbers.
    EXPECT_EQ(standard.Linked, "");
    EXPECT_EQ(StandardListRowOf(bk, 2, UiLanguage::French).Linked, "oui");
    EXPECT_EQ(StandardListRowOf(bk, 2, UiLanguage::German).Linked, "ja");
    EXPECT_EQ(StandardListHeader(UiLanguage::German, 6, false), "Verkn\xFCpft");
    // The bool picks the short header, for a narrow column.
    EXPECT_EQ(StandardListHeader(UiLanguage::German, 6, true), "Verk.");
    EXPECT_EQ(StandardListHeader(UiLanguage::French, 5, true), "T'che");
    EXPECT_FALSE(StandardListRowOf(bk, 5, UiLanguage::German).ShowsSomething());
    // With four rows in use the list still shows 23 rows. With 30 in use it shows three more than
    // are used, and the picker shows two more.
    EXPECT_EQ(StandardListRowCount(bk), 23);
    bk.StandardCount = 30;
    EXPECT_EQ(StandardListRowCount(bk), 33);
    EXPECT_EQ(StandardPickerRowCount(bk), 32);
}

TEST(StandardList, ButtonsFollowTheRowAndTheTypeChosen) {
    const Bookkeeping bk = test::PostingBooks();
    struct Case {
        int row;
        StandardKind kind;
        bool define, edit, link, remove;
    } cases[] = {
        {2, StandardKind::None, false, true, true, false},       // value-added tax: may be linked
        {3, StandardKind::Standard, true, true, false, false},   // a discount may not
        {4, StandardKind::Automatic, true, true, true, false},   // the user's tax may
        {5, StandardKind::None, false, false, false, true},      // an empty row may be removed
    };
    // Each case chooses a row and a type. Define turns on only where a type is chosen, Link only
    // on the two tax rows, and Remove only on the empty row 5.
    for (const Case& c : cases) {
        const StandardListButtons b = StandardListButtonsFor(bk, c.row, c.kind);
        EXPECT_EQ(b.Define, c.define) << c.row;
        EXPECT_EQ(b.Edit, c.edit) << c.row;
        // Delete follows the same rule as Edit, so both share one expected flag.
        EXPECT_EQ(b.Delete, c.edit) << c.row;
        EXPECT_EQ(b.Link, c.link) << c.row;
        EXPECT_EQ(b.Remove, c.remove) << c.row;
    }
}

TEST(StandardList, DefiningNeedsAnEmptyRowAndLeavesTheCountOfRowsInsideIt) {
    PostingDesk desk;
    desk.bk.Standards[1] = StandardDefinition{};
    // Row 2 holds a definition, so the definition is refused with an error prompt and the table is
    // left as it is.
    EXPECT_FALSE(BeginDefinition(desk.s.session, desk.bk, 2));
    ASSERT_EQ(desk.s.prompter.shown.size(), 1u);
    EXPECT_EQ(desk.s.prompter.Last().text,
              "The line in the list is not empty. First place the cursor on an empty line!");
    EXPECT_EQ(desk.s.prompter.Last().title, "Error!");
    EXPECT_TRUE(BeginDefinition(desk.s.session, desk.bk, 1));
    // Row 1 lies inside the four rows in use, so the count stays at 4.
    EXPECT_EQ(desk.bk.StandardCount, 4);
    EXPECT_TRUE(BeginDefinition(desk.s.session, desk.bk, 9));
    // Defining beyond the count widens the table up to that row.
    EXPECT_EQ(desk.bk.StandardCount, 9);
}

TEST(StandardList, DeletingTheLastRowShortensTheTableAMiddleRowLeavesAGap) {
    PostingDesk desk;
    DeleteStandardRow(desk.bk, 4);
    EXPECT_EQ(desk.bk.StandardCount, 3);
    // Every change to the table marks the structure for saving.
    EXPECT_EQ(desk.bk.StructureDirty, 1);
    DeleteStandardRow(desk.bk, 2);
    EXPECT_EQ(desk.bk.StandardCount, 3);
    EXPECT_TRUE(IsEmptyStandardRow(desk.bk.Standards[2]));
    // The gap keeps neither links nor the recorded tax account, so an emptied row can never call
    // up a sub-posting.
    EXPECT_EQ(desk.bk.Standards[2].LinkedCount, 0);
    EXPECT_EQ(desk.bk.Standards[2].TaxAccountOfDef, 0);
    EXPECT_TRUE(Links(desk.bk, 2).empty());
    // Nothing is linked any more to the deleted taxes.
    EXPECT_EQ(FindLinkedDefinition(desk.bk, desk.Post(test::Entry("5.7", "107.50", "1000", "3000")).Main), 0);
}

TEST(StandardList, InsertedAndRemovedEmptyRowsMoveTheRowsWithTheirLinks) {
    PostingDesk desk;
    ASSERT_TRUE(InsertEmptyStandardRow(desk.s.session, desk.bk, 2));
    // Rows 2 to 4 move down by one, so the count grows to 5.
    EXPECT_EQ(desk.bk.StandardCount, 5);
    EXPECT_TRUE(IsEmptyStandardRow(desk.bk.Standards[2]));
    EXPECT_EQ(desk.bk.Standards[3].StandardType, 3);
    EXPECT_EQ(Links(desk.bk, 3), (std::vector<std::int32_t>{3000}));
    EXPECT_EQ(Links(desk.bk, 5), (std::vector<std::int32_t>{3000, 3200}));
    // Each moved row keeps its links and its recorded tax account. What was row 4 is now row 5.
    EXPECT_EQ(desk.bk.Standards[5].TaxAccountOfDef, 2200);
    // The sub-posting comes from the moved row.
    EXPECT_EQ(FindLinkedDefinition(desk.bk, desk.Post(test::Entry("5.7", "107.50", "1000", "3000")).Main), 3);

    // Removing the empty row moves the rows back up. The last row used is emptied, links included.
    RemoveEmptyStandardRow(desk.bk, 2);
    EXPECT_EQ(desk.bk.StandardCount, 4);
    EXPECT_EQ(Links(desk.bk, 2), (std::vector<std::int32_t>{3000}));
    EXPECT_TRUE(IsEmptyStandardRow(desk.bk.Standards[5]));
    EXPECT_TRUE(Links(desk.bk, 5).empty());
    // Beyond the rows in use both do nothing.
    InsertEmptyStandardRow(desk.s.session, desk.bk, 7);
    RemoveEmptyStandardRow(desk.bk, 7);
    EXPECT_EQ(desk.bk.StandardCount, 4);
}

TEST(StandardList, AFullTableTakesNoEmptyRow) {
    PostingDesk desk;
    // Every row after the four in use gets a text, so the whole table is occupied.
    for (int i = 5; i <= kMaxStandardPostings; ++i) desk.bk.Standards[i].StandardPosting[5] = "Row " + std::to_string(i);
    desk.bk.StandardCount = kMaxStandardPostings;
    // With the count at the maximum the call returns true, shows no prompt and moves nothing.
    EXPECT_TRUE(InsertEmptyStandardRow(desk.s.session, desk.bk, 3));
    EXPECT_TRUE(desk.s.prompter.shown.empty());
    EXPECT_EQ(desk.bk.Standards[3].StandardType, 4); // nothing moved

    desk.bk.StandardCount = 199; // row 200 still occupied
    // Only 199 rows are counted, but the last slot still holds text. Moving rows down would push
    // it out, so the insert is refused with a prompt.
    EXPECT_FALSE(InsertEmptyStandardRow(desk.s.session, desk.bk, 3));
    ASSERT_EQ(desk.s.prompter.shown.size(), 1u);
    EXPECT_EQ(desk.s.prompter.Last().text, "Out of space at the list's end. First make more space available!");
    EXPECT_EQ(desk.bk.Standards[200].StandardPosting[5], "Row 200");
}

struct StandardCase {
    const char* name;
    // The six typed fields, in the order date, amount, account, counter account, text, key.
    StandardPostingFields typed;
    // The field SaveStandardPosting should report: None on success, otherwise the field it
    // refuses.
    StandardPostingField field;
    std::array<std::string, 6> stored; // fields 1..5 after OK
};

class StandardPostings : public ::testing::TestWithParam<StandardCase> {};

TEST_P(StandardPostings, OkKeepsThePostingInNormalForm) {
    const StandardCase& c = GetParam();
    Bookkeeping books = test::PostingBooks();
    books.Standards[1].StandardPosting = {"", "", "", "", "", "Miete"};
    books.Standards[1].StandardHotKey = 'B';
    PostingDesk desk(books);
    // Row 6 lies beyond the four rows in use. Beginning a definition there widens the table so the
    // save can land in it.
    ASSERT_TRUE(BeginDefinition(desk.s.session, desk.bk, 6));
    EXPECT_EQ(SaveStandardPosting(desk.s.session, desk.bk, 6, c.typed), c.field);
    if (c.field == StandardPostingField::None) {
        EXPECT_EQ(desk.bk.Standards[6].StandardPosting, c.stored);
        EXPECT_EQ(desk.bk.Standards[6].StandardType, 0);
        EXPECT_EQ(desk.bk.StructureDirty, 1);
    } else {
        // A refused save leaves the row empty: nothing of the typed fields is kept.
        EXPECT_TRUE(IsEmptyStandardRow(desk.bk.Standards[6]));
    }
}

// The case's name names the generated test.
INSTANTIATE_TEST_SUITE_P(
    Fields, StandardPostings,
    ::testing::Values(
        // Expense against cash: the accounts change places, the amount its sign.
        StandardCase{"Normalised", {"1.7", "50", "4000", "1000", "Miete", "m"}, StandardPostingField::None,
                     {"", "1.7", "-50.00", "1000", "4000", "Miete"}},
        StandardCase{"ZeroIsEmpty", {"", "0", "1000", "3000", "Barverkauf", ""}, StandardPostingField::None,
                     {"", "", "", "1000", "3000", "Barverkauf"}},
        StandardCase{"GroupedAndSubCent", {"", "1,234.5678", "1000", "3000", "X", ""}, StandardPostingField::None,
                     {"", "", "1234.5678", "1000", "3000", "X"}},
        StandardCase{"QuotesBecomeApostrophes", {"", "", "1000", "", "\"Bar\" Verkauf", ""},
                     StandardPostingField::None, {"", "", "", "1000", "", "'Bar' Verkauf"}},
        StandardCase{"KeyOfAnotherRow", {"", "10", "1000", "3000", "X", "b"}, StandardPostingField::HotKey, {}},
        StandardCase{"AmountUnreadable", {"", "12x", "1000", "3000", "X", ""}, StandardPostingField::Amount, {}}),
    [](const ::testing::TestParamInfo<StandardCase>& info) { return info.param.name; });

TEST(StandardPostings, TheSameRowKeepsItsOwnKey) {
    Bookkeeping books = test::PostingBooks();
    books.Standards[1].StandardPosting = {"", "", "", "", "", "Miete"};
    books.Standards[1].StandardHotKey = 'B';
    PostingDesk desk(books);
    // Loading gives back what the window would show, including row 1's key as one letter.
    StandardPostingFields typed = LoadStandardPosting(desk.bk, 1);
    EXPECT_EQ(typed.HotKey, "B");
    typed.Amount = "10";
    // Saving a row with its own key is not a clash and shows no prompt.
    EXPECT_EQ(SaveStandardPosting(desk.s.session, desk.bk, 1, typed), StandardPostingField::None);
    EXPECT_EQ(desk.bk.Standards[1].StandardHotKey, 'B');
    EXPECT_EQ(desk.s.prompter.shown.size(), 0u);
    // A key is one letter for the whole table, standard and automatic rows alike.
    EXPECT_EQ(HotKeyUser(desk.bk, 'B', 2), 1);
    EXPECT_EQ(HotKeyUser(desk.bk, 'B', 1), 0);
}

TEST(PlainAmounts, ReadBackTheSameUnderEveryNumberSetting) {
    for (const char* text : {"1.25", "1250.00", "-0.5", "1.125", "12345678.9012"}) {
        const Currency amount = test::Amount(text);
        const std::string plain = PlainAmountText(amount);
        // Each plain text must read back to the same amount whether the settings make '.' or ','
        // the decimal character.
        for (const NumberSettings ns : {NumberSettings{'.', ','}, NumberSettings{',', '.'}, NumberSettings{'.', '\''}})
            EXPECT_EQ(ReadAmount(plain, ns), amount) << plain << " " << ns.Decimal;
    }
}

TEST(TaxLinks, AddingRemovingAndTheAccountsOnOffer) {
    PostingDesk desk;
    const std::vector<LinkItem> offer = LinkableAccounts(desk.bk);
    std::vector<std::int32_t> numbers;
    for (const LinkItem& i : offer) numbers.push_back(i.Number);
    // Expense and revenue detail accounts only, in chart order.
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{4000, 4900, 3000, 3200, 3800}));

    // 3000 is already linked to row 2, so the link is refused with a prompt.
    EXPECT_FALSE(AddLink(desk.s.session, desk.bk, 2, 3000));
    ASSERT_EQ(desk.s.prompter.shown.size(), 1u);
    EXPECT_EQ(desk.s.prompter.Last().text, "This account is already allocated!");
    ASSERT_TRUE(AddLink(desk.s.session, desk.bk, 2, 4000));
    ASSERT_TRUE(AddLink(desk.s.session, desk.bk, 2, 3200));
    // After adding 4000 and then 3200, the links are kept in ascending order.
    EXPECT_EQ(Links(desk.bk, 2), (std::vector<std::int32_t>{3000, 3200, 4000}));
    // LinkedMax follows the row with the most links, now three.
    EXPECT_EQ(desk.bk.LinkedMax, 3);
    // The other rows keep theirs when the table widens.
    EXPECT_EQ(Links(desk.bk, 4), (std::vector<std::int32_t>{3000, 3200}));
    EXPECT_TRUE(RemoveLink(desk.bk, 2, 3200));
    EXPECT_EQ(Links(desk.bk, 2), (std::vector<std::int32_t>{3000, 4000}));
    // Removing a link that is absent returns false.
    EXPECT_FALSE(RemoveLink(desk.bk, 2, 3200));
    // Item 1 is account 4000, named from the chart.
    EXPECT_EQ(LinkedItems(desk.bk, 2)[1].Name, "Material");
}

TEST(TaxLinks, TheFirstLinkRecordsTheOwnAccountAndTheLinksSurviveTheStructureFile) {
    PostingDesk desk;
    desk.bk.Standards[3] = StandardDefinition{};
    desk.bk.Standards[3].StandardPosting = {"", "", "-2.4390243902439024%", "2100", "", "2.5% MwSt.  zu Nr. #####"};
    desk.bk.Standards[3].StandardType = 3;
    // Three empty link slots to take the first link.
    desk.bk.Standards[3].LinkedAccounts.resize(3);
    ASSERT_TRUE(AddLink(desk.s.session, desk.bk, 3, 3800));
    // The first link copies the row's own account, 2100 in field 3, into TaxAccountOfDef.
    EXPECT_EQ(desk.bk.Standards[3].TaxAccountOfDef, 2100);
    EXPECT_EQ(LinkWindowCaption(desk.bk, 3, UiLanguage::German), "Verkn\xFCpfen Konto Nr. 2100");
    EXPECT_EQ(LinkPrompt(desk.bk, 3, UiLanguage::English),
              "Indicate the accounts to be linked to the account 2100 Sammelkonto:");
    ASSERT_EQ(SaveStructureIfDirty(desk.s.session, desk.bk), 0);
    // The lock is released so that Reopen can take it again.
    desk.s.session.StructureLock.Release();
    desk.Reopen();
    // Links are stored by account number and read back as written.
    EXPECT_EQ(Links(desk.bk, 3), (std::vector<std::int32_t>{3800}));
    EXPECT_EQ(Links(desk.bk, 4), (std::vector<std::int32_t>{3000, 3200}));
    EXPECT_EQ(desk.bk.Standards[3].TaxAccountOfDef, 2100);
}

// Links name accounts by number: rows the chart editor inserts or removes
// before them move the accounts, not the links.
TEST(TaxLinks, FollowTheirAccountsThroughTheChartEditor) {
    PostingDesk desk;
    {
        ChartEditor editor(desk.s.session, desk.bk);
        // Selecting row 14 puts the cursor on account 3000. The new line goes in before it.
        ASSERT_EQ(editor.SelectRow(14).ErrorField, 0); // 3000
        ASSERT_EQ(editor.InsertLine().ErrorField, 0);
        editor.NumberTyped("2990");
        editor.EnterInNumber();
        editor.NameTyped("Neu");
        editor.ChooseKind(kRevenue);
        editor.ChooseLevel(4);
        ASSERT_EQ(editor.EnterInName().ErrorField, 0);
        ASSERT_EQ(editor.SelectRow(12).ErrorField, 0); // 4900
        ASSERT_EQ(editor.DeleteAccount().ErrorField, 0);
        ASSERT_TRUE(editor.Close().Closed);
    }
    ASSERT_EQ(FindAccount(desk.bk, 3000), 15) << "moved down by the row inserted before it";
    ASSERT_EQ(FindAccount(desk.bk, 4900), 0);
    desk.s.session.StructureLock.Release();
    desk.Reopen();
    const StoreOutcome sale = desk.Post(test::Entry("5.7", "107.50", "1000", "3000"));
    // After the chart has changed, a sale to 3000 still finds value-added tax row 2, because the
    // link names the number and not the row.
    EXPECT_EQ(FindLinkedDefinition(desk.bk, sale.Main), 2);
    // The new account 2990 was never linked, so its posting finds no definition.
    EXPECT_EQ(FindLinkedDefinition(desk.bk, desk.Post(test::Entry("5.7", "10", "1000", "2990")).Main), 0);
}

} // namespace
} // namespace velmora
