#pragma once
// Texts for the DOS character set (code page 437) of older programs that
// read an export file: each Windows character that the DOS set has becomes
// its DOS code. A character the DOS set lacks is replaced, never dropped:
// an accented capital by its letter without the accent (À gives A), a
// ligature by its two letters (Œ gives OE), quotation marks by an
// apostrophe (a double quote would end a quoted field), dashes by "-", the
// euro sign by "EUR", the ellipsis by "...", any other by "?". ASCII is
// written unchanged.
#include <string>
#include <string_view>

namespace velmora {

std::string ToDosCharset(std::string_view windows1252);

} // namespace velmora
