#pragma once
// The orders of the posting index: by account (the account views), by date
// (the journal) and by transaction number (the search).
#include "model/bookkeeping.h"
#include "model/session.h"

namespace velmora {

enum IndexOrder { kByAccount = 1, kByDate = 2, kByNumber = 3 };

// Sorts the entries ascending by (|account|, day, |record|), (day, |record|)
// or (|record|); within one transaction the first side comes first.
void SortIndex(Session& session, Bookkeeping& bk, int order);

// Brings the index into account order when the flag is set and it is not
// already so, then lists the capital account's entries (the opening
// balances) by counter-account in chart order. Clears the flag.
void EnsureAccountOrder(Session& session, Bookkeeping& bk, int& flag);
// The same for the open books: the index is brought back into the order
// the account views need when postings changed since (PostingsDirty).
inline void EnsureAccountOrder(Session& session, Bookkeeping& bk) { EnsureAccountOrder(session, bk, bk.PostingsDirty); }

// The entry holding the signed record number, 0 when none.
std::int32_t FindEntryOfRecord(const Bookkeeping& bk, std::int32_t signedRecord);

// The run of entries of one account (table position), looked up in the
// table EnsureAccountOrder builds, so that a view listing every account
// does not pass over the whole index for each. When the index has changed
// since (a posting stored or deleted and not yet sorted), the run is
// searched for instead.
AccountBlock AccountEntries(const Bookkeeping& bk, int position);

} // namespace velmora
