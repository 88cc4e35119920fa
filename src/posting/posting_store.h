#pragma once
// Storing, changing and deleting a posting. A stored posting is three
// things that always change together: its record in the transaction file
// (written at once), its two posting index entries, and the balances of its
// two accounts. The record is written first; when that fails, the index
// and the balances stay as they were and the user is told.
#include "model/bookkeeping.h"
#include "model/session.h"
#include "posting/posting_rules.h"
#include "posting/stale_views.h"

#include <cstdint>

namespace velmora {

// The main posting a sub-posting refers to. MainEntry is a position in the
// posting index, good only until the index is sorted again; MainNumber is
// what identifies the posting.
struct MainPosting {
    std::int32_t MainEntry = 0;  // its account-side index entry, 0 = none
    std::int32_t MainNumber = 0; // its transaction number
};

enum class PostingRefusal {
    None,
    CapacityExhausted, // TransactionCount has reached kMaxTransactions
    StrictMode,        // the books are kept by strict rules: no change, no deletion
    AlreadyDeleted,    // no index entry holds the number
    Cancelled,         // the user did not confirm the deletion
    Unresolved,        // the texts do not name a date and two detail accounts
    ReadFailed,
    WriteFailed,
};

struct StoreOutcome {
    int ErrorField = 0; // 0 done; 1 refused, the reason in Refusal (the user has been told)
    PostingRefusal Refusal = PostingRefusal::None;
    std::int32_t CurrentNumber = 0;
    MainPosting Main; // StorePosting: the posting just stored, main posting of what follows
};

// Whether one more posting fits: 0, or 1 with its message unless quiet.
// The posting form asks before it validates anything.
int CheckPostingCapacity(Session& session, const Bookkeeping& bk, int quiet);

// Stores a new posting whose texts passed ValidatePosting (or were made by
// GenerateSubPosting) under the number TransactionCount + 1. Sets
// PostingsDirty and marks the views the posting made stale.
StoreOutcome StorePosting(Session& session, Bookkeeping& bk, StaleViews& views, const PostingEntry& entry);

// Replaces the posting `number` with the validated texts: its record, its
// two index entries in place, and the balances (the old amount leaves the
// old accounts, the new one reaches the new accounts). The flags are
// written as the entry holds them: the caller passes those it read when
// the edit began. Refused, with its message, in strict mode and for a
// posting that is already deleted.
StoreOutcome ChangePosting(Session& session, Bookkeeping& bk, StaleViews& views, std::int32_t number,
                           const PostingEntry& entry);

// Whether the generated sub-postings of a main posting follow it when it
// is changed or deleted: ask the user, or the answer given beforehand
// (velmora-cli, the generator).
enum class SubPostingFollow { Ask, Yes, No };

// Deletes the posting `number` after asking the user whether it really
// is to go (the question names the posting), unless the caller has
// already been told yes. The record stays as a blank one with day code 0
// and is never indexed again. A main posting's generated sub-postings go
// with it when the user says so (or `follow` does). Refused, with its
// message, in strict mode and for a posting that is already deleted.
StoreOutcome DeletePosting(Session& session, Bookkeeping& bk, StaleViews& views, std::int32_t number,
                           bool askFirst = true, SubPostingFollow follow = SubPostingFollow::Ask);

// Writes flag A of the stored posting `number` ("", "M" memo, "O" open
// item) as the memo window confirms it; the rest of the record as it is.
// False for a posting that is deleted or not there, or after a reported
// read or write failure. Books kept by strict rules take it too: a memo
// changes nothing the posting books.
bool ChangePostingFlag(Session& session, const Bookkeeping& bk, std::int32_t number, const std::string& flagA);

// Tells the user a record of the transaction file could not be read.
void ReportTransactionReadFailure(Session& session);

} // namespace velmora
