/*
 * Checks the amount, whole-amount and count formatters against the English, German and Swiss
 * number settings. Each case gives a value and the text expected in each setting, and
 * ExpectInAllSettings runs the formatter lambda once per setting. The cases cover digit grouping,
 * the two separators, rounding half away from zero, negative values that round to nothing, and the
 * limits of a 64-bit value.
 */
#include "model/number_format.h"
#include "support/regional_numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace velmora {
namespace {

using test::kEnglish;
using test::kGerman;
using test::kSwiss;

struct Shown {
    const char* english;
    const char* german;
    const char* swiss;
};

// The formatter is a generic lambda taking NumberSettings, and each setting's result is compared
// with its own column of the Shown triple.
void ExpectInAllSettings(const Shown& expected, auto format) {
    EXPECT_EQ(format(kEnglish), expected.english);
    EXPECT_EQ(format(kGerman), expected.german);
    EXPECT_EQ(format(kSwiss), expected.swiss);
}

TEST(NumberFormatAmount, TwoDecimalsGroupedHalfAwayFromZero) {
    struct Case {
        std::int64_t ticks;
        Shown shown;
    };
    // One unit is 10000 ticks, so 500 ticks show as 0.05. 50 ticks, exactly half a cent, round
    // away from zero to 0.01, while 49 give 0.00. INT64_MAX ends in .5807 and so shows .58.
    const Case cases[] = {
        {12345678910, {"1,234,567.89", "1.234.567,89", "1'234'567.89"}},
        {500, {"0.05", "0,05", "0.05"}},
        {0, {"0.00", "0,00", "0.00"}},
        {-10000000, {"-1,000.00", "-1.000,00", "-1'000.00"}},
        {50, {"0.01", "0,01", "0.01"}},
        {-50, {"-0.01", "-0,01", "-0.01"}},
        {49, {"0.00", "0,00", "0.00"}},
        {-49, {"0.00", "0,00", "0.00"}},  // rounds to nothing: no sign
        {9999950, {"1,000.00", "1.000,00", "1'000.00"}},
        {999999, {"100.00", "100,00", "100.00"}},
        {1234567890123400, {"123,456,789,012.34", "123.456.789.012,34", "123'456'789'012.34"}},
        {INT64_MAX, {"922,337,203,685,477.58", "922.337.203.685.477,58", "922'337'203'685'477.58"}},
        {INT64_MIN, {"-922,337,203,685,477.58", "-922.337.203.685.477,58", "-922'337'203'685'477.58"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        ExpectInAllSettings(c.shown, [&](const NumberSettings& ns) {
            return FormatAmount(Currency::FromTicks(c.ticks), ns);
        });
    }
}

TEST(NumberFormatWholeAmount, WholeUnitsGroupedHalfAwayFromZero) {
    struct Case {
        std::int64_t ticks;
        Shown shown;
    };
    // 12345000 ticks are 1234.5 units, which round away from zero to 1,235, while 12344999 stay at
    // 1,234. A value of -4000 rounds to nothing and shows no sign.
    const Case cases[] = {
        {12345000, {"1,235", "1.235", "1'235"}},
        {-12345000, {"-1,235", "-1.235", "-1'235"}},
        {12344999, {"1,234", "1.234", "1'234"}},
        {4000, {"0", "0", "0"}},
        {-4000, {"0", "0", "0"}},
        {999, {"0", "0", "0"}},
        {9999999990000, {"999,999,999", "999.999.999", "999'999'999"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        ExpectInAllSettings(c.shown, [&](const NumberSettings& ns) {
            return FormatWholeAmount(Currency::FromTicks(c.ticks), ns);
        });
    }
}

TEST(NumberFormatCount, GroupedWholeNumbers) {
    struct Case {
        std::int64_t count;
        Shown shown;
    };
    // FormatCount takes a plain integer, not ticks. INT64_MIN is shown with all nineteen digits
    // grouped.
    const Case cases[] = {
        {0, {"0", "0", "0"}},
        {999, {"999", "999", "999"}},
        {1234, {"1,234", "1.234", "1'234"}},
        {-1234, {"-1,234", "-1.234", "-1'234"}},
        {123456789, {"123,456,789", "123.456.789", "123'456'789"}},
        {INT64_MIN, {"-9,223,372,036,854,775,808", "-9.223.372.036.854.775.808", "-9'223'372'036'854'775'808"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        ExpectInAllSettings(c.shown, [&](const NumberSettings& ns) { return FormatCount(c.count, ns); });
    }
}

} // namespace
} // namespace velmora
