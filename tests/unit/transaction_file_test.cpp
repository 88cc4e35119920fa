/*
 * Tests the transaction file: the 46-byte record layout, writing and loading postings, and the
 * index and account balances that loading builds. They also cover how a load normalises records,
 * how it reports damaged records and a torn tail without touching them, and how the index is
 * re-sorted by account, date or number. Each fixture opens the file with OpenTransactionFile
 * before anything is written. WriteTransaction takes a 1-based record number, and LoadTransactions
 * then reads the file back into the Bookkeeping it is given.
 */
#include "model/posting_index.h"
#include "model/scrambling.h"
#include "model/structure_file.h"
#include "model/transaction_file.h"
#include "support/books_session.h"
#include "support/sample_books.h"
#include "support/test_keys.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::BooksSession;
using test::ReadBytes;

TEST(TransactionRecord, FieldsStandAtTheirOffsets) {
    TransactionRecord r;
    r.DayCode = 67;
    r.Amount = Currency::FromTicks(-1000000); // -100.0000
    r.Account = -2;
    r.CounterAccount = 300;
    r.Text = "Miete M\xE4rz" + std::string(20, ' ');
    r.FlagA = 'M';
    r.FlagB = 'D';
    const RecordBytes b = EncodeRecord(r);
    const std::string bytes(b.begin(), b.end());
    // The fields are little-endian and packed with no gaps: day code 67 at bytes 0-1, the signed
    // 8-byte tick amount at 2-9, account -2 at 10-11 and counter-account 300 at 12-13.
    EXPECT_EQ(bytes.substr(0, 2), std::string("\x43\x00", 2));
    EXPECT_EQ(bytes.substr(2, 8), std::string("\xC0\xBD\xF0\xFF\xFF\xFF\xFF\xFF", 8));
    EXPECT_EQ(bytes.substr(10, 2), std::string("\xFE\xFF", 2));
    EXPECT_EQ(bytes.substr(12, 2), std::string("\x2C\x01", 2));
    // The text takes exactly 30 bytes, so the text set above has to fill that width for this
    // comparison to hold, and the two flag bytes end the record at 46.
    EXPECT_EQ(bytes.substr(14, 30), r.Text);
    EXPECT_EQ(bytes.substr(44, 2), "MD");
    const TransactionRecord back = DecodeRecord(b);
    EXPECT_EQ(back.DayCode, 67);
    EXPECT_EQ(back.Amount, r.Amount);
    EXPECT_EQ(back.Account, -2);
    EXPECT_EQ(back.CounterAccount, 300);
    EXPECT_EQ(back.Text, r.Text);
}

// The sample chart's positions: 2 cash, 3 bank, 4 debtor, 6 creditor,
// 8 capital, 10 expense, 12 revenue. Period from July.
class LoadedBooks : public ::testing::Test {
protected:
    // Record numbers are i + 1, so posting[1] becomes record 2, a deleted record with day code 0.
    // The raw bytes are captured before LoadTransactions, because loading rewrites swapped records
    // in place.
    void SetUp() override {
        bk = test::SampleBooks();
        ASSERT_TRUE(OpenTransactionFile(s.session, "DEMO"));
        const std::vector<PostingToWrite> postings = {
            {67, Currency::FromUnits(100), 10, 2, "Material bar", "", ""},    // expense against cash: swapped
            {0, Currency(), 0, 0, "", "", ""},                                // deleted
            {187, Currency::FromUnits(500), 6, 3, "Zahlung Dupont", "M", ""}, // liability against asset: swapped
            {188, Currency::FromUnits(50), 3, 6, "Gutschrift", "", ""},       // asset against liability: kept
            {187, Currency::FromUnits(1000), 3, 8, "Er\xF6" "ffnung Bank", "", ""},
            {187, Currency::FromUnits(200), 2, 8, "Er\xF6" "ffnung Kasse", "", ""},
            {196, Currency::FromUnits(80), 12, 4, "Rechnung 17", "O", ""},    // revenue against debtor: swapped
            {201, Currency::FromUnits(30), -2, 12, "Barverkauf", "", "D"},     // written by the posting form
        };
        for (std::size_t i = 0; i < postings.size(); ++i)
            ASSERT_TRUE(WriteTransaction(s.session, bk, static_cast<std::int32_t>(i + 1), postings[i]));
        input = ReadBytes(s.dir / "DEMO.TRA");
        report = LoadTransactions(s.session, bk);
    }
    // (|account|, record) of each entry in index order.
    std::vector<std::pair<int, int>> Entries() const {
        // Entries are 1-based up to IndexCount(). The second side of a record is stored with a
        // negative IndexRecord, so the pairs show which side each entry is.
        std::vector<std::pair<int, int>> v;
        for (std::int32_t i = 1; i <= bk.IndexCount(); ++i)
            v.emplace_back(std::abs(bk.PostingIndex[i].IndexAccount), bk.PostingIndex[i].IndexRecord);
        return v;
    }
    BooksSession s;
    Bookkeeping bk;
    std::string input;
    LoadReport report;
};

TEST_F(LoadedBooks, NormalisesRecordsAndBuildsIndexAndBalances) {
    EXPECT_TRUE(test::MatchesGolden("transactions_input.tra", input));
    EXPECT_TRUE(test::MatchesGolden("transactions_normalised.tra", ReadBytes(s.dir / "DEMO.TRA")));
    // The deleted record still counts as a transaction, but only the 7 live records reach the
    // index, with two entries each, which gives 14.
    EXPECT_EQ(bk.TransactionCount, 8);
    EXPECT_EQ(bk.IndexCount(), 14);
    EXPECT_TRUE(report.DamagedRecords.empty());
    struct Balance { int position; std::int64_t units; };
    // Worked through: cash is 200 opening, minus 100 material, plus 30 sale, which gives 130.
    // Creditor is 500 minus 50, which gives 450. Revenue is 80 minus 30, which gives 50. Position
    // 1 holds no postings and stays at 0.
    for (Balance b : {Balance{2, 130}, {3, 550}, {4, -80}, {6, 450}, {8, -1200}, {10, 100}, {12, 50}, {1, 0}})
        EXPECT_EQ(bk.Accounts[b.position].AccountBalance, Currency::FromUnits(b.units)) << "position " << b.position;

    // Swapped: cash debited with -100 against the expense account.
    const ReadPosting first = ReadTransaction(s.session, bk, 1);
    EXPECT_EQ(first.CurrentTransaction.Account, 2);
    EXPECT_EQ(first.CurrentTransaction.CounterAccount, 10);
    EXPECT_EQ(first.CurrentTransaction.Amount, Currency::FromUnits(-100));
    EXPECT_EQ(first.PostingText, "Material bar");
    // Kept: an asset against a liability.
    EXPECT_EQ(ReadTransaction(s.session, bk, 4).CurrentTransaction.Account, 3);
    const ReadPosting third = ReadTransaction(s.session, bk, 3);
    EXPECT_EQ(third.CurrentFlagA, "M");
    // Record -3 reads the counter side of record 3. Its stored amount is -500 after the swap, so
    // this side shows +500.
    EXPECT_EQ(ReadEntryAmount(s.session, -3).CurrentAmount, Currency::FromUnits(500));
    EXPECT_EQ(ReadTransaction(s.session, bk, 8).CurrentFlagB, "D");
    EXPECT_EQ(ReadTransaction(s.session, bk, 2).PostingText, "");

    // The second side of the posting-form record carries the sign.
    EXPECT_EQ(bk.PostingIndex[13].IndexAccount, 2);
    EXPECT_EQ(bk.PostingIndex[13].IndexCounterAccount, 12);
    EXPECT_EQ(bk.PostingIndex[14].IndexAccount, 12);
    EXPECT_EQ(bk.PostingIndex[14].IndexCounterAccount, 2);
    // Loading indexes records in file order, each as +n then -n. Records 1, 3 and 4 take entries 1
    // to 6, so -4 lands at entry 6.
    EXPECT_EQ(FindEntryOfRecord(bk, -4), 6);
    EXPECT_EQ(FindEntryOfRecord(bk, 2), 0) << "a deleted record has no entries";
}

TEST_F(LoadedBooks, SortsInEachOrder) {
    int flag = 1;
    // The flag is passed by reference and cleared once the account order has been ensured.
    EnsureAccountOrder(s.session, bk, flag);
    EXPECT_EQ(flag, 0);
    // Account order; the capital account's entries by counter-account (cash
    // record 6 before bank record 5) although record 5 comes first.
    using E = std::vector<std::pair<int, int>>;
    // Inside each account the period's date order applies, so record 1 with day 67 comes after
    // days 187 and 201. Same-day entries follow their counter-account.
    EXPECT_EQ(Entries(), (E{{2, 6}, {2, 8}, {2, 1}, {3, 3}, {3, 5}, {3, 4}, {4, 7},
                            {6, -3}, {6, -4}, {8, -6}, {8, -5}, {10, -1}, {12, -7}, {12, -8}}));
    SortIndex(s.session, bk, kByDate);
    // Both sides of a record stay adjacent. The day-187 records 3, 5 and 6 keep ascending record
    // order, and day 67 sorts last.
    EXPECT_EQ(Entries(), (E{{3, 3}, {6, -3}, {3, 5}, {8, -5}, {2, 6}, {8, -6}, {3, 4}, {6, -4},
                            {4, 7}, {12, -7}, {2, 8}, {12, -8}, {2, 1}, {10, -1}}));
    SortIndex(s.session, bk, kByNumber);
    EXPECT_EQ(Entries(), (E{{2, 1}, {10, -1}, {3, 3}, {6, -3}, {3, 4}, {6, -4}, {3, 5}, {8, -5},
                            {2, 6}, {8, -6}, {4, 7}, {12, -7}, {2, 8}, {12, -8}}));
    // Already in account order: no re-sort, but the capital run is ordered.
    SortIndex(s.session, bk, kByAccount);
    flag = 1;
    EnsureAccountOrder(s.session, bk, flag);
    // After a plain account sort, EnsureAccountOrder still puts the capital run's cash side -6
    // ahead of the bank side -5, at entry 10.
    EXPECT_EQ(Entries()[9], (std::pair{8, -6}));
}

TEST(TransactionFile, DeletedRecordCountsButIsNotIndexed) {
    BooksSession s;
    Bookkeeping bk = test::SampleBooks();
    ASSERT_TRUE(OpenTransactionFile(s.session, "DEMO"));
    WriteTransaction(s.session, bk, 1, {188, Currency::FromUnits(5), 2, 3, "a", "", ""});
    WriteTransaction(s.session, bk, 2, {0, Currency(), 0, 0, "", "", ""});
    WriteTransaction(s.session, bk, 3, {189, Currency::FromUnits(5), 2, 3, "b", "", ""});
    LoadTransactions(s.session, bk);
    // All three records count, but only records 1 and 3 are indexed, which gives 4 entries.
    EXPECT_EQ(bk.TransactionCount, 3);
    EXPECT_EQ(bk.IndexCount(), 4);
}

TEST(TransactionFile, EmptyFileGivesAnEmptyIndex) {
    BooksSession s;
    Bookkeeping bk = test::SampleBooks();
    ASSERT_TRUE(OpenTransactionFile(s.session, "DEMO"));
    LoadTransactions(s.session, bk);
    EXPECT_EQ(bk.TransactionCount, 0);
    EXPECT_EQ(bk.IndexCount(), 0);
    // An empty file is not a damaged one, so no warning is prompted.
    EXPECT_TRUE(s.prompter.shown.empty());
}

TEST(TransactionFile, NoExpenseClassSwapsNothing) {
    BooksSession s;
    Bookkeeping bk = test::SampleBooks();
    // With both bounds zeroed no account falls in the class, and the byte comparison below shows
    // the load leaves the record exactly as written.
    bk.ClassBounds[5] = bk.ClassBounds[6] = 0;
    ASSERT_TRUE(OpenTransactionFile(s.session, "DEMO"));
    WriteTransaction(s.session, bk, 1, {188, Currency::FromUnits(5), 3, 2, "Bank an Kasse", "", ""});
    const std::string before = ReadBytes(s.dir / "DEMO.TRA");
    LoadTransactions(s.session, bk);
    EXPECT_EQ(ReadBytes(s.dir / "DEMO.TRA"), before);
}

TEST(TransactionFile, DamagedRecordsAreReportedAndLeftAlone) {
    BooksSession s;
    Bookkeeping bk = test::SampleBooks();
    ASSERT_TRUE(OpenTransactionFile(s.session, "DEMO"));
    WriteTransaction(s.session, bk, 1, {188, Currency::FromUnits(5), 10, 2, "gut", "", ""});
    // Day 400, counter position 14 and account 0 each make a record damaged, while record 1 stays
    // sound.
    WriteTransaction(s.session, bk, 2, {400, Currency::FromUnits(5), 10, 2, "Tag 400", "", ""});
    WriteTransaction(s.session, bk, 3, {188, Currency::FromUnits(5), 10, 14, "Konto 14", "", ""});
    WriteTransaction(s.session, bk, 4, {188, Currency::FromUnits(5), 0, 2, "Konto 0", "", ""});
    std::string bytes = ReadBytes(s.dir / "DEMO.TRA") + "PARTIAL";
    test::WriteBytes(s.dir / "DEMO.TRA", bytes);
    ASSERT_TRUE(OpenTransactionFile(s.session, "DEMO"));

    const LoadReport report = LoadTransactions(s.session, bk);
    EXPECT_EQ(report.DamagedRecords, (std::vector<std::int32_t>{2, 3, 4}));
    // The seven bytes of "PARTIAL" are too few for a record and are counted as a torn tail.
    EXPECT_EQ(report.TrailingBytes, 7);
    EXPECT_EQ(bk.TransactionCount, 4);
    EXPECT_EQ(bk.IndexCount(), 2);
    // Only record 1 enters the balances. It is swapped on load, so the expense account carries +5.
    EXPECT_EQ(bk.Accounts[10].AccountBalance, Currency::FromUnits(5));
    ASSERT_EQ(s.prompter.shown.size(), 1u);
    EXPECT_EQ(s.prompter.Last().title, "Warnung!");
    EXPECT_NE(s.prompter.Last().text.find("Buchungsnummer(n): 2, 3, 4"), std::string::npos);
    EXPECT_NE(s.prompter.Last().text.find("unvollst\xE4ndig"), std::string::npos);
    // Only the sound record was normalised; the others and the tail stay.
    const std::string after = ReadBytes(s.dir / "DEMO.TRA");
    // The first 46 bytes change only because record 1 was swapped. Everything from offset 46 on,
    // the damaged records and the tail included, is byte-identical.
    EXPECT_NE(after.substr(0, 46), bytes.substr(0, 46));
    EXPECT_EQ(after.substr(46), bytes.substr(46));
    // A new posting goes after the last whole record.
    WriteTransaction(s.session, bk, 5, {190, Currency::FromUnits(1), 2, 3, "neu", "", ""});
    // Record 5 is written at offset 4 × 46, over the torn tail, so the file ends up at exactly
    // five whole records.
    EXPECT_EQ(ReadBytes(s.dir / "DEMO.TRA").size(), 5u * 46);
}

TEST(TransactionFile, TextsAreScrambledWithTheKey) {
    BooksSession s;
    Bookkeeping bk = test::SampleBooks();
    bk.BookPassword = test::KeyOfSeed(3);
    ASSERT_TRUE(OpenTransactionFile(s.session, "DEMO"));
    WriteTransaction(s.session, bk, 1, {188, Currency::FromUnits(5), 2, 3, "Geheime Zahlung an X", "", ""});
    // The plain text must not appear anywhere in the file bytes, yet reading through the same
    // books with their key restores it.
    EXPECT_EQ(ReadBytes(s.dir / "DEMO.TRA").find("Geheime"), std::string::npos);
    EXPECT_EQ(ReadTransaction(s.session, bk, 1).PostingText, "Geheime Zahlung an X");
    // A text longer than 30 characters is cut after scrambling.
    WriteTransaction(s.session, bk, 2, {188, Currency::FromUnits(5), 2, 3, std::string(40, 'x'), "", ""});
    EXPECT_EQ(ReadTransaction(s.session, bk, 2).PostingText, std::string(30, 'x'));
    // One text in two records: two different byte runs in the file.
    for (std::int32_t n : {3, 4})
        WriteTransaction(s.session, bk, n, {188, Currency::FromUnits(5), 2, 3, "Vorsteuer", "", ""});
    const std::string bytes = ReadBytes(s.dir / "DEMO.TRA");
    // Offset 14 within each record is the text field. Equal texts in records 3 and 4 scramble
    // differently, so the scrambling depends on the record's position.
    EXPECT_NE(bytes.substr(2 * kRecordSize + 14, 30), bytes.substr(3 * kRecordSize + 14, 30));
    // A record rewritten in place (a changed posting) reads as written.
    WriteTransaction(s.session, bk, 3, {188, Currency::FromUnits(5), 2, 3, "Vorsteuer 19%", "M", ""});
    EXPECT_EQ(ReadTransaction(s.session, bk, 3).PostingText, "Vorsteuer 19%");
    EXPECT_EQ(ReadTransaction(s.session, bk, 4).PostingText, "Vorsteuer");
}

} // namespace
} // namespace velmora
