#include "model/scrambling.h"

namespace velmora {
namespace {

constexpr int kRangeLow = 48;
constexpr int kRangeSize = 256 - kRangeLow;
constexpr int kShiftDivisor = 4;

int ShiftOf(unsigned char keyChar) {
    int code = keyChar;
    if (code % 2 == 1) --code;
    return (code / kShiftDivisor) % kRangeSize;
}

} // namespace

std::string ScrambleText(ScrambleMode mode, std::string_view text, std::string_view key) {
    std::string out(text);
    if (text.empty() || key.empty()) return out;
    for (size_t i = 0; i < out.size(); ++i) {
        // Position i+1 uses key character ((i+1) mod len) + 1, 1-based.
        const int shift = ShiftOf(static_cast<unsigned char>(key[(i + 1) % key.size()]));
        const int c = static_cast<unsigned char>(out[i]);
        if (c < kRangeLow) continue;
        const int offset = mode == ScrambleMode::Scramble ? shift : kRangeSize - shift;
        out[i] = static_cast<char>(kRangeLow + (c - kRangeLow + offset) % kRangeSize);
    }
    return out;
}

} // namespace velmora
