#pragma once
// A generated tax or cash-discount sub-posting is a posting of its own
// (the value-added-tax checks rely on that), but it was computed from its
// main posting. When the main posting's date, amount or accounts change,
// or the main posting is deleted, its sub-postings would no longer match:
// the user is asked whether they follow, and they are recomputed or
// deleted through the same rules as a new one.
#include "model/bookkeeping.h"
#include "model/session.h"
#include "model/transaction_record.h"
#include "posting/posting_store.h"
#include "posting/stale_views.h"

#include <cstdint>
#include <vector>

namespace velmora {

// The sub-postings generated from the posting `main` (flag B "D", the
// reference at the end of their text), in number order; a discount's own
// tax sub-posting is the discount's, not the main posting's.
std::vector<std::int32_t> SubPostingsOf(Session& session, const Bookkeeping& bk, std::int32_t main);

// The same with their own sub-postings: everything that goes with `main`.
std::vector<std::int32_t> SubPostingTreeOf(Session& session, const Bookkeeping& bk, std::int32_t main);

// Asks whether the sub-postings (named by their numbers, those of their
// own sub-postings too) are to be deleted with the main posting. Nothing
// is asked when there are none; true for Yes.
bool AskDeleteSubPostings(Session& session, const Bookkeeping& bk, const std::vector<std::int32_t>& subs);

// After the posting `main` was changed from `before`: when its date,
// amount or accounts differ and it has sub-postings, asks (or takes the
// answer given) and generates each again from the automatic definition
// that made it, stored in its place; their own sub-postings follow
// without a second question. The numbers changed.
std::vector<std::int32_t> FollowChangedMainPosting(Session& session, Bookkeeping& bk, StaleViews& views,
                                                   std::int32_t main, const TransactionRecord& before,
                                                   SubPostingFollow follow);

} // namespace velmora
