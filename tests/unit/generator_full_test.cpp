// The full-size books: the largest bookkeeping the format allows, sound,
// with exactly the counts asked for, and a ledger journal beside it whose
// totals are the books' balances. One generation only: it is slow under
// the sanitizers.
#include "generator/full_books.h"
#include "generator/generate_books.h"
#include "generator/ledger_journal.h"
#include "model/windows1252.h"
#include "shell/books_check.h"
#include "shell/open_bookkeeping.h"
#include "support/books_session.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace velmora::test {
namespace {

// Ten-thousandths from "-1234.50 EUR" (the journal's amounts are exact).
std::int64_t Ticks(const std::string& amount) {
    const bool negative = amount[0] == '-';
    const std::string digits = amount.substr(negative ? 1 : 0, amount.find(' ') - (negative ? 1 : 0));
    const std::size_t point = digits.find('.');
    std::string fraction = digits.substr(point + 1);
    fraction.resize(4, '0');
    const std::int64_t t = std::stoll(digits.substr(0, point)) * 10000 + std::stoll(fraction);
    return negative ? -t : t;
}

struct JournalTotals {
    std::map<std::string, std::int64_t> ByAccount;
    int Transactions = 0;
    int Unbalanced = 0;
};

// Reads the journal as ledger would: a dated line opens a transaction,
// each indented line is a posting "account, two blanks, amount".
JournalTotals Totals(const std::string& journal) {
    JournalTotals totals;
    std::istringstream in(journal);
    std::string line;
    std::int64_t open = 0;
    while (std::getline(in, line)) {
        if (line.rfind("20", 0) == 0) {
            totals.Unbalanced += open != 0;
            open = 0;
            ++totals.Transactions;
        } else if (line.rfind("    ", 0) == 0) {
            const std::size_t gap = line.find("  ", 4);
            const std::int64_t t = Ticks(line.substr(gap + 2));
            totals.ByAccount[line.substr(4, gap - 4)] += t;
            open += t;
        }
    }
    totals.Unbalanced += open != 0;
    return totals;
}

TEST(FullSizeBooks, AreTheLargestSoundBooksAndTheJournalAgrees) {
    BooksSession s;
    const auto made = generator::GenerateBooks(s.session, {"FULL", generator::BooksSize::Full, UiLanguage::English, 1});
    ASSERT_EQ(made.ErrorField, 0);
    EXPECT_TRUE(s.prompter.shown.empty());
    EXPECT_EQ(made.TransactionCount, kMaxTransactions);
    EXPECT_EQ(made.DeletedCount, 24);

    Bookkeeping bk;
    const OpenOutcome opened = OpenBookkeeping(s.session, bk, "FULL.VLM", {}, OpenMode::ReadOnly);
    ASSERT_EQ(opened.ErrorField, 0);
    EXPECT_TRUE(CheckBooks(s.session, bk, opened.Load).empty());
    EXPECT_EQ(bk.TransactionCount, 32700);
    EXPECT_EQ(bk.IndexCount(), 2 * (32700 - 24));
    EXPECT_EQ(bk.AccountCount, kMaxAccounts);
    EXPECT_EQ(bk.PeriodStartText, "01.07.24");
    EXPECT_EQ(bk.PeriodEndText, "30.06.25");
    // Every class with groups on levels 1 to 3, debtors and creditors, a
    // capital and an interim account.
    for (int level = 1; level <= 4; ++level) EXPECT_EQ(bk.LevelExcluded[level], 0) << level;
    for (int bound = 1; bound <= 12; ++bound) EXPECT_GT(bk.ClassBounds[bound], 0) << bound;
    EXPECT_EQ(bk.ClassBounds[10] - bk.ClassBounds[9] + 1, generator::full::kDebtors);
    EXPECT_EQ(bk.ClassBounds[12] - bk.ClassBounds[11] + 1, generator::full::kCreditors);
    EXPECT_EQ(bk.Accounts[static_cast<std::size_t>(bk.CapitalAccount)].AccountNumber, generator::full::kCapitalAccount);
    EXPECT_EQ(bk.Accounts[static_cast<std::size_t>(bk.InterimAccount)].AccountNumber, generator::full::kInterimAccount);

    // The journal: every dated posting once, each balanced, and every
    // account's total its balance in the books.
    const JournalTotals totals = Totals(ReadBytes(made.LedgerFile));
    EXPECT_EQ(totals.Transactions, 32700 - 24);
    EXPECT_EQ(totals.Unbalanced, 0);
    int accountsPosted = 0;
    for (int p = 1; p <= bk.AccountCount; ++p) {
        const Currency balance = bk.Accounts[static_cast<std::size_t>(p)].AccountBalance;
        const auto it = totals.ByAccount.find(generator::LedgerAccountName(bk, p));
        if (it == totals.ByAccount.end()) {
            EXPECT_EQ(balance, Currency()) << p;
            continue;
        }
        ++accountsPosted;
        EXPECT_EQ(it->second, balance.Ticks()) << it->first;
    }
    EXPECT_EQ(static_cast<std::size_t>(accountsPosted), totals.ByAccount.size());
    CloseBookkeeping(s.session, bk);
}

TEST(LedgerJournal, WritesAmountsExactly) {
    EXPECT_EQ(generator::LedgerAmount(Currency::FromTicks(12345000)), "1234.50 EUR");
    EXPECT_EQ(generator::LedgerAmount(Currency::FromTicks(-5)), "-0.0005 EUR");
    EXPECT_EQ(generator::LedgerAmount(Currency()), "0.00 EUR");
    EXPECT_EQ(generator::LedgerAmount(Currency::FromTicks(-100)), "-0.01 EUR");
}

} // namespace
} // namespace velmora::test
