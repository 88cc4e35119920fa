#pragma once
// A posting and the sub-postings generated for it are one thing to the
// books: a kill or a full disk between them must not leave a main posting
// without its tax. While a HeldPostings lives, new records stay in memory
// (the books and every read see them as stored); Release writes them with
// one call and one sync. When that fails, the user is told and the held
// postings leave the books in memory again: the index, the balances and
// the transaction count are as they were before the hold.
#include "model/bookkeeping.h"
#include "model/session.h"
#include "model/transaction_record.h"
#include "posting/posting_store.h"

#include <cstdint>
#include <vector>

namespace velmora {

class HeldPostings {
public:
    HeldPostings(Session& session, Bookkeeping& bk);
    ~HeldPostings(); // not released: released now, quietly judged as Release does
    HeldPostings(const HeldPostings&) = delete;
    HeldPostings& operator=(const HeldPostings&) = delete;

    // false: nothing held reached the file and the books forgot it.
    bool Release();
    // The transaction count when the hold began: numbers above it were held.
    std::int32_t CountBefore() const { return countBefore_; }

private:
    void TakeBack(const std::vector<TransactionRecord>& held);
    Session& session_;
    Bookkeeping& bk_;
    std::int32_t countBefore_ = 0;
    bool released_ = false;
};

// A validated posting and, when its counter-account is linked to an
// automatic definition and `withSubPosting`, its generated sub-posting,
// stored under one hold. A sub-posting that cannot be made leaves the main
// posting stored, as the posting form does.
struct LinkedPostings {
    std::vector<std::int32_t> Numbers; // what reached the file, the main posting first
    StoreOutcome Refused;              // ErrorField != 0: the store that was refused
    bool SubPostingRefused = false;    // GenerateSubPosting said no (the user has been told)
    bool WriteFailed = false;          // the release failed: nothing of them is stored
};
LinkedPostings StoreWithSubPosting(Session& session, Bookkeeping& bk, StaleViews& views, const PostingEntry& entry,
                                   bool withSubPosting = true);
// The sub-posting of automatic definition `definition` for a main posting
// stored before, as its hot key makes it, and after a cash discount the
// tax on it when the discount's account is linked; under one hold.
LinkedPostings StoreSubPostingOf(Session& session, Bookkeeping& bk, StaleViews& views, int definition,
                                 const MainPosting& main);

} // namespace velmora
