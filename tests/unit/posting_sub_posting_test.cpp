/*
 * Exercises the sub-posting path on the test books. A main posting is stored through a
 * PostingDesk, and FindLinkedDefinition picks the definition its accounts link to.
 * GenerateSubPosting turns that definition and the MainPosting into a ready entry, and
 * StorePosting writes it like any other posting. SubPostingAmount gives the rounded amount from a
 * main amount and a factor text, and FindMainPosting reads a main posting's number back out of a
 * posting text. Each test starts from a fresh desk, so posting numbers begin at 1, and any message
 * the code shows is caught by the desk's recording prompter.
 */
#include "model/posting_index.h"
#include "model/transaction_file.h"
#include "posting/held_postings.h"
#include "posting/sub_posting.h"
#include "support/fault_plan.h"
#include "support/posting_snapshot.h"
#include "support/posting_books.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::Amount;
using test::Entry;
using test::PostingDesk;

// Definitions of the posting books: 2 VAT received 7.5 % (factor
// -6.976744186046512, account 2200, linked to 3000), 3 discount given
// (2.040816, account 3800), 4 user-defined tax (-3.33, account 2200,
// linked to 3000 and 3200).
TEST(SubPosting, WorkedExampleOfValueAddedTax) {
    PostingDesk desk;
    // Sixteen postings between 1020 and 1000 come first, so the sale gets number 17 and its
    // reference in the text has two digits. They touch neither 3000 nor 2200, so the balances
    // checked below come from the sale and its tax alone.
    for (int i = 1; i <= 16; ++i) ASSERT_EQ(desk.Post(Entry("3.7", "1", "1020", "1000")).ErrorField, 0);
    const StoreOutcome main = desk.Post(Entry("5.7", "107.50", "1000", "3000", "Barverkauf"));
    ASSERT_EQ(main.CurrentNumber, 17);

    // The sale's counter-account 3000 is linked to the VAT definition, so that definition is the
    // one found.
    const int definition = FindLinkedDefinition(desk.bk, main.Main);
    ASSERT_EQ(definition, test::kVatDefinition);
    const SubPosting sub = GenerateSubPosting(desk.s.session, desk.bk, definition, main.Main);
    ASSERT_EQ(sub.ErrorField, 0);
    EXPECT_EQ(sub.Entry.PostingDateText, "5.7");
    // 107.50 times -6.976744186046512 % is -7.4999…, which rounds to -7.50; that is the 7.5 %
    // contained in a gross 107.50 (100 + 7.50).
    EXPECT_EQ(sub.Entry.PostingAmountText, "-7.50"); // in the user's number format
    EXPECT_EQ(sub.Entry.PostingAccountText, "2200");
    EXPECT_EQ(sub.Entry.PostingCounterText, "3000");
    // The text is the definition's label, then the reference to posting 17, then blanks that pad
    // the number.
    EXPECT_EQ(sub.Entry.PostingText, "7.5% MwSt.  zu Nr. 17   ");
    EXPECT_EQ(sub.Entry.CurrentFlagB, "D");

    const StoreOutcome stored = StorePosting(desk.s.session, desk.bk, desk.views, sub.Entry);
    ASSERT_EQ(stored.ErrorField, 0);
    // The sale credits 3000 with 107.50 and the sub-posting moves 7.50 of it to 2200, so 3000
    // keeps the net 100.
    EXPECT_EQ(desk.Balance(3000), -Amount("100"));
    EXPECT_EQ(desk.Balance(2200), -Amount("7.50"));
    const ReadPosting record = ReadTransaction(desk.s.session, desk.bk, stored.CurrentNumber);
    EXPECT_EQ(record.CurrentFlagB, "D");
    // Read back from the file, the record has lost the generated text's trailing blanks but keeps
    // the flag.
    EXPECT_EQ(record.PostingText, "7.5% MwSt.  zu Nr. 17");
    // Nothing at all was shown to the user along the whole path.
    EXPECT_TRUE(desk.s.prompter.shown.empty());
}

TEST(SubPosting, AmountsRoundHalfUpToWholeCentsAgainstTheMainAmount) {
    struct Case {
        const char *main, *factor, *amount;
    };
    // Each row gives a main amount, a factor text and the expected amount. In every row the result
    // has the sign opposite to the main amount and the size of the main amount times the factor's
    // magnitude, rounded to whole cents with halves going away from zero. For example, 1.00 × 0.5
    // % is 0.005 and gives -0.01, while 0.4999 % gives 0.004999 and so 0. A lone % counts as a
    // zero factor.
    const Case cases[] = {
        {"107.50", "-6.976744186046512%", "-7.5"},
        {"-98.00", "2.040816%", "2"},
        {"10.00", "3.33%", "-0.33"},
        {"1.00", "0.5%", "-0.01"},                  // exactly half a cent goes up
        {"1.00", "0.4999%", "0"},
        {"-1.00", "0,5%", "0.01"},                   // a comma is a decimal point
        {"100000000", "-6.976744186046512%", "-6976744.19"},
        {"-2.00", "-6.97674418604651162790697674418604651%", "0.14"}, // more digits than count
        {"0", "7.5%", "0"},
        {"5", "%", "0"},
        {"33.33", "100%", "-33.33"},
    };
    for (const Case& c : cases) {
        const std::optional<Currency> amount = SubPostingAmount(Amount(c.main), c.factor);
        ASSERT_TRUE(amount.has_value()) << c.main << " " << c.factor;
        EXPECT_EQ(*amount, AmountFromText(c.amount)) << c.main << " " << c.factor;
    }
    // A factor whose product cannot be held as a Currency yields no amount at all.
    EXPECT_FALSE(SubPostingAmount(Amount("100000000"), "1e30%").has_value());
}

TEST(SubPosting, ThreeRatesThroughTheirDefinitions) {
    struct Case {
        const char* mainAmount;
        const char* counter;
        int definition;
        const char *amount, *account, *counterAfter, *text;
    };
    // The VAT definition posts to 2200 and keeps the main counter-account. The discount posts to
    // the main counter-account 1100 and moves the counter to 3800; -98.00 × 2.040816 % is
    // -1.99999968, which gives 2.00. The user-defined tax posts to 2200 against 3200.
    const Case cases[] = {
        {"107.50", "3000", test::kVatDefinition, "-7.50", "2200", "3000", "7.5% MwSt.  zu Nr. 1    "},
        {"-98.00", "1100", test::kDiscountDefinition, "2.00", "1100", "3800", "2%GewSkto  zu Nr. 1    "},
        {"10.00", "3200", test::kUserTaxDefinition, "-0.33", "2200", "3200", "3.33%  zu Nr. 1    "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.definition);
        PostingDesk desk;
        const StoreOutcome main = desk.Post(Entry("5.7", c.mainAmount, "1000", c.counter, "Haupt"));
        ASSERT_EQ(main.ErrorField, 0);
        const SubPosting sub = GenerateSubPosting(desk.s.session, desk.bk, c.definition, main.Main);
        ASSERT_EQ(sub.ErrorField, 0);
        EXPECT_EQ(sub.Entry.PostingAmountText, c.amount);
        EXPECT_EQ(sub.Entry.PostingAccountText, c.account);
        EXPECT_EQ(sub.Entry.PostingCounterText, c.counterAfter);
        EXPECT_EQ(sub.Entry.PostingText, c.text);
    }
}

// A payment with discount: the discount sub-posting may carry the tax on
// the discount; the tax sub-posting may carry nothing further.
TEST(SubPosting, DiscountSubPostingServesAsMainPostingOfTaxSubPosting) {
    PostingDesk desk;
    const StoreOutcome payment = desk.Post(Entry("5.7", "98.00", "1000", "1100", "Zahlung M\xFCller"));
    // 1100 is linked to no definition, so the discount is asked for by naming its definition
    // directly.
    ASSERT_EQ(FindLinkedDefinition(desk.bk, payment.Main), 0);

    const SubPosting discount = GenerateSubPosting(desk.s.session, desk.bk, test::kDiscountDefinition, payment.Main);
    ASSERT_EQ(discount.ErrorField, 0);
    EXPECT_EQ(discount.Entry.PostingText, "2%GewSkto  zu Nr. 1    ");
    const StoreOutcome discountStored = StorePosting(desk.s.session, desk.bk, desk.views, discount.Entry);
    ASSERT_EQ(discountStored.ErrorField, 0);
    // Payment and discount together take 100 off 1100: 98 from the payment and 2.00 from the
    // discount.
    EXPECT_EQ(desk.Balance(1100), -Amount("100"));

    // The stored discount, posting 2, is now the main posting: 2.00 × 6.976744… % is 0.1395…,
    // which gives 0.14, against the discount's counter-account 3800.
    const SubPosting tax = GenerateSubPosting(desk.s.session, desk.bk, test::kVatDefinition, discountStored.Main);
    ASSERT_EQ(tax.ErrorField, 0);
    EXPECT_EQ(tax.Entry.PostingAmountText, "0.14");
    EXPECT_EQ(tax.Entry.PostingAccountText, "2200");
    EXPECT_EQ(tax.Entry.PostingCounterText, "3800");
    EXPECT_EQ(tax.Entry.PostingText, "7.5% MwSt.  zu Nr. 2    ");
    const StoreOutcome taxStored = StorePosting(desk.s.session, desk.bk, desk.views, tax.Entry);
    ASSERT_EQ(taxStored.ErrorField, 0);
    EXPECT_TRUE(desk.s.prompter.shown.empty());

    // A tax sub-posting cannot itself serve as a main posting. The refusal returns an entry
    // without the flag and shows exactly one message.
    const SubPosting refused = GenerateSubPosting(desk.s.session, desk.bk, test::kVatDefinition, taxStored.Main);
    EXPECT_EQ(refused.ErrorField, 1);
    EXPECT_EQ(refused.Entry.CurrentFlagB, "");
    ASSERT_EQ(desk.s.prompter.shown.size(), 1u);
    EXPECT_EQ(desk.s.prompter.Last().text, "The last transaction was not a main transaction!");
    EXPECT_EQ(desk.s.prompter.Last().title, "Error!");
}

TEST(SubPosting, RefusedWithoutAMainPosting) {
    struct Case {
        UiLanguage lang;
        MainPosting main;
        const char* text;
    };
    // There are two ways to lack a main posting: an empty reference, and a reference to posting 1
    // after it was deleted. The message follows the desk's language.
    const Case cases[] = {
        {UiLanguage::German, {0, 0}, "Die letzte Buchung war keine Hauptbuchung!"},
        {UiLanguage::French, {1, 1}, "La derni\xE8re transaction n\x92\xE9tait pas une transaction principale!"},
    };
    for (const Case& c : cases) {
        PostingDesk desk(test::PostingBooks(), c.lang);
        ASSERT_EQ(desk.Post(Entry("5.7", "10", "1000", "3000")).ErrorField, 0);
        ASSERT_EQ(DeletePosting(desk.s.session, desk.bk, desk.views, 1, false).ErrorField, 0); // main posting gone
        const SubPosting sub = GenerateSubPosting(desk.s.session, desk.bk, test::kVatDefinition, c.main);
        EXPECT_EQ(sub.ErrorField, 1);
        ASSERT_EQ(desk.s.prompter.shown.size(), 1u);
        EXPECT_EQ(desk.s.prompter.Last().text, c.text);
    }
}

// The index is sorted by account before the hot key is pressed: the stale
// position now holds another posting, whose counter-account is 3200.
TEST(SubPosting, MainPostingIsFoundByNumberAfterTheIndexWasSorted) {
    PostingDesk desk;
    const StoreOutcome main = desk.Post(Entry("5.7", "107.50", "1020", "3000", "Verkauf"));
    ASSERT_EQ(desk.Post(Entry("6.7", "50", "1000", "3200", "Beratung")).ErrorField, 0);
    SortIndex(desk.s.session, desk.bk, kByAccount);
    // After the sort, the entry saved with the main posting holds another record, the 3200
    // posting. The checks below pass only if the main posting is looked up by its number.
    ASSERT_NE(desk.bk.PostingIndex[static_cast<std::size_t>(main.Main.MainEntry)].IndexRecord, 1);

    EXPECT_EQ(FindLinkedDefinition(desk.bk, main.Main), test::kVatDefinition);
    const SubPosting sub = GenerateSubPosting(desk.s.session, desk.bk, test::kVatDefinition, main.Main);
    ASSERT_EQ(sub.ErrorField, 0);
    EXPECT_EQ(sub.Entry.PostingCounterText, "3000");
    EXPECT_EQ(sub.Entry.PostingAmountText, "-7.50"); // in the user's number format
}

TEST(SubPosting, LinkedDefinitionsInTableOrder) {
    struct Case {
        const char* counter;
        int definition;
    };
    // Row 1 links 3000 and 3200 too, but it has no factor.
    for (const Case& c : {Case{"3000", test::kVatDefinition}, Case{"3200", test::kUserTaxDefinition},
                          Case{"4000", 0}}) {
        PostingDesk desk;
        // Here the linked account stands in the first account slot, whereas in the sale above it
        // stands in the second; it is found in either place. VAT comes before the user tax for
        // 3000 because of table order.
        const StoreOutcome main = desk.Post(Entry("5.7", "10", c.counter, "1000"));
        ASSERT_EQ(main.ErrorField, 0);
        EXPECT_EQ(FindLinkedDefinition(desk.bk, main.Main), c.definition) << c.counter;
    }
    PostingDesk desk;
    // An empty MainPosting is linked to nothing.
    EXPECT_EQ(FindLinkedDefinition(desk.bk, MainPosting{}), 0);
}

TEST(SubPosting, FindMainPostingReadsTheReference) {
    PostingDesk desk;
    for (int i = 1; i <= 3; ++i) ASSERT_EQ(desk.Post(Entry("5.7", "10", "1000", "3000")).ErrorField, 0);
    // After sorting, entries and record numbers no longer match, so the expected entry is looked
    // up by number.
    SortIndex(desk.s.session, desk.bk, kByAccount);
    struct Case {
        const char* text;
        std::int32_t number; // -1: unchanged
    };
    // German, English and French reference forms are all read. A reference to a posting that does
    // not exist, or a reference with no number, gives 0 in both fields. A text with no reference
    // at all leaves the MainPosting as it was.
    const Case cases[] = {
        {"7.5% MwSt.  zu Nr. 2    ", 2},
        {"7.5%VAT r.  ref. # 3    ", 3},
        {"7.5%TVA r.  r\xE9" "f. # 1    ", 1},
        {"Zahlung zu Nr. 7", 0}, // no such posting
        {"zu Nr.", 0},
        {"Zahlung 2", -1},
    };
    for (const Case& c : cases) {
        // The value 99 shows which fields FindMainPosting left untouched.
        MainPosting main{99, 99};
        FindMainPosting(desk.bk, c.text, main);
        if (c.number < 0) {
            EXPECT_EQ(main.MainEntry, 99);
            EXPECT_EQ(main.MainNumber, 99);
            continue;
        }
        EXPECT_EQ(main.MainNumber, c.number) << c.text;
        EXPECT_EQ(main.MainEntry, c.number ? FindEntryOfRecord(desk.bk, c.number) : 0) << c.text;
    }
}

// A sale and its tax are one write and one sync: whichever of the two
// fails, neither record stays in the file and the books in memory are as
// they were; the user is told once.
TEST(SubPosting, ASaleAndItsTaxReachTheFileTogetherOrNotAtAll) {
    const test::Fault faults[] = {test::Fault::DiskFull, test::Fault::SyncFails};
    for (const test::Fault fault : faults) {
        SCOPED_TRACE(::testing::PrintToString(fault));
        PostingDesk desk;
        ASSERT_EQ(desk.Post(Entry("3.7", "1", "1020", "1000")).ErrorField, 0);
        // The snapshot and the file bytes, taken after the first posting, are what a failed store
        // must leave behind.
        const auto before = test::SnapshotOf(desk.bk);
        const std::string file = desk.Tra();
        PostingEntry sale = Entry("5.7", "107.50", "1000", "3000", "Barverkauf");
        ASSERT_EQ(ValidatePosting(desk.s.session, desk.bk, sale, 0, 0).ErrorField, 0);

        // The chosen fault fires at the first counted file step inside the store of the sale and
        // its tax.
        test::FaultPlan plan(fault, 1);
        LinkedPostings stored;
        {
            // Faults apply only while this scope lives, so the later store runs normally.
            ScopedFileFaults scoped(plan);
            stored = StoreWithSubPosting(desk.s.session, desk.bk, desk.views, sale);
        }
        EXPECT_TRUE(plan.Fired());
        EXPECT_TRUE(stored.WriteFailed);
        EXPECT_TRUE(stored.Numbers.empty());
        EXPECT_EQ(desk.Tra(), file);
        EXPECT_EQ(test::SnapshotOf(desk.bk), before);
        ASSERT_EQ(desk.s.prompter.shown.size(), 1u);
        EXPECT_TRUE(desk.s.prompter.Last().text.starts_with("The transaction file could not be written:"));

        // The next sale gets the numbers the failed one would have had.
        const LinkedPostings again = StoreWithSubPosting(desk.s.session, desk.bk, desk.views, sale);
        // Posting 1 is the filler, so the sale and its tax take 2 and 3; the failed attempt used
        // up no numbers.
        EXPECT_EQ(again.Numbers, (std::vector<std::int32_t>{2, 3}));
        EXPECT_EQ(desk.Balance(2200), -Amount("7.50"));
    }
}

} // namespace
} // namespace velmora
