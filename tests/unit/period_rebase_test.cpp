#include "shell/rebase_index.h"
#include "support/books_session.h"
#include "support/sample_books.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Entries of a calendar-year index (base 1): a posting of 15 March and one
// of 20 August, account 2 against 3 and 10 against 2.
Bookkeeping CalendarYearIndex() {
    Bookkeeping bk = test::SampleBooks();
    bk.PeriodFirstMonthCode = 1;
    bk.PostingIndex = {IndexEntry{}, {77, 2, 3, 1}, {77, 3, 2, -1}, {237, 10, 2, 2}, {237, 2, 10, -2}};
    return bk;
}

TEST(PeriodRebase, StartMonthOneToSevenMovesFifteenthOfMarch) {
    test::BooksSession s;
    Bookkeeping bk = CalendarYearIndex();
    RebaseIndex(s.session, bk, 1, 187);
    EXPECT_EQ(bk.PeriodFirstMonthCode, 187);
    // 15 March: day code 77, relative day 263 from July; 20 August: 51.
    // Sorted by account, then day.
    const std::vector<std::tuple<int, int, int>> expected = {{2, 51, -2}, {2, 263, 1}, {3, 263, -1}, {10, 51, 2}};
    ASSERT_EQ(bk.IndexCount(), 4);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const IndexEntry& e = bk.PostingIndex[i + 1];
        EXPECT_EQ(std::tuple(int(e.IndexAccount), int(e.IndexDay), int(e.IndexRecord)), expected[i]) << i;
    }
    EXPECT_EQ(DecodeEntryDate(bk, bk.PostingIndex[2]).Month, 3);
    EXPECT_EQ(DecodeEntryDate(bk, bk.PostingIndex[2]).Day, 15);
}

TEST(PeriodRebase, TheSameStartMonthLeavesTheIndex) {
    test::BooksSession s;
    Bookkeeping bk = CalendarYearIndex();
    const std::vector<IndexEntry> before = bk.PostingIndex;
    RebaseIndex(s.session, bk, 1, 1);
    ASSERT_EQ(bk.PostingIndex.size(), before.size());
    for (std::size_t i = 1; i < before.size(); ++i) {
        EXPECT_EQ(bk.PostingIndex[i].IndexDay, before[i].IndexDay);
        EXPECT_EQ(bk.PostingIndex[i].IndexRecord, before[i].IndexRecord);
    }
}

} // namespace
} // namespace velmora
