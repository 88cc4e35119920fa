// The shared computations of the evaluations on a period from July to June,
// where calendar order and period order part at the turn of the year.
#include "evaluations/balance_walk.h"
#include "evaluations/labels.h"
#include "evaluations/listing.h"
#include "evaluations/period_months.h"
#include "model/posting_index.h"
#include "model/transaction_file.h"
#include "support/books_session.h"
#include "support/sample_books.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

std::int16_t Code(int day, int month) { return static_cast<std::int16_t>((month - 1) * 31 + day); }

// The sample books (1.7.26 - 30.6.27) with an index of the given
// (account, day code, record) entries, in account order.
Bookkeeping BooksWithEntries(std::initializer_list<std::array<int, 3>> entries) {
    Bookkeeping bk = test::SampleBooks();
    for (const auto& [account, code, record] : entries)
        bk.PostingIndex.push_back({static_cast<std::int16_t>(DayCodeToRelative(bk, code)),
                                   static_cast<std::int16_t>(account), 8, record});
    return bk;
}

TEST(EvaluationDates, ARangeOverTheTurnOfTheYearFollowsThePeriod) {
    const Bookkeeping bk = BooksWithEntries(
        {{2, Code(1, 7), 1}, {2, Code(20, 12), 2}, {2, Code(5, 1), 3}, {2, Code(20, 3), 4}});
    const AccountBlock block = AccountEntries(bk, 2);
    struct Case { int from, to; std::int32_t first, last; int notFound; };
    const Case cases[] = {
        {Code(1, 12), Code(31, 1), 2, 3, 0},  // December to January: two entries
        {Code(6, 1), Code(30, 6), 4, 4, 0},   // after 5 January
        {Code(1, 4), Code(30, 6), 0, 4, 1},   // nothing after March
        {Code(2, 7), Code(19, 12), 2, 1, 1},  // between two entries: empty
        {Code(1, 7), Code(1, 7), 1, 1, 0},    // the opening day alone
    };
    for (const Case& c : cases) {
        const EntryRange r = FindRangeInAccount(bk, block, c.from, c.to);
        EXPECT_EQ(r.RangeFirst, c.first) << c.from << "-" << c.to;
        EXPECT_EQ(r.RangeLast, c.last) << c.from << "-" << c.to;
        EXPECT_EQ(r.NotFound, c.notFound) << c.from << "-" << c.to;
    }
}

TEST(EvaluationDates, TheLatestPostingIsTheLatestOfThePeriod) {
    const DateSettings dmy{"DMY", "."}, mdy{"MDY", "/"};
    Bookkeeping bk = BooksWithEntries({{2, Code(20, 12), 1}, {3, Code(5, 1), 2}, {4, Code(30, 11), 3}});
    EXPECT_EQ(LatestPostingDate(bk, dmy), "5.1");
    EXPECT_EQ(LatestPostingDate(bk, mdy), "1/5");
    const LatestDates d = LatestPostingDates(bk);
    EXPECT_EQ((std::array{d.Month, d.Day, d.SecondMonth, d.SecondDay}), (std::array{12, 20, 1, 5}));
    EnsureSelectedMonth(bk);
    EXPECT_EQ(bk.Views.SelectedMonth, 1);

    // Only the first calendar year: no second date.
    const Bookkeeping firstYear = BooksWithEntries({{2, Code(20, 12), 1}, {3, Code(1, 7), 2}});
    EXPECT_EQ(LatestPostingDates(firstYear).SecondMonth, 0);
    EXPECT_EQ(LatestPostingDate(firstYear, dmy), "20.12");

    // No posting at all: the period's first day, and ranges start there.
    Bookkeeping empty = test::SampleBooks();
    EXPECT_EQ(LatestPostingDate(empty, dmy), "1.7");
    std::string from, to = "31.12";
    DefaultDateRange(bk, dmy, from, to);
    EXPECT_EQ(from, "1.7");
    EXPECT_EQ(to, "31.12"); // typed texts stay
    to.clear();
    DefaultDateRange(bk, dmy, from, to);
    EXPECT_EQ(to, "5.1");
}

TEST(EvaluationMonths, OrderLengthAndClassWithinThePeriod) {
    Bookkeeping bk = test::SampleBooks(); // July 26 to June 27, last complete month September
    bk.LastCompleteMonth = 9;
    struct Case { int month, order, inPeriod, inActual; };
    const Case cases[] = {{7, 7, 1, 1}, {9, 9, 1, 1}, {10, 10, 1, 0}, {1, 13, 1, 0}, {6, 18, 1, 0}, {0, 12, 1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(PeriodMonthOrder(bk, c.month), c.order) << c.month;
        const MonthClass m = ClassifyMonth(bk, c.month);
        EXPECT_EQ(m.inPeriod, c.inPeriod) << c.month;
        EXPECT_EQ(m.inActual, c.inActual) << c.month;
    }
    bk.PeriodStartMonth = 1;
    bk.PeriodEndMonth = 6;
    EXPECT_EQ(ClassifyMonth(bk, 0).inPeriod, 0);
    bk.LastCompleteMonth = 0;
    EXPECT_EQ(ClassifyMonth(bk, 0).inPeriod, 1); // the opening, while no month is closed
    bk.PeriodStartMonth = 7;
    bk.PeriodEndMonth = 6;

    // February in the year the period gives it.
    struct Year { const char *start, *end; int february; };
    for (const Year& y : {Year{"95", "96", 29}, Year{"96", "97", 28}}) {
        bk.PeriodStartYearText = y.start;
        bk.PeriodEndYearText = y.end;
        EXPECT_EQ(DaysInMonth(bk, 2), y.february) << y.start;
    }
    bk.PeriodStartMonth = 1;
    bk.PeriodStartYearText = "96";
    EXPECT_EQ(DaysInMonth(bk, 2), 29);
    for (auto [month, days] : {std::pair{1, 31}, {4, 30}, {7, 31}, {8, 31}, {11, 30}, {12, 31}})
        EXPECT_EQ(DaysInMonth(bk, month), days) << month;
}

TEST(EvaluationMonths, NamesInThreeLanguages) {
    EXPECT_EQ(MonthName(UiLanguage::German, 3)->LongName, "M\xE4rz");
    EXPECT_EQ(MonthName(UiLanguage::French, 20)->ShortName, "Ao\xFB"); // 20 - 12 = August
    EXPECT_EQ(MonthName(UiLanguage::English, 0)->LongName, "None");
    EXPECT_EQ(MonthName(UiLanguage::German, 0)->ShortName, "Kein");
    EXPECT_FALSE(MonthName(UiLanguage::German, 25));
    EXPECT_FALSE(MonthName(UiLanguage::German, -1));
    const auto list = MonthList(UiLanguage::French);
    ASSERT_EQ(list.size(), 12u);
    EXPECT_EQ(list[1], "F\xE9vrier");
    EXPECT_EQ(list[11], "D\xE9" "cembre");
}

TEST(EvaluationSums, DebitCreditAndBalance) {
    Accumulators a;
    for (std::int64_t ticks : {50000, -20000, 0, 10000}) a.AccumulateEntry(Currency::FromTicks(ticks));
    EXPECT_EQ(a.DebitTotal, Currency::FromTicks(60000));
    EXPECT_EQ(a.CreditTotal, Currency::FromTicks(20000));
    EXPECT_EQ(a.RunningBalance, Currency::FromTicks(40000));
    a.OpenBalanceForward();
    EXPECT_EQ(a.DebitTotal, Currency::FromTicks(40000));
    EXPECT_EQ(a.CreditTotal, Currency());
    a.RunningBalance = Currency::FromTicks(-5);
    a.OpenBalanceForward();
    EXPECT_EQ(a.DebitTotal, Currency());
    EXPECT_EQ(a.CreditTotal, Currency::FromTicks(5));
}

TEST(EvaluationSums, TurnoverLeavesOutOpeningPostingsAndSettledItems) {
    const Bookkeeping bk = test::SampleBooks();
    const Currency hundred = Currency::FromUnits(100);
    TurnoverSums sums;
    AccumulateTurnover(bk, false, '\0', bk.PeriodStartCode, hundred, sums);    // opening posting
    AccumulateTurnover(bk, false, '\0', Code(2, 7), hundred, sums);           // debit
    AccumulateTurnover(bk, false, 'M', Code(2, 7), -hundred, sums);         // credit
    AccumulateTurnover(bk, true, 'M', Code(3, 7), hundred, sums);           // not an open item
    AccumulateTurnover(bk, true, 'O', Code(3, 7), hundred, sums);           // open item
    EXPECT_EQ(sums.Debit, Currency::FromUnits(200));
    EXPECT_EQ(sums.Credit, hundred);
}

TEST(EvaluationSums, BalanceUpToADayOfThePeriod) {
    test::BooksSession s;
    Bookkeeping bk = test::SampleBooks();
    ASSERT_TRUE(OpenTransactionFile(s.session, "DEMO"));
    const Currency hundred = Currency::FromUnits(100);
    ASSERT_TRUE(WriteTransaction(s.session, bk, 1, {Code(20, 12), hundred, 2, 12, "Dez", "", ""}));
    ASSERT_TRUE(WriteTransaction(s.session, bk, 2, {Code(5, 1), hundred, 12, 2, "Jan", "", ""}));
    LoadTransactions(s.session, bk);
    int flag = 1;
    EnsureAccountOrder(s.session, bk, flag);
    const Accumulators december = BalanceUpTo(s.session, bk, 2, DayCodeToRelative(bk, Code(31, 12)));
    EXPECT_EQ(december.RunningBalance, hundred);
    const Accumulators january = BalanceUpTo(s.session, bk, 2, DayCodeToRelative(bk, Code(31, 1)));
    EXPECT_EQ(january.RunningBalance, Currency());
    EXPECT_EQ(january.CreditTotal, hundred);
    EXPECT_EQ(BalanceUpTo(s.session, bk, 12, 372).RunningBalance, Currency());
}

TEST(EvaluationListing, LevelsAndLabels) {
    Bookkeeping bk = test::SampleBooks();
    bk.LevelExcluded = {0, -1, -1, -1, 0};
    EXPECT_EQ(CheckOnlyDetailLevel(bk), 1);
    bk.LevelExcluded[2] = 0;
    EXPECT_EQ(CheckOnlyDetailLevel(bk), 0);
    EXPECT_EQ(DoubleAmpersands("M\xFCller & S\xF6hne &&"), "M\xFCller && S\xF6hne &&&&");

    FifthLineSpacer spacer;
    std::string marks;
    spacer.TotalListed(); // a balance forward counts as a line
    for (int i = 0; i < 9; ++i) marks += spacer.LineListed() ? 'E' : '.';
    EXPECT_EQ(marks, "...E....E");
}

// The table of runs answers as a search through the index would, also
// after the index changed without a sort.
TEST(EvaluationBlocks, TheTableOfRunsAgreesWithASearch) {
    test::BooksSession s;
    Bookkeeping bk = BooksWithEntries({{4, Code(5, 1), 3}, {2, Code(1, 7), 1}, {2, Code(20, 12), 2}, {12, 5, 4}});
    int flag = 1;
    EnsureAccountOrder(s.session, bk, flag);
    for (int p = 0; p <= bk.AccountCount; ++p) {
        const AccountBlock table = AccountEntries(bk, p), search = FindAccountBlock(bk, p);
        EXPECT_EQ((std::array{table.BlockFirst, table.BlockLast, std::int32_t(table.NotFound)}),
                  (std::array{search.BlockFirst, search.BlockLast, std::int32_t(search.NotFound)}))
            << p;
    }
    bk.PostingIndex.push_back({1, 3, 8, 5}); // a posting stored since
    EXPECT_EQ(AccountEntries(bk, 3).BlockFirst, bk.IndexCount());
    bk.PostingIndex.pop_back();
    std::swap(bk.PostingIndex[2], bk.PostingIndex[3]); // changed in place, as many entries as before
    EXPECT_EQ(AccountEntries(bk, 4).BlockFirst, 2);
}

// Records are kept in memory once read; a write reaches the disk and what
// is read afterwards alike.
TEST(EvaluationRecords, WrittenRecordsAreReadBackAsWritten) {
    test::BooksSession s;
    const Bookkeeping bk = test::SampleBooks();
    ASSERT_TRUE(OpenTransactionFile(s.session, "DEMO"));
    ASSERT_TRUE(WriteTransaction(s.session, bk, 1, {Code(2, 7), Currency::FromUnits(5), 2, 12, "alt", "", ""}));
    EXPECT_EQ(ReadTransaction(s.session, bk, 1).PostingText, "alt");
    ASSERT_TRUE(WriteTransaction(s.session, bk, 1, {Code(2, 7), Currency::FromUnits(7), 2, 12, "neu", "O", ""}));
    const ReadPosting again = ReadTransaction(s.session, bk, 1);
    EXPECT_EQ(again.PostingText, "neu");
    EXPECT_EQ(again.CurrentFlagA, "O");
    EXPECT_EQ(ReadEntryAmount(s.session, -1).CurrentAmount, -Currency::FromUnits(7));

    // Another program's change is seen after the file is opened again.
    const std::string bytes = test::ReadBytes(s.dir / "DEMO.TRA");
    test::WriteBytes(s.dir / "DEMO.TRA", std::string(bytes.size(), '\0'));
    ASSERT_TRUE(OpenTransactionFile(s.session, "DEMO"));
    EXPECT_EQ(ReadEntryAmount(s.session, 1).CurrentTransaction.DayCode, 0);
}

} // namespace
} // namespace velmora
