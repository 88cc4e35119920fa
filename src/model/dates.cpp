#include "model/dates.h"
#include "model/text_helpers.h"
#include "model/number_scan.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace velmora {

namespace {

constexpr Text3 kWrongFormat{"Falsches Format des Datums!", "Wrong date format!", "Mauvais format de la date!"};
// Names the separator the regional settings hold, which the user may not
// know by heart.
constexpr Text3 kWrongSeparator{
    "Falscher oder fehlender Separator im Datum! Benutzen Sie den Separator der L\xE4ndereinstellungen (Optionen): \"%1\"",
    "Wrong or missing date separator! Enter the separator of the regional settings (Options): \"%1\"",
    "S\xE9parateur de date mauvais ou manquant! Entrez le s\xE9parateur des param\xE8tres r\xE9gionaux (Options): \"%1\""};
constexpr Text3 kOutsidePeriod{"Ausserhalb Buchungsperiode!", "Outside of accounting period!",
                               "En dehors de la p\xE9riode de l'exercice!"};
constexpr Text3 kInActualRange{"In Bereich 'Bisher'!", "In range 'Actual'!", "Dans la p\xE9riode 'Actuel'!"};
constexpr Text3 kIllegalMonthInDate{"Unzul\xE4ssiger Monat im Datum!", "Illegal month in date!",
                                    "Mois ill\xE9gal dans la date!"};
constexpr Text3 kIllegalDay{"Unzul\xE4ssiger Tag im Datum", "Illegal day in date", "Jour ill\xE9gal dans la date"};

// A refusal: the message goes out unless the caller checks silently (for
// instance while it only probes whether a text is a date), the error
// field is set either way.
int Refuse(const DateCheck& check, bool quiet, const Text3& text) {
    if (!quiet) ShowError(check.prompter, check.lang, text);
    return 1;
}

int PartValue(std::string_view part) { return RoundToInteger(NumericValue(part)); }

// Months of a period that runs over the turn of the year count on past
// December, so that a period July..June reads as 7..18.
int MapIntoPeriod(int month, int periodStart) { return month < periodStart ? month + 12 : month; }

std::string TwoDigits(int v) {
    std::string s = std::to_string(v);
    if (s.size() < 2) s.insert(0, 1, '0');
    return s;
}

// The day and month parts in the order of the user's settings: the first
// of the pair is whatever the order names first.
bool DayComesFirst(const DateSettings& ds) { return ds.DateOrder == "DMY"; }

} // namespace

DateSettings ReadDateSettings(const std::string& sDate, const std::string& sShortDate,
                              const DateSettings& previous) {
    auto position = [&](char c) {
        std::size_t p = sShortDate.find(c);
        return p == std::string::npos ? std::size_t{0} : p + 1;
    };
    const std::size_t d = position('d');
    const std::size_t m = position('M');
    const std::size_t y = position('y');

    DateSettings ds = previous;
    ds.DateSeparator = sDate;
    if (y < m)
        ds.DateOrder = "YMD";
    else if (d < m)
        ds.DateOrder = "DMY";
    else if (m < d)
        ds.DateOrder = "MDY";
    return ds;
}

FullDate ParseFullDate(std::string_view text, const DateCheck& check) {
    FullDate r;
    const std::string& sep = check.settings.DateSeparator;
    // An empty separator cannot divide anything; it is as good as missing.
    const std::size_t p1 = sep.empty() ? std::string_view::npos : text.find(sep);
    const std::size_t p2 = p1 == std::string_view::npos ? p1 : text.find(sep, p1 + sep.size());
    if (p2 == std::string_view::npos) {
        r.ErrorField = Refuse(check, false, kWrongFormat);
        return r;
    }
    const std::string_view first = text.substr(0, p1);
    const std::string_view second = text.substr(p1 + sep.size(), p2 - p1 - sep.size());
    const std::string_view third = text.substr(p2 + sep.size());

    const std::string& order = check.settings.DateOrder;
    if (order == "DMY") {
        r.Day = PartValue(first);
        r.Month = PartValue(second);
        r.YearText = std::string(third);
    } else if (order == "MDY") {
        r.Month = PartValue(first);
        r.Day = PartValue(second);
        r.YearText = std::string(third);
    } else if (order == "YMD") {
        r.YearText = std::string(first);
        r.Month = PartValue(second);
        r.Day = PartValue(third);
    }
    r.CenturyText = CenturyOf(r.YearText);
    if (CheckDayMonth(r.Day, r.Month, false, check) != 0) {
        r.ErrorField = 1;
        return r;
    }
    r.DayCode = DayCodeOf(r.Day, r.Month);
    r.FirstMonthCode = r.Month * 31 - 30;
    return r;
}

ShortDate ParseShortDate(std::string_view text, bool quiet, const DateCheck& check) {
    ShortDate r;
    const std::string& sep = check.settings.DateSeparator;
    const std::size_t p = sep.empty() ? std::string_view::npos : text.find(sep);
    if (p == std::string_view::npos) {
        if (!quiet) ShowError(check.prompter, check.lang, FilledIn(Pick(check.lang, kWrongSeparator), {sep}));
        r.ErrorField = 1;
        return r;
    }
    // Everything after the separator is the second part: a full date typed
    // here makes "12.96" the month, which the month check then refuses.
    const int before = PartValue(text.substr(0, p));
    const int after = PartValue(text.substr(p + sep.size()));
    if (DayComesFirst(check.settings)) {
        r.Day = before;
        r.Month = after;
    } else {
        r.Month = before;
        r.Day = after;
    }
    if ((r.ErrorField = CheckMonthInPeriod(r.Month, 1, 1, quiet, check)) != 0) return r;
    if ((r.ErrorField = CheckDayMonth(r.Day, r.Month, quiet, check)) != 0) return r;
    r.DayCode = DayCodeOf(r.Day, r.Month);
    return r;
}

int CheckDayMonth(int day, int month, bool quiet, const DateCheck& check) {
    if (day < 1 || day > 31) return Refuse(check, quiet, kIllegalDay);
    if (month < 1 || month > 12) return Refuse(check, quiet, kIllegalMonthInDate);
    const bool shortMonth = month == 2 || month == 4 || month == 6 || month == 9 || month == 11;
    if (day == 31 && shortMonth) return Refuse(check, quiet, kIllegalDay);
    if (month == 2 && day >= 29) {
        if (day == 30) return Refuse(check, quiet, kIllegalDay);
        // The period names only its first and last year: February belongs
        // to the first unless the period starts after it.
        const std::string& yearText =
            2 >= check.period.PeriodStartMonth ? check.period.PeriodStartYearText : check.period.PeriodEndYearText;
        if (RoundToInteger(NumericValue(yearText)) % 4 != 0) return Refuse(check, quiet, kIllegalDay);
    }
    return 0;
}

int CheckMonthInPeriod(int month, int lowestMonth, int mode, bool quiet, const DateCheck& check) {
    if (month > 12 || month < lowestMonth) return Refuse(check, quiet, kIllegalMonth);

    const PeriodMonths& pm = check.period;
    const int start = pm.PeriodStartMonth;
    const int mapped = MapIntoPeriod(month, start);
    const int end = MapIntoPeriod(pm.PeriodEndMonth, start);
    // No month closed yet is kept as 0, which must not be lifted into the period.
    const int lastComplete = pm.LastCompleteMonth == 0 ? 0 : MapIntoPeriod(pm.LastCompleteMonth, start);

    // Month 0 stands for the opening of the period; it is acceptable only
    // as long as no month has been closed.
    const bool inPeriod = (start <= mapped && mapped <= end) || (month == 0 && pm.LastCompleteMonth == 0);
    if (!inPeriod) return Refuse(check, quiet, kOutsidePeriod);

    const bool inActual = start <= mapped && mapped <= lastComplete;
    if (mode == 3 && inActual) return Refuse(check, quiet, kInActualRange);
    return 0;
}

std::string FormatFullDate(int day, int month, const std::string& yearText, const DateSettings& ds) {
    const std::string& sep = ds.DateSeparator;
    if (ds.DateOrder == "DMY") return TwoDigits(day) + sep + TwoDigits(month) + sep + yearText;
    if (ds.DateOrder == "MDY") return TwoDigits(month) + sep + TwoDigits(day) + sep + yearText;
    if (ds.DateOrder == "YMD") return yearText + sep + TwoDigits(month) + sep + TwoDigits(day);
    return "";
}

void AppendShortDate(std::string& out, int day, int month, const DateSettings& ds) {
    const bool dayFirst = ds.DateOrder == "DMY";
    if (!dayFirst && ds.DateOrder != "MDY" && ds.DateOrder != "YMD") return;
    char digits[12];
    const auto append = [&out, &digits](int n) {
        const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
        out.append(digits, end);
    };
    append(dayFirst ? day : month);
    out += ds.DateSeparator;
    append(dayFirst ? month : day);
}

std::string FormatShortDate(int day, int month, const DateSettings& ds) {
    std::string out;
    AppendShortDate(out, day, month, ds);
    return out;
}

std::string ShortDateHint(UiLanguage lang, const DateSettings& ds) {
    const std::string& sep = ds.DateSeparator;
    const std::string day = Pick(lang, kDayLetters);
    return ds.DateOrder == "DMY" ? "[" + day + sep + "MM]:" : "[MM" + sep + day + "]:";
}

std::string DateRangeLabel(UiLanguage lang, const DateSettings& ds, bool last) {
    constexpr Text3 kFrom{"Von", "From", "Du"};
    constexpr Text3 kTo{"Bis", "To", "Au"};
    return Pick(lang, last ? kTo : kFrom) + ", " + ShortDateHint(lang, ds);
}

std::string CenturyOf(std::string_view yearText) {
    // Two-digit years: 00..49 are this century, 50..99 the last one.
    return NumericValue(yearText) < 50 ? "20" : "19";
}

double NumericValue(std::string_view t) {
    const ScannedNumber n = ScanNumber(t);
    const std::string& digits = n.digits;
    const std::int64_t exponent = n.exponent;
    const bool negative = n.negative;
    const std::size_t firstSignificant = digits.find_first_not_of('0');
    if (firstSignificant == std::string::npos) return 0.0;

    // Converting the collected digits in one step rounds once, correctly,
    // instead of piling up errors digit by digit; from_chars ignores the locale.
    const std::string normal = digits + "e" + std::to_string(exponent);
    double v = 0.0;
    const auto [ptr, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), v);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: decide by the place of the
        // leading digit relative to the decimal point.
        const auto wholeDigits = static_cast<std::int64_t>(digits.size() - firstSignificant) + exponent;
        v = wholeDigits > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -v : v;
}

int RoundToInteger(double v) {
    if (std::isnan(v)) return 0;
    if (v <= -32768.0) return -32768;
    if (v >= 32767.0) return 32767;
    // The default rounding mode rounds ties to even.
    return static_cast<int>(std::nearbyint(v));
}

} // namespace velmora
