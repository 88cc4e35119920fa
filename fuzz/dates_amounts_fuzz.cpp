// The date and amount readers on arbitrary texts. The first byte chooses
// the date order, the separator, the period and the decimal and grouping
// characters. A date that passes must be a day of the year that reads the
// same once formatted; a refused one must have told the user unless the
// check was quiet. An amount must read back exactly from its plain and its
// displayed form, and agree with the numeric value of the same digits.
#include "fuzz/support/fuzz_support.h"
#include "model/amount_entry.h"
#include "model/currency.h"
#include "model/dates.h"
#include "model/number_format.h"
#include "model/number_scan.h"

#include <cmath>
#include <string>

namespace velmora::fuzz {
namespace {

struct Settings {
    DateSettings dates;
    PeriodMonths period;
    NumberSettings numbers;
};

Settings SettingsOf(unsigned s) {
    static const char* const kOrders[] = {"DMY", "MDY", "YMD"};
    static const char* const kSeparators[] = {".", "/", "-", ". ", " ", "\xB7"};
    static const char kDecimals[] = {'.', ','};
    static const char kGrouping[] = {',', '.', '\'', ' ', '\xA0'};
    Settings r;
    r.dates = {kOrders[s % 3], kSeparators[(s / 3) % 6]};
    // Periods July-June (over the turn of the year) and January-December;
    // the last complete month none or the third of the period.
    const bool overTurn = (s / 18) % 2 == 0;
    r.period = overTurn ? PeriodMonths{7, 6, 0, "27", "28"} : PeriodMonths{1, 12, 0, "28", "28"};
    if ((s / 36) % 2 == 1) r.period.LastCompleteMonth = overTurn ? 9 : 3;
    r.numbers = {kDecimals[(s / 72) % 2], kGrouping[(s / 144) % 5]};
    return r;
}

bool ValidDay(int day, int month) {
    static const int kLength[] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month >= 1 && month <= 12 && day >= 1 && day <= kLength[month];
}

void FullDates(std::string_view text, const Settings& s) {
    QuietPrompter prompter;
    const DateCheck check{s.dates, s.period, UiLanguage::English, prompter};
    const FullDate d = ParseFullDate(text, check);
    VELMORA_REQUIRE(d.ErrorField == 0 || d.ErrorField == 1);
    VELMORA_REQUIRE(prompter.shown == d.ErrorField);
    if (d.ErrorField != 0) return;
    VELMORA_REQUIRE(ValidDay(d.Day, d.Month));
    VELMORA_REQUIRE(d.DayCode == (d.Month - 1) * 31 + d.Day);
    VELMORA_REQUIRE(d.FirstMonthCode == (d.Month - 1) * 31 + 1);
    VELMORA_REQUIRE(d.CenturyText == "19" || d.CenturyText == "20");
    const FullDate again = ParseFullDate(FormatFullDate(d.Day, d.Month, d.YearText, s.dates), check);
    VELMORA_REQUIRE(again.ErrorField == 0 && again.DayCode == d.DayCode && again.YearText == d.YearText);
}

void ShortDates(std::string_view text, const Settings& s, bool quiet) {
    QuietPrompter prompter;
    const DateCheck check{s.dates, s.period, UiLanguage::French, prompter};
    const ShortDate d = ParseShortDate(text, quiet, check);
    VELMORA_REQUIRE(d.ErrorField == 0 || d.ErrorField == 1);
    VELMORA_REQUIRE(prompter.shown == (quiet ? 0 : d.ErrorField));
    if (d.ErrorField != 0) return;
    VELMORA_REQUIRE(ValidDay(d.Day, d.Month));
    VELMORA_REQUIRE(d.DayCode == (d.Month - 1) * 31 + d.Day && d.DayCode >= 1 && d.DayCode <= 372);
    VELMORA_REQUIRE(CheckMonthInPeriod(d.Month, 1, 1, true, check) == 0);
    const ShortDate again = ParseShortDate(FormatShortDate(d.Day, d.Month, s.dates), true, check);
    VELMORA_REQUIRE(again.ErrorField == 0 && again.DayCode == d.DayCode);
}

// The amount shown, read back the way the posting form reads a typed
// amount (grouping removed, the decimal character as a point), is the
// amount rounded to cents, half away from zero.
void ShownAmount(Currency amount, const NumberSettings& ns) {
    const std::string shown = FormatAmount(amount, ns);
    std::string typed;
    for (char c : shown) {
        if (c == ns.Thousands) continue;
        typed += c == ns.Decimal ? '.' : c;
    }
    const WideTicks ticks = amount.Ticks();
    const WideTicks cents = (ticks < 0 ? -ticks + 50 : ticks + 50) / 100;
    WideTicks expected = (ticks < 0 ? -cents : cents) * 100;
    if (expected > INT64_MAX) expected = INT64_MAX;
    if (expected < INT64_MIN) expected = INT64_MIN;
    VELMORA_REQUIRE(AmountFromText(typed).Ticks() == static_cast<std::int64_t>(expected));
}

void Amounts(std::string_view text, const Settings& s) {
    const ScannedNumber n = ScanNumber(text);
    for (char c : n.digits) VELMORA_REQUIRE(c >= '0' && c <= '9');
    VELMORA_REQUIRE(n.digits.size() <= text.size());

    const Currency amount = AmountFromText(text);
    VELMORA_REQUIRE(AmountFromText(PlainDecimal(amount)) == amount);
    if (s.numbers.Decimal != s.numbers.Thousands) ShownAmount(amount, s.numbers);
    // What the user types is read whole or refused; what the entry field
    // shows for an amount reads back as that amount.
    const std::optional<Currency> typed = ReadAmount(text, s.numbers);
    if (typed && s.numbers.Decimal != s.numbers.Thousands)
        VELMORA_REQUIRE(ReadAmount(AmountEntryText(*typed, s.numbers), s.numbers) == *typed);

    // The date fields read numbers through the same scanner: where the value
    // is well inside the Currency range, both readings agree to the tick.
    std::string pointed(text);
    if (auto comma = pointed.find(','); comma != std::string::npos) pointed[comma] = '.';
    const double value = NumericValue(pointed);
    if (std::isfinite(value) && std::fabs(value) < 1e11) {
        const double ticks = static_cast<double>(amount.Ticks()) / Currency::kTicksPerUnit;
        VELMORA_REQUIRE(std::fabs(ticks - value) <= 0.00005 + std::fabs(value) * 1e-12);
    }
    const int rounded = RoundToInteger(value);
    VELMORA_REQUIRE(rounded >= -32768 && rounded <= 32767);
}

} // namespace
} // namespace velmora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora::fuzz;
    if (size < 2) return 0;
    // Two selector bytes: the settings, and which reader.
    const unsigned settings = data[0] | (static_cast<unsigned>(data[1] & 0x03) << 8);
    const Settings s = SettingsOf(settings);
    const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);
    switch ((data[1] >> 2) % 4) {
    case 0: FullDates(text, s); break;
    case 1: ShortDates(text, s, false); break;
    case 2: ShortDates(text, s, true); break;
    default: Amounts(text, s); break;
    }
    return 0;
}
