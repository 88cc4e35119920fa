#pragma once
// The intervals at which a periodic posting recurs, their names in three
// languages, and the lengths of the months of a period, which the due
// dates and the carry forward both count by: a day code gives every month
// 31 days, and only the real ones can carry a posting.
#include "model/bookkeeping.h"
#include "model/ui_language.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

enum PeriodicInterval : int {
    kNoInterval = 0,
    kDaily = 1,
    kWeekly,
    kTwoWeekly,
    kMonthly,
    kMonthEnd,
    kTwoMonthly,
    kThreeMonthly,
    kFourMonthly,
    kHalfYearly,
};
inline constexpr int kIntervalCount = 9;

// "monatlich", "monthly", "chaque mois"...; "" for 0 or an unknown code.
std::string IntervalText(int interval, UiLanguage lang);
// A code 1-9, or the English name ("monthly", "at end of month"...).
std::optional<int> IntervalNamed(std::string_view name);

// Days between occurrences of the weekly intervals, months between those
// that repeat on a day of the month; 0 for the others.
int DayStep(int interval);
int MonthStep(int interval);
// The intervals that repeat on the first date's day of the month.
inline bool RepeatsOnDayOfMonth(int interval) { return MonthStep(interval) > 0; }

// The calendar years of a period, enough to tell how long each month is:
// a February has 29 days when the two-digit year it falls in divides by 4.
struct PeriodYears {
    int StartMonth = 1;
    std::string StartYearText, EndYearText;
};
PeriodYears PeriodYearsOf(const Bookkeeping& bk);
int DaysInMonth(int month, const PeriodYears& years);

} // namespace velmora
