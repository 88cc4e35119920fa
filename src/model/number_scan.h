#pragma once
// How typed numbers are read, shared by amount entry and the date fields:
// leading blanks skipped (blanks between digits too), an optional sign,
// digits with one decimal point, an exponent only when digits follow the
// "E"; reading stops at the first character that cannot continue the number.
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// The number a text starts with, taken apart without losing a digit:
// value = digits * 10^exponent.
struct ScannedNumber {
    bool negative = false;
    std::string digits;         // mantissa digits, decimal point removed
    std::int64_t exponent = 0;  // power of ten applied to the digits
};

ScannedNumber ScanNumber(std::string_view text);

} // namespace velmora
