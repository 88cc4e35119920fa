/*
 * Walks an account's block of the posting index: it turns an entry's period-relative day back into
 * a calendar day, narrows a block to the entries of a date range, and adds signed amounts into
 * debit, credit and balance sums. The range search assumes that a block's entries ascend by day.
 * BalanceUpTo makes no such assumption, since it tests every entry.
 */
#include "evaluations/balance_walk.h"
#include "model/posting_index.h"
#include "model/transaction_file.h"

namespace velmora {

EntryDay EntryDate(const Bookkeeping& bk, std::int32_t entry) {
    // Entry 0 means no entry and yields all zeros without reading the index.
    if (entry == 0) return {};
    const int code = RelativeToDayCode(bk, bk.PostingIndex[static_cast<std::size_t>(entry)].IndexDay);
    const MonthDay md = DecodeDayCode(code);
    return {code, md.Month, md.Day};
}

EntryRange FindRangeInAccount(const Bookkeeping& bk, const AccountBlock& block, int fromCode, int toCode) {
    EntryRange r;
    if (block.NotFound || block.BlockFirst < 1) {
        r.NotFound = 1;
        return r;
    }
    const int fromDay = DayCodeToRelative(bk, fromCode);
    const int toDay = DayCodeToRelative(bk, toCode);
    const auto day = [&bk](std::int32_t e) { return int(bk.PostingIndex[static_cast<std::size_t>(e)].IndexDay); };
    // The first entry at or after the start is found from the front, and the last at or before the
    // end from the back; 0 can serve as the sentinel because index entries start at 1. Example:
    // days 5, 9 and 20 with a range of days 10 to 15 give the entry of 20 as first and the entry
    // of 9 as last, so last < first and the range is empty.
    for (std::int32_t e = block.BlockFirst; e <= block.BlockLast && r.RangeFirst == 0; ++e)
        if (day(e) >= fromDay) r.RangeFirst = e;
    for (std::int32_t e = block.BlockLast; e >= block.BlockFirst && r.RangeLast == 0; --e)
        if (day(e) <= toDay) r.RangeLast = e;
    if (r.RangeFirst == 0 || r.RangeLast == 0 || r.RangeLast < r.RangeFirst) r.NotFound = 1;
    return r;
}

EntryRange FindRangeInAccount(Session& session, const Bookkeeping& bk, const AccountBlock& block, int fromCode,
                              int toCode, bool QuietRangeSearch) {
    const EntryRange r = FindRangeInAccount(bk, block, fromCode, toCode);
    if (r.NotFound && !QuietRangeSearch) ShowNotice(session.prompter, session.Language, kNoPostingsInPeriod);
    return r;
}

void Accumulators::AccumulateEntry(Currency CurrentAmount) {
    if (CurrentAmount > Currency()) DebitTotal += CurrentAmount;
    if (CurrentAmount < Currency()) CreditTotal -= CurrentAmount;
    RunningBalance += CurrentAmount;
}

void Accumulators::OpenBalanceForward() {
    DebitTotal = CreditTotal = Currency();
    if (RunningBalance > Currency()) DebitTotal = RunningBalance;
    // Example: a balance of -300 restarts the totals as debit 0 and credit 300, and the running
    // balance itself is kept.
    if (RunningBalance < Currency()) CreditTotal = -RunningBalance;
}

void AccumulateTurnover(const Bookkeeping& bk, bool openItemsOnly, char CurrentFlagA, int DayCode,
                        Currency CurrentAmount, TurnoverSums& sums) {
    if (openItemsOnly && CurrentFlagA != 'O') return;
    if (DayCode == bk.PeriodStartCode) return;
    if (CurrentAmount > Currency()) sums.Debit += CurrentAmount;
    if (CurrentAmount < Currency()) sums.Credit -= CurrentAmount;
}

Accumulators BalanceUpTo(const Session& session, const Bookkeeping& bk, int position, int relativeDay) {
    Accumulators sums;
    const AccountBlock block = AccountEntries(bk, position);
    if (block.NotFound) return sums;
    for (std::int32_t e = block.BlockFirst; e <= block.BlockLast; ++e) {
        const IndexEntry& entry = bk.PostingIndex[static_cast<std::size_t>(e)];
        if (entry.IndexDay > relativeDay) continue;
        sums.AccumulateEntry(EntryAmount(session, entry.IndexRecord));
    }
    return sums;
}

} // namespace velmora
