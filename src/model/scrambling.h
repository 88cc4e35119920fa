#pragma once
// The reversible scrambling that keeps account names, posting texts and
// memo texts of a protected bookkeeping from being read out of its files.
#include "model/scrambling_key.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

enum class ScrambleMode { Scramble = 0, Unscramble = 1 };

// Where a text is kept. With the text's index there (the account's row,
// the posting's record number, the memo's record number) it chooses the
// text's own shifts.
enum class TextDomain : unsigned char { AccountName = 1, PostingText = 2, MemoText = 3 };

// Each byte from '0' (48) up to 255 is rotated within that range by a
// shift of its own, drawn from a keystream under the key whose nonce holds
// the books id, the domain and the index: no two texts of a bookkeeping
// share shifts, so one text known in plain tells nothing of another, and
// the shifts tell nothing of the password. Bytes below '0' (among them the
// double quote and the line ends) stay as they are, so a scrambled text
// never holds a quote or a line end, keeps its length, and unscrambling
// restores every byte. An empty key leaves the text unchanged.
std::string ScrambleText(ScrambleMode mode, std::string_view text, const ScramblingKey& key, TextDomain domain,
                         std::uint32_t index);

} // namespace velmora
