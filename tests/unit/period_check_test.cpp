/*
 * Runs CheckPeriod over a table of start and end dates in German, English and French. A bad period
 * must give error field 1, the field to return to, and exactly one message in that language with
 * the error title, an exclamation icon and an OK button. A valid period must show nothing. The
 * file also checks how two-digit years widen to four digits.
 */
#include "shell/period_check.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::ScriptedPrompter;

// The texts the user must see, written out here.
const Text3 kEndBeforeStart{"Ende vor Beginn der Buchungsperiode!", "End before start of the accounting period!",
                            "Fin avant d\xE9" "but de la p\xE9riode de l'exercice!"};
const Text3 kFirstDay{"Die Buchungsperiode muss am 1. Tag des Monats beginnen!",
                      "The accounting period must start on the first day of the month!",
                      "La p\xE9riode de l'exercice doit commencer au premier jour du mois!"};
const Text3 kTooLong{"Zu lange Buchungsperiode (maximal 1 Jahr)!", "Accounting period too long (maximum 1 year)!",
                     "P\xE9riode de l'exercice trop longue (maximum 1 an)!"};
const Text3 kWrongFormat{"Falsches Format des Datums!", "Wrong date format!", "Mauvais format de la date!"};
const Text3 kErrorTitle{"Fehler!", "Error!", "Erreur!"};

struct Date {
    int day, month;
    const char* year;
};

struct Case {
    Date start, end;
    const Text3* message; // nullptr: a valid period
    PeriodDateField field;
};

constexpr auto S = PeriodDateField::Start;
constexpr auto E = PeriodDateField::End;
constexpr auto N = PeriodDateField::None;

// Periods of up to one year pass, including a single day and one over the turn of the century.
// Failing cases are a period one day too long, a start not on the first day, an end before the
// start, and a year not of two digits. The start field is blamed for all of these except a bad end
// year. A start on the second day is reported as a first-day error even though the period is also
// a day too long.
const Case kCases[] = {
    {{1, 1, "96"}, {31, 12, "96"}, nullptr, N},
    {{1, 7, "96"}, {30, 6, "97"}, nullptr, N},
    {{15, 3, "96"}, {15, 3, "96"}, nullptr, N},        // a single day
    {{1, 3, "99"}, {28, 2, "00"}, nullptr, N},         // over the turn of the century
    {{1, 1, "96"}, {1, 1, "97"}, &kTooLong, S},
    {{2, 1, "96"}, {1, 1, "97"}, &kFirstDay, S},
    {{1, 7, "96"}, {31, 7, "97"}, &kTooLong, S},
    {{1, 7, "96"}, {30, 6, "98"}, &kTooLong, S},
    {{31, 12, "96"}, {1, 1, "96"}, &kEndBeforeStart, S},
    {{1, 7, "50"}, {30, 6, "51"}, &kEndBeforeStart, S}, // 2050 to 1951
    {{15, 3, "96"}, {10, 3, "96"}, &kEndBeforeStart, S}, // same month, end day first
    {{1, 1, "1996"}, {31, 12, "96"}, &kWrongFormat, S},
    {{1, 1, "96"}, {31, 12, "1996"}, &kWrongFormat, E},
    {{1, 1, "6"}, {31, 12, "96"}, &kWrongFormat, S},
    {{1, 1, "96"}, {31, 12, "9x"}, &kWrongFormat, E},
    {{1, 1, "96"}, {31, 12, " 96"}, &kWrongFormat, E},
};

TEST(PeriodCheck, RulesOfAnAccountingPeriod) {
    for (UiLanguage lang : {UiLanguage::German, UiLanguage::English, UiLanguage::French}) {
        for (const Case& c : kCases) {
            ScriptedPrompter p;
            // Years are passed as text, so malformed years such as "1996", "6", "9x" and " 96"
            // reach the check.
            const PeriodDates dates{c.start.day, c.start.month, c.start.year, c.end.day, c.end.month, c.end.year};
            const PeriodCheck r = CheckPeriod(dates, lang, p);
            const std::string what = std::to_string(c.start.day) + "." + std::to_string(c.start.month) + "." +
                                     c.start.year + " - " + std::to_string(c.end.day) + "." +
                                     std::to_string(c.end.month) + "." + c.end.year;
            EXPECT_EQ(r.Field, c.field) << what;
            if (c.message == nullptr) {
                EXPECT_EQ(r.ErrorField, 0) << what;
                EXPECT_TRUE(p.shown.empty()) << what;
                continue;
            }
            EXPECT_EQ(r.ErrorField, 1) << what;
            ASSERT_EQ(p.shown.size(), 1u) << what;
            EXPECT_EQ(p.Last().text, Pick(lang, *c.message)) << what;
            EXPECT_EQ(p.Last().title, Pick(lang, kErrorTitle)) << what;
            EXPECT_EQ(p.Last().icon, MessageIcon::Exclamation);
            EXPECT_EQ(p.Last().buttons, MessageButtons::Ok);
        }
    }
}

// Within these values, "00" to "50" widen into the 2000s and "51" to "99" into the 1900s. That is
// why 50 to 51 counts as 2050 to 1951, an end before the start.
TEST(PeriodCheck, TwoDigitYearsWidenAroundFifty) {
    EXPECT_EQ(WidenedYear("00"), 2000);
    EXPECT_EQ(WidenedYear("50"), 2050);
    EXPECT_EQ(WidenedYear("51"), 1951);
    EXPECT_EQ(WidenedYear("99"), 1999);
}

} // namespace
} // namespace velmora
