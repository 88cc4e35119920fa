/*
 * Turns the open bookkeeping into a ledger journal string and writes it with WriteFileAtomically.
 * LedgerJournal first reads the amount part of every record to collect the dated ones, then
 * stable-sorts them by relative day. It then reads each posting in full and writes a header line
 * followed by two posting lines whose amounts cancel. LedgerAccountName and LedgerAmount supply
 * the account and amount columns of those lines.
 */
#include "generator/ledger_journal.h"
#include "model/transaction_file.h"
#include "model/windows1252.h"
#include "platform/atomic_file.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace velmora::generator {
namespace {

// Ledger ends an account name at two blanks or a tab and reads ":" as a
// level of the account tree; a name from the chart may hold either.
std::string AccountPart(std::string name) {
    // Colons and tabs become dots. Each run of blanks is then cut down one blank at a time until
    // none is left, so "A    B" ends as "A B".
    for (char& c : name)
        if (c == ':' || c == '\t') c = '.';
    while (name.find("  ") != std::string::npos) name.erase(name.find("  "), 1);
    return name;
}

// A payee ends at the line's end; ";" would start a comment in it.
std::string Payee(std::string text) {
    std::replace(text.begin(), text.end(), ';', ',');
    // An empty text becomes "-", so every header line still carries a payee.
    return text.empty() ? "-" : text;
}

// A month and day on or after the period's start day fall in the start year, and earlier ones in
// the end year. With a period starting on 1 July, 15 March takes the end year and 2 July the start
// year. The year is the century text followed by the year text.
std::string Date(const Bookkeeping& bk, int dayCode) {
    const MonthDay md = DecodeDayCode(dayCode);
    const bool startYear = md.Month > bk.PeriodStartMonth ||
                           (md.Month == bk.PeriodStartMonth && md.Day >= bk.PeriodStartDay);
    const std::string year = startYear ? bk.PeriodStartCentury + bk.PeriodStartYearText
                                       : bk.PeriodEndCentury + bk.PeriodEndYearText;
    char text[16];
    std::snprintf(text, sizeof text, "%s-%02d-%02d", year.c_str(), md.Month, md.Day);
    return text;
}

// The sort key (relative day) paired with the record number, which is read again when writing.
struct Dated {
    int RelativeDay;
    std::int32_t Number;
};

} // namespace

// Capital-kind rows are Equity wherever they sit in the chart. Other rows are classed by position
// against ClassBounds[2], [4] and [6]. The name is converted from Windows-1252 to UTF-8 before it
// is cleaned.
std::string LedgerAccountName(const Bookkeeping& bk, int p) {
    const AccountRow& row = bk.Accounts[static_cast<std::size_t>(p)];
    const auto& cb = bk.ClassBounds;
    const char* top = row.AccountKind == kCapital ? "Equity"
                      : p <= cb[2]                ? "Assets"
                      : p <= cb[4]                ? "Liabilities"
                      : p <= cb[6]                ? "Expenses"
                                                  : "Revenue";
    return std::string(top) + ":" + std::to_string(row.AccountNumber) + " " + AccountPart(Utf8From1252(row.AccountName));
}

std::string LedgerAmount(Currency amount) {
    const std::int64_t ticks = amount.Ticks();
    // Negating in unsigned arithmetic also gives the magnitude of the most negative tick count.
    const std::uint64_t magnitude = ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    char text[48];
    const unsigned long long units = magnitude / 10000, fraction = magnitude % 10000;
    // Ticks are ten-thousandths, and two decimals are used when the last two digits are zero. For
    // example, 12345000 ticks gives units 1234 and fraction 5000, written "1234.50 EUR". 12345678
    // ticks gives "1234.5678 EUR".
    if (fraction % 100 == 0)
        std::snprintf(text, sizeof text, "%s%llu.%02llu %s", ticks < 0 ? "-" : "", units, fraction / 100, kLedgerCommodity);
    else
        std::snprintf(text, sizeof text, "%s%llu.%04llu %s", ticks < 0 ? "-" : "", units, fraction, kLedgerCommodity);
    return text;
}

std::string LedgerJournal(const Session& session, const Bookkeeping& bk) {
    std::vector<Dated> postings;
    for (std::int32_t n = 1; n <= bk.TransactionCount; ++n) {
        const ReadPosting r = ReadEntryAmount(session, n);
        // Records that fail to read or have no positive day code stay out of the journal.
        if (r.ok && r.CurrentTransaction.DayCode > 0)
            postings.push_back({DayCodeToRelative(bk, r.CurrentTransaction.DayCode), n});
    }
    // Because the sort is stable, postings of the same day keep their record-number order.
    std::stable_sort(postings.begin(), postings.end(),
                     [](const Dated& a, const Dated& b) { return a.RelativeDay < b.RelativeDay; });
    std::string out = "; " + Utf8From1252(bk.BookkeepingName) + ": every posting of the bookkeeping, by date\n\n";
    for (const Dated& d : postings) {
        const ReadPosting r = ReadTransaction(session, bk, d.Number);
        const TransactionRecord& t = r.CurrentTransaction;
        // The record number in parentheses is the transaction's code, so each entry can be traced
        // back to its record.
        out += Date(bk, t.DayCode) + " (" + std::to_string(d.Number) + ") " + Payee(Utf8From1252(r.PostingText)) + "\n";
        // The record's account fields are used by absolute value as chart positions. The counter
        // side gets the negated amount, so each transaction sums to zero.
        out += "    " + LedgerAccountName(bk, std::abs(t.Account)) + "  " + LedgerAmount(t.Amount) + "\n";
        out += "    " + LedgerAccountName(bk, std::abs(t.CounterAccount)) + "  " + LedgerAmount(-t.Amount) + "\n\n";
    }
    return out;
}

bool WriteLedgerJournal(const Session& session, const Bookkeeping& bk, const std::filesystem::path& file) {
    return WriteFileAtomically(file, LedgerJournal(session, bk)).ok;
}

} // namespace velmora::generator
