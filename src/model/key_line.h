#pragma once
// The key line of a protected bookkeeping (line 2 of the structure file):
// what opening needs to check a typed password and to derive the
// scrambling key from it, and nothing from which either could be had
// without the slow hash:
//
//   $vlm1$m=65536,t=2$SALT$BOOKSID$CHECK
//
// m and t are the hash's memory in KiB and its passes; SALT (16 bytes),
// BOOKSID (16 bytes) and CHECK (32 bytes) are in URL-safe Base64 without
// padding. The line holds only letters, digits and "$,=-_": no double
// quote, no line end, and far more than the 40 filler characters that mark
// unprotected books.
#include "model/scrambling_key.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Random bytes for a key line's salt and books id; tests give fixed ones
// so that the files they write are reproducible.
using RandomBytes = std::function<void(unsigned char* out, std::size_t count)>;
RandomBytes SystemRandomBytes();

struct KeyLineParts {
    unsigned long long OpsLimit = 0;
    std::size_t MemoryKiB = 0;
    std::array<unsigned char, 16> Salt{};
    ScramblingKey::BooksId BooksId{};
    std::array<unsigned char, 32> Check{};

    bool operator==(const KeyLineParts&) const = default;
};

// Whether the hash may be run at the line's cost: what libsodium accepts,
// and no more than its "sensitive" level, so that a damaged line cannot
// hold the opening for hours or ask for all the memory there is.
bool CostAccepted(const KeyLineParts& parts);

std::string KeyLineText(const KeyLineParts& parts);

// Nothing for a line in another layout (the filler of unprotected books, a
// damaged line) or at a cost not accepted.
std::optional<KeyLineParts> ParseKeyLine(std::string_view line);

} // namespace velmora
