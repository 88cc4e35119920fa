// A main posting with a generated VAT sub-posting, changed and deleted:
// with either answer to the question, the balances afterwards and whether
// the sub-posting still is what its definition makes of the main posting.
// A cash discount's tax follows the discount; the posting form and
// velmora-cli follow the same rules.
#include "cli/cli.h"
#include "model/transaction_file.h"
#include "posting/posting_form_controller.h"
#include "posting/sub_posting.h"
#include "posting/sub_posting_follow.h"
#include "support/posting_books.h"
#include "support/scoped_environment.h"

#include <gtest/gtest.h>

#include <sstream>

namespace velmora {
namespace {

using test::Amount;
using test::Entry;
using test::PostingBooks;
using test::PostingDesk;

// A sale of 107.50 on 3000 and its VAT of 7.50 (7.5 % included), no. 1 and 2.
struct SaleDesk : PostingDesk {
    // Stores the sale, generates its VAT through the definition linked to it, and stores the VAT
    // as posting 2. The prompter is then cleared, so each test counts only its own dialogs.
    SaleDesk() {
        const StoreOutcome sale = Post(Entry("5.7", "107.50", "1000", "3000", "Barverkauf"));
        EXPECT_EQ(sale.CurrentNumber, 1);
        const SubPosting vat = GenerateSubPosting(s.session, bk, FindLinkedDefinition(bk, sale.Main), sale.Main);
        EXPECT_EQ(vat.ErrorField, 0);
        EXPECT_EQ(StorePosting(s.session, bk, views, vat.Entry).CurrentNumber, 2);
        s.prompter.shown.clear();
    }
    TransactionRecord Record(std::int32_t number) const {
        return ReadTransaction(s.session, bk, number).CurrentTransaction;
    }
    // The VAT check: the sub-posting is what the definition makes of the sale.
    bool VatMatchesTheSale() const {
        // An empty result from SubPostingAmount counts as a mismatch.
        const auto vat = SubPostingAmount(Record(1).Amount, bk.Standards[test::kVatDefinition].StandardPosting[2]);
        return vat && Record(2).Amount == *vat && Record(2).DayCode == Record(1).DayCode;
    }
    StoreOutcome ChangeSale(const std::string& date, const std::string& amount, const std::string& text,
                            SubPostingFollow follow) {
        // The record before the change is kept because FollowChangedMainPosting is given both the
        // old booking and the stored new one to decide whether the sub-posting follows.
        const TransactionRecord before = Record(1);
        PostingEntry e = Entry(date, amount, "1000", "3000", text);
        EXPECT_EQ(ValidatePosting(s.session, bk, e, 0, 0).ErrorField, 0);
        const StoreOutcome changed = ChangePosting(s.session, bk, views, 1, e);
        // Runs whatever ChangePosting returned, and its own result is not passed back, so tests
        // inspect the VAT record directly.
        FollowChangedMainPosting(s.session, bk, views, 1, before, follow);
        return changed;
    }
};

TEST(SubPostingFollow, AChangedSaleRecomputesItsVatWhenTheUserSaysYes) {
    SaleDesk desk;
    // The single scripted answer is for the recompute question; a change asks no confirmation.
    desk.s.prompter.script = {MessageAnswer::Yes};
    ASSERT_EQ(desk.ChangeSale("5.7", "215", "Barverkauf", SubPostingFollow::Ask).ErrorField, 0);
    ASSERT_EQ(desk.s.prompter.shown.size(), 1u);
    EXPECT_EQ(desk.s.prompter.Last().text,
              "Transaction no. 2 was generated automatically from this transaction. Shall it be recalculated?");
    EXPECT_EQ(desk.s.prompter.Last().buttons, MessageButtons::YesNo);
    // 7.5 % included in 215 is 215 * 7.5 / 107.5 = 15.00, stored negated like the original -7.50.
    EXPECT_EQ(desk.Record(2).Amount, -Amount("15.00"));
    EXPECT_TRUE(desk.VatMatchesTheSale());
    EXPECT_EQ(desk.Balance(2200), -Amount("15.00"));
    // The sale's -215 on 3000 plus the VAT moving 15 from 3000 to 2200 gives -200.
    EXPECT_EQ(desk.Balance(3000), -Amount("200.00"));
    EXPECT_EQ(desk.Balance(1000), Amount("215.00"));
    EXPECT_EQ(ReadTransaction(desk.s.session, desk.bk, 2).PostingText, "7.5% MwSt.  zu Nr. 1");
}

TEST(SubPostingFollow, AChangedSaleKeepsItsVatWhenTheUserSaysNo) {
    SaleDesk desk;
    desk.s.prompter.script = {MessageAnswer::No};
    ASSERT_EQ(desk.ChangeSale("5.7", "215", "Barverkauf", SubPostingFollow::Ask).ErrorField, 0);
    EXPECT_EQ(desk.s.prompter.shown.size(), 1u);
    EXPECT_EQ(desk.Record(2).Amount, -Amount("7.50"));
    EXPECT_FALSE(desk.VatMatchesTheSale());
    EXPECT_EQ(desk.Balance(2200), -Amount("7.50"));
    // With the old VAT kept, 3000 holds -215 + 7.50 = -207.50.
    EXPECT_EQ(desk.Balance(3000), -Amount("207.50"));
}

TEST(SubPostingFollow, OnlyADifferentBookingIsAskedAbout) {
    SaleDesk desk;
    // Only the text differs, so no question is asked.
    desk.ChangeSale("5.7", "107.50", "Barverkauf Laden", SubPostingFollow::Ask);
    EXPECT_TRUE(desk.s.prompter.shown.empty()) << desk.s.prompter.Last().text;
    // A new day moves the VAT with it.
    desk.ChangeSale("9.7", "107.50", "Barverkauf Laden", SubPostingFollow::Yes);
    EXPECT_TRUE(desk.s.prompter.shown.empty());
    EXPECT_TRUE(desk.VatMatchesTheSale());
    EXPECT_EQ(desk.Record(2).DayCode, (7 - 1) * 31 + 9);
}

TEST(SubPostingFollow, ADeletedSaleTakesItsVatWithItWhenTheUserSaysYes) {
    for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
        SaleDesk desk;
        // The first answer confirms the deletion; the second answers the question about posting 2.
        desk.s.prompter.script = {MessageAnswer::Ok, answer};
        ASSERT_EQ(DeletePosting(desk.s.session, desk.bk, desk.views, 1).ErrorField, 0);
        ASSERT_EQ(desk.s.prompter.shown.size(), 2u);
        EXPECT_EQ(desk.s.prompter.Last().text,
                  "Transaction no. 2 was generated automatically from this transaction. Shall it be deleted as well?");
        const bool yes = answer == MessageAnswer::Yes;
        // Yes removes the entries of both postings; No keeps the VAT's two.
        EXPECT_EQ(desk.bk.IndexCount(), yes ? 0 : 2);
        EXPECT_EQ(desk.Record(2).DayCode, yes ? 0 : desk.Record(2).DayCode);
        // If the VAT stays, its 7.50 still sits on 2200 and back on 3000. Cash is zero either way,
        // because the VAT never touches 1000.
        EXPECT_EQ(desk.Balance(2200), yes ? Currency() : -Amount("7.50"));
        EXPECT_EQ(desk.Balance(3000), yes ? Currency() : Amount("7.50"));
        EXPECT_EQ(desk.Balance(1000), Currency());
    }
}

// Deleting the VAT itself asks nothing more; nothing was generated from it.
TEST(SubPostingFollow, DeletingTheVatAloneAsksOnce) {
    SaleDesk desk;
    // Posting 2 has no sub-postings, so only the confirmation is shown and the sale's two entries
    // remain.
    ASSERT_EQ(DeletePosting(desk.s.session, desk.bk, desk.views, 2).ErrorField, 0);
    EXPECT_EQ(desk.s.prompter.shown.size(), 1u);
    EXPECT_EQ(desk.bk.IndexCount(), 2);
}

// A payment with a cash discount, and the tax on the discount: deleting
// the payment names and takes both.
TEST(SubPostingFollow, TheTaxOnADiscountFollowsTheDiscount) {
    Bookkeeping books = PostingBooks();
    // Puts 3800 among the tax definition's linked accounts; 3800 is one of the accounts checked to
    // be zero at the end.
    books.Standards[test::kUserTaxDefinition].LinkedAccounts[2] = 3800;
    PostingDesk desk(books);
    const StoreOutcome payment = desk.Post(Entry("5.7", "-98.00", "1000", "1100", "Zahlung"));
    const SubPosting discount = GenerateSubPosting(desk.s.session, desk.bk, test::kDiscountDefinition, payment.Main);
    const StoreOutcome discountStored = StorePosting(desk.s.session, desk.bk, desk.views, discount.Entry);
    // The tax definition is found through the stored discount, not the payment, so posting 3 hangs
    // below posting 2.
    const int taxDefinition = FindLinkedDefinition(desk.bk, discountStored.Main);
    ASSERT_EQ(taxDefinition, test::kUserTaxDefinition);
    const SubPosting tax = GenerateSubPosting(desk.s.session, desk.bk, taxDefinition, discountStored.Main);
    ASSERT_EQ(StorePosting(desk.s.session, desk.bk, desk.views, tax.Entry).CurrentNumber, 3);
    // SubPostingsOf gives only direct sub-postings, while SubPostingTreeOf also follows them down
    // and adds 3.
    EXPECT_EQ(SubPostingsOf(desk.s.session, desk.bk, 1), std::vector<std::int32_t>{2});
    EXPECT_EQ(SubPostingTreeOf(desk.s.session, desk.bk, 1), (std::vector<std::int32_t>{2, 3}));

    desk.s.prompter.shown.clear();
    desk.s.prompter.script = {MessageAnswer::Ok, MessageAnswer::Yes};
    // Deleting the payment asks once about the whole tree, and Yes removes all three postings.
    ASSERT_EQ(DeletePosting(desk.s.session, desk.bk, desk.views, 1).ErrorField, 0);
    EXPECT_EQ(desk.s.prompter.Last().text, "Transactions no. 2, 3 were generated automatically from this transaction. "
                                           "Shall they be deleted as well?");
    EXPECT_EQ(desk.bk.IndexCount(), 0);
    for (std::int32_t n : {1020, 1000, 1100, 3800, 2200}) EXPECT_EQ(desk.Balance(n), Currency()) << n;
}

// Changed through the posting form: the list shows the recomputed VAT.
TEST(SubPostingFollow, ThePostingFormShowsTheRecomputedVat) {
    PostingDesk desk;
    // The clock returns a fixed month and day, so the form does not depend on today's date.
    PostingFormController form{desk.s.session, desk.bk, desk.views, [] { return MonthDay{3, 15}; }};
    form.Open({});
    PostingFormFields& f = form.Fields();
    f = {"5.7", "107.50", "1000", "3000", "Barverkauf"};
    form.Post(); // the sale, and its VAT through the link
    ASSERT_EQ(desk.bk.TransactionCount, 2);
    form.SelectRow(1);
    form.Edit();
    f.Amount = "215";
    desk.s.prompter.script = {MessageAnswer::Yes};
    // The Yes answer goes to the recompute question raised by the edit.
    form.Post();
    // The list row shows the recomputed VAT, matching what the file now holds for posting 2.
    EXPECT_EQ(form.ListRows().at(1).Amount, "-15.00");
    EXPECT_EQ(ReadTransaction(desk.s.session, desk.bk, 2).CurrentTransaction.Amount, -Amount("15.00"));
}

class SubPostingCli : public ::testing::Test {
protected:
    // Writes the books structure and an empty transaction file, then releases the structure lock
    // so each CLI run can open the books itself.
    void SetUp() override {
        // Keeps the configuration inside the test's own directory.
        env.Set("VELMORA_CONFIG_DIR", (books.dir / "config").string());
        Bookkeeping bk = PostingBooks();
        ASSERT_EQ(WriteStructure(books.session, bk), 0);
    test::AddEmptyTransactionFile(books);
        books.session.StructureLock.Release();
    }
    int Run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        // Every run gets the same books directory, date format and English output, so tests pass
        // only the command.
        args.insert(args.begin(), {"--dir", books.dir.path().string(), "--date-format", "dd.MM.yy", "--lang", "en"});
        return cli::RunCli(args, out, err);
    }
    std::int32_t Indexed() {
        Bookkeeping bk;
        EXPECT_EQ(OpenBookkeeping(books.session, bk, "DEMO.VLM", {}, OpenMode::ReadOnly).ErrorField, 0);
        CloseBookkeeping(books.session, bk);
        // Each posting has two index entries, so half the count is the number of postings.
        return bk.IndexCount() / 2;
    }
    test::ScopedEnvironment env;
    test::BooksSession books;
    std::ostringstream out, err;
};

TEST_F(SubPostingCli, PostAndDeleteWithAndWithoutTheSubPosting) {
    // With the sub-posting turned off, only the sale is stored and printed.
    ASSERT_EQ(Run({"post", "DEMO", "5.7", "107.50", "1000", "3000", "Barverkauf", "--with-sub-posting", "no"}), 0);
    EXPECT_EQ(out.str(), "1\n");
    // By default the VAT follows, so numbers 2 and 3 are printed.
    ASSERT_EQ(Run({"post", "DEMO", "5.7", "107.50", "1000", "3000", "Barverkauf"}), 0);
    EXPECT_EQ(out.str(), "2\n3\n");
    ASSERT_EQ(Run({"post", "DEMO", "6.7", "53.75", "1000", "3000", "Barverkauf"}), 0);
    EXPECT_EQ(out.str(), "4\n5\n");
    // The value maybe is not accepted and yields a usage error.
    EXPECT_EQ(Run({"delete", "DEMO", "2", "--yes", "--with-sub-posting", "maybe"}), cli::kUsage);
    // Deleting 2 without its VAT leaves 1, 3, 4 and 5: four postings.
    ASSERT_EQ(Run({"delete", "DEMO", "2", "--yes", "--with-sub-posting", "no"}), 0) << err.str();
    EXPECT_EQ(out.str(), "2\n");
    EXPECT_EQ(Indexed(), 4);
    // By default the VAT 5 goes with 4, leaving 1 and 3.
    ASSERT_EQ(Run({"delete", "DEMO", "4", "--yes"}), 0) << err.str();
    EXPECT_EQ(out.str(), "4\n5\n");
    EXPECT_EQ(Indexed(), 2);
}

} // namespace
} // namespace velmora
