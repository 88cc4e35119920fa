/*
 * Names the nine recurrence intervals in three languages, reads a code back from a digit or an
 * English name, and gives the day or month step each interval advances by. DaysInMonth picks a
 * February's length from whichever period year the month falls in.
 */
#include "model/periodic_intervals.h"
#include "model/dates.h"

#include <array>

namespace velmora {
namespace {

constexpr std::array<Text3, kIntervalCount> kNames{{
    {"t\xE4glich", "daily", "chaque jour"},
    {"w\xF6" "chentlich", "weekly", "chaque semaine"},
    {"2-w\xF6" "chentlich", "2-weekly", "t. l. 2 semaines"},
    {"monatlich", "monthly", "chaque mois"},
    {"am Monatsende", "at end of month", "\xE0 la fin du mois"},
    {"2-monatlich", "2-monthly", "tous les 2 mois"},
    {"3-monatlich", "3-monthly", "tous les 3 mois"},
    {"4-monatlich", "4-monthly", "tous les 4 mois"},
    {"halbj\xE4hrlich", "6-monthly", "tous les 6 mois"},
}};

} // namespace

std::string IntervalText(int interval, UiLanguage lang) {
    return interval >= 1 && interval <= kIntervalCount ? Pick(lang, kNames[static_cast<std::size_t>(interval - 1)])
                                                       : std::string();
}

std::optional<int> IntervalNamed(std::string_view name) {
    // The digits '1' to '9' map straight to codes 1 to 9; any other text must equal an English
    // name exactly, case included.
    if (name.size() == 1 && name[0] >= '1' && name[0] <= '9') return name[0] - '0';
    for (int i = 1; i <= kIntervalCount; ++i)
        if (name == kNames[static_cast<std::size_t>(i - 1)].en) return i;
    return std::nullopt;
}

// Daily and month-end give 0 here and in MonthStep as well.
int DayStep(int interval) { return interval == kWeekly ? 7 : interval == kTwoWeekly ? 14 : 0; }

int MonthStep(int interval) {
    switch (interval) {
    case kMonthly: return 1;
    case kTwoMonthly: return 2;
    case kThreeMonthly: return 3;
    case kFourMonthly: return 4;
    case kHalfYearly: return 6;
    default: return 0;
    }
}

PeriodYears PeriodYearsOf(const Bookkeeping& bk) {
    return {bk.PeriodStartMonth, bk.PeriodStartYearText, bk.PeriodEndYearText};
}

int DaysInMonth(int month, const PeriodYears& years) {
    if (month == 2) {
        // Months from StartMonth on lie in the start year, earlier ones in the end year: a period
        // starting in month 7 puts February in the end year.
        const std::string& year = month >= years.StartMonth ? years.StartYearText : years.EndYearText;
        // Divisibility by 4 alone decides: "24" gives 29 days, "25" gives 28.
        return RoundToInteger(NumericValue(year)) % 4 == 0 ? 29 : 28;
    }
    return (month == 4 || month == 6 || month == 9 || month == 11) ? 30 : 31;
}

} // namespace velmora
