/*
 * Converts between calendar months, the period's month order, day codes and relative days, and
 * names months in three languages. Months before the period's start month count as the following
 * year by adding 12. Classification, February's length and the month's day range build on that
 * order and on day codes. The latest posting date is found by scanning the index once and
 * splitting its entries into the period's first and second calendar year. Range defaults, the
 * selected month and captions take that date or the period's first day.
 */
#include "evaluations/period_months.h"

#include "model/text_helpers.h"

#include <algorithm>

namespace velmora {
namespace {

struct MonthTexts {
    Text3 LongName;
    Text3 ShortName;
};

// Entry 0 names no month; MonthName folds 13 to 24 back onto 1 to 12.
constexpr MonthTexts kMonths[13] = {
    {{"Keiner", "None", "Aucun"}, {"Kein", "No", "Aucun"}},
    {{"Januar", "January", "Janvier"}, {"Jan", "Jan", "Jan"}},
    {{"Februar", "February", "F\xE9vrier"}, {"Feb", "Feb", "F\xE9v"}},
    {{"M\xE4rz", "March", "Mars"}, {"Mar", "Mar", "Mar"}},
    {{"April", "April", "Avril"}, {"Apr", "Apr", "Avr"}},
    {{"Mai", "May", "Mai"}, {"Mai", "May", "Mai"}},
    {{"Juni", "June", "Juin"}, {"Jun", "Jun", "Jun"}},
    {{"Juli", "July", "Juillet"}, {"Jul", "Jul", "Jul"}},
    {{"August", "August", "Ao\xFBt"}, {"Aug", "Aug", "Ao\xFB"}},
    {{"September", "September", "Septembre"}, {"Sep", "Sep", "Sep"}},
    {{"Oktober", "October", "Octobre"}, {"Okt", "Oct", "Oct"}},
    {{"November", "November", "Novembre"}, {"Nov", "Nov", "Nov"}},
    {{"Dezember", "December", "D\xE9" "cembre"}, {"Dez", "Dec", "D\xE9" "c"}},
};

// Relative days up to this one lie in the period's first calendar year.
int LastDayOfFirstYear(const Bookkeeping& bk) { return 373 - bk.PeriodFirstMonthCode; }

} // namespace

int PeriodMonthOrder(const Bookkeeping& bk, int month) {
    // Example: a period starting in July gives March 15 and August 8, so comparisons follow the
    // period's order of months.
    return month < bk.PeriodStartMonth ? month + 12 : month;
}

MonthClass ClassifyMonth(const Bookkeeping& bk, int month) {
    const int m = PeriodMonthOrder(bk, month);
    const int e = PeriodMonthOrder(bk, bk.PeriodEndMonth);
    const int b = bk.LastCompleteMonth == 0 ? 0 : PeriodMonthOrder(bk, bk.LastCompleteMonth);
    MonthClass c;
    // Example: a period from July to June puts June at 18, so March at 15 lies inside. Month 0
    // counts as in the period only while no month is complete.
    c.inPeriod = (bk.PeriodStartMonth <= m && m <= e) || (month == 0 && bk.LastCompleteMonth == 0);
    // With no complete month, b is 0 and no month lies in the actual part.
    c.inActual = bk.PeriodStartMonth <= m && m <= b;
    return c;
}

int DaysInMonth(const Bookkeeping& bk, int month) {
    switch (month) {
    case 4: case 6: case 9: case 11: return 30;
    case 2: {
        // February takes the year of its half of the period: the start year from the start month
        // on, else the end year.
        const std::string& year = month >= bk.PeriodStartMonth ? bk.PeriodStartYearText : bk.PeriodEndYearText;
        return RoundToInteger(NumericValue(year)) % 100 % 4 == 0 ? 29 : 28;
    }
    default: return 31;
    }
}

MonthDays MonthDayRange(const Bookkeeping& bk, int month) {
    // Day code month × 31 − 30 is day 1. For March that is 63, and the last day is 63 + 31 − 1 =
    // 93.
    return {DayCodeToRelative(bk, month * 31 - 30), DayCodeToRelative(bk, month * 31 + DaysInMonth(bk, month) - 31)};
}

std::optional<MonthDays> CheckedMonthDays(Session& session, const Bookkeeping& bk, int month) {
    const DateCheck check{session.Dates, PeriodMonthsOf(bk), session.Language, session.prompter};
    // A non-zero answer means the month was rejected, and the check has already shown its message.
    if (CheckMonthInPeriod(month, 1, 1, false, check) != 0) return std::nullopt;
    return MonthDayRange(bk, month);
}

std::string MonthViewCaption(const Session& session, const Bookkeeping& bk, const Text3& words, int month) {
    const auto names = MonthName(session.Language, month);
    // A month out of range leaves the name part empty.
    return Capitals1252(bk.BookkeepingName) + session.Text(words) + (names ? names->LongName : std::string());
}

std::optional<MonthNames> MonthName(UiLanguage lang, int n) {
    // Accepts 0 to 24; 0 gives the "none" texts.
    if (n < 0 || n > 24) return std::nullopt;
    const MonthTexts& t = kMonths[n > 12 ? n - 12 : n];
    return MonthNames{Pick(lang, t.ShortName), Pick(lang, t.LongName)};
}

std::vector<std::string> MonthList(UiLanguage lang) {
    std::vector<std::string> names;
    for (int m = 1; m <= 12; ++m) names.push_back(Pick(lang, kMonths[m].LongName));
    return names;
}

LatestDates LatestPostingDates(const Bookkeeping& bk) {
    int latestFirst = 0, latestSecond = 0;
    const int boundary = LastDayOfFirstYear(bk);
    // The scan covers entries 1 to IndexCount.
    for (std::int32_t i = 1; i <= bk.IndexCount(); ++i) {
        const int day = bk.PostingIndex[static_cast<std::size_t>(i)].IndexDay;
        // Each entry raises the latest day of the calendar year it falls in.
        int& latest = day <= boundary ? latestFirst : latestSecond;
        latest = std::max(latest, day);
    }
    LatestDates d;
    // With nothing in the first year, the second year's latest stands in
    // for both, as the highest calendar date would.
    if (latestFirst == 0) latestFirst = latestSecond;
    if (latestFirst != 0) {
        // Relative days go back to day codes before decoding; a year without postings leaves its
        // fields untouched.
        const MonthDay first = DecodeDayCode(RelativeToDayCode(bk, latestFirst));
        d.Month = first.Month;
        d.Day = first.Day;
    }
    if (latestSecond != 0) {
        const MonthDay second = DecodeDayCode(RelativeToDayCode(bk, latestSecond));
        d.SecondMonth = second.Month;
        d.SecondDay = second.Day;
    }
    return d;
}

namespace {
MonthDay LatestMonthDay(const Bookkeeping& bk) {
    const LatestDates d = LatestPostingDates(bk);
    // A date in the second calendar year is later than any in the first, so it wins.
    if (d.SecondMonth != 0) return {d.SecondMonth, d.SecondDay};
    if (d.Month != 0) return {d.Month, d.Day};
    return DecodeDayCode(bk.PeriodStartCode); // no posting yet: the period's first day
}
} // namespace

std::string LatestPostingDate(const Bookkeeping& bk, const DateSettings& ds) {
    const MonthDay md = LatestMonthDay(bk);
    return FormatShortDate(md.Day, md.Month, ds);
}

int LatestPostingMonth(const Bookkeeping& bk) { return LatestMonthDay(bk).Month; }

void EnsureSelectedMonth(Bookkeeping& bk) {
    // Only an unset month is filled, so a month the user chose stays.
    if (bk.Views.SelectedMonth == 0) bk.Views.SelectedMonth = LatestPostingMonth(bk);
}

void DefaultDateRange(const Bookkeeping& bk, const DateSettings& ds, std::string& FromDateText,
                      std::string& ToDateText) {
    // Only empty fields are filled, so a range the user typed is kept.
    if (FromDateText.empty()) {
        const MonthDay start = DecodeDayCode(bk.PeriodStartCode);
        FromDateText = FormatShortDate(start.Day, start.Month, ds);
    }
    if (ToDateText.empty()) ToDateText = LatestPostingDate(bk, ds);
}

int CheckOnlyDetailLevel(const Bookkeeping& bk) {
    // Gives 1 only when levels 1, 2 and 3 are all excluded, else 0.
    return bk.LevelExcluded[1] != 0 && bk.LevelExcluded[2] != 0 && bk.LevelExcluded[3] != 0 ? 1 : 0;
}

} // namespace velmora
