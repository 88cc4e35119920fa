/*
 * Checks the Bookkeeping model's day arithmetic, its lookups of accounts in the chart and of runs
 * in the posting index, its reset and its resizing of tables. Day codes give every month 31 slots,
 * so (month - 1) * 31 + day maps a date to a code from 1 to 372. Relative days count those slots
 * from the period's first month and wrap past December. The index tests push entries straight into
 * PostingIndex and search it run by run, each search starting after the previous run's last
 * position.
 */
#include "model/bookkeeping.h"
#include "support/sample_books.h"
#include "support/test_keys.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Bookkeeping, RelativeDaysRunChronologicallyThroughThePeriod) {
    Bookkeeping bk;
    bk.PeriodStartMonth = 7;
    // The day code of July 1: (7 - 1) * 31 + 1 = 187.
    bk.PeriodFirstMonthCode = 7 * 31 - 30; // 187
    struct Case { int month, day, relative; };
    // From 1 July, 31 December (code 372) is relative day 186, and 1 January (code 1) continues at
    // 187. 15 March (code 77) is 186 + 77 = 263, and 31 June (code 186) is 372, the last slot.
    for (const Case& c : {Case{7, 1, 1}, Case{12, 31, 186}, Case{1, 1, 187}, Case{3, 15, 263}, Case{6, 31, 372}}) {
        const int code = (c.month - 1) * 31 + c.day;
        EXPECT_EQ(DayCodeToRelative(bk, code), c.relative) << c.month << "/" << c.day;
        EXPECT_EQ(RelativeToDayCode(bk, c.relative), code) << c.month << "/" << c.day;
        // DecodeEntryDate reads the relative day from IndexDay, which holds a 16-bit value.
        IndexEntry e;
        e.IndexDay = static_cast<std::int16_t>(c.relative);
        MonthDay md = DecodeEntryDate(bk, e);
        EXPECT_EQ(md.Month, c.month);
        EXPECT_EQ(md.Day, c.day);
    }
    // A calendar-year period: relative day and day code coincide.
    bk.PeriodFirstMonthCode = 1;
    for (int code : {1, 77, 372}) {
        EXPECT_EQ(DayCodeToRelative(bk, code), code);
        EXPECT_EQ(RelativeToDayCode(bk, code), code);
    }
}

TEST(Bookkeeping, FindsAccountsAndTheirRunsInTheIndex) {
    Bookkeeping bk = test::SampleBooks();
    // FindAccount returns the chart row, 3 for account 1020, and 0 when no row holds the number.
    EXPECT_EQ(FindAccount(bk, 1020), 3);
    EXPECT_EQ(FindAccount(bk, 9999), 0);
    EXPECT_EQ(FindAccount(bk, 0), 0) << "empty rows beyond the chart are not found";

    // An account-ordered index: account 2 twice, account 3 (the second side
    // carries a minus sign), account 10.
    for (auto [account, record] : {std::pair{2, 1}, {2, 2}, {-3, -1}, {10, -2}})
        bk.PostingIndex.push_back({1, static_cast<std::int16_t>(account), 1, record});
    // Run positions count from 1: account 2 fills positions 1 and 2, and the -3 entry is still
    // found as account 3.
    AccountBlock b = FindAccountBlock(bk, 2);
    EXPECT_EQ(b.NotFound, 0);
    EXPECT_EQ(b.BlockFirst, 1);
    EXPECT_EQ(b.BlockLast, 2);
    b = FindAccountBlock(bk, 3, b.BlockLast);
    EXPECT_EQ(b.BlockFirst, 3);
    EXPECT_EQ(b.BlockLast, 3);
    // Starting after position 3, account 10's run begins at 4.
    EXPECT_EQ(FindAccountBlock(bk, 10, b.BlockLast).BlockFirst, 4);
    EXPECT_EQ(FindAccountBlock(bk, 5).NotFound, 1) << "an account without postings";
    EXPECT_EQ(FindAccountBlock(bk, 2, 2).NotFound, 1) << "searching goes on after the previous run";
}

TEST(Bookkeeping, ResetLeavesNothingOfThePreviousBooks) {
    Bookkeeping bk = test::SampleBooks();
    // Every field set here differs from its default, so the checks below show that the reset
    // touched it.
    bk.PostingIndex.push_back({1, 2, 3, 1});
    bk.TransactionCount = 1;
    bk.Accounts[2].AccountBalance = Currency::FromUnits(50);
    bk.StructureDirty = bk.PostingsDirty = 1;
    bk.BookPassword = test::KeyOfSeed(1);
    bk.Views.PostingFormFields[1] = "5.3";
    ResetBookkeeping(bk);

    // ClassBounds is compared with a default-constructed Bookkeeping rather than with a literal.
    const Bookkeeping fresh;
    EXPECT_EQ(bk.BookkeepingName, "");
    EXPECT_EQ(bk.AccountCount, 0);
    EXPECT_EQ(bk.Accounts[2].AccountNumber, 0);
    EXPECT_EQ(bk.Accounts[2].AccountName, "");
    EXPECT_TRUE(bk.Accounts[2].AccountBalance.IsZero());
    EXPECT_EQ(bk.IndexCount(), 0);
    EXPECT_EQ(bk.TransactionCount, 0);
    EXPECT_EQ(bk.ClassBounds, fresh.ClassBounds);
    EXPECT_EQ(bk.StandardCount, 0);
    EXPECT_EQ(bk.Standards[1].StandardPosting[5], "");
    EXPECT_EQ(bk.LinkedMax, 0);
    EXPECT_EQ(bk.PeriodicPostingCount, 0);
    EXPECT_EQ(bk.Periodics[1].PeriodicPostingTable[5], "");
    EXPECT_EQ(bk.LiquidityAccountCount, 0);
    EXPECT_EQ(bk.LiquidityAccount[1], 0);
    EXPECT_EQ(bk.VatLineCount, 0);
    EXPECT_EQ(bk.PrintHeaderText, "");
    EXPECT_EQ(bk.StrictMode, 0);
    EXPECT_EQ(bk.OvertypeMode, 0);
    EXPECT_EQ(bk.LastCompleteMonth, 0);
    EXPECT_EQ(bk.StructureDirty, 0);
    EXPECT_EQ(bk.PostingsDirty, 0);
    EXPECT_EQ(bk.Views.PostingFormFields[1], "");
    // The period's day and month fields are always overwritten before use.
    EXPECT_EQ(bk.PeriodStartMonth, 7);
}

TEST(Bookkeeping, ResizingKeepsWhatIsThere) {
    Bookkeeping bk = test::SampleBooks();
    bk.VatLineCount = 5;
    ResizeVatLines(bk);
    EXPECT_EQ(bk.VatLineText[1], "Umsatz 8.1%");
    EXPECT_EQ(bk.VatLineText.size(), 6u);
    // Each standard's LinkedAccounts grows to LinkedMax + 1 entries, here 5, keeping its values
    // such as 3200.
    ResizeLinkedAccounts(bk, 4);
    EXPECT_EQ(bk.LinkedMax, 4);
    EXPECT_EQ(bk.Standards[1].LinkedAccounts[2], 3200);
    EXPECT_EQ(bk.Standards[7].LinkedAccounts.size(), 5u);
}

} // namespace
} // namespace velmora
