/*
 * Keeps a main posting and the sub-postings generated for it together in the transaction file.
 * HeldPostings notes the transaction count and asks the file to hold appends. Release reads back
 * every record numbered above that count before releasing them. If the write fails, the user is
 * told and TakeBack reverses those records' balances, index entries and count in memory.
 * StoreWithSubPosting and StoreSubPostingOf run their storing inside UnderOneHold, which empties
 * the returned numbers when the release fails.
 */
#include "posting/held_postings.h"
#include "model/transaction_file.h"
#include "posting/sub_posting.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace velmora {

HeldPostings::HeldPostings(Session& session, Bookkeeping& bk)
    : session_(session), bk_(bk), countBefore_(bk.TransactionCount) {
    // From here on, appended records stay in memory until ReleaseAppends writes them.
    session_.Transactions.HoldAppends();
}

HeldPostings::~HeldPostings() {
    // A hold left unreleased, for example after an early return in a store step, is released here
    // and its result is dropped.
    if (!released_) Release();
}

bool HeldPostings::Release() {
    if (released_) return true;
    // Set before anything else, so a second Release or the destructor after a failed one does
    // nothing more.
    released_ = true;
    // Read while they are still held: a failed release forgets them.
    std::vector<TransactionRecord> held;
    // Example: countBefore_ 40 and TransactionCount 42 read records 41 and 42. A record
    // ReadEntryAmount cannot read is left out, so its balances are not reversed.
    for (std::int32_t n = countBefore_ + 1; n <= bk_.TransactionCount; ++n) {
        const ReadPosting posting = ReadEntryAmount(session_, n);
        if (posting.ok) held.push_back(posting.CurrentTransaction);
    }
    if (session_.Transactions.ReleaseAppends()) return true;
    ReportTransactionWriteFailure(session_);
    TakeBack(held);
    return false;
}

// The held postings' amounts leave their accounts and their index entries
// go; what was changed in place meanwhile reached the file and stays.
void HeldPostings::TakeBack(const std::vector<TransactionRecord>& held) {
    for (const TransactionRecord& t : held) {
        // Records without a positive day code are skipped here, but their index entries still go
        // below.
        if (t.DayCode <= 0) continue;
        // The reverse of storing: Amount comes off the account and goes back onto the
        // counter-account, each found by the absolute account number.
        bk_.Accounts[static_cast<std::size_t>(std::abs(t.Account))].AccountBalance -= t.Amount;
        bk_.Accounts[static_cast<std::size_t>(std::abs(t.CounterAccount))].AccountBalance += t.Amount;
    }
    auto& index = bk_.PostingIndex;
    const std::int32_t before = countBefore_;
    // Erasing starts after element 0, which always stays; an entry goes when the absolute value of
    // its record number exceeds the count before the hold.
    index.erase(std::remove_if(index.begin() + 1, index.end(),
                               [before](const IndexEntry& e) { return std::abs(e.IndexRecord) > before; }),
                index.end());
    // The numbers that never reached the file become free for the next posting.
    bk_.TransactionCount = countBefore_;
}

namespace {

// The sub-posting of `definition` for `main`; after a cash discount, the
// tax on it when the discount's account is linked.
void StoreSubPosting(Session& session, Bookkeeping& bk, StaleViews& views, int definition, const MainPosting& main,
                     LinkedPostings& result) {
    const SubPosting sub = GenerateSubPosting(session, bk, definition, main);
    // Only the flag is set; whatever was stored before this sub-posting stays stored and in
    // Numbers.
    if (sub.ErrorField != 0) {
        result.SubPostingRefused = true;
        return;
    }
    const StoreOutcome stored = StorePosting(session, bk, views, sub.Entry);
    if (stored.ErrorField != 0) {
        result.Refused = stored;
        return;
    }
    result.Numbers.push_back(stored.CurrentNumber);
    // Only a discount-type definition chains on: the definition linked to the posting just stored
    // is stored by recursion, under the same hold.
    if (!IsDiscountType(bk.Standards[static_cast<std::size_t>(definition)].StandardType)) return;
    if (const int tax = FindLinkedDefinition(bk, stored.Main); tax != 0)
        StoreSubPosting(session, bk, views, tax, stored.Main, result);
}

void StoreBoth(Session& session, Bookkeeping& bk, StaleViews& views, const PostingEntry& entry, bool withSubPosting,
               LinkedPostings& result) {
    const StoreOutcome stored = StorePosting(session, bk, views, entry);
    if (stored.ErrorField != 0) {
        result.Refused = stored;
        return;
    }
    result.Numbers.push_back(stored.CurrentNumber);
    // With withSubPosting false, or no linked definition, only the main posting is stored.
    const int definition = withSubPosting ? FindLinkedDefinition(bk, stored.Main) : 0;
    if (definition != 0) StoreSubPosting(session, bk, views, definition, stored.Main, result);
}

// What `store` stores reaches the file in one write, or nothing of it.
template <class Store>
LinkedPostings UnderOneHold(Session& session, Bookkeeping& bk, Store store) {
    LinkedPostings result;
    HeldPostings held(session, bk);
    store(result);
    // Nothing reached the file, so no numbers are reported; Refused and SubPostingRefused keep
    // what happened before the release.
    if (!held.Release()) {
        result.Numbers.clear();
        result.WriteFailed = true;
    }
    return result;
}

} // namespace

LinkedPostings StoreWithSubPosting(Session& session, Bookkeeping& bk, StaleViews& views, const PostingEntry& entry,
                                   bool withSubPosting) {
    return UnderOneHold(session, bk, [&](LinkedPostings& result) {
        StoreBoth(session, bk, views, entry, withSubPosting, result);
    });
}

LinkedPostings StoreSubPostingOf(Session& session, Bookkeeping& bk, StaleViews& views, int definition,
                                 const MainPosting& main) {
    return UnderOneHold(session, bk, [&](LinkedPostings& result) {
        StoreSubPosting(session, bk, views, definition, main, result);
    });
}

} // namespace velmora
