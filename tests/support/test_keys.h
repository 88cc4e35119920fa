#pragma once
// Scrambling keys made straight from a seed, without a password's slow
// hash: for tests of what a key does, not of how a password gives one.
#include "model/scrambling_key.h"

namespace velmora::test {

inline ScramblingKey KeyOfSeed(unsigned char seed) {
    ScramblingKey::Secret secret;
    secret.fill(seed);
    ScramblingKey::BooksId books;
    books.fill(static_cast<unsigned char>(seed ^ 0x5A));
    return ScramblingKey(secret, books);
}

} // namespace velmora::test
