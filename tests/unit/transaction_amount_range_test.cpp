// Records whose amount or day the posting index cannot hold: an amount
// that would carry a balance beyond the Currency range, an amount without
// a negative, a day past the period's year. Such records come only from a
// damaged file; they are reported and left out like other damaged records,
// never added to a balance.
#include "model/transaction_file.h"
#include "support/books_session.h"
#include "support/sample_books.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

using test::BooksSession;
using test::ReadBytes;

struct Case {
    const char* what;
    std::vector<PostingToWrite> records;
    std::vector<std::int32_t> damaged;
    std::int64_t cashTicks; // balance of position 2 (Kasse) afterwards
    int firstMonthCode;     // the period's first month code; 0 = no period yet
};

TEST(TransactionAmountRange, RecordsBeyondTheIndexAreLeftOut) {
    const Currency most = Currency::Max();
    const std::vector<Case> cases = {
        {"two amounts whose sum leaves the range",
         {{188, most, 2, 3, "a", "", ""},
          {188, most, 2, 3, "b", "", ""},
          {188, Currency::FromUnits(-1), 2, 3, "c", "", ""}},
         {2},
         INT64_MAX - 10000, 187},
        {"a credit beyond the range on the counter-account",
         {{188, most, 3, 2, "a", "", ""}, {188, Currency::FromTicks(2), 3, 2, "b", "", ""}},
         {2},
         -INT64_MAX, 187},
        {"the one amount without a negative", {{188, Currency::Min(), 2, 3, "a", "", ""}}, {1}, 0, 187},
        {"the one amount without a negative in a deleted record",
         {{0, Currency::Min(), 10, 2, "", "", ""}, {188, Currency::FromUnits(1), 2, 3, "b", "", ""}},
         {1},
         10000, 187},
        {"the same account on both sides stays in range",
         {{188, most, 2, 2, "a", "", ""}, {188, most, 2, 2, "b", "", ""}},
         {},
         0, 187},
        {"the last day of the year without a period", {{372, Currency::FromUnits(1), 2, 3, "a", "", ""}}, {1}, 0, 0},
        {"the last day of the year in a period", {{372, Currency::FromUnits(1), 2, 3, "a", "", ""}}, {}, 10000, 187},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BooksSession s;
        Bookkeeping bk = test::SampleBooks();
        bk.PeriodFirstMonthCode = static_cast<std::int16_t>(c.firstMonthCode);
        ASSERT_TRUE(OpenTransactionFile(s.session, "DEMO"));
        for (std::size_t i = 0; i < c.records.size(); ++i)
            ASSERT_TRUE(WriteTransaction(s.session, bk, static_cast<std::int32_t>(i) + 1, c.records[i]));
        const std::string before = ReadBytes(s.dir / "DEMO.TRA");

        const LoadReport report = LoadTransactions(s.session, bk);
        EXPECT_EQ(report.DamagedRecords, c.damaged);
        EXPECT_EQ(bk.IndexCount(), 2 * static_cast<std::int32_t>(c.records.size() - c.damaged.size()));
        EXPECT_EQ(bk.Accounts[2].AccountBalance.Ticks(), c.cashTicks);
        EXPECT_EQ(s.prompter.shown.size(), c.damaged.empty() ? 0u : 1u);
        // Cash against the bank needs no reordering: the file stays as it was.
        EXPECT_EQ(ReadBytes(s.dir / "DEMO.TRA"), before);
    }
}

} // namespace
} // namespace velmora
