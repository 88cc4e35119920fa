#include "posting/held_postings.h"
#include "model/transaction_file.h"
#include "posting/sub_posting.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace velmora {

HeldPostings::HeldPostings(Session& session, Bookkeeping& bk)
    : session_(session), bk_(bk), countBefore_(bk.TransactionCount) {
    session_.Transactions.HoldAppends();
}

HeldPostings::~HeldPostings() {
    if (!released_) Release();
}

bool HeldPostings::Release() {
    if (released_) return true;
    released_ = true;
    // Read while they are still held: a failed release forgets them.
    std::vector<TransactionRecord> held;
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
        if (t.DayCode <= 0) continue;
        bk_.Accounts[static_cast<std::size_t>(std::abs(t.Account))].AccountBalance -= t.Amount;
        bk_.Accounts[static_cast<std::size_t>(std::abs(t.CounterAccount))].AccountBalance += t.Amount;
    }
    auto& index = bk_.PostingIndex;
    const std::int32_t before = countBefore_;
    index.erase(std::remove_if(index.begin() + 1, index.end(),
                               [before](const IndexEntry& e) { return std::abs(e.IndexRecord) > before; }),
                index.end());
    bk_.TransactionCount = countBefore_;
}

namespace {

void StoreBoth(Session& session, Bookkeeping& bk, StaleViews& views, const PostingEntry& entry, bool withSubPosting,
               LinkedPostings& result) {
    const StoreOutcome stored = StorePosting(session, bk, views, entry);
    if (stored.ErrorField != 0) {
        result.Refused = stored;
        return;
    }
    result.Numbers.push_back(stored.CurrentNumber);
    const int definition = withSubPosting ? FindLinkedDefinition(bk, stored.Main) : 0;
    if (definition == 0) return;
    const SubPosting sub = GenerateSubPosting(session, bk, definition, stored.Main);
    if (sub.ErrorField != 0) {
        result.SubPostingRefused = true;
        return;
    }
    const StoreOutcome subStored = StorePosting(session, bk, views, sub.Entry);
    if (subStored.ErrorField != 0) result.Refused = subStored;
    else result.Numbers.push_back(subStored.CurrentNumber);
}

} // namespace

LinkedPostings StoreWithSubPosting(Session& session, Bookkeeping& bk, StaleViews& views, const PostingEntry& entry,
                                   bool withSubPosting) {
    LinkedPostings result;
    HeldPostings held(session, bk);
    StoreBoth(session, bk, views, entry, withSubPosting, result);
    if (!held.Release()) {
        result.Numbers.clear();
        result.WriteFailed = true;
    }
    return result;
}

} // namespace velmora
