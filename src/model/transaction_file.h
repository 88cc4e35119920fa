#pragma once
// The transaction file NAME.TRA: one 46-byte record per posting, numbered
// from 1; never shortened, a deleted posting stays as a blank record. At
// opening all records are read once to build the posting index and the
// balances; afterwards single records are read and written by number.
#include "model/bookkeeping.h"
#include "model/session.h"
#include "model/transaction_record.h"

#include <string>
#include <vector>

namespace velmora {

// What a read hands back: the working fields of the last read record.
struct ReadPosting {
    TransactionRecord CurrentTransaction;
    Currency CurrentAmount;       // the amount times the sign of the entry's record number
    std::string PostingText;      // decoded, trailing spaces removed
    std::string CurrentFlagA;     // "", "M" or "O"
    std::string CurrentFlagB;     // one character as stored
    bool ok = false;
};

bool OpenTransactionFile(Session& session, const std::string& name, bool readOnly = false);

// n = 0 reads nothing.
ReadPosting ReadEntryAmount(const Session& session, std::int32_t signedNumber);
// The amount an index entry books (negated for the counter side), 0 when
// the record cannot be read: the sums of the evaluations, without the text.
Currency EntryAmount(const Session& session, std::int32_t signedNumber);
ReadPosting ReadTransaction(const Session& session, const Bookkeeping& bk, std::int32_t number);

// A posting as a listing's line shows it, read without a string per field:
// its figures, its text (unscrambled, without the blanks after it) and
// flag A (0 for none). The text lies in `scratch` or in the record kept in
// memory: it is valid until the next read.
struct ShownPosting {
    bool ok = false;
    RecordFigures Figures;
    std::string_view Text;
    char FlagA = 0;
};
ShownPosting ReadShownPosting(const Session& session, const Bookkeeping& bk, std::int32_t number, std::string& scratch);

// A posting as it is written: the text is scrambled with the password
// before it is cut or padded to 30 characters.
struct PostingToWrite {
    std::int16_t DayCode = 0;
    Currency Amount;
    std::int16_t Account = 0;
    std::int16_t CounterAccount = 0;
    std::string Text;
    std::string FlagA;  // first character counts; "" = none
    std::string FlagB;  // "D" for a generated sub-posting
};
// The record as written at |number|: the text's shifts are the record
// number's, so a record is rewritten in place (changed, deleted, flagged,
// re-encoded) under the same number it was first written with.
TransactionRecord RecordOf(const PostingToWrite& posting, const ScramblingKey& key, std::int32_t number);
// Tells the user the transaction file could not be written, and why.
void ReportTransactionWriteFailure(Session& session);
// Writes record |number|; a failed write is reported and returns false.
bool WriteTransaction(Session& session, const Bookkeeping& bk, std::int32_t number, const PostingToWrite& posting);

inline constexpr Text3 kPostingNumbersLabel{"Buchungsnummer(n)", "Transaction number(s)", "Num\xE9ro(s) de transaction"};
// Numbers of postings for a message, comma-separated, the first fifty.
std::string PostingNumberList(const std::vector<std::int32_t>& numbers);

struct LoadReport {
    std::vector<std::int32_t> DamagedRecords; // not indexed, not normalised, not rewritten
    std::int64_t TrailingBytes = 0;           // an incomplete last record, left as it is
    bool WriteFailed = false;
};

// Reads every record: normalises the account order of a posting where the
// class rules ask for it (and writes it back), builds the posting index in
// record order and every account's balance. Damaged records are reported
// to the user with their numbers.
LoadReport LoadTransactions(Session& session, Bookkeeping& bk);

} // namespace velmora
