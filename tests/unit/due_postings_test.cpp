// Periodic postings falling due: the occurrences of every interval in a
// January and a July period, the question and its answers, the linked
// sub-postings, and what is left out and why.
#include "model/transaction_file.h"
#include "posting/due_postings.h"
#include "support/posting_books.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::PostingDesk;

// The posting books in the calendar year 2028 (a leap year).
Bookkeeping JanuaryBooks() {
    Bookkeeping bk = test::PostingBooks();
    // Period 1.1 to 31.12, both years "28", so calendar order and period order agree, unlike the
    // July-to-June books the other cases treat as July 2026 to June 2027.
    bk.PeriodStartDay = 1;
    bk.PeriodStartMonth = 1;
    bk.PeriodStartCode = 1;
    bk.PeriodFirstMonthCode = 1;
    bk.PeriodStartYearText = "28";
    bk.PeriodEndDay = 31;
    bk.PeriodEndMonth = 12;
    bk.PeriodEndCode = DayCodeOf(31, 12);
    bk.PeriodEndYearText = "28";
    bk.LastCompleteMonthText = "";
    return bk;
}

// One definition in slot 1: cash against the bank, so that no sub-posting follows.
Bookkeeping WithDefinition(Bookkeeping bk, const std::string& first, int interval, const std::string& last = "") {
    // Slots count from 1. Columns: first date at 1, amount, account, counter account, text,
    // LastEntered at 6.
    bk.PeriodicPostingCount = 1;
    bk.Periodics[1].PeriodicPostingTable = {"", first, "100.00", "1000", "1020", "Umbuchung", last};
    // As the case names show: 1 daily, 2 weekly, 3 two-weekly, 4 monthly, 5 month end, 6
    // two-monthly, 7 three-monthly, 8 four-monthly, 9 half-yearly.
    bk.Periodics[1].Interval = static_cast<std::int16_t>(interval);
    return bk;
}

// The walk as "d.m" for a posting and "-d.m" where only LastEntered moves.
std::string Walked(const DuePlan& plan) {
    // E.g. a posting on 31.1 followed by a bare LastEntered move on 29.2 gives "31.1 -29.2".
    std::string text;
    for (const DueStep& s : plan.Steps) {
        const MonthDay md = DecodeDayCode(s.DayCode);
        text += (text.empty() ? "" : " ") + std::string(s.Posting ? "" : "-") + std::to_string(md.Day) + "." +
                std::to_string(md.Month);
    }
    return text;
}

// january picks JanuaryBooks, otherwise the July books; today is year, month, day; walked is the
// text Walked should produce.
struct WalkCase {
    const char* name;
    bool january;
    const char* first;
    int interval;
    const char* last;
    CalendarDate today;
    const char* walked;
};

class DueDates : public ::testing::TestWithParam<WalkCase> {};

TEST_P(DueDates, OccurrencesUpToToday) {
    const WalkCase& c = GetParam();
    test::BooksSession s;
    const Bookkeeping bk =
        WithDefinition(c.january ? JanuaryBooks() : test::PostingBooks(), c.first, c.interval, c.last);
    EXPECT_EQ(Walked(FindDuePostings(s.session, bk, c.today)), c.walked);
    // Planning alone must neither ask nor show anything.
    EXPECT_TRUE(s.prompter.shown.empty());
}

// Case names become test names, so each must be a distinct identifier. Example
// "TwoMonthlyMissesFebruary30th": 30.12 plus two months is a 30 February that does not exist, so
// LastEntered moves to 28.2 without a posting, and the walk goes on to 30.4 and 30.6. In
// "MonthEnd" the first date 15.3 is moved to that month's last day, 31.3.
INSTANTIATE_TEST_SUITE_P(
    EveryInterval, DueDates,
    ::testing::Values(
        // A day some months lack: those months are passed over, LastEntered
        // moving to their last day; February 2028 has 29 days.
        WalkCase{"MonthlyOnThe31st", true, "31.1", 4, "", {2028, 12, 31},
                 "31.1 -29.2 31.3 -30.4 31.5 -30.6 31.7 31.8 -30.9 31.10 -30.11 31.12"},
        WalkCase{"MonthEnd", true, "15.3", 5, "", {2028, 5, 31}, "31.3 30.4 31.5"},
        WalkCase{"MonthEndLeapFebruary", true, "1.2", 5, "", {2028, 3, 1}, "29.2"},
        // February 2027 (the July period's) has 28 days: 29 to 31 are not counted.
        WalkCase{"MonthEndShortFebruary", false, "1.2", 5, "", {2027, 3, 1}, "28.2"},
        WalkCase{"WeeklyAcrossFebruary", false, "28.2", 2, "", {2027, 3, 15}, "28.2 7.3 14.3"},
        WalkCase{"TwoWeekly", false, "1.7", 3, "", {2026, 7, 31}, "1.7 15.7 29.7"},
        WalkCase{"DailyAcrossFebruary", false, "27.2", 1, "", {2027, 3, 2}, "27.2 28.2 1.3 2.3"},
        WalkCase{"TwoMonthlyMissesFebruary30th", false, "30.12", 6, "", {2027, 6, 30}, "30.12 -28.2 30.4 30.6"},
        WalkCase{"ThreeMonthly", false, "15.8", 7, "", {2027, 6, 30}, "15.8 15.11 15.2 15.5"},
        WalkCase{"FourMonthly", false, "10.7", 8, "", {2027, 6, 30}, "10.7 10.11 10.3"},
        WalkCase{"HalfYearly", true, "1.1", 9, "", {2028, 12, 31}, "1.1 1.7"},
        // After LastEntered only.
        WalkCase{"MonthlyGoesOnAfterLastEntered", false, "5.7", 4, "5.9", {2026, 11, 5}, "5.10 5.11"},
        // A first date moved later than what was entered: nothing before it.
        WalkCase{"DailyFirstDateMovedLater", false, "10.7", 1, "3.7", {2026, 7, 12}, "10.7 11.7 12.7"},
        WalkCase{"MonthEndFirstDateMovedLater", false, "15.9", 5, "31.7", {2026, 10, 31}, "30.9 31.10"},
        WalkCase{"FirstDateAfterToday", false, "1.12", 4, "", {2026, 11, 30}, ""},
        WalkCase{"TodayBeforeThePeriod", false, "1.7", 1, "", {2026, 6, 30}, ""},
        // Years later: up to the period's last day.
        WalkCase{"TodayLongAfterThePeriod", false, "29.6", 1, "", {2031, 1, 1}, "29.6 30.6"}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

// The July books: 30.6.26 lies before the period, 30.6.27 is its last day, and 1.7.27 lies after
// it.
TEST(DueDates, TheReferenceDaySaysWhereTodayLies) {
    test::BooksSession s;
    const Bookkeeping bk = WithDefinition(test::PostingBooks(), "1.7", 4);
    EXPECT_EQ(FindDuePostings(s.session, bk, {2026, 6, 30}).Reference, DueReference::BeforePeriod);
    EXPECT_EQ(FindDuePostings(s.session, bk, {2027, 6, 30}).Reference, DueReference::InPeriod);
    EXPECT_EQ(FindDuePostings(s.session, bk, {2027, 7, 1}).Reference, DueReference::AfterPeriod);
}

// "7/15" uses another date order. Slot 2 holds a valid 1.8, yet the plan stays empty, so the walk
// stops at the bad slot instead of skipping it. Only the first 30 characters of the German message
// are compared.
TEST(DueDates, AFirstDateInAnotherDateOrderStopsTheWalkWithTheDateFormatMessage) {
    test::BooksSession s;
    Bookkeeping bk = WithDefinition(test::PostingBooks(), "7/15", 4);
    bk.PeriodicPostingCount = 2;
    bk.Periodics[2] = bk.Periodics[1];
    bk.Periodics[2].PeriodicPostingTable[1] = "1.8";
    const DuePlan plan = FindDuePostings(s.session, bk, {2026, 9, 1});
    EXPECT_EQ(plan.DateFormatSlot, 1);
    EXPECT_TRUE(plan.Steps.empty());
    ASSERT_FALSE(s.prompter.shown.empty());
    EXPECT_EQ(s.prompter.Last().text.substr(0, 30), "Die Darstellung der Daten in d");
}

struct DueDesk : PostingDesk {
    explicit DueDesk(const Bookkeeping& books) : PostingDesk(books) {}
    DueRunResult Run(CalendarDate today) {
        // Clearing first means each run's messages are counted on their own.
        s.prompter.shown.clear();
        return EnterDuePeriodicPostings(s.session, bk, views, today);
    }
    // Column 6 of the definition holds LastEntered as "d.m" text.
    const std::string& LastEntered(int slot) const { return bk.Periodics[slot].PeriodicPostingTable[6]; }
    ReadPosting Record(std::int32_t n) const { return ReadTransaction(s.session, bk, n); }
};

// Monthly on the 31st from 31.7. On 1.10, 31.7 and 31.8 are due and September is passed over.
// Answering No changes nothing at all.
TEST(EnteringDuePostings, NoChangesNothingYesTheNextDayEntersThemAll) {
    DueDesk desk(WithDefinition(test::PostingBooks(), "31.7", 4));
    desk.s.prompter.script = {MessageAnswer::No};
    const DueRunResult declined = desk.Run({2026, 10, 1});
    EXPECT_TRUE(declined.Declined);
    ASSERT_EQ(desk.s.prompter.shown.size(), 1u);
    EXPECT_EQ(desk.s.prompter.Last().title, "Recurring transactions");
    EXPECT_EQ(desk.s.prompter.Last().icon, MessageIcon::Stop);
    EXPECT_EQ(desk.LastEntered(1), "") << "not even past September, which lacks the 31st";
    EXPECT_EQ(desk.bk.TransactionCount, 0);
    EXPECT_EQ(desk.bk.StructureDirty, 0);

    // The next day both postings become records 1 and 2, 100.00 each on account 1000. LastEntered
    // moves past 31.8 to 30.9.
    const DueRunResult entered = desk.Run({2026, 10, 2});
    EXPECT_EQ(entered.Numbers, (std::vector<std::int32_t>{1, 2}));
    ASSERT_EQ(desk.s.prompter.shown.size(), 2u) << desk.s.prompter.Last().text; // the question, then where to find them
    EXPECT_EQ(desk.s.prompter.shown[1].icon, MessageIcon::Information);
    EXPECT_EQ(desk.LastEntered(1), "30.9");
    EXPECT_EQ(desk.Record(2).CurrentTransaction.DayCode, DayCodeOf(31, 8));
    EXPECT_EQ(desk.Balance(1000), test::Amount("200"));
    EXPECT_EQ(desk.bk.StructureDirty, 0) << "saved with what it entered";

    // Run again: nothing more is due, nothing is asked.
    EXPECT_TRUE(desk.Run({2026, 10, 2}).Numbers.empty());
    EXPECT_TRUE(desk.s.prompter.shown.empty());
    // The lock is released before the books are reopened, and 30.9 is found again.
    desk.s.session.StructureLock.Release();
    desk.Reopen();
    EXPECT_EQ(desk.LastEntered(1), "30.9");
}

// A month without the day moves LastEntered once; a later run finds
// nothing to change and writes nothing.
TEST(EnteringDuePostings, AMonthWithoutTheDayIsPassedOverOnce) {
    // Only September follows 31.8 before 5.10, and it lacks the 31st. LastEntered moves to 30.9
    // with no question, and the next day's plan is empty.
    DueDesk desk(WithDefinition(test::PostingBooks(), "31.7", 4, "31.8"));
    EXPECT_TRUE(desk.Run({2026, 10, 5}).Numbers.empty());
    EXPECT_EQ(desk.LastEntered(1), "30.9");
    EXPECT_TRUE(desk.s.prompter.shown.empty());
    EXPECT_TRUE(FindDuePostings(desk.s.session, desk.bk, {2026, 10, 6}).Steps.empty());
}

TEST(EnteringDuePostings, EachOccurrenceOfALinkedCounterAccountBringsItsTax) {
    Bookkeeping books = WithDefinition(test::PostingBooks(), "1.7", 4);
    books.Periodics[1].PeriodicPostingTable = {"", "1.7", "107.50", "1000", "3000", "Miete Laden", ""};
    DueDesk desk(books);
    const DueRunResult run = desk.Run({2026, 9, 15});
    EXPECT_EQ(run.Numbers, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
    for (std::int32_t main : {1, 3, 5}) {
        EXPECT_EQ(desk.Record(main + 1).PostingText, "7.5% MwSt.  zu Nr. " + std::to_string(main));
        EXPECT_EQ(desk.Record(main + 1).CurrentTransaction.Amount, -test::Amount("7.50"));
        EXPECT_EQ(desk.Record(main + 1).CurrentFlagB, "D");
    }
    EXPECT_EQ(desk.Balance(2200), -test::Amount("22.50"));
}

// Slot 2 names account 1050. Slot 1 still enters 1.7 and 1.8, while slot 2 keeps its LastEntered
// and is named with its line and text.
TEST(EnteringDuePostings, ASlotWhoseAccountHasGoneIsLeftOutAndNamed) {
    Bookkeeping books = WithDefinition(test::PostingBooks(), "1.7", 4);
    books.PeriodicPostingCount = 2;
    books.Periodics[2] = books.Periodics[1];
    books.Periodics[2].PeriodicPostingTable[3] = "1050"; // deleted from the chart since
    books.Periodics[2].PeriodicPostingTable[5] = "Alte Kasse";
    DueDesk desk(books);
    const DueRunResult run = desk.Run({2026, 8, 15});
    EXPECT_EQ(run.Numbers, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(run.SkippedSlots, (std::vector<int>{2}));
    EXPECT_EQ(desk.LastEntered(1), "1.8");
    EXPECT_EQ(desk.LastEntered(2), "");
    const std::string& notice = desk.s.prompter.Last().text;
    EXPECT_NE(notice.find("line 2: Alte Kasse"), std::string::npos) << notice;
    // Only balanced postings were made, so cash and bank sum to zero.
    EXPECT_EQ(desk.Balance(1000) + desk.Balance(1020), Currency()) << "no amount left the books";
}

// Five days are due from 1.7 to 5.7, but only two records fit. LastEntered stops at 2.7, so 3.7 to
// 5.7 remain due for a later run.
TEST(EnteringDuePostings, AFullTransactionFileStopsTheRunAndKeepsWhatWasNotEntered) {
    DueDesk desk(WithDefinition(test::PostingBooks(), "1.7", 1));
    desk.bk.TransactionCount = kMaxTransactions - 2;
    const DueRunResult run = desk.Run({2026, 7, 5});
    EXPECT_EQ(run.Numbers, (std::vector<std::int32_t>{kMaxTransactions - 1, kMaxTransactions}));
    EXPECT_TRUE(run.CapacityReached);
    EXPECT_EQ(desk.LastEntered(1), "2.7");
    EXPECT_NE(desk.s.prompter.Last().text.find("full"), std::string::npos);
}

// Daily from 29.6 on 1.1.2029: only 29.6 and 30.6, the period's last day, are entered.
TEST(EnteringDuePostings, AfterThePeriodEverythingUpToItsLastDayAndTheUserIsTold) {
    DueDesk desk(WithDefinition(test::PostingBooks(), "29.6", 1));
    EXPECT_EQ(desk.Run({2029, 1, 1}).Numbers.size(), 2u);
    EXPECT_NE(desk.s.prompter.Last().text.find("up to the period's last day"), std::string::npos);
    EXPECT_EQ(desk.LastEntered(1), "30.6");
}

// Weekly from 1.7 to 20.7 gives 1.7, 8.7 and 15.7, all without any message.
TEST(EnteringDuePostings, ConfirmedOnceTheRestOfTheRunAsksNothing) {
    DueDesk desk(WithDefinition(test::PostingBooks(), "1.7", 2));
    desk.bk.Views.AutoEntryConfirmed = 1;
    EXPECT_EQ(desk.Run({2026, 7, 20}).Numbers.size(), 3u);
    EXPECT_TRUE(desk.s.prompter.shown.empty());
}

} // namespace
} // namespace velmora
