/*
 * Checks the date routines table by table: reading the date order from a regional short-date
 * pattern, parsing day-and-month and full dates against an accounting period, checking a month
 * against the period and its closed months, formatting dates, choosing the century of a two-digit
 * year, and reading and rounding a leading number. Every parsing or checking case runs once per
 * interface language with a ScriptedPrompter that records what the user would be shown.
 * ExpectShown then holds that record against the texts written out below, so each case fixes the
 * error flag, the values still reported and the single message or silence.
 */
#include "model/dates.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace velmora {
namespace {

using test::ScriptedPrompter;

// The texts the user must see, written out here rather than taken from the
// code under test, so that a changed message shows up as a failure.
const Text3 kErrorTitleText{"Fehler!", "Error!", "Erreur!"};
// Full dates refuse a wrong or missing separator with this format message, while short dates use
// the separator messages below.
const Text3 kFormatMsg{"Falsches Format des Datums!", "Wrong date format!", "Mauvais format de la date!"};
// The separator message names the separator of the settings.
const Text3 kSeparatorDotMsg{
    "Falscher oder fehlender Separator im Datum! Benutzen Sie den Separator der L\xE4ndereinstellungen (Optionen): \".\"",
    "Wrong or missing date separator! Enter the separator of the regional settings (Options): \".\"",
    "S\351parateur de date mauvais ou manquant! Entrez le s\351parateur des param\350tres r\351gionaux (Options): \".\""};
// Expected when the settings separator is "/" and a dot is typed, as with "5.3" under MDY.
const Text3 kSeparatorSlashMsg{
    "Falscher oder fehlender Separator im Datum! Benutzen Sie den Separator der L\xE4ndereinstellungen (Optionen): \"/\"",
    "Wrong or missing date separator! Enter the separator of the regional settings (Options): \"/\"",
    "S\351parateur de date mauvais ou manquant! Entrez le s\351parateur des param\350tres r\351gionaux (Options): \"/\""};
// Shown both for a short date's month outside 1 to 12 and for a month below the lowest one
// CheckMonthInPeriod allows.
const Text3 kMonthMsg{"Unzul\344ssiger Monat!", "Illegal month!", "Mois ill\351gal!"};
// Shown for a valid month that lies outside the period's months, and for the opening month 0 once
// any month is closed.
const Text3 kPeriodMsg{"Ausserhalb Buchungsperiode!", "Outside of accounting period!",
                       "En dehors de la p\351riode de l'exercice!"};
// Only mode 3 of CheckMonthInPeriod shows this, for a month the period has already closed.
const Text3 kActualMsg{"In Bereich 'Bisher'!", "In range 'Actual'!", "Dans la p\351riode 'Actuel'!"};
// Full dates use this text for month 13, where short dates use the plain month message.
const Text3 kMonthInDateMsg{"Unzul\344ssiger Monat im Datum!", "Illegal month in date!",
                            "Mois ill\351gal dans la date!"};
// In a full date a day above 31 is refused with this message before the month is looked at:
// "32.13.96" shows it, "31.13.96" does not.
const Text3 kDayMsg{"Unzul\344ssiger Tag im Datum", "Illegal day in date", "Jour ill\351gal dans la date"};

// Each case runs in every language, so Pick must choose the matching text for each one.
constexpr UiLanguage kLanguages[] = {UiLanguage::German, UiLanguage::English, UiLanguage::French};

// A period in the field order PeriodMonths takes: first and last month, the last closed month (0
// when none is closed) and the two-digit years in which the period starts and ends.
struct Period {
    int start;
    int end;
    int lastComplete;
    const char* startYear;
    const char* endYear;
    PeriodMonths Months() const { return {start, end, lastComplete, startYear, endYear}; }
};

// A period running July to June starts in startYear and ends in endYear, so February falls in
// endYear; 29.02 therefore passes for kJulyToJune9596 and fails for kJulyToJune9697.
const Period kYear96{1, 12, 0, "96", "96"};
const Period kYear97{1, 12, 0, "97", "97"};
const Period kJulyToJune9697{7, 6, 0, "96", "97"};
const Period kJulyToJune9596{7, 6, 0, "95", "96"};
const Period kSecondHalf96{7, 12, 0, "96", "96"};
const Period kMarchToAugust96{3, 8, 0, "96", "96"};

// One error message with the error title, or none at all when the check was
// quiet or passed.
void ExpectShown(const ScriptedPrompter& p, UiLanguage lang, const Text3* message, bool quiet) {
    // A quiet check may still fail but must show nothing. The streamed front() is only evaluated
    // when the expectation fails, that is when shown is not empty.
    if (message == nullptr || quiet) {
        EXPECT_TRUE(p.shown.empty()) << p.shown.front().text;
        return;
    }
    // ASSERT stops the helper here, so Last() is never called on an empty record.
    ASSERT_EQ(p.shown.size(), 1u);
    EXPECT_EQ(p.Last().text, Pick(lang, *message));
    EXPECT_EQ(p.Last().title, Pick(lang, kErrorTitleText));
    EXPECT_EQ(p.Last().icon, MessageIcon::Exclamation);
    EXPECT_EQ(p.Last().buttons, MessageButtons::Ok);
}

// The order follows where d, M and y stand in the pattern. Without all three the previous order
// stays, while the separator is always taken from sDate and replaces the "?" passed in.
TEST(DatesReadDateSettings, OrderFromShortDatePattern) {
    struct Case {
        const char* sDate;
        const char* sShortDate;
        const char* previousOrder;
        const char* order;
    };
    const Case cases[] = {
        {".", "dd.MM.yy", "MDY", "DMY"},
        {"/", "M/d/yy", "DMY", "MDY"},
        {"-", "yy-MM-dd", "DMY", "YMD"},
        {"/", "MM/dd/yyyy", "YMD", "MDY"},
        {".", "d.M.yyyy", "YMD", "DMY"},
        {"/", "yyyy/M/d", "MDY", "YMD"},
        // Nothing to go by: the order the user had stays.
        {".", "", "MDY", "MDY"},
        {"-", "yyyy", "YMD", "YMD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sShortDate);
        // For example "yy-MM-dd" with previous order DMY yields YMD and separator "-".
        const DateSettings ds = ReadDateSettings(c.sDate, c.sShortDate, DateSettings{c.previousOrder, "?"});
        EXPECT_EQ(ds.DateOrder, c.order);
        EXPECT_EQ(ds.DateSeparator, c.sDate);
    }
}

// DayCode is (month - 1) * 31 + day, so "5.3" gives 2 * 31 + 5 = 67 and "31.12" gives 11 * 31 + 31
// = 372. Any refusal leaves the code 0.
TEST(DatesParseShortDate, DayMonthCodeAndRefusals) {
    struct Case {
        const char* order;
        const char* sep;
        const char* text;
        Period period;
        bool quiet;
        int error;
        int day;
        int month;
        int dayCode;
        const Text3* message;
    };
    // A separator refusal leaves day and month 0. Day, month and period refusals still report the
    // day and month that were read.
    const Case cases[] = {
        {"DMY", ".", "5.3", kYear96, false, 0, 5, 3, 67, nullptr},
        {"DMY", ".", "05.03", kYear96, false, 0, 5, 3, 67, nullptr},
        {"DMY", ".", "31.12", kYear96, false, 0, 31, 12, 372, nullptr},
        {"DMY", ".", "31.04", kYear96, false, 1, 31, 4, 0, &kDayMsg},
        {"DMY", ".", "31.04", kYear96, true, 1, 31, 4, 0, &kDayMsg},
        {"DMY", ".", "0.3", kYear96, false, 1, 0, 3, 0, &kDayMsg},
        {"DMY", ".", "30.02", kYear96, false, 1, 30, 2, 0, &kDayMsg},
        // 29 February: leap year or not depends on the year February falls in.
        {"DMY", ".", "29.02", kYear96, false, 0, 29, 2, 60, nullptr},
        {"DMY", ".", "29.02", kYear97, false, 1, 29, 2, 0, &kDayMsg},
        {"DMY", ".", "29.02", kJulyToJune9697, false, 1, 29, 2, 0, &kDayMsg},
        {"DMY", ".", "29.02", kJulyToJune9596, false, 0, 29, 2, 60, nullptr},
        // The month is checked against the period before the day.
        {"DMY", ".", "5.0", kYear96, false, 1, 5, 0, 0, &kMonthMsg},
        {"DMY", ".", "31.13", kYear96, false, 1, 31, 13, 0, &kMonthMsg},
        // A full date read as day and month: "12.96" becomes month 13.
        {"DMY", ".", "31.12.96", kYear96, false, 1, 31, 13, 0, &kMonthMsg},
        {"DMY", ".", "15.03", kJulyToJune9697, false, 0, 15, 3, 77, nullptr},
        {"DMY", ".", "15.03", kSecondHalf96, false, 1, 15, 3, 0, &kPeriodMsg},
        {"DMY", ".", "15.10", kMarchToAugust96, false, 1, 15, 10, 0, &kPeriodMsg},
        {"DMY", ".", "15.02", kMarchToAugust96, false, 1, 15, 2, 0, &kPeriodMsg},
        {"DMY", ".", "15.02", kMarchToAugust96, true, 1, 15, 2, 0, &kPeriodMsg},
        {"DMY", ".", "15.08", kMarchToAugust96, false, 0, 15, 8, 232, nullptr},
        {"DMY", ".", "5/3", kYear96, false, 1, 0, 0, 0, &kSeparatorDotMsg},
        {"DMY", ".", "5/3", kYear96, true, 1, 0, 0, 0, &kSeparatorDotMsg},
        {"DMY", ".", "", kYear96, false, 1, 0, 0, 0, &kSeparatorDotMsg},
        {"MDY", "/", "3/5", kYear96, false, 0, 5, 3, 67, nullptr},
        {"MDY", "/", "4/31", kYear96, false, 1, 31, 4, 0, &kDayMsg},
        {"MDY", "/", "5.3", kYear96, false, 1, 0, 0, 0, &kSeparatorSlashMsg},
        {"YMD", "-", "3-5", kYear96, false, 0, 5, 3, 67, nullptr},
        {"YMD", "-", "2-30", kYear96, false, 1, 30, 2, 0, &kDayMsg},
    };
    for (const Case& c : cases) {
        for (UiLanguage lang : kLanguages) {
            SCOPED_TRACE(std::string(c.order) + " " + c.text + (c.quiet ? " quiet" : "") + " lang " +
                         std::to_string(static_cast<int>(lang)));
            const DateSettings ds{c.order, c.sep};
            ScriptedPrompter prompter;
            // DateCheck bundles the settings, the period's months, the language and the prompter
            // that receives any message.
            const ShortDate d = ParseShortDate(c.text, c.quiet, DateCheck{ds, c.period.Months(), lang, prompter});
            EXPECT_EQ(d.ErrorField, c.error);
            EXPECT_EQ(d.Day, c.day);
            EXPECT_EQ(d.Month, c.month);
            EXPECT_EQ(d.DayCode, c.dayCode);
            ExpectShown(prompter, lang, c.message, c.quiet);
        }
    }
}

// Mode 1 checks a month against the period and the lowest allowed month. Mode 3 also refuses every
// month from the period's start up to lastComplete.
TEST(DatesCheckMonthInPeriod, PeriodAndActualRange) {
    struct Case {
        Period period;
        int month;
        int lowest;
        int mode;
        bool quiet;
        int error;
        const Text3* message;
    };
    // Closed months count along the period's own order: in julyToJuneClosedToFebruary, July
    // through February are closed, so months 7 and 1 are refused and months 3 to 6 pass.
    const Period yearClosedToJune{1, 12, 6, "96", "96"};
    const Period julyToJuneClosedToFebruary{7, 6, 2, "96", "97"};
    const Period januaryToJuneOpen{1, 6, 0, "96", "96"};
    const Period januaryToJuneClosedToMarch{1, 6, 3, "96", "96"};
    const Case cases[] = {
        {kYear96, 12, 1, 1, false, 0, nullptr},
        {kYear96, 13, 1, 1, false, 1, &kMonthMsg},
        {kYear96, 1, 2, 1, false, 1, &kMonthMsg},
        {kYear96, 13, 1, 1, true, 1, &kMonthMsg},
        // Mode 3 refuses the months already closed, only those.
        {yearClosedToJune, 6, 1, 3, false, 1, &kActualMsg},
        {yearClosedToJune, 6, 1, 3, true, 1, &kActualMsg},
        {yearClosedToJune, 7, 1, 3, false, 0, nullptr},
        {yearClosedToJune, 6, 1, 1, false, 0, nullptr},
        {julyToJuneClosedToFebruary, 7, 1, 3, false, 1, &kActualMsg},
        {julyToJuneClosedToFebruary, 1, 1, 3, false, 1, &kActualMsg},
        {julyToJuneClosedToFebruary, 3, 1, 3, false, 0, nullptr},
        {julyToJuneClosedToFebruary, 6, 1, 3, false, 0, nullptr},
        {kJulyToJune9697, 7, 1, 3, false, 0, nullptr},
        {kJulyToJune9697, 6, 1, 1, false, 0, nullptr},
        {kSecondHalf96, 6, 1, 1, false, 1, &kPeriodMsg},
        // Month 0, the opening, while nothing is closed and afterwards.
        {januaryToJuneOpen, 0, 0, 1, false, 0, nullptr},
        {januaryToJuneClosedToMarch, 0, 0, 1, false, 1, &kPeriodMsg},
        {januaryToJuneOpen, 0, 1, 1, false, 1, &kMonthMsg},
    };
    for (const Case& c : cases) {
        for (UiLanguage lang : kLanguages) {
            SCOPED_TRACE("period " + std::to_string(c.period.start) + ".." + std::to_string(c.period.end) +
                         " closed " + std::to_string(c.period.lastComplete) + " month " +
                         std::to_string(c.month) + " mode " + std::to_string(c.mode) +
                         (c.quiet ? " quiet" : "") + " lang " + std::to_string(static_cast<int>(lang)));
            // Default settings suffice here, because the month check does not read a date order or
            // separator.
            const DateSettings ds;
            ScriptedPrompter prompter;
            const DateCheck check{ds, c.period.Months(), lang, prompter};
            EXPECT_EQ(CheckMonthInPeriod(c.month, c.lowest, c.mode, c.quiet, check), c.error);
            ExpectShown(prompter, lang, c.message, c.quiet);
        }
    }
}

// FirstMonthCode is the code of day 1 of the parsed month, for example 6 * 31 + 1 = 187 for July.
// The century comes from the two-digit year, as CenturyOf decides.
TEST(DatesParseFullDate, PartsCodesAndRefusals) {
    struct Case {
        const char* order;
        const char* sep;
        const char* text;
        int error;
        int day;
        int month;
        const char* year;
        const char* century;
        int dayCode;
        int firstMonthCode;
        const Text3* message;
    };
    const Case cases[] = {
        {"DMY", ".", "01.07.96", 0, 1, 7, "96", "19", 187, 187, nullptr},
        {"DMY", ".", "15.07.20", 0, 15, 7, "20", "20", 201, 187, nullptr},
        {"DMY", ".", "29.02.96", 0, 29, 2, "96", "19", 60, 32, nullptr},
        {"MDY", "/", "07/15/96", 0, 15, 7, "96", "19", 201, 187, nullptr},
        {"YMD", "-", "96-07-15", 0, 15, 7, "96", "19", 201, 187, nullptr},
        {"DMY", ".", "0107.96", 1, 0, 0, "", "", 0, 0, &kFormatMsg},
        {"DMY", ".", "01/07/96", 1, 0, 0, "", "", 0, 0, &kFormatMsg},
        {"MDY", "/", "07.15.96", 1, 0, 0, "", "", 0, 0, &kFormatMsg},
        // A refused date still reports what was read.
        {"DMY", ".", "31.06.96", 1, 31, 6, "96", "19", 0, 0, &kDayMsg},
        {"DMY", ".", "31.13.96", 1, 31, 13, "96", "19", 0, 0, &kMonthInDateMsg},
        {"DMY", ".", "32.13.96", 1, 32, 13, "96", "19", 0, 0, &kDayMsg},
    };
    for (const Case& c : cases) {
        for (UiLanguage lang : kLanguages) {
            SCOPED_TRACE(std::string(c.order) + " " + c.text + " lang " + std::to_string(static_cast<int>(lang)));
            const DateSettings ds{c.order, c.sep};
            ScriptedPrompter prompter;
            // Every case shares kYear96, and 15.07.20 still passes, so these cases do not compare
            // the year with the period.
            const FullDate d = ParseFullDate(c.text, DateCheck{ds, kYear96.Months(), lang, prompter});
            EXPECT_EQ(d.ErrorField, c.error);
            EXPECT_EQ(d.Day, c.day);
            EXPECT_EQ(d.Month, c.month);
            EXPECT_EQ(d.YearText, c.year);
            EXPECT_EQ(d.CenturyText, c.century);
            EXPECT_EQ(d.DayCode, c.dayCode);
            EXPECT_EQ(d.FirstMonthCode, c.firstMonthCode);
            ExpectShown(prompter, lang, c.message, false);
        }
    }
}

// Full dates are zero-padded and include the year text. Short dates are unpadded day and month in
// the order's sequence without the year. An unknown order yields empty strings for both.
TEST(DatesFormat, FullAndShortDatesInEachOrder) {
    struct Case {
        const char* order;
        const char* sep;
        int day;
        int month;
        const char* full;
        const char* shortDate;
    };
    const Case cases[] = {
        {"DMY", ".", 1, 7, "01.07.96", "1.7"},
        {"MDY", "/", 1, 7, "07/01/96", "7/1"},
        {"YMD", "-", 1, 7, "96-07-01", "7-1"},
        {"DMY", ".", 15, 12, "15.12.96", "15.12"},
        {"XYZ", ".", 1, 7, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.order) + " " + c.full);
        const DateSettings ds{c.order, c.sep};
        EXPECT_EQ(FormatFullDate(c.day, c.month, "96", ds), c.full);
        EXPECT_EQ(FormatShortDate(c.day, c.month, ds), c.shortDate);
    }
}

// Years below 50 belong to 20, from 50 on to 19. An empty year reads as 0 and so gets 20.
TEST(DatesCenturyOf, TwoDigitYears) {
    struct Case {
        const char* year;
        const char* century;
    };
    const Case cases[] = {{"49", "20"}, {"50", "19"}, {"00", "20"}, {"99", "19"}, {"", "20"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(CenturyOf(c.year), c.century);
    }
}

// Leading whitespace is skipped and blanks inside are passed over. Reading stops at the first
// character that cannot continue the number, a comma included, and an exponent counts only when
// digits follow the E.
TEST(DatesNumericValue, ReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"12", 12},
        {"  -3.5", -3.5},
        {"\t\r\n+5", 5},
        {"1 2", 12},
        {"12abc", 12},
        {"1.2.3", 1.2},
        {"12,5", 12},
        {".5", 0.5},
        {"-.5", -0.5},
        {"", 0},
        {"abc", 0},
        {".", 0},
        {"-", 0},
        {"1e2", 100},
        {"2.5E-1", 0.25},
        {"1e", 1},
        {"1e+", 1},
        {"3ex", 3},
        {"0.1", 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(NumericValue(c.text), c.value);
    }
    // Out-of-range exponents give infinity or zero rather than an error.
    EXPECT_EQ(NumericValue("1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(NumericValue("1e-999"), 0.0);
}

// Ties go to the even neighbour (12.5 gives 12, 13.5 gives 14). Results are clamped to the 16-bit
// range, so 40000 gives 32767 and negative infinity gives -32768.
TEST(DatesRoundToInteger, TiesToEvenClampedTo16Bits) {
    struct Case {
        double value;
        int rounded;
    };
    const Case cases[] = {
        {12.5, 12},     {13.5, 14},      {12.96, 13},     {0.5, 0},         {1.5, 2},
        {-2.5, -2},     {-2.6, -3},      {40000, 32767},  {-40000, -32768}, {32767.4, 32767},
        {-32768.4, -32768}, {std::numeric_limits<double>::infinity(), 32767},
        {-std::numeric_limits<double>::infinity(), -32768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundToInteger(c.value), c.rounded);
    }
    // NaN rounds to 0.
    EXPECT_EQ(RoundToInteger(std::nan("")), 0);
}

} // namespace
} // namespace velmora
