#pragma once
// One posting as the transaction file keeps it: a 46-byte record, little
// endian, read and written field by field at its offsets.
#include "model/currency.h"

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

inline constexpr std::size_t kRecordSize = 46;
inline constexpr std::size_t kPostingTextSize = 30;
using RecordBytes = std::array<unsigned char, kRecordSize>;

struct TransactionRecord {
    std::int16_t DayCode = 0;        // 1..372; 0 = deleted posting
    Currency Amount;                 // positive: account debited, counter-account credited
    std::int16_t Account = 0;        // table position; the posting form writes it negated
    std::int16_t CounterAccount = 0; // table position
    std::string Text = std::string(kPostingTextSize, ' '); // exactly 30 bytes, as stored
    char FlagA = ' ';                // ' ' none, 'M' memo, 'O' memo and open item
    char FlagB = ' ';                // 'D' generated sub-posting
};

TransactionRecord DecodeRecord(const RecordBytes& bytes);

// The figures of a record without its text: what loading the books and
// summing balances need, read without making a string per record.
struct RecordFigures {
    std::int16_t DayCode = 0;
    Currency Amount;
    std::int16_t Account = 0;
    std::int16_t CounterAccount = 0;
};
RecordFigures DecodeFigures(const RecordBytes& bytes);
RecordFigures DecodeFigures(const unsigned char* record); // kRecordSize bytes
RecordBytes EncodeRecord(const TransactionRecord& record);

} // namespace velmora
