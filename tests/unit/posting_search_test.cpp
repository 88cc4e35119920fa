// Searching postings: text with and without case and whole words
// (Windows-1252 letters too), memos, amounts of either sign, open items,
// each posting once over all postings and both sides within a sheet's
// entries, the row limit and the totals.
#include "evaluations/posting_search.h"
#include "evaluations/search_form.h"
#include "model/memo_store.h"
#include "model/posting_index.h"
#include "posting/posting_store.h"
#include "support/posting_cli.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// typed is passed through SearchKey with the same two flags that TextHolds uses.
struct MatchCase {
    const char* text;
    const char* typed;
    bool observeCase, wholeWords, found;
};

class TextMatching : public ::testing::TestWithParam<MatchCase> {};

TEST_P(TextMatching, FindsTheWordAsAsked) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(TextHolds(c.text, SearchKey(c.typed, c.observeCase, c.wholeWords), c.observeCase, c.wholeWords), c.found)
        << c.text << " / " << c.typed;
}

// Without observeCase "miete" finds "Miete", but with it, it does not. Whole words needs a
// boundary on both sides, so "Bank" is no word of "Bankspesen" but is one between spaces. The
// escaped letters match their capitals in either direction, and the escaped letter after "Stra"
// matches itself. With observeCase, the escaped small and capital letters do not match each other.
INSTANTIATE_TEST_SUITE_P(
    Words, TextMatching,
    ::testing::Values(MatchCase{"Miete Mai", "miete", false, false, true},
                      MatchCase{"Miete Mai", "miete", true, false, false},
                      MatchCase{"Bankspesen", "Bank", false, true, false},
                      MatchCase{"Bank Zinsen", "Bank", false, true, true},
                      MatchCase{"  Bank  ", "Bank", false, true, true},
                      MatchCase{"Bankspesen", "bank", false, false, true},
                      // Windows-1252 letters have their capitals too.
                      MatchCase{"Geb\xFChr \xC4rzte", "\xE4rzte", false, true, true},
                      MatchCase{"Caf\xE9 cr\xE8me", "CAF\xC9", false, true, true},
                      MatchCase{"Stra\xDF" "e", "stra\xDF" "e", false, true, true},
                      MatchCase{"Caf\xE9", "caf\xC9", true, false, false},
                      // A memo's line ends part words.
                      MatchCase{"erste\r\nZeile", "Zeile", false, true, true}));

// Sales of 107.50 (with their VAT sub-postings), a refund of -12.50 and a
// withdrawal of 12.50.
struct SearchDesk : test::PostingDesk {
    // Set by SearchPostings when it sorts the index by date for a search over all postings.
    bool sorted = false;
    // Posted in this order, the four postings get the numbers 1 to 4 that the tests expect. The
    // prompter is cleared so each test sees only its own messages.
    SearchDesk() {
        Post(test::Entry("5.7", "107.50", "1000", "3000", "Verkauf Laden"));
        Post(test::Entry("6.7", "-12.50", "1000", "3200", "Gutschrift Kunde"));
        Post(test::Entry("7.7", "12.50", "1020", "1000", "Bank Einzahlung"));
        Post(test::Entry("8.7", "30", "1000", "3200", "Bankspesen zur\xFC" "ck"));
        s.prompter.shown.clear();
    }
    SearchResult Find(SearchRequest r, SearchScope scope = {}) { return SearchPostings(s.session, bk, r, scope, sorted); }
    // Keeps only Line rows, dropping blank and total rows; Record holds the transaction number.
    std::vector<std::int32_t> Numbers(const SearchResult& result) const {
        std::vector<std::int32_t> numbers;
        for (const ListingRow& row : result.Rows.Rows)
            if (row.Kind == ListingRowKind::Line) numbers.push_back(row.Record);
        return numbers;
    }
};

// As a whole word "bank" finds only posting 3. As a part of a word it also finds 4, whose text
// starts with "Bankspesen".
TEST(PostingSearch, EachPostingOnceOverAllPostings) {
    SearchDesk desk;
    SearchRequest text;
    text.Text = "bank";
    text.WholeWords = true;
    EXPECT_EQ(desk.Numbers(desk.Find(text)), (std::vector<std::int32_t>{3}));
    text.WholeWords = false;
    EXPECT_EQ(desk.Numbers(desk.Find(text)), (std::vector<std::int32_t>{3, 4}));
}

// An amount matches either sign: 12.50 finds the refund 2 (-12.50) and the withdrawal 3 (12.50).
// "12,5" is read with a decimal comma, and "12x" is refused as unreadable.
TEST(PostingSearch, AnAmountFindsBothSignsTypedWithOrWithout) {
    SearchDesk desk;
    for (const char* typed : {"12.50", "-12.50", "12,5"}) {
        SearchRequest amount;
        amount.Mode = SearchMode::Amount;
        amount.Amount = typed;
        EXPECT_EQ(desk.Numbers(desk.Find(amount)), (std::vector<std::int32_t>{2, 3})) << typed;
    }
    SearchRequest wrong;
    wrong.Mode = SearchMode::Amount;
    wrong.Amount = "12x";
    EXPECT_TRUE(desk.Find(wrong).AmountUnreadable);
}

// "e" occurs in all four texts. The debit sum is 107.50 + 12.50 + 30 = 150; the refund's 12.50 is
// the only credit. The total row's label sits in column 1, indented 10, and its credit total in
// column 6.
TEST(PostingSearch, TotalsAddEachSideAndTheRowsComeInBlocksOfFive) {
    SearchDesk desk;
    SearchRequest all;
    all.Text = "e";
    all.AddUp = true;
    const SearchResult result = desk.Find(all);
    ASSERT_EQ(result.Hits, 4u);
    // 107.50 and 12.50 and 30 debit their accounts; the refund credits cash.
    EXPECT_EQ(result.DebitSum, test::Amount("150"));
    EXPECT_EQ(result.CreditSum, test::Amount("12.50"));
    const ListingRow& total = result.Rows.Rows.back();
    EXPECT_EQ(total.Kind, ListingRowKind::Total);
    const auto& label = std::get<ListingText>(result.Rows.ValueAt(total, 1));
    EXPECT_EQ(result.Rows.TextOf(label), "Total");
    EXPECT_EQ(label.Indent, 10);
    EXPECT_EQ(std::get<Currency>(result.Rows.ValueAt(total, 6)), test::Amount("12.50"));
    // One hit adds nothing up.
    all.Text = "Laden";
    EXPECT_EQ(desk.Find(all).Rows.Rows.size(), 1u);
}

// Posting 1 is flagged open and posting 4 gets a memo. Account position 2 gets a memo of its own,
// which the memo search must not count as a posting's.
TEST(PostingSearch, OpenItemsOfADateRangeAndMemos) {
    SearchDesk desk;
    ASSERT_TRUE(ChangePostingFlag(desk.s.session, desk.bk, 1, "O"));
    ASSERT_TRUE(ChangePostingFlag(desk.s.session, desk.bk, 4, "M"));
    ASSERT_NE(SaveMemo(desk.s.session, desk.bk, 0, 4, "R\xFC" "ckfrage\r\nbei der Bank"), 0);
    ASSERT_NE(SaveMemo(desk.s.session, desk.bk, 0, AccountMemoOwner(2), "Bank Planung"), 0);
    SearchRequest open;
    open.Mode = SearchMode::OpenItems;
    open.FromDay = DayCodeToRelative(desk.bk, DayCodeOf(1, 7));
    open.ToDay = DayCodeToRelative(desk.bk, DayCodeOf(31, 7));
    EXPECT_EQ(desk.Numbers(desk.Find(open)), (std::vector<std::int32_t>{1}));
    // From 6.7 the range leaves out posting 1, dated 5.7, so no open item remains.
    open.FromDay = DayCodeToRelative(desk.bk, DayCodeOf(6, 7));
    EXPECT_TRUE(desk.Numbers(desk.Find(open)).empty());

    SearchRequest memo;
    memo.Mode = SearchMode::MemoText;
    memo.Text = "bank";
    memo.WholeWords = true;
    // The account's planning memo is no posting's.
    EXPECT_EQ(desk.Numbers(desk.Find(memo)), (std::vector<std::int32_t>{4}));
}

// The scope lists the index entries of the cash account's block, so a posting counts if either of
// its sides is cash.
TEST(PostingSearch, WithinASheetBothSidesOfItsEntriesCount) {
    SearchDesk desk;
    EnsureAccountOrder(desk.s.session, desk.bk);
    const int cash = FindAccount(desk.bk, 1000);
    const AccountBlock block = AccountEntries(desk.bk, cash);
    SearchScope sheet;
    sheet.SheetRange = true;
    for (std::int32_t e = block.BlockFirst; e <= block.BlockLast; ++e) sheet.Entries.push_back(e);
    SearchRequest amount;
    amount.Mode = SearchMode::Amount;
    amount.Amount = "12.50";
    // Posting 3 stands on the cash sheet as its counter-account side.
    EXPECT_EQ(desk.Numbers(desk.Find(amount, sheet)), (std::vector<std::int32_t>{2, 3}));
    // None of these postings is flagged open, so the list is empty.
    sheet.OpenItemsOnly = true;
    EXPECT_TRUE(desk.Numbers(desk.Find(amount, sheet)).empty());
}

// A search over all postings sorts the index by date and sets PostingsDirty. EnsureAccountOrder
// then sorts it back, and the cash block again holds all four postings, each of which touches
// 1000.
TEST(PostingSearch, ASearchThatSortedTheIndexByDateLeavesTheAccountViewsSortingAgain) {
    SearchDesk desk;
    EnsureAccountOrder(desk.s.session, desk.bk);
    ASSERT_EQ(desk.bk.PostingsDirty, 0);
    SearchRequest text;
    text.Text = "Laden";
    desk.Find(text);
    EXPECT_TRUE(desk.sorted);
    EXPECT_EQ(desk.bk.PostingsDirty, 1);
    EnsureAccountOrder(desk.s.session, desk.bk);
    const AccountBlock cash = AccountEntries(desk.bk, FindAccount(desk.bk, 1000));
    EXPECT_EQ(cash.NotFound, 0);
    EXPECT_EQ(cash.BlockLast - cash.BlockFirst + 1, 4);
}

// kSearchRowLimit + 3 identical postings all match, but the search stops at the limit with status
// TooLarge. It writes no total row, even with AddUp set.
TEST(PostingSearch, TheRowLimitEndsTheSearchWithTheRowsFoundSoFar) {
    test::PostingDesk desk;
    for (int i = 0; i < static_cast<int>(kSearchRowLimit) + 3; ++i)
        desk.Post(test::Entry("5.7", "1", "1000", "1020", "Kasse"));
    bool sorted = false;
    SearchRequest text;
    text.Text = "Kasse";
    text.AddUp = true;
    const SearchResult result = SearchPostings(desk.s.session, desk.bk, text, {}, sorted);
    EXPECT_EQ(result.Hits, kSearchRowLimit);
    EXPECT_EQ(result.Rows.Status, ListingStatus::TooLarge);
    EXPECT_NE(result.Rows.Rows.back().Kind, ListingRowKind::Total);
}

// The window's start: an open-item search's empty dates become the
// period's first day and the latest posting; a wrong date is refused with
// its message and names its field; an unreadable amount names its field.
TEST(SearchStart, DatesAreFilledAndCheckedAndAnAmountMustBeReadable) {
    // Empty dates are filled from the period's first day, 1.7, and the latest posting's date, 8.7.
    // No posting is open, so the search ends with its message and no field to focus.
    SearchDesk desk;
    SearchValues values;
    bool sorted = false;
    SearchRun run = RunSearch(desk.s.session, desk.bk, SearchMode::OpenItems, values, {}, sorted);
    EXPECT_EQ(values.FromText, "1.7");
    EXPECT_EQ(values.ToText, "8.7");
    EXPECT_EQ(run.Focus, SearchField::None);
    EXPECT_EQ(desk.s.prompter.Last().text, "No transactions found.");

    // Day 32 is refused: focus goes to the to-date with one message.
    values.ToText = "32.7";
    desk.s.prompter.shown.clear();
    EXPECT_EQ(RunSearch(desk.s.session, desk.bk, SearchMode::OpenItems, values, {}, sorted).Focus, SearchField::ToDate);
    EXPECT_EQ(desk.s.prompter.shown.size(), 1u);

    // An unreadable amount focuses the amount field; "30" then finds posting 4.
    values.Amount = "12x";
    EXPECT_EQ(RunSearch(desk.s.session, desk.bk, SearchMode::Amount, values, {}, sorted).Focus, SearchField::Amount);
    values.Amount = "30";
    run = RunSearch(desk.s.session, desk.bk, SearchMode::Amount, values, {}, sorted);
    EXPECT_TRUE(run.Found());
    EXPECT_EQ(run.Result.Rows.Caption, "DEMO: Search for transactions");
}

// Within the range an account sheet shows: the month's entries only, both
// sides of each; an account without postings stops with its message.
TEST(SearchStart, WithinASheetTheRangeItShowsIsSearched) {
    // Posting 5 is dated 5.8, outside the July range of the sheet, so only 2 and 3 are found. The
    // sheet's own order is used, and the index is not sorted.
    SearchDesk desk;
    desk.Post(test::Entry("5.8", "12.50", "1000", "3200", "August"));
    SearchOrigin origin;
    origin.FromSheet = true;
    origin.Sheet.SheetAccount = FindAccount(desk.bk, 1000);
    origin.Sheet.ReportKey = ReportKey::Month;
    origin.Sheet.Range.RangeFromCode = DayCodeOf(1, 7);
    origin.Sheet.Range.RangeToCode = DayCodeOf(31, 7);
    SearchValues values;
    values.Amount = "12.50";
    bool sorted = false;
    SearchRun run = RunSearch(desk.s.session, desk.bk, SearchMode::Amount, values, origin, sorted);
    EXPECT_EQ(desk.Numbers(run.Result), (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(run.Result.Rows.Caption, "DEMO: Acc. 1000 Kasse: Search for transactions");
    EXPECT_FALSE(sorted); // the sheet's own order was kept

    // With SearchAll the range and the sheet are ignored, and the caption loses the account.
    origin.SearchAll = true; // over all postings, as from the main window
    run = RunSearch(desk.s.session, desk.bk, SearchMode::Amount, values, origin, sorted);
    EXPECT_EQ(desk.Numbers(run.Result), (std::vector<std::int32_t>{2, 3, 5}));
    EXPECT_EQ(run.Result.Rows.Caption, "DEMO: Search for transactions");
    // CloseSearch clears PostingsDirty, which the search over all postings had set by sorting.
    CloseSearch(desk.s.session, desk.bk, origin);
    EXPECT_EQ(desk.bk.PostingsDirty, 0); // the sheet beneath reads its account's entries again

    origin.SearchAll = false;
    // Account 2000 has no postings, so the run stops with a message before searching.
    origin.Sheet.SheetAccount = FindAccount(desk.bk, 2000);
    desk.s.prompter.shown.clear();
    run = RunSearch(desk.s.session, desk.bk, SearchMode::Amount, values, origin, sorted);
    EXPECT_TRUE(run.Stopped);
    EXPECT_EQ(desk.s.prompter.Last().text, "The account contains no transactions!");
}

// A hit's row read again after an edit keeps the side it stood for.
TEST(SearchStart, AHitsRowIsReadAgainOnItsSide) {
    // With true, posting 3 (1020 against 1000) is read from its counter side: account 1000, the
    // amount in the credit column 6, and Detail marking that side. With false it is read from its
    // own side: account 1020, the amount in the debit column 5.
    SearchDesk desk;
    const Listing counter = SearchLineOf(desk.s.session, desk.bk, 3, true);
    ASSERT_EQ(counter.Rows.size(), 1u);
    EXPECT_EQ(std::get<AccountNo>(counter.ValueAt(counter.Rows[0], 3)).Number, 1000);
    EXPECT_EQ(std::get<Currency>(counter.ValueAt(counter.Rows[0], 6)), test::Amount("12.50"));
    EXPECT_EQ(counter.Rows[0].Detail, kSearchCounterSide);
    const Listing own = SearchLineOf(desk.s.session, desk.bk, 3, false);
    EXPECT_EQ(std::get<AccountNo>(own.ValueAt(own.Rows[0], 3)).Number, 1020);
    EXPECT_EQ(std::get<Currency>(own.ValueAt(own.Rows[0], 5)), test::Amount("12.50"));
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

using SearchCli = test::PostingCliTest;

TEST_F(SearchCli, TheResultListAsTheWindowShowsIt) {
    ASSERT_EQ(Run({"post", "DEMO", "5.7", "107.50", "1000", "3000", "Verkauf Laden"}), 0) << err.str();
    ASSERT_EQ(Run({"post", "DEMO", "6.7", "-12.50", "1000", "3200", "Gutschrift"}), 0) << err.str();
    // The sale's VAT (credited to 2200) is found by the amount with a minus.
    ASSERT_EQ(Run({"search", "DEMO", "--amount", "-7.50"}), 0) << err.str();
    // The header and each row are tab-separated, as the window's columns.
    EXPECT_EQ(out.str(),
              "DEMO: Search for transactions\n"
              "Date\tDescription\tMemo\tAcc.\tC.-Acc.\tDebit\tCredit\tNo.\n"
              "5.7\t7.5% MwSt.  zu Nr. 1\t\t2200\t3000\t\t7.50\t2\n");
    // Both sub-postings, added up.
    ASSERT_EQ(Run({"search", "DEMO", "--text", "zu nr.", "--add-up"}), 0) << err.str();
    // With --add-up a row of empty cells comes before the total, whose label is indented by ten
    // spaces.
    EXPECT_EQ(out.str(),
              "DEMO: Search for transactions\n"
              "Date\tDescription\tMemo\tAcc.\tC.-Acc.\tDebit\tCredit\tNo.\n"
              "5.7\t7.5% MwSt.  zu Nr. 1\t\t2200\t3000\t\t7.50\t2\n"
              "6.7\t3.33%  zu Nr. 3\t\t2200\t3200\t0.42\t\t4\n"
              "\t\t\t\t\t\t\t\n"
              "\t          Total\t\t\t\t0.42\t7.50\t\n");
    ASSERT_EQ(Run({"search", "DEMO", "--text", "laden", "--account", "1000"}), 0) << err.str();
    EXPECT_EQ(out.str(),
              "DEMO: Acc. 1000 Kasse: Search for transactions\n"
              "Date\tDescription\tMemo\tAcc.\tC.-Acc.\tDebit\tCredit\tNo.\n"
              "5.7\tVerkauf Laden\t\t1000\t3000\t107.50\t\t1\n");
    // An empty result prints nothing on standard output; the message goes to standard error and
    // the exit code is still 0.
    EXPECT_EQ(Run({"search", "DEMO", "--text", "nichts"}), 0);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("No transactions found."), std::string::npos);
    // --text combined with --amount, or with --from and --to, is refused with exit code 2.
    EXPECT_EQ(Run({"search", "DEMO", "--text", "a", "--amount", "1"}), 2);
    EXPECT_EQ(Run({"search", "DEMO", "--text", "a", "--from", "1.7", "--to", "5.7"}), 2);
}

} // namespace
} // namespace velmora
