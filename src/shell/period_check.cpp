#include "shell/period_check.h"

namespace velmora {
namespace {

constexpr Text3 kWrongFormat{"Falsches Format des Datums!", "Wrong date format!", "Mauvais format de la date!"};
constexpr Text3 kEndBeforeStart{"Ende vor Beginn der Buchungsperiode!", "End before start of the accounting period!",
                                "Fin avant d\xE9" "but de la p\xE9riode de l'exercice!"};
constexpr Text3 kFirstDay{"Die Buchungsperiode muss am 1. Tag des Monats beginnen!",
                          "The accounting period must start on the first day of the month!",
                          "La p\xE9riode de l'exercice doit commencer au premier jour du mois!"};
constexpr Text3 kTooLong{"Zu lange Buchungsperiode (maximal 1 Jahr)!", "Accounting period too long (maximum 1 year)!",
                         "P\xE9riode de l'exercice trop longue (maximum 1 an)!"};

PeriodCheck Refuse(UiLanguage lang, Prompter& prompter, const Text3& text, PeriodDateField field) {
    ShowError(prompter, lang, text);
    return {1, field};
}

} // namespace

bool IsTwoDigitYear(const std::string& yearText) {
    return yearText.size() == 2 && yearText[0] >= '0' && yearText[0] <= '9' && yearText[1] >= '0' &&
           yearText[1] <= '9';
}

int WidenedYear(const std::string& twoDigitYear) {
    const int v = (twoDigitYear[0] - '0') * 10 + (twoDigitYear[1] - '0');
    return v > 50 ? 1900 + v : 2000 + v;
}

PeriodCheck CheckPeriod(const PeriodDates& d, UiLanguage lang, Prompter& prompter) {
    // A year of another form passes the date parser but cannot be stored
    // or printed as the two digits every other part expects.
    if (!IsTwoDigitYear(d.StartYearText)) return Refuse(lang, prompter, kWrongFormat, PeriodDateField::Start);
    if (!IsTwoDigitYear(d.EndYearText)) return Refuse(lang, prompter, kWrongFormat, PeriodDateField::End);

    const int startYear = WidenedYear(d.StartYearText);
    const int endYear = WidenedYear(d.EndYearText);
    const PeriodDateField start = PeriodDateField::Start;
    if (endYear < startYear) return Refuse(lang, prompter, kEndBeforeStart, start);
    if (endYear == startYear) {
        const bool endFirst = d.EndMonth < d.StartMonth || (d.EndMonth == d.StartMonth && d.EndDay < d.StartDay);
        if (endFirst) return Refuse(lang, prompter, kEndBeforeStart, start);
        return {};
    }
    if (endYear == startYear + 1) {
        if (d.EndMonth < d.StartMonth) return {};
        // A year later in the same month, a start day after the end day stays
        // within a year; what is wrong then is that it is not the first.
        if (d.EndMonth == d.StartMonth && d.StartDay > d.EndDay && d.StartDay != 1)
            return Refuse(lang, prompter, kFirstDay, start);
    }
    return Refuse(lang, prompter, kTooLong, start);
}

} // namespace velmora
