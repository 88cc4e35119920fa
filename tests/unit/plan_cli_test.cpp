// velmora-cli plan: the planning window's month table of a revenue account
// over a July-June period with September as the last complete month, the
// input bar's entries (refused ones write nothing) and the take-over.
#include "support/posting_cli.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The fixture saves the posting books with PlanFileReady at 0, so the first plan command in each
// test has to create the planning file before it can store anything.
class PlanCli : public test::PostingCliTest {
protected:
    void SetUp() override {
        test::PostingCliTest::SetUp();
        Bookkeeping bk = test::PostingBooks();
        bk.PlanFileReady = 0; // the planning file is made on first use
        Save(bk);
    }
};

TEST_F(PlanCli, TheMonthTableWithItsTotalsAndAverages) {
    // Both postings credit revenue account 3200 against 1000: 1,500.50 in July and 200 in October.
    // The table shows the first as July's actual and the second in October's Actual column.
    ASSERT_EQ(Run({"post", "DEMO", "5.7", "-1500.50", "3200", "1000", "Beratung", "--with-sub-posting", "no"}), 0) << err.str();
    ASSERT_EQ(Run({"post", "DEMO", "3.10", "-200", "3200", "1000", "Beratung", "--with-sub-posting", "no"}), 0) << err.str();
    // From 7 to 6 runs through the whole July-June period, so all twelve months get a budget of
    // 1,000.
    ASSERT_EQ(Run({"plan", "DEMO", "--account", "3200", "--set", "budget", "--from", "7", "--to", "6", "1000"}), 0)
        << err.str();
    // The entry b gives October to June the budget's 1,000 as their estimate, as those rows of the
    // table show; July to September stay actual months.
    ASSERT_EQ(Run({"plan", "DEMO", "--account", "3200", "--set", "estimate", "--from", "10", "--to", "6", "b"}), 0)
        << err.str();
    // Refused: the estimate of a 'Bisher' month, and a value no record can keep.
    EXPECT_EQ(Run({"plan", "DEMO", "--account", "3200", "--set", "estimate", "--from", "9", "--to", "9", "5"}), 1);
    EXPECT_NE(err.str().find("In range 'Actual'!"), std::string::npos);
    // This is one above the 175000000 a record can keep, so it is refused and July's budget stays
    // 1,000.
    EXPECT_EQ(Run({"plan", "DEMO", "--account", "3200", "--set", "budget", "--from", "7", "--to", "7", "175000001"}), 1);
    ASSERT_EQ(Run({"plan", "DEMO", "--account", "3200", "--fixed", "yes"}), 0) << err.str();
    // Worked numbers: the total 10,500.50 is 1,500.50 + 9 × 1,000, Actual 500 is about 1,500.50 /
    // 3 and Actual + Forecast 875 is about 10,500.50 / 12. The 13 % comes from 1,500.50 / 12,000 =
    // 12.5 %, and the warning follows from the fixed type with 10,500.50 short of the 12,000
    // budget.
    EXPECT_EQ(out.str(),
              "DEMO: Plan account\n"
              "Dienstleistung  3200\n"
              "Month\tLast year\tBudget\tActual/Forecast\t\tActual\n"
              "Jul\t0\t1,000\t1,500.50\t*\t\n"
              "Aug\t0\t1,000\t0.00\t*\t\n"
              "Sep\t0\t1,000\t0.00\t*\t\n"
              "Oct\t0\t1,000\t1,000.00\t\t200.00\n"
              "Nov\t0\t1,000\t1,000.00\t\t0.00\n"
              "Dec\t0\t1,000\t1,000.00\t\t0.00\n"
              "Jan\t0\t1,000\t1,000.00\t\t0.00\n"
              "Feb\t0\t1,000\t1,000.00\t\t0.00\n"
              "Mar\t0\t1,000\t1,000.00\t\t0.00\n"
              "Apr\t0\t1,000\t1,000.00\t\t0.00\n"
              "May\t0\t1,000\t1,000.00\t\t0.00\n"
              "Jun\t0\t1,000\t1,000.00\t\t0.00\n"
              "Total\t0\t12,000\t10,500.50\n"
              "\n"
              "Last year:\t0\n"
              "Budget:\t1,000\n"
              "Actual:\t500\n"
              "Forecast:\t1,000\n"
              "Actual + Forecast:\t875\n"
              "Total actual:\t1,501\n"
              "Total forecast:\t9,000\n"
              "Actual in % of Budget:\t13\n"
              "Account type: Fixed\n"
              "Warnung: This is a 'fixed' type account. The total of 'Actual + Forecast' is however smaller than "
              "the budget!\n");
}

TEST_F(PlanCli, TheLastCompleteMonthAndTheTakeOver) {
    // 13 is refused, while 0 is accepted and kept in the books.
    EXPECT_EQ(Run({"plan", "DEMO", "--last-complete-month", "13"}), 1);
    ASSERT_EQ(Run({"plan", "DEMO", "--last-complete-month", "0"}), 0) << err.str();
    EXPECT_EQ(Reopened().LastCompleteMonth, 0);
    ASSERT_EQ(Run({"plan", "DEMO", "--account", "4000", "--set", "budget", "--from", "7", "--to", "6", "300"}), 0);
    ASSERT_EQ(Run({"plan", "DEMO", "--account", "3000", "--set", "estimate", "--from", "7", "--to", "7", "9"}), 0);
    // Without --yes an estimate already entered is kept.
    ASSERT_EQ(Run({"plan", "DEMO", "--take-over"}), 0) << err.str();
    // Only the first 16 characters are compared, so any output after the counts is not checked.
    EXPECT_EQ(out.str().substr(0, 16), "copied 4, kept 1");
    ASSERT_EQ(Run({"plan", "DEMO", "--account", "4000"}), 0);
    // January of 4000 now shows the budget's 300 as its forecast.
    EXPECT_NE(out.str().find("Jan\t0\t300\t300.00\t\t0.00\n"), std::string::npos) << out.str();
    ASSERT_EQ(Run({"--yes", "plan", "DEMO", "--take-over"}), 0) << err.str();
    // With --yes ahead of the command, the estimate entered for 3000 is overwritten too, so all
    // five are copied.
    EXPECT_EQ(out.str(), "copied 5, kept 0\n");
}

} // namespace
} // namespace velmora
