#pragma once
// How every evaluation reads the books: an account's entries in the
// account-ordered posting index, narrowed to a date range, their signed
// amounts added into debit and credit totals and a running balance.
//
// A posting books its amount on its account (the entry with a positive
// record number) and the negated amount on its counter-account. A positive
// signed amount is a debit ("Soll") of the entry's account, a negative one a
// credit ("Haben"), in every account class alike; each view decides on
// which side it shows a figure.
#include "model/bookkeeping.h"
#include "model/session.h"

#include <cstdint>
#include <string>

namespace velmora {

// The stored amount as the entry books it.
inline Currency SignedAmount(Currency storedAmount, std::int32_t indexRecord) {
    return indexRecord < 0 ? -storedAmount : storedAmount;
}
// The entry books the record's account field (the debit side of a positive
// amount); the other entry books its counter-account field. A posting of
// amount 0 has no sign to tell the sides apart, the entry always has one.
inline bool IsAccountSide(const IndexEntry& entry) { return entry.IndexRecord > 0; }

// The calendar day of an entry; all 0 for entry 0.
struct EntryDay {
    int DayCode = 0;
    int Month = 0;
    int Day = 0;
};
EntryDay EntryDate(const Bookkeeping& bk, std::int32_t entry);

// The entries of an account's block that lie in a date range, the range
// given as calendar day codes and compared as period-relative days, so
// that a period over the turn of the year keeps its order.
struct EntryRange {
    std::int32_t RangeFirst = 0; // 0 = none
    std::int32_t RangeLast = 0;
    int NotFound = 0;            // 1 = no entry lies in the range
};
EntryRange FindRangeInAccount(const Bookkeeping& bk, const AccountBlock& block, int fromCode, int toCode);

// The same, telling the user when the range holds nothing, unless quiet
// (the value-added-tax values view searches quietly). NotFound says the
// same either way: a quiet caller must not walk an empty range either.
inline constexpr Text3 kNoPostingsInPeriod{
    "Das Konto enth\xE4lt keine Buchungen f\xFCr diese Periode!",
    "The account does not contain any transactions for this period!",
    "Le compte ne contient pas de transactions pour cette p\xE9riode!"};
EntryRange FindRangeInAccount(Session& session, const Bookkeeping& bk, const AccountBlock& block, int fromCode,
                              int toCode, bool QuietRangeSearch);

// The three running sums of a walk.
struct Accumulators {
    Currency DebitTotal;     // the positive signed amounts
    Currency CreditTotal;    // the negative ones, as a positive sum
    Currency RunningBalance; // all signed amounts

    void AccumulateEntry(Currency CurrentAmount);
    // Starts the totals over with the balance so far on its side: the
    // balance-forward line of a range.
    void OpenBalanceForward();
};

// Debit and credit turnover of a range. Postings on the period's first day
// are the opening balances and no turnover; the open-items listing counts
// only postings marked as open items.
struct TurnoverSums {
    Currency Debit;
    Currency Credit;
};
void AccumulateTurnover(const Bookkeeping& bk, bool openItemsOnly, char CurrentFlagA, int DayCode,
                        Currency CurrentAmount, TurnoverSums& sums);

// The balance of one account after every entry up to and including the
// relative day D, with its debit and credit sums.
Accumulators BalanceUpTo(const Session& session, const Bookkeeping& bk, int position, int relativeDay);

} // namespace velmora
