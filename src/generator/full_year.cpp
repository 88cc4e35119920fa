// The postings of the full-size books: opening balances on the first day,
// then month by month an even share of the records, each a sale, a cash
// sale, a purchase, a payment received, a payment made or wages, in date
// order; at the end a few wage postings are deleted again.
#include "generator/full_books.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <vector>

namespace velmora::generator {
namespace {

using namespace full;

constexpr Text3 kOpening{"Er\xF6" "ffnungsbilanz", "Opening balance", "Bilan d'ouverture"};
constexpr Text3 kInvoice{"Rechnung", "Invoice", "Facture"};
constexpr Text3 kCashSale{"Barverkauf", "Cash sale", "Vente au comptant"};
constexpr Text3 kBill{"Lief.-Rechnung", "Supplier invoice", "Facture fourn."};
constexpr Text3 kPaid{"Zahlung", "Payment", "Paiement"};
constexpr Text3 kWages{"Lohnzahlung", "Wages paid", "Paiement des salaires"};
// Index 0 is padding, so calendar months 1 to 12 index the table directly. February has 28 days.
constexpr int kMonthLength[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}; // February 2025
// At most this many wage postings are deleted at the end. Fewer are deleted when fewer wage
// postings were made.
constexpr int kDeleted = 24;

// An invoice not yet paid: whose it is, what it is called and its amount.
struct OpenItem {
    std::int32_t Account;
    std::string Text;
    Currency Amount;
};

// Opening must run before the months, because it fills the queues of open invoices that later
// payments draw from. The dice are shared with the caller, so every draw shifts all later ones.
class FullYear {
public:
    FullYear(BookWriter& writer, SeededRandom& rng, UiLanguage lang) : w_(writer), rng_(rng), lang_(lang) {}

    bool Run();

private:
    bool Opening();
    bool Month(int calendarMonth, std::int32_t recordsAtEnd);
    bool Event(int day, int month, std::int32_t recordsLeft);
    bool Wages(int day, int month);
    // Post's result counts as success only when it is positive.
    bool Posted(int records) { return records > 0; }
    // The first bank is drawn 80 % of the time, and otherwise one of the other kBanks - 1 banks.
    // Below needs kBanks > 1.
    std::int32_t Bank() { return rng_.Chance(80) ? kFirstBank : kFirstBank + 1 + rng_.Below(kBanks - 1); }
    // The number is padded to five digits, so n = 42 gives the text plus " 00042". Larger numbers
    // simply widen.
    std::string Serial(const Text3& what, int n) {
        char digits[16];
        std::snprintf(digits, sizeof digits, " %05d", n);
        return Pick(lang_, what) + digits;
    }

    BookWriter& w_;
    SeededRandom& rng_;
    UiLanguage lang_;
    // Both queues are first-in first-out, so payments always settle the oldest open item first.
    std::deque<OpenItem> receivables_, payables_;
    // Record numbers of wage postings, taken as the transaction count right after each post. They
    // are the only candidates for deletion.
    std::vector<std::int32_t> wagePostings_;
    int invoices_ = 0, bills_ = 0;
};

// Every opening posting is dated 1 July against the capital account. Assets carry positive amounts
// and liabilities and creditors negative ones.
bool FullYear::Opening() {
    const std::string text = Pick(lang_, kOpening);
    auto asset = [&](std::int32_t account, std::int64_t low, std::int64_t high) {
        return Posted(w_.Post(1, 7, Cents(rng_.Between(low, high)), account, kCapitalAccount, text));
    };
    auto liability = [&](std::int32_t account, std::int64_t low, std::int64_t high) {
        return Posted(w_.Post(1, 7, -Cents(rng_.Between(low, high)), account, kCapitalAccount, text));
    };
    bool ok = asset(kCash, 50000, 500000);
    // `ok && ...` stops both posting and drawing after the first failure.
    for (int i = 0; i < kBanks; ++i) ok = ok && asset(kFirstBank + i, 1000000, 50000000);
    for (int i = 0; i < kStocks; ++i) ok = ok && asset(kFirstStock + i, 500000, 8000000);
    for (int i = 0; i < kFixedAssets; ++i) ok = ok && asset(kFirstFixedAsset + i, 100000, 9000000);
    for (int i = 0; ok && i < 100; ++i) {
        const Currency amount = Cents(rng_.Between(10000, 900000));
        ok = Posted(w_.Post(1, 7, amount, kFirstDebtor + i, kCapitalAccount, text));
        receivables_.push_back({kFirstDebtor + i, Serial(kInvoice, ++invoices_), amount});
    }
    for (int i = 0; ok && i < 80; ++i) {
        const Currency amount = Cents(rng_.Between(10000, 600000));
        // The creditor is posted with the negated amount, but the queued item keeps it positive,
        // so its later payment posts a positive amount from bank to creditor.
        ok = Posted(w_.Post(1, 7, -amount, kFirstCreditor + i, kCapitalAccount, text));
        payables_.push_back({kFirstCreditor + i, Serial(kBill, ++bills_), amount});
    }
    for (int i = 0; i < kLoans; ++i) ok = ok && liability(kFirstLoan + i, 5000000, 30000000);
    return ok && liability(kRetained, 1000000, 9000000);
}

bool FullYear::Wages(int day, int month) {
    const std::int32_t expense = ExpenseAccount(1, rng_.Below(2), rng_.Below(kExpensePerSubgroup));
    if (!Posted(w_.Post(day, month, Cents(rng_.Between(150000, 900000)), expense, Bank(), Pick(lang_, kWages))))
        return false;
    wagePostings_.push_back(w_.Books().TransactionCount);
    return true;
}

bool FullYear::Event(int day, int month, std::int32_t recordsLeft) {
    // The draw splits as 34 % invoices, 6 % cash sales, 22 % supplier invoices, 18 % payments
    // received, 15 % payments made and 5 % wages. A branch that cannot run falls through to the
    // next. For example, 70 with no receivables becomes a payment made, or wages if no payables
    // are open either.
    const int kind = rng_.Below(100);
    // The three sale and purchase kinds are drawn only while at least two records remain in the
    // month's share.
    const bool roomForTax = recordsLeft >= 2;
    if (kind < 34 && roomForTax) {
        const std::int32_t debtor = kFirstDebtor + rng_.Below(kDebtors);
        const int sub = rng_.Below(kRevenueSubgroups);
        const Currency gross = Cents(rng_.Between(10000, 900000));
        receivables_.push_back({debtor, Serial(kInvoice, ++invoices_), gross});
        return Posted(w_.Post(day, month, gross, debtor, RevenueAccount(sub, rng_.Below(FullRevenueAccounts(sub))),
                              receivables_.back().Text));
    }
    if (kind < 40 && roomForTax) {
        const int sub = rng_.Below(2);
        return Posted(w_.Post(day, month, Cents(rng_.Between(2000, 80000)), kCash,
                              RevenueAccount(sub, rng_.Below(FullRevenueAccounts(sub))), Pick(lang_, kCashSale)));
    }
    if (kind < 62 && roomForTax) {
        const std::int32_t creditor = kFirstCreditor + rng_.Below(kCreditors);
        // Subgroup 0 is used 60 % of the time, otherwise subgroup 2.
        const std::int32_t expense = ExpenseAccount(rng_.Chance(60) ? 0 : 2, rng_.Below(2), rng_.Below(kExpensePerSubgroup));
        const Currency gross = Cents(rng_.Between(5000, 600000));
        payables_.push_back({creditor, Serial(kBill, ++bills_), gross});
        return Posted(w_.Post(day, month, gross, expense, creditor, payables_.back().Text));
    }
    if (kind < 80 && !receivables_.empty()) {
        // The item is copied before pop_front, which would invalidate a reference to the front.
        const OpenItem item = receivables_.front();
        receivables_.pop_front();
        return Posted(w_.Post(day, month, item.Amount, Bank(), item.Account, Pick(lang_, kPaid) + " " + item.Text));
    }
    if (kind < 95 && !payables_.empty()) {
        const OpenItem item = payables_.front();
        payables_.pop_front();
        return Posted(w_.Post(day, month, item.Amount, item.Account, Bank(), Pick(lang_, kPaid) + " " + item.Text));
    }
    return Wages(day, month);
}

// The month's records spread evenly over its days (1 July belongs to the
// opening balances).
bool FullYear::Month(int calendarMonth, std::int32_t recordsAtEnd) {
    const Bookkeeping& bk = w_.Books();
    const int firstDay = calendarMonth == 7 ? 2 : 1;
    // In July the first day holds the opening balances, so the month starts on day 2: days = 31 -
    // 2 + 1 = 30.
    const int days = kMonthLength[calendarMonth] - firstDay + 1;
    const std::int32_t start = bk.TransactionCount, share = recordsAtEnd - start;
    while (bk.TransactionCount < recordsAtEnd) {
        // The day grows in proportion to the records already written in the month. In July with a
        // share of 1000, record offset 500 gives 2 + 500 * 30 / 1000 = 17. std::max keeps the
        // divisor nonzero.
        const int day = firstDay + static_cast<int>((bk.TransactionCount - start) * days / std::max(share, 1));
        // The loop tests the actual count, so an event writing several records moves the month on
        // faster.
        if (!Event(day, calendarMonth, recordsAtEnd - bk.TransactionCount)) return false;
    }
    return true;
}

bool FullYear::Run() {
    if (!Opening()) return false;
    const std::int32_t opened = w_.Books().TransactionCount;
    for (int m = 0; m < 12; ++m) {
        // Month m + 1 ends at its cumulative twelfth of the records after the opening, so the last
        // month ends exactly at kMaxTransactions. If 200 records were opened and kMaxTransactions
        // were 12200, the first month would end at 1200.
        const std::int32_t end = opened + (kMaxTransactions - opened) * (m + 1) / 12;
        // (6 + m) % 12 + 1 runs 7, 8, … 12, 1, … 6, i.e. July through June.
        if (!Month((6 + m) % 12 + 1, end)) return false;
    }
    // Entered by mistake and deleted: they stay as blank records.
    for (int i = 0; i < kDeleted && !wagePostings_.empty(); ++i) {
        const std::size_t pick = static_cast<std::size_t>(rng_.Below(static_cast<int>(wagePostings_.size())));
        if (!w_.Delete(wagePostings_[pick])) return false;
        // Erasing the picked entry means no record is deleted twice.
        wagePostings_.erase(wagePostings_.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return true;
}

} // namespace

bool FillFullYear(BookWriter& writer, SeededRandom& rng, UiLanguage lang) {
    // Each call builds a new FullYear with empty queues and counters. The dice continue from the
    // caller's state.
    return FullYear(writer, rng, lang).Run();
}

} // namespace velmora::generator
