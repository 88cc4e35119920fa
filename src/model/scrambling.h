#pragma once
// The reversible scrambling that keeps account names and posting texts of a
// protected bookkeeping from being read straight out of its files.
#include <string>
#include <string_view>

namespace velmora {

enum class ScrambleMode { Scramble = 0, Unscramble = 1 };

// Each character from '0' (48) up to 255 is rotated within that range by a
// shift taken cyclically from the key, starting with the key's second
// character. Characters below '0' (among them the double quote and the line
// ends) stay as they are, and a rotation never leaves the range, so a
// scrambled text never holds a double quote and unscrambling restores every
// byte. An empty text or key leaves the text unchanged.
std::string ScrambleText(ScrambleMode mode, std::string_view text, std::string_view key);

} // namespace velmora
