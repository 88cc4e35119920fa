#include "model/currency.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace velmora {
namespace {

TEST(CurrencyAmountFromText, ReadsTypedAmountsExactly) {
    struct Case {
        const char* text;
        std::int64_t ticks;
    };
    const Case cases[] = {
        {"12,50", 125000},
        {"12.50", 125000},
        {"1'000.00", 10000},  // grouping characters end the number
        {"", 0},
        {"abc", 0},
        {" -3.5", -35000},
        {"+7", 70000},
        {"\t\r\n 2", 20000},
        {"1 000,50", 10005000},  // blanks inside the number are passed over
        {"12,5,0", 125000},      // only the first comma is the decimal point
        {"12.5,0", 125000},
        {".5", 5000},
        {"-", 0},
        {"12abc", 120000},
        // Beyond four decimals: half to even, anything above half rounds up.
        {"0.00005", 0},
        {"0.00015", 2},
        {"0.00025", 2},
        {"0.000250001", 3},
        {"0.000049999", 0},
        {"-0.00015", -2},
        {"12.345678", 123457},
        {"0.0000000000000000000009", 0},
        // Exponents are applied exactly, and only when digits follow the E.
        {"1.5e2", 1500000},
        {"1.5E+2", 1500000},
        {"5e-1", 5000},
        {"1.5e", 15000},
        {"1.5e+", 15000},
        {"1e-30", 0},
        // The ends of the range, and saturation just beyond them.
        {"922337203685477.5807", INT64_MAX},
        {"-922337203685477.5808", INT64_MIN},
        {"922337203685477.5808", INT64_MAX},
        {"922337203685477.58074", INT64_MAX},
        {"922337203685477.58075", INT64_MAX},
        {"-922337203685477.58085", INT64_MIN},
        {"1e30", INT64_MAX},
        {"-1e30", INT64_MIN},
        {"1e999999999999", INT64_MAX},
        {"00000000000000000000000000001.25", 12500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AmountFromText(c.text).Ticks(), c.ticks);
    }
}

TEST(CurrencyPlainDecimal, AlwaysFourDecimalsNoGrouping) {
    struct Case {
        std::int64_t ticks;
        const char* text;
    };
    const Case cases[] = {
        {-500000, "-50.0000"},
        {0, "0.0000"},
        {12345600, "1234.5600"},
        {1, "0.0001"},
        {-1, "-0.0001"},
        {INT64_MAX, "922337203685477.5807"},
        {INT64_MIN, "-922337203685477.5808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        EXPECT_EQ(PlainDecimal(Currency::FromTicks(c.ticks)), c.text);
    }
}

TEST(CurrencyPlainDecimal, ReadsBackToTheSameAmount) {
    for (std::int64_t ticks : {INT64_MIN, std::int64_t{-12345678}, std::int64_t{0}, std::int64_t{99}, INT64_MAX}) {
        SCOPED_TRACE(ticks);
        EXPECT_EQ(AmountFromText(PlainDecimal(Currency::FromTicks(ticks))).Ticks(), ticks);
    }
}

} // namespace
} // namespace velmora
