#pragma once
// libsodium's one-time set-up, done before the first hash or random bytes.
#include <sodium.h>

namespace velmora {

inline bool SodiumReady() {
    static const bool ready = sodium_init() >= 0; // idempotent library set-up
    return ready;
}

} // namespace velmora
