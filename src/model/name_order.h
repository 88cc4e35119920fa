#pragma once
// The order in which a user expects names in a list: letters with accents
// and umlauts beside their plain letter ("Ärzte" with the A, not after Z),
// capitals and small letters alike, "ß" as "ss", "Æ" as "AE". Only where
// two names are alike in that do accents and then case decide. The names
// are the books' Windows-1252 bytes.
#include <string>
#include <string_view>

namespace velmora {

// The name spelled in plain capitals: what comes first in the order.
std::string PlainLetters1252(std::string_view name);
// True when a comes before b.
bool NameBefore1252(std::string_view a, std::string_view b);

} // namespace velmora
