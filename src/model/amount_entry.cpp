#include "model/amount_entry.h"

#include <cstdint>
#include <vector>

namespace velmora {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || static_cast<unsigned char>(c) == 0xA0;
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits of a typed number between its separators.
struct Runs {
    std::vector<std::string> Digits; // one more than Separators
    std::vector<char> Separators;
};

// Splits the mantissa at the characters that may separate digits; nothing
// when another character stands in it.
std::optional<Runs> SplitRuns(std::string_view mantissa, const NumberSettings& ns) {
    Runs runs;
    runs.Digits.emplace_back();
    for (char c : mantissa) {
        if (IsDigit(c)) {
            runs.Digits.back().push_back(c);
        } else if (c == '.' || c == ',' || c == ns.Thousands || c == ns.Decimal) {
            runs.Separators.push_back(c);
            runs.Digits.emplace_back();
        } else {
            return std::nullopt;
        }
    }
    return runs;
}

// "E", an optional sign and digits, or nothing at all.
bool ExponentWhole(std::string_view exponent) {
    std::size_t i = 0;
    if (i < exponent.size() && (exponent[i] == '+' || exponent[i] == '-')) ++i;
    if (i == exponent.size()) return false;
    for (; i < exponent.size(); ++i)
        if (!IsDigit(exponent[i])) return false;
    return true;
}

// The whole and the fraction digits of the runs, or nothing when the
// separators do not make one number.
std::optional<std::string> PlainNumber(const Runs& runs, const NumberSettings& ns) {
    const char grouping = ns.Thousands;
    const bool groupingPossible = grouping != ns.Decimal && !IsDigit(grouping);
    const std::string& first = runs.Digits.front();
    // A grouped number starts with one to three digits, not with a 0.
    const bool firstGroupFits = !first.empty() && first.size() <= 3 && first[0] != '0';
    int decimalAt = -1;
    bool grouped = false, groupingAsDecimal = false;
    for (std::size_t k = 0; k < runs.Separators.size(); ++k) {
        const char s = runs.Separators[k];
        const std::string& next = runs.Digits[k + 1];
        const bool groups = groupingPossible && s == grouping && decimalAt < 0 && next.size() == 3 && firstGroupFits;
        if (groups) {
            grouped = true;
            continue;
        }
        const bool decimalMark = s == '.' || s == ',' || s == ns.Decimal;
        if (!decimalMark || decimalAt >= 0) return std::nullopt; // a stray character, or a second decimal mark
        if (s == grouping) groupingAsDecimal = true;
        decimalAt = static_cast<int>(k);
    }
    // One character cannot group the thousands and mark the decimals at once.
    if (grouped && groupingAsDecimal) return std::nullopt;
    std::string whole, fraction;
    for (std::size_t r = 0; r < runs.Digits.size(); ++r) {
        const std::string& digits = runs.Digits[r];
        const bool afterDecimal = decimalAt >= 0 && static_cast<int>(r) > decimalAt;
        // Only the whole part before a decimal mark and the fraction after
        // it may be empty (".5", "12."); a grouping needs digits both sides.
        const bool mayBeEmpty = (r == 0 && decimalAt == 0) || (afterDecimal && r == runs.Digits.size() - 1);
        if (digits.empty() && !mayBeEmpty) return std::nullopt;
        (afterDecimal ? fraction : whole) += digits;
    }
    if (whole.empty() && fraction.empty()) return std::nullopt;
    return (whole.empty() ? std::string("0") : whole) + "." + fraction;
}

std::string Grouped(std::uint64_t whole, char grouping) {
    const std::string digits = std::to_string(whole);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (grouping != 0 && i > 0 && (digits.size() - i) % 3 == 0) out.push_back(grouping);
        out.push_back(digits[i]);
    }
    return out;
}

} // namespace

std::optional<Currency> ReadAmount(std::string_view typed, const NumberSettings& ns) {
    std::string text;
    for (char c : typed)
        if (!IsBlank(c)) text.push_back(c);
    if (text.empty()) return Currency();
    std::size_t i = 0;
    const bool negative = text[0] == '-';
    if (text[0] == '+' || text[0] == '-') i = 1;
    const std::size_t e = text.find_first_of("eE", i);
    const std::string_view mantissa = std::string_view(text).substr(i, e == std::string::npos ? std::string::npos : e - i);
    const std::string_view exponent = e == std::string::npos ? std::string_view() : std::string_view(text).substr(e + 1);
    if (e != std::string::npos && !ExponentWhole(exponent)) return std::nullopt;
    const std::optional<Runs> runs = SplitRuns(mantissa, ns);
    if (!runs) return std::nullopt;
    const std::optional<std::string> plain = PlainNumber(*runs, ns);
    if (!plain) return std::nullopt;
    // A clean "whole.fraction" with its exponent: the exact conversion.
    std::string number = (negative ? "-" : "") + *plain;
    if (e != std::string::npos) number += "e" + std::string(exponent);
    return AmountFromText(number);
}

std::string AmountEntryText(Currency amount, const NumberSettings& ns) {
    const std::int64_t ticks = amount.Ticks();
    const std::uint64_t magnitude =
        ticks < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    const auto perUnit = static_cast<std::uint64_t>(Currency::kTicksPerUnit);
    const std::uint64_t fraction = magnitude % perUnit;
    std::string decimals = std::to_string(fraction + perUnit).substr(1); // four digits
    while (decimals.size() > 2 && decimals.back() == '0') decimals.pop_back();
    // Without a grouping character of its own the number stays ungrouped.
    const char grouping = ns.Thousands != ns.Decimal && !IsDigit(ns.Thousands) ? ns.Thousands : 0;
    return (ticks < 0 ? "-" : "") + Grouped(magnitude / perUnit, grouping) + ns.Decimal + decimals;
}

} // namespace velmora
