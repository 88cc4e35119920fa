#include "model/scrambling.h"

#include <algorithm>
#include <array>
#include <sodium.h>

namespace velmora {
namespace {

constexpr int kRangeLow = 48;
constexpr int kRangeSize = 256 - kRangeLow; // shifts 0..207

using Nonce = std::array<unsigned char, crypto_stream_xchacha20_NONCEBYTES>;

// Books id (bytes 0-15), domain (16), three zero bytes, index (20-23,
// little-endian). XChaCha20's nonce is long enough to hold all of it, so
// no text's nonce is ever another's.
Nonce NonceOf(const ScramblingKey& key, TextDomain domain, std::uint32_t index) {
    static_assert(ScramblingKey::kBooksIdSize + 1 + 3 + 4 == crypto_stream_xchacha20_NONCEBYTES);
    Nonce nonce{};
    std::copy(key.Books().begin(), key.Books().end(), nonce.begin());
    nonce[16] = static_cast<unsigned char>(domain);
    for (int i = 0; i < 4; ++i) nonce[static_cast<std::size_t>(20 + i)] = static_cast<unsigned char>(index >> (8 * i));
    return nonce;
}

// The shifts of one text, each equally likely from 0 to 207: keystream
// bytes of 208 and above are passed over, where folding them into the
// range would make the small shifts more frequent.
class ShiftStream {
public:
    ShiftStream(const ScramblingKey& key, const Nonce& nonce) : key_(key), nonce_(nonce) {}

    int Next() {
        for (;;) {
            if (used_ == block_.size()) Refill();
            const int b = block_[used_++];
            if (b < kRangeSize) return b;
        }
    }

private:
    void Refill() {
        block_.fill(0);
        crypto_stream_xchacha20_xor_ic(block_.data(), block_.data(), block_.size(), nonce_.data(), blocks_++,
                                       key_.SecretBytes().data());
        used_ = 0;
    }

    const ScramblingKey& key_;
    const Nonce nonce_;
    std::array<unsigned char, 64> block_{}; // one XChaCha20 block
    std::size_t used_ = block_.size();
    std::uint64_t blocks_ = 0;
};

} // namespace

std::string ScrambleText(ScrambleMode mode, std::string_view text, const ScramblingKey& key, TextDomain domain,
                         std::uint32_t index) {
    std::string out(text);
    if (text.empty() || key.IsEmpty()) return out;
    ShiftStream shifts(key, NonceOf(key, domain, index));
    for (char& ch : out) {
        // One shift per position, used or not: a text cut after scrambling
        // (a posting's 30 characters) unscrambles as its beginning.
        const int shift = shifts.Next();
        const int c = static_cast<unsigned char>(ch);
        if (c < kRangeLow) continue;
        const int offset = mode == ScrambleMode::Scramble ? shift : kRangeSize - shift;
        ch = static_cast<char>(kRangeLow + (c - kRangeLow + offset) % kRangeSize);
    }
    return out;
}

} // namespace velmora
