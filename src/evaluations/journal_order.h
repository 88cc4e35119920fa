#pragma once
// The orders of the journal (JournalSort): by transaction number, by date
// and number, or by account, date and number; None before one is chosen.
#include <cstdint>

namespace velmora {

enum class JournalOrder : std::uint8_t { None, ByNumber, ByDate, ByAccount };

} // namespace velmora
