#pragma once
// The months of the accounting period as the evaluations see them: their
// order within a period that may run over the turn of the year, their
// length, their names, and the dates the month and range selections start
// from (the latest posting, the period's first day).
#include "model/bookkeeping.h"
#include "model/dates.h"
#include "model/session.h"
#include "model/ui_language.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

// The month counted on past December when it lies before the period's
// start month (July..June reads 7..18): months of the period compare by it.
int PeriodMonthOrder(const Bookkeeping& bk, int month);

// Whether a month lies in the period, and in its closed ("Bisher") part up
// to LastCompleteMonth. Month 0 stands for the opening and is in the period
// as long as no month has been closed.
struct MonthClass {
    int inPeriod = 0;
    int inActual = 0;
};
MonthClass ClassifyMonth(const Bookkeeping& bk, int month);

// Days of a calendar month in the year the period gives it: the start year
// from the start month on, the end year before it.
int DaysInMonth(const Bookkeeping& bk, int month);

// The period-relative days of a month's first and last day: the range of
// the views of one month.
struct MonthDays {
    int FromDayRel = 0;
    int ToDayRel = 0;
};
MonthDays MonthDayRange(const Bookkeeping& bk, int month);
// The month chosen for a view of one month, checked against the period:
// its days, or nothing after the check's message ("Ausserhalb
// Buchungsperiode!" and the like).
std::optional<MonthDays> CheckedMonthDays(Session& session, const Bookkeeping& bk, int month);
// Such a view's caption: the bookkeeping's name in capitals, the view's
// words and the month's long name.
std::string MonthViewCaption(const Session& session, const Bookkeeping& bk, const Text3& words, int month);

// Short and long name of month n (0 = none, 13..24 = n - 12); nothing for
// other values.
struct MonthNames {
    std::string ShortName;
    std::string LongName;
};
std::optional<MonthNames> MonthName(UiLanguage lang, int n);
// The twelve long names in calendar order, as the month lists hold them
// (list position + 1 = calendar month).
std::vector<std::string> MonthList(UiLanguage lang);

// The latest posting of the period's first calendar year and of its second
// (for a period over the turn of the year), both as month and day; the
// second month is 0 when no posting lies in the second year. Latest means
// the highest period-relative day.
struct LatestDates {
    int Month = 0;
    int Day = 0;
    int SecondMonth = 0;
    int SecondDay = 0;
};
LatestDates LatestPostingDates(const Bookkeeping& bk);
// The latest posting's day and month as a date text without year, in the
// user's order; the period's first day when there is no posting.
std::string LatestPostingDate(const Bookkeeping& bk, const DateSettings& ds);
int LatestPostingMonth(const Bookkeeping& bk);

// Month lists open at the month of the latest posting until the user has
// chosen one (SelectedMonth is forgotten with the bookkeeping).
void EnsureSelectedMonth(Bookkeeping& bk);

// Date ranges open from the period's first day to the latest posting,
// unless the user typed them: fills the from- and to-texts left empty.
void DefaultDateRange(const Bookkeeping& bk, const DateSettings& ds, std::string& FromDateText,
                      std::string& ToDateText);

// 1 when none of the levels 1..3 can structure the class listings (all
// excluded), so that only the detail level is left.
int CheckOnlyDetailLevel(const Bookkeeping& bk);

} // namespace velmora
