#pragma once
// Dates as the user types and sees them: in the date order and with the
// separator of the user's regional settings. Inside the program a date of
// the period is a day code, (month - 1) * 31 + day.
#include "model/prompter.h"
#include "model/ui_language.h"

#include <string>
#include <string_view>

namespace velmora {

// The day code of a day of a month.
constexpr int DayCodeOf(int day, int month) { return (month - 1) * 31 + day; }

struct DateSettings {
    std::string DateOrder = "DMY";   // "DMY", "MDY" or "YMD"
    std::string DateSeparator = "."; // usually one character
};

// Derives the order from a short date pattern such as "dd.MM.yy" (first
// "d", "M", "y", case-sensitive); an order that cannot be told keeps the
// previous one. The separator is taken as given.
DateSettings ReadDateSettings(const std::string& sDate, const std::string& sShortDate,
                              const DateSettings& previous);

// What the date checks need to know about the open period.
struct PeriodMonths {
    int PeriodStartMonth = 0;
    int PeriodEndMonth = 0;
    int LastCompleteMonth = 0;
    std::string PeriodStartYearText;
    std::string PeriodEndYearText;
};

// Everything a date check consults: the user's settings, the period, and
// where its messages go in which language.
// The message for a month outside the period or the year.
inline constexpr Text3 kIllegalMonth{"Unzul\xE4ssiger Monat!", "Illegal month!", "Mois ill\xE9gal!"};

struct DateCheck {
    const DateSettings& settings;
    PeriodMonths period;
    UiLanguage lang;
    Prompter& prompter;
};

struct ShortDate {
    int ErrorField = 0; // 0 = parsed, 1 = refused
    int Day = 0;
    int Month = 0;
    int DayCode = 0;
};

struct FullDate {
    int ErrorField = 0;
    int Day = 0;
    int Month = 0;
    std::string YearText;
    std::string CenturyText;
    int DayCode = 0;
    int FirstMonthCode = 0;
};

FullDate ParseFullDate(std::string_view text, const DateCheck& check);
ShortDate ParseShortDate(std::string_view text, bool quiet, const DateCheck& check);
// Both return ErrorField: 0 passes, 1 fails (with its message unless quiet).
int CheckDayMonth(int day, int month, bool quiet, const DateCheck& check);
int CheckMonthInPeriod(int month, int lowestMonth, int mode, bool quiet, const DateCheck& check);

std::string FormatFullDate(int day, int month, const std::string& yearText, const DateSettings& ds);
std::string FormatShortDate(int day, int month, const DateSettings& ds);
// The same, added to `out`.
void AppendShortDate(std::string& out, int day, int month, const DateSettings& ds);
// The letters that stand for the day in a date's hint ("TT.MM"), by language.
inline constexpr Text3 kDayLetters{"TT", "DD", "JJ"};
// "[TT.MM]:" and the like: how a date without a year is typed, in the
// user's order and separator.
std::string ShortDateHint(UiLanguage lang, const DateSettings& ds);
// The caption of a range's first or last date field: "Von, [TT.MM]:",
// "Bis, [TT.MM]:" and the like.
std::string DateRangeLabel(UiLanguage lang, const DateSettings& ds, bool last);
std::string CenturyOf(std::string_view yearText);

// The numeric value of a text the way the date fields read it: leading
// blanks skipped, an optional sign, digits with a decimal point, reading
// stops at the first character that cannot continue the number; 0 when
// there is none.
double NumericValue(std::string_view text);
// Whole number nearest to v, ties to even; clamped to the 16-bit range
// of the fields it lands in.
int RoundToInteger(double v);

} // namespace velmora
