/*
 * Turns a 502-byte memo record into a MemoRecord and back, and scrambles or unscrambles its
 * 500-byte text under the record's number. The owner sits in the first two bytes, low byte first,
 * as a signed 16-bit value, and the text fills the rest. RewriteMemos runs every record through
 * decode, the caller's change and encode, and writes back only the records whose change returned
 * true.
 */
#include "model/memo_file.h"
#include "model/record_rewrite.h"
#include "model/scrambling.h"

namespace velmora {

MemoRecord DecodeMemoRecord(const MemoRecordBytes& b) {
    MemoRecord r;
    // Two bytes, low first, read as two's complement: 0xFE, 0xFF gives 0xFFFE, which is -2, the
    // planning memo of chart position 2.
    r.Owner = static_cast<std::int16_t>(static_cast<std::uint16_t>(b[0] | (b[1] << 8)));
    r.Text.assign(reinterpret_cast<const char*>(b.data() + 2), kMemoTextSize);
    return r;
}

MemoRecordBytes EncodeMemoRecord(const MemoRecord& r) {
    MemoRecordBytes b{};
    const auto owner = static_cast<std::uint16_t>(r.Owner);
    b[0] = static_cast<unsigned char>(owner & 0xFF);
    b[1] = static_cast<unsigned char>(owner >> 8);
    for (std::size_t i = 0; i < kMemoTextSize; ++i)
        b[2 + i] = i < r.Text.size() ? static_cast<unsigned char>(r.Text[i]) : ' ';
    return b;
}

bool RewriteMemos(const std::filesystem::path& file, const MemoChange& change, std::string& error) {
    return RewriteRecords<kMemoRecordSize>(
        file,
        [&change](MemoRecordBytes& bytes, std::int64_t n) {
            MemoRecord memo = DecodeMemoRecord(bytes);
            if (!change(memo, n)) return false;
            bytes = EncodeMemoRecord(memo);
            return true;
        },
        error);
}

MemoRecord MemoToStore(std::int16_t owner, std::string_view text, const ScramblingKey& key, std::int64_t number) {
    MemoRecord r;
    r.Owner = owner;
    // The text is cut and padded to 500 before scrambling, so the scrambled text always fills the
    // record exactly.
    std::string padded(text.substr(0, kMemoTextSize));
    padded.resize(kMemoTextSize, ' ');
    r.Text =
        ScrambleText(ScrambleMode::Scramble, padded, key, TextDomain::MemoText, static_cast<std::uint32_t>(number));
    return r;
}

std::string MemoTextOf(const MemoRecord& stored, const ScramblingKey& key, std::int64_t number) {
    return ScrambleText(ScrambleMode::Unscramble, stored.Text, key, TextDomain::MemoText,
                        static_cast<std::uint32_t>(number));
}

} // namespace velmora
