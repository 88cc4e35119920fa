#pragma once
// Currency: every amount of the books, a signed count of ten-thousandths.
// Kept as an integer so that sums of thousands of postings stay exact.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

class Currency {
public:
    static constexpr std::int64_t kTicksPerUnit = 10000;

    constexpr Currency() = default;
    static constexpr Currency FromTicks(std::int64_t ticks) { return Currency(ticks); }
    static constexpr Currency FromUnits(std::int64_t units) { return Currency(units * kTicksPerUnit); }
    static constexpr Currency Max() { return Currency(INT64_MAX); }
    static constexpr Currency Min() { return Currency(INT64_MIN); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr bool IsZero() const { return ticks_ == 0; }

    constexpr Currency operator-() const { return Currency(-ticks_); }
    constexpr Currency operator+(Currency o) const { return Currency(ticks_ + o.ticks_); }
    constexpr Currency operator-(Currency o) const { return Currency(ticks_ - o.ticks_); }
    constexpr Currency& operator+=(Currency o) { ticks_ += o.ticks_; return *this; }
    constexpr Currency& operator-=(Currency o) { ticks_ -= o.ticks_; return *this; }
    constexpr auto operator<=>(const Currency&) const = default;

private:
    constexpr explicit Currency(std::int64_t ticks) : ticks_(ticks) {}
    std::int64_t ticks_ = 0;
};

// The amount without its sign: how a debit or credit column shows it.
constexpr Currency Abs(Currency c) { return c < Currency() ? -c : c; }

// Whole currency units, a half going to the even neighbour (1234.5 gives
// 1234, 1235.5 gives 1236): how planning figures are kept.
std::int64_t WholeUnits(Currency amount);

// Amount entry: the first comma counts as the decimal point; blanks are
// skipped; reading stops at the first character that cannot continue the
// number; an empty or non-numeric text gives 0. Grouping characters are not
// accepted ("1'000.00" reads as 1). Digits beyond the fourth decimal are
// rounded half to even; a value beyond the Currency range saturates.
Currency AmountFromText(std::string_view text);

// "-50.0000": sign, whole units and exactly four decimals, no grouping.
// The machine-readable form used by exports to JSON.
std::string PlainDecimal(Currency amount);

} // namespace velmora
