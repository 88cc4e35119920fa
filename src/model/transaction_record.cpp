/*
 * Converts between the 46-byte little-endian record of the transaction file and its in-memory
 * forms. DecodeFigures reads the day code, amount, account and counter account at offsets 0, 2, 10
 * and 12. DecodeRecord adds the 30-byte text at 14 and the two flags at 44 and 45. EncodeRecord
 * writes the same layout back.
 */
#include "model/transaction_record.h"

namespace velmora {
namespace {

std::uint64_t ReadLE(const unsigned char* record, std::size_t offset, std::size_t size) {
    std::uint64_t v = 0;
    // Bytes are taken from the highest offset down, so the first byte ends up lowest: 0x34 0x12
    // gives 0x1234.
    for (std::size_t i = size; i-- > 0;) v = (v << 8) | record[offset + i];
    return v;
}

void WriteLE(RecordBytes& b, std::size_t offset, std::size_t size, std::uint64_t v) {
    for (std::size_t i = 0; i < size; ++i, v >>= 8) b[offset + i] = static_cast<unsigned char>(v & 0xFF);
}

} // namespace

RecordFigures DecodeFigures(const unsigned char* record) {
    RecordFigures f;
    // The cast to int16 restores the sign the raw value lost: stored bytes FF FF give -1.
    f.DayCode = static_cast<std::int16_t>(ReadLE(record, 0, 2));
    f.Amount = Currency::FromTicks(static_cast<std::int64_t>(ReadLE(record, 2, 8)));
    f.Account = static_cast<std::int16_t>(ReadLE(record, 10, 2));
    f.CounterAccount = static_cast<std::int16_t>(ReadLE(record, 12, 2));
    return f;
}

RecordFigures DecodeFigures(const RecordBytes& b) { return DecodeFigures(b.data()); }

TransactionRecord DecodeRecord(const RecordBytes& b) {
    const RecordFigures f = DecodeFigures(b);
    TransactionRecord r;
    r.DayCode = f.DayCode;
    r.Amount = f.Amount;
    r.Account = f.Account;
    r.CounterAccount = f.CounterAccount;
    r.Text.assign(reinterpret_cast<const char*>(b.data() + 14), kPostingTextSize);
    r.FlagA = static_cast<char>(b[44]);
    r.FlagB = static_cast<char>(b[45]);
    return r;
}

RecordBytes EncodeRecord(const TransactionRecord& r) {
    RecordBytes b{};
    // Signed fields are cast to an unsigned type of their own width, so WriteLE stores their
    // two's-complement bytes: -1 becomes FF FF.
    WriteLE(b, 0, 2, static_cast<std::uint16_t>(r.DayCode));
    WriteLE(b, 2, 8, static_cast<std::uint64_t>(r.Amount.Ticks()));
    WriteLE(b, 10, 2, static_cast<std::uint16_t>(r.Account));
    WriteLE(b, 12, 2, static_cast<std::uint16_t>(r.CounterAccount));
    // A shorter text is padded with blanks, and a longer one is cut after 30 bytes.
    for (std::size_t i = 0; i < kPostingTextSize; ++i)
        b[14 + i] = i < r.Text.size() ? static_cast<unsigned char>(r.Text[i]) : ' ';
    b[44] = static_cast<unsigned char>(r.FlagA);
    b[45] = static_cast<unsigned char>(r.FlagB);
    return b;
}

} // namespace velmora
