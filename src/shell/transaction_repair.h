#pragma once
// Damaged records of the transaction file, listed and taken out of the
// books. Loading leaves such a record out of every balance, so the books
// are told as damaged until it is repaired: each damaged record is marked
// deleted and an incomplete last record is cut off, after a copy of the
// whole file has been kept beside it (NAME.TRA.bak, or .bak2, .bak3...),
// so that nothing of what was there is lost.
#include "model/bookkeeping.h"
#include "model/session.h"

#include <string>
#include <vector>

namespace velmora {

// One line per damaged record in the session's language: its number and
// its fields as stored (day code, amount, account positions).
std::vector<std::string> DescribeDamagedRecords(const Session& session, const Bookkeeping& bk);

struct RepairOutcome {
    bool Repaired = false;   // the copy was kept and the records marked
    std::string CopyName;    // the copy's file name
    std::string Error;       // what failed (reported), empty otherwise
};

// Whether there is anything to repair: damaged records or an incomplete
// last record.
bool NeedsRepair(const Session& session, const Bookkeeping& bk);

// Keeps the copy, marks the damaged records deleted and cuts an incomplete
// last record off; the open books then have none. A failure is reported and
// leaves the file as it was, or (failing after the copy) the copy holds it.
RepairOutcome RepairTransactions(Session& session, Bookkeeping& bk);

// After opening: tells the user which records are damaged and asks whether
// they are to be repaired now; Yes repairs and says where the copy is.
void OfferRepair(Session& session, Bookkeeping& bk);

// Refuses what would carry damaged books on (the carry forward): true and
// the message naming the records and the way to repair them.
bool RefuseDamagedBooks(Session& session, const Bookkeeping& bk);

} // namespace velmora
