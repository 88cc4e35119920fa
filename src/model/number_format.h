#pragma once
// The three display patterns of numbers, with the user's decimal and
// grouping characters: amounts "##,###,##0.00", whole-unit values
// "##,###,##0" (planning, statistics) and counts "##,##0".
// Rounding to the shown digits is half away from zero.
#include "model/currency.h"
#include "model/number_settings.h"

#include <cstdint>
#include <string>

namespace velmora {

std::string FormatAmount(Currency amount, const NumberSettings& ns);
// The same, added to `out`: tens of thousands of cells made into one buffer.
void AppendAmount(std::string& out, Currency amount, const NumberSettings& ns);
void AppendWholeAmount(std::string& out, Currency amount, const NumberSettings& ns);
std::string FormatWholeAmount(Currency amount, const NumberSettings& ns);
std::string FormatCount(std::int64_t count, const NumberSettings& ns);

} // namespace velmora
