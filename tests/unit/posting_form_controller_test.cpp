// The posting form's modes, driven as the window drives them: fields typed,
// buttons pressed, the books and the form's list looked at afterwards.
#include "model/posting_index.h"
#include "model/transaction_file.h"
#include "posting/automatic_definition.h"
#include "posting/due_postings.h"
#include "posting/posting_form_controller.h"
#include "posting/standard_posting_definition.h"
#include "posting/standard_table.h"
#include "support/fault_plan.h"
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
    // The form's clock always answers 15 March, which FillEmptyDate puts into an empty date field.
    PostingFormController form{s.session, bk, views, [] { return MonthDay{3, 15}; }};

    // Opening in the constructor makes every test start with a ready form.
    explicit FormDesk(const Bookkeeping& books = PostingBooks()) : PostingDesk(books) { form.Open({}); }

    // Enter types the five fields and presses Post. The returned step names the field that gets
    // the focus next, and any refusal goes to the prompter.
    PostingFormStep Enter(const std::string& date, const std::string& amount, const std::string& account,
                          const std::string& counter, const std::string& text = "Text") {
        PostingFormFields& f = form.Fields();
        f.Date = date;
        f.Amount = amount;
        f.Account = account;
        f.CounterAccount = counter;
        f.Text = text;
        return form.Post();
    }
    // Rows are counted from 1 as in the window, and at() throws for a row past the list.
    const PostingListRow& Row(int row) const { return form.ListRows().at(static_cast<std::size_t>(row - 1)); }
    ReadPosting Record(std::int32_t number) const { return ReadTransaction(s.session, bk, number); }
};

TEST(PostingForm, PlainPostingIsStoredListedAndTheNextStartsOnTheSameDay) {
    FormDesk desk;
    EXPECT_EQ(desk.form.Fields().Number, "1");
    // The amount is typed with a decimal comma; 120,5 is stored and listed as 120.50.
    const PostingFormStep step = desk.Enter("15.3", "120,5", "1020", "1000", "Einzahlung");

    EXPECT_EQ(step.Focus, PostingField::Date);
    EXPECT_EQ(desk.bk.TransactionCount, 1);
    EXPECT_EQ(desk.Balance(1020), Amount("120.50"));
    EXPECT_EQ(desk.Balance(1000), -Amount("120.50"));
    const PostingListRow& row = desk.Row(1);
    EXPECT_EQ(row.Date, "15.3");
    EXPECT_EQ(row.Amount, "120.50");
    EXPECT_EQ(row.Account, "1020");
    EXPECT_EQ(row.CounterAccount, "1000");
    EXPECT_EQ(row.Text, "Einzahlung");
    EXPECT_EQ(row.Number, 1);
    EXPECT_EQ(desk.form.UsedListRows(), 1);

    const PostingFormFields& f = desk.form.Fields();
    EXPECT_EQ(f.Date, "15.3");
    // The fields are concatenated to check that every one of them is empty at once; only the date
    // stays.
    EXPECT_EQ(f.Amount + f.Account + f.CounterAccount + f.Text + f.AccountName + f.CounterAccountBalance, "");
    EXPECT_EQ(f.Number, "2");
    EXPECT_TRUE(desk.s.prompter.shown.empty());
}

// A sale whose sale and tax cannot be written: the user is told once,
// neither reaches the list or the books, and the fields show the sale as
// typed, to be posted again.
TEST(PostingForm, ASaleThatCannotBeWrittenStaysInTheFields) {
    FormDesk desk;
    // This first posting fills row 1, so the failing sale would take rows 2 and 3.
    desk.Enter("15.3", "10", "1020", "1000");
    const std::int32_t before = desk.bk.TransactionCount;
    test::FaultPlan diskFull(test::Fault::DiskFull, 1);
    PostingFormStep step;
    {
        // The faults apply only inside this block, so the later Post finds room on the disk.
        ScopedFileFaults faults(diskFull);
        step = desk.Enter("16.3", "107.50", "1000", "3000", "Barverkauf");
    }
    EXPECT_EQ(step.Focus, PostingField::Date);
    EXPECT_EQ(desk.bk.TransactionCount, before);
    EXPECT_EQ(desk.form.UsedListRows(), 1);
    // Row 2 stays without a posting number, and the tax account 2200 is untouched.
    EXPECT_EQ(desk.Row(2).Number, 0);
    EXPECT_EQ(desk.Balance(2200), Currency());
    ASSERT_EQ(desk.s.prompter.shown.size(), 1u);
    const PostingFormFields& f = desk.form.Fields();
    EXPECT_EQ(f.Date + " " + f.Amount + " " + f.Account + " " + f.CounterAccount + " " + f.Text,
              "16.3 107.50 1000 3000 Barverkauf");

    desk.form.Post(); // the disk has room again
    EXPECT_EQ(desk.bk.TransactionCount, before + 2);
    EXPECT_EQ(desk.Row(2).Text, "Barverkauf");
    // Sale and tax now go through together, and 7.50 reaches 2200 as in the linked posting test
    // below.
    EXPECT_EQ(desk.Balance(2200), -Amount("7.50"));
}

TEST(PostingForm, ListShowsThePostingInItsNormalForm) {
    FormDesk desk;
    desk.Enter("15.3", "50", "4000", "1000", "Material bar");
    const PostingListRow& row = desk.Row(1);
    // 50 typed on 4000 against 1000 is listed with cash as the account: the accounts are swapped
    // and the amount is negated to -50.00.
    EXPECT_EQ(row.Account, "1000");
    EXPECT_EQ(row.CounterAccount, "4000");
    EXPECT_EQ(row.Amount, "-50.00");
}

// The account list puts its pick into the account field that had the focus
// last and sends the user on, as Enter in that field would.
TEST(PostingForm, AccountPickedInTheListFillsTheFieldThatAskedAndMovesOn) {
    FormDesk desk;
    desk.Enter("15.3", "50", "4000", "1000", "Material bar");
    // AccountFocused records which field asked. Each pick then fills that field and moves on, from
    // Account to CounterAccount and from CounterAccount to Text.
    desk.form.AccountFocused(PostingField::Account);
    EXPECT_EQ(desk.form.AccountPicked(4000).Focus, PostingField::CounterAccount);
    desk.form.AccountFocused(PostingField::CounterAccount);
    EXPECT_EQ(desk.form.AccountPicked(1000).Focus, PostingField::Text);

    const PostingFormFields& f = desk.form.Fields();
    EXPECT_EQ(f.Account, "4000");
    EXPECT_EQ(f.AccountName, "Material");
    // The names and balances come from the books after the earlier posting of 50.
    EXPECT_EQ(f.AccountBalance, "50.00");
    EXPECT_EQ(f.CounterAccount, "1000");
    EXPECT_EQ(f.CounterAccountName, "Kasse");
    EXPECT_EQ(f.CounterAccountBalance, "-50.00");
}

TEST(PostingForm, EmptyDateBecomesTodayWhenTheDateIsLeft) {
    FormDesk desk;
    desk.form.FillEmptyDate();
    EXPECT_EQ(desk.form.Fields().Date, "15.3");
    // FillEmptyDate leaves a date that was already typed as it is.
    desk.form.Fields().Date = "2.4";
    desk.form.FillEmptyDate();
    EXPECT_EQ(desk.form.Fields().Date, "2.4");
}

TEST(PostingForm, EditFromTheListMovesTheAmountToTheNewAccount) {
    FormDesk desk;
    desk.Enter("15.3", "100", "1020", "1000", "Einzahlung");
    desk.form.SelectRow(1);
    ASSERT_TRUE(desk.form.Buttons().Edit);
    // Edit loads posting 1 into the fields and switches the caption.
    EXPECT_EQ(desk.form.Edit().Focus, PostingField::Date);
    EXPECT_EQ(desk.form.Caption(), PostingFormCaption::Edit);
    EXPECT_EQ(desk.form.Fields().Amount, "100.00");
    EXPECT_EQ(desk.form.Fields().AccountName, "Bank");

    desk.form.Fields().Account = "1100";
    desk.form.Fields().Date = "20.3";
    desk.form.Post();

    // Storing the edit rewrites record 1 instead of adding one: 100 leaves 1020 and reaches 1100,
    // while 1000 keeps its -100.
    EXPECT_EQ(desk.bk.TransactionCount, 1);
    EXPECT_EQ(desk.Balance(1020), Amount("0"));
    EXPECT_EQ(desk.Balance(1100), Amount("100"));
    EXPECT_EQ(desk.Balance(1000), -Amount("100"));
    EXPECT_EQ(desk.Row(1).Account, "1100");
    EXPECT_EQ(desk.Row(1).Date, "20.3");
    EXPECT_EQ(desk.form.UsedListRows(), 1);
    // After the edit the form is back to new postings, numbered from 2.
    EXPECT_EQ(desk.form.Caption(), PostingFormCaption::NewPosting);
    EXPECT_EQ(desk.form.Fields().Number, "2");
}

TEST(PostingForm, CopyIsANewPostingWithTheSameTexts) {
    FormDesk desk;
    desk.Enter("15.3", "30", "1020", "1000", "Einzahlung");
    desk.form.SelectRow(1);
    desk.form.Copy();
    // The copy takes a new number, 2, with the selected posting's date and text.
    EXPECT_EQ(desk.form.Fields().Number, "2");
    EXPECT_EQ(desk.form.Fields().Date, "15.3");
    EXPECT_EQ(desk.form.Fields().Text, "Einzahlung");
    desk.form.Post();

    EXPECT_EQ(desk.bk.TransactionCount, 2);
    // Two postings of 30 on 1020 make 60.
    EXPECT_EQ(desk.Balance(1020), Amount("60"));
    EXPECT_EQ(desk.Row(2).Number, 2);
    EXPECT_EQ(desk.Row(2).Account, "1020");
}

TEST(PostingForm, SubPostingCannotBeCopied) {
    FormDesk desk;
    desk.Enter("15.3", "107.50", "1000", "3000", "Barverkauf");
    // Row 2 is the tax sub-posting of the sale in row 1.
    desk.form.SelectRow(2);
    desk.form.Copy();
    EXPECT_EQ(desk.s.prompter.Last().text, "The last transaction was not a main transaction!");
    EXPECT_FALSE(desk.form.Buttons().Copy);
    // The copy is refused: the fields stay unfilled and the Copy button goes off.
    EXPECT_EQ(desk.form.Fields().Text, "");
}

TEST(PostingForm, DeletingTwiceIsRefusedTheSecondTime) {
    FormDesk desk;
    desk.Enter("15.3", "40", "1020", "1000", "Einzahlung");
    desk.form.SelectRow(1);
    // The answer given here confirms the deletion, so record 1 is deleted. Its row keeps number 1
    // but loses its date, and the Delete button goes off.
    desk.form.Delete();

    // The question names the posting under its sentence.
    EXPECT_EQ(desk.s.prompter.Last().text,
              "Do you really want to delete this transaction?\n\nNo. 1   15.3   40.00   1020 / 1000   Einzahlung");
    EXPECT_EQ(desk.Balance(1020), Amount("0"));
    EXPECT_EQ(desk.Row(1).Number, 1);
    EXPECT_FALSE(desk.Row(1).HasDate());
    EXPECT_FALSE(desk.form.Buttons().Delete);
    EXPECT_EQ(desk.form.Fields().Number, "2");

    // The second Delete on the same row is refused, and both balances stay at 0.
    desk.form.Delete();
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
    // Strict books turn off Edit and Delete for a stored posting; Copy remains, as it only makes a
    // new posting.
    EXPECT_FALSE(desk.form.Buttons().Edit);
    EXPECT_FALSE(desk.form.Buttons().Delete);
    EXPECT_TRUE(desk.form.Buttons().Copy);
}

// Three postings of 10, 20 and -5 reach the interim account 2100, whatever
// side the normal form puts it on; the balancing posting empties it.
TEST(PostingForm, SplitPostingClosedByTheBalancingPostingLeavesTheInterimAccountAtZero) {
    FormDesk desk;
    // StartSplit fills in the interim account 2100 and offers EndSplit.
    desk.form.StartSplit();
    EXPECT_EQ(desk.form.Fields().Account, "2100");
    EXPECT_EQ(desk.form.Fields().AccountName, "Sammelkonto");
    EXPECT_TRUE(desk.form.Buttons().EndSplit);

    // During a split the account and date stay after each part, and the focus goes to Amount.
    EXPECT_EQ(desk.Enter("16.3", "10", "2100", "4000", "Teil 1").Focus, PostingField::Amount);
    EXPECT_EQ(desk.form.Fields().Account, "2100");
    EXPECT_EQ(desk.form.Fields().Date, "16.3");
    desk.Enter("16.3", "20", "2100", "1000", "Teil 2"); // stored with cash as account
    desk.Enter("16.3", "-5", "2100", "4900", "Teil 3");
    // Worked: 10 + 20 + (-5) = 25, both as the split total and as the balance of 2100.
    EXPECT_EQ(desk.form.Fields().SplitTotal, "25.00");
    EXPECT_EQ(desk.Balance(2100), Amount("25"));

    // EndSplit puts the total into the amount with 2100 as counter account and clears the account,
    // so the focus goes there.
    EXPECT_EQ(desk.form.EndSplit().Focus, PostingField::Account);
    EXPECT_EQ(desk.form.Fields().Amount, "25.00");
    EXPECT_EQ(desk.form.Fields().CounterAccount, "2100");
    EXPECT_EQ(desk.form.Fields().Account, "");
    EXPECT_EQ(desk.form.Fields().Date, "16.3");
    desk.Enter("16.3", desk.form.Fields().Amount, "1020", "2100", "Sammelbuchung");

    // Balancing 25 from 2100 into 1020 empties the interim account. Three parts plus the balancing
    // posting make 4 records, and split mode ends.
    EXPECT_EQ(desk.Balance(2100), Amount("0"));
    EXPECT_EQ(desk.Balance(1020), Amount("25"));
    EXPECT_EQ(desk.bk.TransactionCount, 4);
    EXPECT_FALSE(desk.form.SplitMode());
}

TEST(PostingForm, SplitPostingKeepsEveryPart) {
    FormDesk desk;
    desk.form.StartSplit();
    // 120 parts of 1 each; none is dropped from the parts, the total or the list.
    for (int i = 0; i < 120; ++i) desk.Enter("16.3", "1", "2100", "4000");
    EXPECT_EQ(desk.form.SplitParts().size(), 120u);
    EXPECT_EQ(desk.form.SplitTotal(), Amount("120"));
    EXPECT_EQ(desk.form.UsedListRows(), 120);
}

TEST(PostingForm, LinkedCounterAccountBringsItsTaxSubPostingAtOnce) {
    FormDesk desk;
    desk.Enter("15.3", "107.50", "1000", "3000", "Barverkauf");

    // Worked: 107.50 becomes 100 on revenue 3000 and 7.50 on tax account 2200, both stored at
    // once, the tax as record 2.
    EXPECT_EQ(desk.bk.TransactionCount, 2);
    EXPECT_EQ(desk.Balance(3000), -Amount("100"));
    EXPECT_EQ(desk.Balance(2200), -Amount("7.50"));
    const PostingListRow& sub = desk.Row(2);
    EXPECT_EQ(sub.Account, "2200");
    EXPECT_EQ(sub.CounterAccount, "3000");
    EXPECT_EQ(sub.Amount, "-7.50");
    // The sub-posting's text names the rate and the main posting it belongs to, and the stored
    // record is flagged D.
    EXPECT_EQ(sub.Text, "7.5% MwSt.  zu Nr. 1");
    EXPECT_EQ(desk.Record(2).CurrentFlagB, "D");
    EXPECT_TRUE(desk.form.TextEnabled());
    // Numbers 1 and 2 are taken, so the next is 3.
    EXPECT_EQ(desk.form.Fields().Number, "3");
    EXPECT_EQ(desk.form.Fields().Date, "15.3");
}

TEST(PostingForm, NoPostingBeyondTheCapacityNotEvenAnInvalidOne) {
    FormDesk desk;
    desk.bk.TransactionCount = kMaxTransactions;
    // The capacity check comes before the fields are checked, so all-empty fields produce only the
    // capacity message and no focus.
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
    // Each case breaks one field: 31.2 is no date, 1.7 is the period's first day, 0 is no amount,
    // and 1 and 4 are not detail accounts. Equal accounts send the focus to Account, and a blank
    // text counts as missing.
    const Case cases[] = {
        {"31.2", "10", "1020", "1000", "x", PostingField::Date, nullptr},
        {"1.7", "10", "1020", "1000", "x", PostingField::Date, nullptr},
        {"15.3", "0", "1020", "1000", "x", PostingField::Amount, "Illegal amount!"},
        {"15.3", "10", "1", "1000", "x", PostingField::Account, "Not a detail account!"},
        {"15.3", "10", "1020", "4", "x", PostingField::CounterAccount, "Not a detail account!"},
        {"15.3", "10", "1020", "1020", "x", PostingField::Account, "The accounts must not be equal!"},
        {"15.3", "10", "1020", "1000", " ", PostingField::Text, "Missing description!"},
    };
    for (const Case& c : cases) {
        FormDesk desk;
        const PostingFormStep step = desk.Enter(c.date, c.amount, c.account, c.counter, c.text);
        EXPECT_EQ(step.Focus, c.focus) << c.date << " " << c.amount << " " << c.account << " " << c.counter;
        EXPECT_FALSE(step.OpenChartEditor);
        // No case stores anything or opens the chart editor, and each one shows at least one
        // message.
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
        {"5555", "1000", PostingField::Account, "Do you want to establish the account 5555 now?"},
        {"1020", "5555", PostingField::CounterAccount, "Do you want to establish the contra-account 5555 now?"},
    };
    for (const Case& c : cases) {
        FormDesk desk;
        // The script answers the prompts in order: Ok to "does not exist" and Cancel to the offer,
        // so the focus returns to the field in question.
        desk.s.prompter.script = {MessageAnswer::Ok, MessageAnswer::Cancel};
        PostingFormStep step = desk.Enter("15.3", "10", c.account, c.counter);
        ASSERT_EQ(desk.s.prompter.shown.size(), 2u);
        EXPECT_EQ(desk.s.prompter.shown[0].text, "The account does not exist!");
        EXPECT_EQ(desk.s.prompter.shown[1].text, c.asks);
        EXPECT_EQ(step.Focus, c.focus);
        EXPECT_FALSE(step.OpenChartEditor);

        // Accepting the offer makes Post ask the window to open the chart editor instead of
        // storing.
        desk.s.prompter.script = {MessageAnswer::Ok, MessageAnswer::Ok};
        step = desk.form.Post();
        EXPECT_TRUE(step.OpenChartEditor);
        desk.form.Fields().Text = "changed meanwhile";
        // Activate, on return from the chart editor, moves the focus back to the same field and
        // keeps what was typed in the meantime.
        EXPECT_EQ(desk.form.Activate().Focus, c.focus);
        EXPECT_EQ(desk.form.Fields().Text, "changed meanwhile");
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
    desk.form.Fields().Date = "15.3";
    desk.form.Fields().Amount = "80";
    // The lowercase v finds the definition on V. It fills account, counter account, name and text,
    // keeps the typed date and amount, and stores nothing.
    EXPECT_EQ(desk.form.HotKey('v').Focus, PostingField::Amount);
    const PostingFormFields& f = desk.form.Fields();
    EXPECT_EQ(f.Date, "15.3");
    EXPECT_EQ(f.Amount, "80");
    EXPECT_EQ(f.Account, "1000");
    EXPECT_EQ(f.CounterAccount, "3000");
    EXPECT_EQ(f.CounterAccountName, "Verkauf");
    EXPECT_EQ(f.Text, "Barverkauf");
    // No definition has Q, so nothing happens and no field gets the focus.
    EXPECT_EQ(desk.form.HotKey('Q').Focus, PostingField::None);
    EXPECT_EQ(desk.bk.TransactionCount, 0);
}

TEST(PostingForm, DiscountHotKeyStoresTheDiscountAndItsTax) {
    Bookkeeping books = HotKeyBooks();
    books.Standards[test::kVatDefinition].LinkedAccounts[1] = 3800; // the tax on discounts given
    FormDesk desk(books);
    desk.Enter("15.3", "98", "1000", "1100", "Zahlung M\xFCller");
    // Worked: the payment of 98 from 1100 gets a discount of 2.00, bringing 1100 from -98 to -100.
    // The tax on it goes to 2200, and both go against 3800.
    EXPECT_EQ(desk.form.HotKey('S').Focus, PostingField::Date);

    ASSERT_EQ(desk.bk.TransactionCount, 3);
    EXPECT_EQ(desk.Row(2).Account, "1100");
    EXPECT_EQ(desk.Row(2).CounterAccount, "3800");
    EXPECT_EQ(desk.Row(2).Amount, "-2.00");
    EXPECT_EQ(desk.Row(3).Account, "2200");
    EXPECT_EQ(desk.Row(3).CounterAccount, "3800");
    EXPECT_EQ(desk.Balance(1100), -Amount("100"));
}

TEST(PostingForm, HotKeyWhileEditingAMainPostingStoresTheSubPostingAsNew) {
    FormDesk desk(HotKeyBooks());
    desk.Enter("15.3", "98", "1000", "1100", "Zahlung M\xFCller");
    desk.form.SelectRow(1);
    desk.form.Edit();
    // S during an edit of the main posting leaves posting 1 as it was and stores the discount as
    // new record 2; edit mode then ends.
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
    desk.form.Edit();
    // A sub-posting's text cannot be edited, and the form knows that its main posting is number 1.
    EXPECT_FALSE(desk.form.TextEnabled());
    EXPECT_EQ(desk.form.Main().MainNumber, 1);
    desk.form.HotKey('M');

    // Worked: 107.50 × 7.407407 % ≈ 7.963, stored as -7.96 in record 2 itself, still flagged D; no
    // record and no list row is added.
    EXPECT_EQ(desk.bk.TransactionCount, 2);
    EXPECT_EQ(desk.Record(2).CurrentTransaction.Amount, -Amount("7.96"));
    EXPECT_EQ(desk.Record(2).CurrentFlagB, "D");
    EXPECT_EQ(desk.Balance(2200), -Amount("7.96"));
    EXPECT_EQ(desk.Row(2).Amount, "-7.96");
    EXPECT_EQ(desk.form.UsedListRows(), 2);
}

TEST(PostingForm, AutomaticDefinitionNeedsAMainPosting) {
    FormDesk desk(HotKeyBooks());
    // Without a main posting to refer to, M is refused and nothing is stored.
    desk.form.HotKey('M');
    EXPECT_EQ(desk.s.prompter.Last().text, "The last transaction was not a main transaction!");
    EXPECT_EQ(desk.bk.TransactionCount, 0);
}

// Rows defined in the list's windows reach the form's hot keys and its
// picker; the amount shows in the user's own number format.
TEST(PostingForm, DefinitionsMadeInTheWindowsAreCalledUpByKeyAndByPicker) {
    FormDesk desk(HotKeyBooks());
    // Decimal comma and thousands point: the definition's 1.234,5 is read in that format.
    desk.s.session.Numbers = NumberSettings{',', '.'};
    ASSERT_TRUE(BeginDefinition(desk.s.session, desk.bk, 5));
    ASSERT_EQ(SaveStandardPosting(desk.s.session, desk.bk, 5, {"", "1.234,5", "4000", "1020", "Material", "k"}),
              StandardPostingField::None);
    // The definition saved with k is found by K. It stored 4000 against 1020, which the form fills
    // in swapped with the amount negated.
    EXPECT_EQ(desk.form.HotKey('K').Focus, PostingField::Amount);
    EXPECT_EQ(desk.form.Fields().Amount, "-1.234,50");
    EXPECT_EQ(desk.form.Fields().Account, "1020");
    EXPECT_EQ(desk.form.Fields().CounterAccount, "4000");

    AutomaticDefinitionFields tax;
    tax.Kind = AutomaticKind::Mwst;
    tax.Rate = "8";
    tax.AccountNumber = "2100";
    ASSERT_TRUE(BeginDefinition(desk.s.session, desk.bk, 6));
    ASSERT_EQ(SaveAutomaticDefinition(desk.s.session, desk.bk, 6, tax), AutomaticField::None);
    desk.Enter("15.3", "108", "1000", "1100", "Zahlung");
    const std::int32_t before = desk.bk.TransactionCount;
    // Row 7 is empty. Row 6 computes the tax from the last main posting: 108 at 8 % holds 8,
    // stored as -8.
    EXPECT_EQ(desk.form.CallStandardRow(7).Focus, PostingField::None); // an empty row does nothing
    EXPECT_EQ(desk.form.CallStandardRow(6).Focus, PostingField::Date);
    ASSERT_EQ(desk.bk.TransactionCount, before + 1);
    EXPECT_EQ(desk.Record(before + 1).CurrentTransaction.Amount, -Amount("8"));
    EXPECT_EQ(desk.Record(before + 1).PostingText, "8%VAT r.  ref. # 1");
}

TEST(PostingForm, DuePeriodicPostingsJoinTheList) {
    Bookkeeping books = PostingBooks();
    books.PeriodicPostingCount = 1;
    books.Periodics[1].PeriodicPostingTable = {"", "1.7", "107.50", "1000", "3000", "Ladenmiete", ""};
    books.Periodics[1].Interval = 4;
    FormDesk desk(books);
    PostingListObserver list(desk.form);
    // The observer passes each stored posting to the form's list. Two due postings of 107.50 each
    // bring their tax, giving four records and rows: row 2 is the first tax and row 3 the second
    // main posting.
    const DueRunResult run = EnterDuePeriodicPostings(desk.s.session, desk.bk, desk.views, {2026, 8, 1}, &list);
    ASSERT_EQ(run.Numbers.size(), 4u);
    EXPECT_EQ(desk.form.UsedListRows(), 4);
    EXPECT_EQ(desk.Row(1).Text, "Ladenmiete");
    EXPECT_EQ(desk.Row(2).Amount, "-7.50");
    EXPECT_EQ(desk.Row(3).Date, "1.8");
}

TEST(PostingForm, EditForAnotherWindowHidesTheListAndReturnsAfterStoring) {
    FormDesk desk;
    desk.Enter("15.3", "100", "1020", "1000", "Einzahlung");
    desk.form.Cancel();
    // Opened from an account sheet to edit posting 1 alone, the form hides its list and records
    // its caller in the views.
    desk.form.Open({PostingCaller::AccountSheet, PostingFormUse::EditOne, 1});
    EXPECT_FALSE(desk.form.ListVisible());
    EXPECT_EQ(desk.views.Origin.PostingCaller, PostingCaller::AccountSheet);
    EXPECT_EQ(desk.form.Fields().Account, "1020");
    desk.form.Fields().Amount = "90";
    const PostingFormStep step = desk.form.Post();
    // Storing the single edit asks the window to hide the form, shows the list again and leaves
    // edit mode.
    EXPECT_TRUE(step.Hide);
    EXPECT_EQ(desk.Balance(1020), Amount("90"));
    EXPECT_TRUE(desk.form.ListVisible());
    EXPECT_FALSE(desk.form.EditMode());
}

} // namespace
} // namespace velmora
