#include "model/number_format.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace velmora {

namespace {

constexpr auto kTicksPerUnit = static_cast<std::uint64_t>(Currency::kTicksPerUnit);
constexpr std::uint64_t kTicksPerCent = kTicksPerUnit / 100;

std::uint64_t Magnitude(std::int64_t v) {
    // Unsigned negation so that INT64_MIN has a magnitude too.
    return v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// Whole digits with the grouping character every three places from the
// right, for every digit: the patterns only spell out a few groups, but
// large totals must not suddenly lose their grouping.
void AppendGrouped(std::string& out, std::uint64_t whole, char thousands) {
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, whole);
    const std::size_t count = static_cast<std::size_t>(end - digits);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) out.push_back(thousands);
        out.push_back(digits[i]);
    }
}

// Rounds a tick magnitude to the given step, half away from zero. The
// magnitude is at most 2^63, so adding half a step stays inside 64 bits.
std::uint64_t RoundedSteps(std::uint64_t ticks, std::uint64_t step) { return (ticks + step / 2) / step; }

} // namespace

void AppendAmount(std::string& out, Currency amount, const NumberSettings& ns) {
    const std::uint64_t cents = RoundedSteps(Magnitude(amount.Ticks()), kTicksPerCent);
    // A sign in front of "0.00" would only confuse: what is shown is nothing.
    const bool negative = amount.Ticks() < 0 && cents != 0;
    const std::uint64_t fraction = cents % 100;
    if (negative) out.push_back('-');
    AppendGrouped(out, cents / 100, ns.Thousands);
    out.push_back(ns.Decimal);
    out.push_back(static_cast<char>('0' + fraction / 10));
    out.push_back(static_cast<char>('0' + fraction % 10));
}

std::string FormatAmount(Currency amount, const NumberSettings& ns) {
    std::string out;
    AppendAmount(out, amount, ns);
    return out;
}

void AppendWholeAmount(std::string& out, Currency amount, const NumberSettings& ns) {
    const std::uint64_t units = RoundedSteps(Magnitude(amount.Ticks()), kTicksPerUnit);
    if (amount.Ticks() < 0 && units != 0) out.push_back('-');
    AppendGrouped(out, units, ns.Thousands);
}

std::string FormatWholeAmount(Currency amount, const NumberSettings& ns) {
    std::string out;
    AppendWholeAmount(out, amount, ns);
    return out;
}

std::string FormatCount(std::int64_t count, const NumberSettings& ns) {
    std::string out = count < 0 ? "-" : "";
    AppendGrouped(out, Magnitude(count), ns.Thousands);
    return out;
}

} // namespace velmora
