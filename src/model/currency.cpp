#include "model/currency.h"
#include "model/number_scan.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace velmora {

namespace {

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

std::int64_t WholeUnits(Currency amount) {
    const std::int64_t ticks = amount.Ticks(), unit = Currency::kTicksPerUnit;
    std::int64_t whole = ticks / unit;
    const std::int64_t twiceRest = (ticks % unit) * 2;
    if (twiceRest > unit || (twiceRest == unit && whole % 2 != 0)) ++whole;
    if (twiceRest < -unit || (twiceRest == -unit && whole % 2 != 0)) --whole;
    return whole;
}

Currency AmountFromText(std::string_view text) {
    std::string t(text);
    if (auto comma = t.find(','); comma != std::string::npos) t[comma] = '.';
    ScannedNumber n = ScanNumber(t);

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
