#pragma once
// The number settings the tests try amounts under: decimal point and
// grouping comma, German decimal comma and grouping point, and the Swiss
// apostrophe.
#include "model/number_settings.h"

namespace velmora::test {

inline constexpr NumberSettings kEnglish{'.', ','};
inline constexpr NumberSettings kGerman{',', '.'};
inline constexpr NumberSettings kSwiss{'.', '\''};

} // namespace velmora::test
