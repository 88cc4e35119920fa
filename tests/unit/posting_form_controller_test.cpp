// The posting form's modes, driven as the window drives them: fields typed,
// buttons pressed, the books and the form's list looked at afterwards.
#include "model/posting_index.h"
#include "model/transaction_file.h"
#include "posting/posting_form_controller.h"
#include "support/posting_books.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

using test::Amount;
using test::PostingBooks;
using test::PostingDesk;

// The posting books (see posting_books.h) with the form on them, opened
// from the main window; today is the 15th of March.
struct FormDesk : PostingDesk {
    PostingFormController form{s.session, bk, views, [] { return MonthDay{3, 15}; }};

    explicit FormDesk(const Bookkeeping& books = PostingBooks()) : PostingDesk(books) { form.Open({}); }

    PostingFormStep Enter(const std::string& date, const std::string& amount, const std::string& account,
                          const std::string& counter, const std::string& text = "Text") {
        PostingFormFields& f = form.Fields();
        f.Datum = date;
        f.Betrag = amount;
        f.Kto = account;
        f.Gkto = counter;
        f.Buchungstext = text;
        return form.Verbuchen();
    }
    const PostingListRow& Row(int row) const { return form.ListRows().at(static_cast<std::size_t>(row - 1)); }
    ReadPosting Record(std::int32_t number) const { return ReadTransaction(s.session, bk, number); }
};

TEST(PostingForm, PlainPostingIsStoredListedAndTheNextStartsOnTheSameDay) {
    FormDesk desk;
    EXPECT_EQ(desk.form.Fields().Nummer, "1");
    const PostingFormStep step = desk.Enter("15.3", "120,5", "1020", "1000", "Einzahlung");

    EXPECT_EQ(step.Focus, PostingField::Datum);
    EXPECT_EQ(desk.bk.TransactionCount, 1);
    EXPECT_EQ(desk.Balance(1020), Amount("120.50"));
    EXPECT_EQ(desk.Balance(1000), -Amount("120.50"));
    const PostingListRow& row = desk.Row(1);
    EXPECT_EQ(row.Datum, "15.3");
    EXPECT_EQ(row.Betrag, "120.50");
    EXPECT_EQ(row.Kto, "1020");
    EXPECT_EQ(row.Gkto, "1000");
    EXPECT_EQ(row.Buchungstext, "Einzahlung");
    EXPECT_EQ(row.Number, 1);
    EXPECT_EQ(desk.form.UsedListRows(), 1);

    const PostingFormFields& f = desk.form.Fields();
    EXPECT_EQ(f.Datum, "15.3");
    EXPECT_EQ(f.Betrag + f.Kto + f.Gkto + f.Buchungstext + f.Label8 + f.SaldoK2, "");
    EXPECT_EQ(f.Nummer, "2");
    EXPECT_TRUE(desk.s.prompter.shown.empty());
}

TEST(PostingForm, ListShowsThePostingInItsNormalForm) {
    FormDesk desk;
    desk.Enter("15.3", "50", "4000", "1000", "Material bar");
    const PostingListRow& row = desk.Row(1);
    EXPECT_EQ(row.Kto, "1000");
    EXPECT_EQ(row.Gkto, "4000");
    EXPECT_EQ(row.Betrag, "-50.00");
}

TEST(PostingForm, EmptyDateBecomesTodayWhenTheDateIsLeft) {
    FormDesk desk;
    desk.form.FillEmptyDate();
    EXPECT_EQ(desk.form.Fields().Datum, "15.3");
    desk.form.Fields().Datum = "2.4";
    desk.form.FillEmptyDate();
    EXPECT_EQ(desk.form.Fields().Datum, "2.4");
}

TEST(PostingForm, EditFromTheListMovesTheAmountToTheNewAccount) {
    FormDesk desk;
    desk.Enter("15.3", "100", "1020", "1000", "Einzahlung");
    desk.form.SelectRow(1);
    ASSERT_TRUE(desk.form.Buttons().Aendern);
    EXPECT_EQ(desk.form.Aendern().Focus, PostingField::Datum);
    EXPECT_EQ(desk.form.Caption(), PostingFormCaption::Edit);
    EXPECT_EQ(desk.form.Fields().Betrag, "100.00");
    EXPECT_EQ(desk.form.Fields().Label8, "Bank");

    desk.form.Fields().Kto = "1100";
    desk.form.Fields().Datum = "20.3";
    desk.form.Verbuchen();

    EXPECT_EQ(desk.bk.TransactionCount, 1);
    EXPECT_EQ(desk.Balance(1020), Amount("0"));
    EXPECT_EQ(desk.Balance(1100), Amount("100"));
    EXPECT_EQ(desk.Balance(1000), -Amount("100"));
    EXPECT_EQ(desk.Row(1).Kto, "1100");
    EXPECT_EQ(desk.Row(1).Datum, "20.3");
    EXPECT_EQ(desk.form.UsedListRows(), 1);
    EXPECT_EQ(desk.form.Caption(), PostingFormCaption::NewPosting);
    EXPECT_EQ(desk.form.Fields().Nummer, "2");
}

TEST(PostingForm, CopyIsANewPostingWithTheSameTexts) {
    FormDesk desk;
    desk.Enter("15.3", "30", "1020", "1000", "Einzahlung");
    desk.form.SelectRow(1);
    desk.form.Kopieren();
    EXPECT_EQ(desk.form.Fields().Nummer, "2");
    EXPECT_EQ(desk.form.Fields().Datum, "15.3");
    EXPECT_EQ(desk.form.Fields().Buchungstext, "Einzahlung");
    desk.form.Verbuchen();

    EXPECT_EQ(desk.bk.TransactionCount, 2);
    EXPECT_EQ(desk.Balance(1020), Amount("60"));
    EXPECT_EQ(desk.Row(2).Number, 2);
    EXPECT_EQ(desk.Row(2).Kto, "1020");
}

TEST(PostingForm, SubPostingCannotBeCopied) {
    FormDesk desk;
    desk.Enter("15.3", "107.50", "1000", "3000", "Barverkauf");
    desk.form.SelectRow(2);
    desk.form.Kopieren();
    EXPECT_EQ(desk.s.prompter.Last().text, "The last transaction was not a main transaction!");
    EXPECT_FALSE(desk.form.Buttons().Kopieren);
    EXPECT_EQ(desk.form.Fields().Buchungstext, "");
}

TEST(PostingForm, DeletingTwiceIsRefusedTheSecondTime) {
    FormDesk desk;
    desk.Enter("15.3", "40", "1020", "1000", "Einzahlung");
    desk.form.SelectRow(1);
    desk.form.Loeschen();

    EXPECT_EQ(desk.s.prompter.Last().text, "Do you really want to delete this transaction?");
    EXPECT_EQ(desk.Balance(1020), Amount("0"));
    EXPECT_EQ(desk.Row(1).Number, 1);
    EXPECT_FALSE(desk.Row(1).HasDate());
    EXPECT_FALSE(desk.form.Buttons().Loeschen);
    EXPECT_EQ(desk.form.Fields().Nummer, "2");

    desk.form.Loeschen();
    EXPECT_EQ(desk.s.prompter.Last().text, "Transaction already deleted!");
    EXPECT_EQ(desk.Balance(1020), Amount("0"));
    EXPECT_EQ(desk.Balance(1000), Amount("0"));
}

TEST(PostingForm, StrictBooksOfferNeitherChangeNorDeletion) {
    Bookkeeping books = PostingBooks();
    books.StrictMode = 1;
    FormDesk desk(books);
    desk.Enter("15.3", "40", "1020", "1000", "Einzahlung");
    desk.form.SelectRow(1);
    EXPECT_FALSE(desk.form.Buttons().Aendern);
    EXPECT_FALSE(desk.form.Buttons().Loeschen);
    EXPECT_TRUE(desk.form.Buttons().Kopieren);
}

// Three postings of 10, 20 and -5 reach the interim account 2100, whatever
// side the normal form puts it on; the balancing posting empties it.
TEST(PostingForm, SplitPostingClosedByTheBalancingPostingLeavesTheInterimAccountAtZero) {
    FormDesk desk;
    desk.form.StartSaBu();
    EXPECT_EQ(desk.form.Fields().Kto, "2100");
    EXPECT_EQ(desk.form.Fields().Label8, "Sammelkonto");
    EXPECT_TRUE(desk.form.Buttons().EndSaBu);

    EXPECT_EQ(desk.Enter("16.3", "10", "2100", "4000", "Teil 1").Focus, PostingField::Betrag);
    EXPECT_EQ(desk.form.Fields().Kto, "2100");
    EXPECT_EQ(desk.form.Fields().Datum, "16.3");
    desk.Enter("16.3", "20", "2100", "1000", "Teil 2"); // stored with cash as account
    desk.Enter("16.3", "-5", "2100", "4900", "Teil 3");
    EXPECT_EQ(desk.form.Fields().Label11, "25.00");
    EXPECT_EQ(desk.Balance(2100), Amount("25"));

    EXPECT_EQ(desk.form.EndSaBu().Focus, PostingField::Kto);
    EXPECT_EQ(desk.form.Fields().Betrag, "25.00");
    EXPECT_EQ(desk.form.Fields().Gkto, "2100");
    EXPECT_EQ(desk.form.Fields().Kto, "");
    EXPECT_EQ(desk.form.Fields().Datum, "16.3");
    desk.Enter("16.3", desk.form.Fields().Betrag, "1020", "2100", "Sammelbuchung");

    EXPECT_EQ(desk.Balance(2100), Amount("0"));
    EXPECT_EQ(desk.Balance(1020), Amount("25"));
    EXPECT_EQ(desk.bk.TransactionCount, 4);
    EXPECT_FALSE(desk.form.SplitMode());
}

TEST(PostingForm, SplitPostingKeepsEveryPart) {
    FormDesk desk;
    desk.form.StartSaBu();
    for (int i = 0; i < 120; ++i) desk.Enter("16.3", "1", "2100", "4000");
    EXPECT_EQ(desk.form.SplitParts().size(), 120u);
    EXPECT_EQ(desk.form.SplitTotal(), Amount("120"));
    EXPECT_EQ(desk.form.UsedListRows(), 120);
}

TEST(PostingForm, LinkedCounterAccountBringsItsTaxSubPostingAtOnce) {
    FormDesk desk;
    desk.Enter("15.3", "107.50", "1000", "3000", "Barverkauf");

    EXPECT_EQ(desk.bk.TransactionCount, 2);
    EXPECT_EQ(desk.Balance(3000), -Amount("100"));
    EXPECT_EQ(desk.Balance(2200), -Amount("7.50"));
    const PostingListRow& sub = desk.Row(2);
    EXPECT_EQ(sub.Kto, "2200");
    EXPECT_EQ(sub.Gkto, "3000");
    EXPECT_EQ(sub.Betrag, "-7.50");
    EXPECT_EQ(sub.Buchungstext, "7.5% MwSt.  zu Nr. 1");
    EXPECT_EQ(desk.Record(2).CurrentFlagB, "D");
    EXPECT_TRUE(desk.form.TextEnabled());
    EXPECT_EQ(desk.form.Fields().Nummer, "3");
    EXPECT_EQ(desk.form.Fields().Datum, "15.3");
}

TEST(PostingForm, NoPostingBeyondTheCapacityNotEvenAnInvalidOne) {
    FormDesk desk;
    desk.bk.TransactionCount = kMaxTransactions;
    const PostingFormStep step = desk.Enter("", "", "", "", "");
    ASSERT_EQ(desk.s.prompter.shown.size(), 1u);
    EXPECT_EQ(desk.s.prompter.Last().text, "Transaction capacity exhausted!");
    EXPECT_EQ(step.Focus, PostingField::None);
    EXPECT_EQ(desk.bk.TransactionCount, kMaxTransactions);
}

TEST(PostingForm, FocusGoesToTheFieldInError) {
    struct Case {
        const char *date, *amount, *account, *counter, *text;
        PostingField focus;
        const char* says;
    };
    const Case cases[] = {
        {"31.2", "10", "1020", "1000", "x", PostingField::Datum, nullptr},
        {"1.7", "10", "1020", "1000", "x", PostingField::Datum, nullptr},
        {"15.3", "0", "1020", "1000", "x", PostingField::Betrag, "Illegal amount!"},
        {"15.3", "10", "1", "1000", "x", PostingField::Kto, "Not a detail account!"},
        {"15.3", "10", "1020", "4", "x", PostingField::Gkto, "Not a detail account!"},
        {"15.3", "10", "1020", "1020", "x", PostingField::Kto, "The accounts must not be equal!"},
        {"15.3", "10", "1020", "1000", " ", PostingField::Buchungstext, "Missing description!"},
    };
    for (const Case& c : cases) {
        FormDesk desk;
        const PostingFormStep step = desk.Enter(c.date, c.amount, c.account, c.counter, c.text);
        EXPECT_EQ(step.Focus, c.focus) << c.date << " " << c.amount << " " << c.account << " " << c.counter;
        EXPECT_FALSE(step.OpenChartEditor);
        EXPECT_EQ(desk.bk.TransactionCount, 0);
        ASSERT_FALSE(desk.s.prompter.shown.empty());
        if (c.says) {
            EXPECT_EQ(desk.s.prompter.Last().text, c.says);
        }
    }
}

TEST(PostingForm, MissingAccountOffersTheChartEditorAndComesBackToTheField) {
    struct Case {
        const char *account, *counter;
        PostingField focus;
        const char* asks;
    };
    const Case cases[] = {
        {"5555", "1000", PostingField::Kto, "Do you want to establish the account (K1) now?"},
        {"1020", "5555", PostingField::Gkto, "Do you want to establish the contra-account (K2) now?"},
    };
    for (const Case& c : cases) {
        FormDesk desk;
        desk.s.prompter.script = {MessageAnswer::Ok, MessageAnswer::Cancel};
        PostingFormStep step = desk.Enter("15.3", "10", c.account, c.counter);
        ASSERT_EQ(desk.s.prompter.shown.size(), 2u);
        EXPECT_EQ(desk.s.prompter.shown[0].text, "The account does not exist!");
        EXPECT_EQ(desk.s.prompter.shown[1].text, c.asks);
        EXPECT_EQ(step.Focus, c.focus);
        EXPECT_FALSE(step.OpenChartEditor);

        desk.s.prompter.script = {MessageAnswer::Ok, MessageAnswer::Ok};
        step = desk.form.Verbuchen();
        EXPECT_TRUE(step.OpenChartEditor);
        desk.form.Fields().Buchungstext = "changed meanwhile";
        EXPECT_EQ(desk.form.Activate().Focus, c.focus);
        EXPECT_EQ(desk.form.Fields().Buchungstext, "changed meanwhile");
    }
}

// Hot keys of the posting books: V the standard posting of row 1 (cash
// against revenue 3000, "Barverkauf"), M the VAT definition, S the discount.
Bookkeeping HotKeyBooks() {
    Bookkeeping books = PostingBooks();
    books.Standards[test::kVatDefinition].StandardHotKey = 'M';
    books.Standards[test::kDiscountDefinition].StandardHotKey = 'S';
    return books;
}

TEST(PostingForm, StandardPostingFillsOnlyTheFieldsItDefines) {
    FormDesk desk(HotKeyBooks());
    desk.form.Fields().Datum = "15.3";
    desk.form.Fields().Betrag = "80";
    EXPECT_EQ(desk.form.HotKey('v').Focus, PostingField::Betrag);
    const PostingFormFields& f = desk.form.Fields();
    EXPECT_EQ(f.Datum, "15.3");
    EXPECT_EQ(f.Betrag, "80");
    EXPECT_EQ(f.Kto, "1000");
    EXPECT_EQ(f.Gkto, "3000");
    EXPECT_EQ(f.Label9, "Verkauf");
    EXPECT_EQ(f.Buchungstext, "Barverkauf");
    EXPECT_EQ(desk.form.HotKey('Q').Focus, PostingField::None);
    EXPECT_EQ(desk.bk.TransactionCount, 0);
}

TEST(PostingForm, DiscountHotKeyStoresTheDiscountAndItsTax) {
    Bookkeeping books = HotKeyBooks();
    books.Standards[test::kVatDefinition].LinkedAccounts[1] = 3800; // the tax on discounts given
    FormDesk desk(books);
    desk.Enter("15.3", "98", "1000", "1100", "Zahlung M\xFCller");
    EXPECT_EQ(desk.form.HotKey('S').Focus, PostingField::Datum);

    ASSERT_EQ(desk.bk.TransactionCount, 3);
    EXPECT_EQ(desk.Row(2).Kto, "1100");
    EXPECT_EQ(desk.Row(2).Gkto, "3800");
    EXPECT_EQ(desk.Row(2).Betrag, "-2.00");
    EXPECT_EQ(desk.Row(3).Kto, "2200");
    EXPECT_EQ(desk.Row(3).Gkto, "3800");
    EXPECT_EQ(desk.Balance(1100), -Amount("100"));
}

TEST(PostingForm, HotKeyWhileEditingAMainPostingStoresTheSubPostingAsNew) {
    FormDesk desk(HotKeyBooks());
    desk.Enter("15.3", "98", "1000", "1100", "Zahlung M\xFCller");
    desk.form.SelectRow(1);
    desk.form.Aendern();
    desk.form.HotKey('S');

    EXPECT_EQ(desk.bk.TransactionCount, 2);
    EXPECT_EQ(desk.Record(1).CurrentTransaction.Amount, Amount("98"));
    EXPECT_EQ(desk.Record(1).PostingText, "Zahlung M\xFCller");
    EXPECT_EQ(desk.Record(2).PostingText, "2%GewSkto  zu Nr. 1");
    EXPECT_EQ(desk.Row(1).Number, 1);
    EXPECT_EQ(desk.Row(2).Number, 2);
    EXPECT_FALSE(desk.form.EditMode());
}

TEST(PostingForm, HotKeyWhileEditingASubPostingReplacesIt) {
    FormDesk desk(HotKeyBooks());
    desk.Enter("15.3", "107.50", "1000", "3000", "Barverkauf");
    desk.bk.Standards[test::kVatDefinition].StandardPosting[2] = "-7.407407%"; // the rate is now 8 %
    desk.form.SelectRow(2);
    desk.form.Aendern();
    EXPECT_FALSE(desk.form.TextEnabled());
    EXPECT_EQ(desk.form.Main().MainNumber, 1);
    desk.form.HotKey('M');

    EXPECT_EQ(desk.bk.TransactionCount, 2);
    EXPECT_EQ(desk.Record(2).CurrentTransaction.Amount, -Amount("7.96"));
    EXPECT_EQ(desk.Record(2).CurrentFlagB, "D");
    EXPECT_EQ(desk.Balance(2200), -Amount("7.96"));
    EXPECT_EQ(desk.Row(2).Betrag, "-7.96");
    EXPECT_EQ(desk.form.UsedListRows(), 2);
}

TEST(PostingForm, AutomaticDefinitionNeedsAMainPosting) {
    FormDesk desk(HotKeyBooks());
    desk.form.HotKey('M');
    EXPECT_EQ(desk.s.prompter.Last().text, "The last transaction was not a main transaction!");
    EXPECT_EQ(desk.bk.TransactionCount, 0);
}

TEST(PostingForm, EditForAnotherWindowHidesTheListAndReturnsAfterStoring) {
    FormDesk desk;
    desk.Enter("15.3", "100", "1020", "1000", "Einzahlung");
    desk.form.Abbrechen();
    desk.form.Open({"Kontoblatt", PostingFormUse::EditOne, 1});
    EXPECT_FALSE(desk.form.ListVisible());
    EXPECT_EQ(desk.views.Origin.PostingCaller, "Kontoblatt");
    EXPECT_EQ(desk.form.Fields().Kto, "1020");
    desk.form.Fields().Betrag = "90";
    const PostingFormStep step = desk.form.Verbuchen();
    EXPECT_TRUE(step.Hide);
    EXPECT_EQ(desk.Balance(1020), Amount("90"));
    EXPECT_TRUE(desk.form.ListVisible());
    EXPECT_FALSE(desk.form.EditMode());
}

} // namespace
} // namespace velmora
