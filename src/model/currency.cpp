#include "model/currency.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace velmora {

namespace {

// Blanks that amount entry passes over anywhere inside a number, so that
// "1 000,50" typed with a space between the thousands still reads in full.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number a text starts with, taken apart without losing a digit:
// value = digits * 10^exponent.
struct ScannedNumber {
    bool negative = false;
    std::string digits;         // mantissa digits, decimal point removed
    std::int64_t exponent = 0;  // power of ten applied to the digits
};

// Exponents beyond this are far outside any amount; capping keeps the
// arithmetic below free of overflow however long the typed exponent is.
constexpr std::int64_t kExponentCap = 1'000'000;

std::size_t SkipBlanks(std::string_view t, std::size_t i) {
    while (i < t.size() && IsBlank(t[i])) ++i;
    return i;
}

ScannedNumber Scan(std::string_view t) {
    ScannedNumber n;
    std::size_t i = SkipBlanks(t, 0);
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        n.negative = t[i] == '-';
        ++i;
    }
    bool seenPoint = false;
    std::int64_t fractionDigits = 0;
    for (i = SkipBlanks(t, i); i < t.size(); i = SkipBlanks(t, i + 1)) {
        if (IsDigit(t[i])) {
            n.digits.push_back(t[i]);
            if (seenPoint) ++fractionDigits;
        } else if (t[i] == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    // An "E" only belongs to the number when digits follow it; otherwise
    // "1.5e" is simply 1.5 followed by text.
    std::int64_t exponent = 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        std::size_t j = SkipBlanks(t, i + 1);
        bool expNegative = false;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) {
            expNegative = t[j] == '-';
            j = SkipBlanks(t, j + 1);
        }
        if (j < t.size() && IsDigit(t[j])) {
            for (; j < t.size() && IsDigit(t[j]); j = SkipBlanks(t, j + 1)) {
                if (exponent < kExponentCap) exponent = exponent * 10 + (t[j] - '0');
            }
            if (expNegative) exponent = -exponent;
        }
    }
    n.exponent = exponent - fractionDigits;
    return n;
}

// Largest magnitude in ticks for the sign: |INT64_MIN| is one more than INT64_MAX.
std::uint64_t Limit(bool negative) {
    return negative ? std::uint64_t{1} << 63 : static_cast<std::uint64_t>(INT64_MAX);
}

Currency Saturated(bool negative) { return negative ? Currency::Min() : Currency::Max(); }

Currency Signed(std::uint64_t magnitude, bool negative) {
    if (!negative) return Currency::FromTicks(static_cast<std::int64_t>(magnitude));
    // Negating in unsigned arithmetic reaches INT64_MIN without overflow.
    return Currency::FromTicks(static_cast<std::int64_t>(std::uint64_t{0} - magnitude));
}

} // namespace

Currency AmountFromText(std::string_view text) {
    std::string t(text);
    if (auto comma = t.find(','); comma != std::string::npos) t[comma] = '.';
    ScannedNumber n = Scan(t);

    std::size_t first = n.digits.find_first_not_of('0');
    if (first == std::string::npos) return Currency();
    const std::string digits = n.digits.substr(first);
    const std::uint64_t limit = Limit(n.negative);

    // Shift the decimal point to ticks: digits * 10^shift ticks.
    const std::int64_t shift = n.exponent + 4;
    const auto count = static_cast<std::int64_t>(digits.size());
    // Twenty significant digits can never fit; stop before looping on a huge shift.
    if (count + shift > 20) return Saturated(n.negative);

    // Digits that land left of the tick position make up the whole ticks.
    const std::int64_t kept = shift >= 0 ? count : count + shift;
    std::uint64_t ticks = 0;
    for (std::int64_t k = 0; k < kept + (shift > 0 ? shift : 0); ++k) {
        const int d = k < count ? digits[static_cast<std::size_t>(k)] - '0' : 0;
        if (ticks > (limit - static_cast<std::uint64_t>(d)) / 10) return Saturated(n.negative);
        ticks = ticks * 10 + static_cast<std::uint64_t>(d);
    }

    if (kept < count) {
        // The dropped part decides the rounding: above one half rounds up,
        // below rounds down, exactly one half rounds to the even tick.
        // When kept < 0 there are zeros between the point and the digits,
        // so the dropped part is below one half.
        bool up = false;
        if (kept >= 0) {
            const char lead = digits[static_cast<std::size_t>(kept)];
            const bool restNonZero =
                digits.find_first_not_of('0', static_cast<std::size_t>(kept) + 1) != std::string::npos;
            up = lead > '5' || (lead == '5' && (restNonZero || ticks % 2 == 1));
        }
        if (up) {
            if (ticks == limit) return Saturated(n.negative);
            ++ticks;
        }
    }
    return Signed(ticks, n.negative);
}

std::string PlainDecimal(Currency amount) {
    const std::int64_t ticks = amount.Ticks();
    const bool negative = ticks < 0;
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    const auto perUnit = static_cast<std::uint64_t>(Currency::kTicksPerUnit);
    std::string fraction = std::to_string(magnitude % perUnit);
    fraction.insert(0, 4 - fraction.size(), '0');
    return (negative ? "-" : "") + std::to_string(magnitude / perUnit) + "." + fraction;
}

} // namespace velmora
