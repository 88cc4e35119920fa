/*
 * Builds a set scrambling key, and wipes its secret with sodium_memzero on destruction and on
 * Clear.
 */
#include "model/scrambling_key.h"

#include <sodium.h>

namespace velmora {

// The secret is handed directly to XChaCha20 as its key.
static_assert(ScramblingKey::kSecretSize == crypto_stream_xchacha20_KEYBYTES);

ScramblingKey::ScramblingKey(const Secret& secret, const BooksId& booksId)
    : secret_(secret), booksId_(booksId), set_(true) {}

ScramblingKey::~ScramblingKey() { sodium_memzero(secret_.data(), secret_.size()); }

void ScramblingKey::Clear() {
    sodium_memzero(secret_.data(), secret_.size());
    booksId_ = {};
    set_ = false;
}

} // namespace velmora
