/*
 * These tests check CarryPeriodicPostings, which sets each periodic posting's first date to its
 * first occurrence in the new period and clears its last date. Years describes an old twelve-month
 * period and the one after it; NextPeriod fills the new Bookkeeping's period fields from it and
 * OldPeriodOf gives the old period's start month, end day code and years. Every case puts a single
 * posting in slot 1 with a given interval and first date, runs the carry, and checks field 1,
 * field 6 and that no message was shown.
 */
#include "shell/carry_forward.h"
#include "support/books_session.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// A period of twelve months from the first of startMonth, and the one after it.
struct Years {
    int startMonth;
    const char* startYear;
    const char* endYear;
    const char* nextStartYear;
    const char* nextEndYear;
    int endDay; // last day of the old period, in the month before startMonth
};

// Going by the cases, interval 0 means none, 1 daily, 2 weekly, 3 two-weekly, 4 monthly, 5 month
// end, 8 four-monthly and 9 half-yearly.
struct Case {
    const char* what;
    Years years;
    int interval;
    const char* firstDate;
    const char* expected; // the new FirstDate
};

// 1.7.26 to 30.6.27, then 1.7.27 to 30.6.28.
constexpr Years kJulyToJune{7, "26", "27", "27", "28", 30};
constexpr Years kCalendar26{1, "26", "26", "27", "27", 31};
// The old period ends on 29 February 28, so the weekly case crosses a leap February.
constexpr Years kMarchToFebruary{3, "27", "28", "28", "29", 29};
// The new period starts 1 February 28, so its February has a 29th for the month-end case.
constexpr Years kFebruaryToJanuary{2, "27", "28", "28", "29", 31};

const Case kCases[] = {
    {"weekly from 3 January: the first 7-day step after 31 December", kCalendar26, 2, "3.1", "2.1"},
    {"weekly over the old period's leap February", kMarchToFebruary, 2, "1.2", "7.3"},
    {"two-weekly", kJulyToJune, 3, "5.3", "9.7"},
    {"daily: the new period's first day", kJulyToJune, 1, "15.8", "1.7"},
    {"monthly on the 31st", kCalendar26, 4, "31.1", "31.1"},
    {"month end: February of the new period's leap year", kFebruaryToJanuary, 5, "28.2", "29.2"},
    {"month end over the turn of the year", kCalendar26, 5, "31.5", "31.1"},
    // A 29th that February lacks is skipped and not counted (the entry form
    // warns of such days): November, March, July, August.
    {"four-monthly on the 29th", kJulyToJune, 8, "29.11", "29.8"},
    {"half-yearly", kJulyToJune, 9, "5.1", "5.7"},
    {"no interval: no occurrence, the dates stay", kJulyToJune, 0, "5.1", "5.1"},
};

Bookkeeping NextPeriod(const Years& y) {
    Bookkeeping next;
    next.PeriodStartDay = 1;
    next.PeriodStartMonth = static_cast<std::int16_t>(y.startMonth);
    // Day codes count 31 days per month: month m, day d gives (m-1)*31+d, so 1 July is 6*31+1 =
    // 187.
    next.PeriodStartCode = static_cast<std::int16_t>((y.startMonth - 1) * 31 + 1);
    next.PeriodFirstMonthCode = next.PeriodStartCode;
    next.PeriodStartYearText = y.nextStartYear;
    next.PeriodEndYearText = y.nextEndYear;
    return next;
}

OldPeriod OldPeriodOf(const Years& y) {
    // January starts wrap the old end month to December; for kJulyToJune the end code is
    // (6-1)*31+30 = 185.
    const int endMonth = y.startMonth == 1 ? 12 : y.startMonth - 1;
    return {y.startMonth, (endMonth - 1) * 31 + y.endDay, y.startYear, y.endYear};
}

TEST(CarryForwardPeriodic, MovesEachIntervalToItsFirstOccurrence) {
    for (const Case& c : kCases) {
        test::BooksSession s;
        Bookkeeping next = NextPeriod(c.years);
        next.PeriodicPostingCount = 1;
        // Field 1 is the first date, field 5 the text and field 6 the last date ("1.1"), which the
        // carry clears whenever there is an interval.
        next.Periodics[1] = {{"", c.firstDate, "10.00", "4000", "1000", "Text", "1.1"}, static_cast<std::int16_t>(c.interval)};
        CarryPeriodicPostings(s.session, next, OldPeriodOf(c.years));
        EXPECT_EQ(next.Periodics[1].PeriodicPostingTable[1], c.expected) << c.what;
        EXPECT_EQ(next.Periodics[1].PeriodicPostingTable[6], c.interval == 0 ? "1.1" : "") << c.what;
        EXPECT_TRUE(s.prompter.shown.empty()) << c.what;
    }
}

TEST(CarryForwardPeriodic, ReadsAndWritesTheUsersDateOrder) {
    // Month-day order with "/": "1/3" is 3 January, and the result "1/2" is 2 January, as in the
    // first weekly case written day first.
    test::BooksSession s("MDY", "/");
    Bookkeeping next = NextPeriod(kCalendar26);
    next.PeriodicPostingCount = 2;
    next.Periodics[1] = {{"", "1/3", "10.00", "4000", "1000", "Text", "12/26"}, 2};
    // A posting with no first date keeps it empty and keeps its text.
    next.Periodics[2] = {{"", "", "10.00", "4000", "1000", "Leer", ""}, 2};
    CarryPeriodicPostings(s.session, next, OldPeriodOf(kCalendar26));
    EXPECT_EQ(next.Periodics[1].PeriodicPostingTable[1], "1/2");
    EXPECT_EQ(next.Periodics[1].PeriodicPostingTable[6], "");
    EXPECT_EQ(next.Periodics[2].PeriodicPostingTable[1], "");
    EXPECT_EQ(next.Periodics[2].PeriodicPostingTable[5], "Leer");
}

} // namespace
} // namespace velmora
