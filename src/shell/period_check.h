#pragma once
// Whether a start and an end date make an accounting period: at most one
// year, the end not before the start, a period over the turn of the year
// starting on the first of a month, and both years typed with two digits.
#include "model/prompter.h"
#include "model/ui_language.h"

#include <string>

namespace velmora {

// The two dates as the period dialog parsed them.
struct PeriodDates {
    int StartDay = 0;
    int StartMonth = 0;
    std::string StartYearText;
    int EndDay = 0;
    int EndMonth = 0;
    std::string EndYearText;
};

enum class PeriodDateField { None, Start, End };

struct PeriodCheck {
    int ErrorField = 0;                           // 0 = a valid period, 1 = refused
    PeriodDateField Field = PeriodDateField::None; // the date the user must correct
};

// A two-digit year widened to four digits for comparing periods: above 50
// is 19xx, anything else 20xx ("50" is 2050, "51" 1951).
int WidenedYear(const std::string& twoDigitYear);

// True for exactly two decimal digits: the only year form the period's
// texts, files and printouts can carry.
bool IsTwoDigitYear(const std::string& yearText);

// Shows the message of the first rule broken (title "Fehler!") and names
// the date to correct: the end date for a wrongly typed end year, else the
// start date.
PeriodCheck CheckPeriod(const PeriodDates& dates, UiLanguage lang, Prompter& prompter);

} // namespace velmora
