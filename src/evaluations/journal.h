#pragma once
// The journal: every posting one line per transaction side, showing debit
// account, credit account and amount, in one of three orders: by
// transaction number, by date and number, or by account, date and number,
// restricted to a range of that order. This builds the listing; the window, the printout, the
// export and velmora-cli only present it.
#include "evaluations/journal_order.h"
#include "evaluations/listing.h"
#include "model/bookkeeping.h"
#include "model/session.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// The columns of the journal, by position.
enum JournalColumn { kJournalDate, kJournalText, kJournalMemo, kJournalDebitAccount, kJournalCreditAccount,
                     kJournalAmount, kJournalRecord, kJournalColumns };
std::vector<ListingColumn> JournalColumns(UiLanguage lang);

// The order the journal last put the shared index into. A mark alone would
// go stale when the posting form stores or changes a posting while the
// journal is open (the new entries stand at the end of the index, a changed
// day stays where it was) and the range search would then drop postings;
// so a mark only spares the sort when the index is still in that order.
struct JournalMarks {
    bool SortedByNumber = false;
    bool SortedByDate = false;
    bool SortedByAccount = false;
    // On opening: the account order no longer holds once postings changed.
    void Load(const Bookkeeping& bk);
    // After a deletion through the journal: the next build re-sorts.
    void Clear() { SortedByNumber = SortedByDate = SortedByAccount = false; }
};

// The fields of the chosen order as typed.
struct JournalRequest {
    JournalOrder JournalSort = JournalOrder::None;
    std::string FromText;    // number, date or account number
    std::string ToText;
};

// What choosing an order fills into empty range fields: 1 and the number
// of records; the period's first day and the latest posting; the first
// and last detail account in table order that has postings.
void JournalDefaults(Session& session, Bookkeeping& bk, JournalRequest& request);

enum class JournalField { None, From, To };

// The checked range, with the index in the order it needs.
struct JournalSelection {
    JournalField Focus = JournalField::None; // the field in error; None = ready
    JournalOrder JournalSort = JournalOrder::None;
    std::int32_t NumberFrom = 0, NumberTo = 0;
    int FromDayRel = 0, ToDayRel = 0;
    int RangeFromDay = 0, RangeFromMonth = 0, RangeFromCode = 0;
    int RangeToDay = 0, RangeToMonth = 0, RangeToCode = 0;
    std::int32_t BlockFirst = 0, BlockLast = 0;
    std::string Caption;
};

// Checks the range (with the messages of the date parser and the account
// check), sorts the index unless it is already in the order, and sets
// PostingsDirty when it left the order the account views need.
JournalSelection PrepareJournal(Session& session, Bookkeeping& bk, JournalMarks& marks, JournalRequest request);

// The journal's lines, one per posting of the range, each carrying its
// transaction number (ListingRow::Record).
Listing BuildJournal(Session& session, const Bookkeeping& bk, const JournalSelection& selection);

// A posting's line read again after it was changed (JournalRowChanged):
// a listing of that one row, an empty row for a posting deleted meanwhile.
Listing JournalLineOf(Session& session, const Bookkeeping& bk, std::int32_t record);

} // namespace velmora
