// The periodic postings' list and entry form without their widgets, and
// velmora-cli periodic and due.
#include "posting/periodic_table.h"
#include "support/posting_cli.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::PostingDesk;

// The posting books without the sample's periodic posting.
Bookkeeping NoPeriodics() {
    // The count is set to 0 and slot 1 is blanked, so every test starts from an empty list.
    Bookkeeping bk = test::PostingBooks();
    bk.PeriodicPostingCount = 0;
    bk.Periodics[1] = PeriodicDefinition{};
    return bk;
}

PeriodicFields Rent(const std::string& first = "1.8", int interval = 4) {
    // Fields in order: first date, amount, account, counter account, text and interval code. Code
    // 4 shows as monthly.
    return {first, "500", "4000", "1020", "Miete", interval};
}

TEST(PeriodicList, DefiningIntoRowFiveMakesFourGapsAndTheListShowsIt) {
    PostingDesk desk(NoPeriodics(), UiLanguage::German);
    // The list shows 23 rows even when no periodic posting is defined.
    EXPECT_EQ(PeriodicListRowCount(desk.bk), 23);
    // Beginning in slot 5 raises the count to 5 and leaves slots 1 to 4 empty.
    ASSERT_TRUE(BeginPeriodicDefinition(desk.s.session, desk.bk, 5));
    EXPECT_EQ(desk.bk.PeriodicPostingCount, 5);
    ASSERT_EQ(SavePeriodicDefinition(desk.s.session, desk.bk, 5, Rent(), false), PeriodicField::None);
    const PeriodicListRow row = PeriodicListRowOf(desk.bk, 5, UiLanguage::German);
    // Expense against the bank: kept the other way round, as every posting.
    EXPECT_EQ(row.FirstDate, "1.8");
    EXPECT_EQ(row.Amount, "-500.00");
    EXPECT_EQ(row.Account, "1020");
    EXPECT_EQ(row.CounterAccount, "4000");
    EXPECT_EQ(row.Interval, "monatlich");
    EXPECT_EQ(PeriodicListRowOf(desk.bk, 5, UiLanguage::French).Interval, "chaque mois");
    // The empty slot 3 gives a row with nothing to show.
    EXPECT_FALSE(PeriodicListRowOf(desk.bk, 3, UiLanguage::German).ShowsSomething());
    EXPECT_EQ(PeriodicListHeader(UiLanguage::English, 5), "Then, recurrring");

    // An occupied slot cannot be defined again; the user is told to move to an empty line.
    EXPECT_FALSE(BeginPeriodicDefinition(desk.s.session, desk.bk, 5));
    EXPECT_EQ(desk.s.prompter.Last().text, "Listenplatz ist besetzt. Zuerst Cursor auf leere Zeile setzen!");
}

TEST(PeriodicList, DeletingInsertingAndRemovingLines) {
    PostingDesk desk(NoPeriodics());
    // Ten rents fill slots 1 to 10, with first dates 1.8 to 10.8, so shifts can be traced by date.
    for (int slot = 1; slot <= 10; ++slot) {
        ASSERT_TRUE(BeginPeriodicDefinition(desk.s.session, desk.bk, slot));
        ASSERT_EQ(SavePeriodicDefinition(desk.s.session, desk.bk, slot, Rent(std::to_string(slot) + ".8"), false),
                  PeriodicField::None);
    }
    // Inserting at slot 3 moves slots 3 to 10 down by one, so 10.8 ends in slot 11.
    // RemoveEmptyPeriodicSlot closes the gap again.
    ASSERT_TRUE(InsertEmptyPeriodicSlot(desk.s.session, desk.bk, 3));
    EXPECT_EQ(desk.bk.PeriodicPostingCount, 11);
    EXPECT_TRUE(IsEmptyPeriodicSlot(desk.bk.Periodics[3]));
    EXPECT_EQ(desk.bk.Periodics[11].PeriodicPostingTable[1], "10.8");
    RemoveEmptyPeriodicSlot(desk.bk, 3);
    EXPECT_EQ(desk.bk.Periodics[3].PeriodicPostingTable[1], "3.8");

    // Deleting slot 9 blanks it in place and keeps the count at 10.
    DeletePeriodicSlot(desk.bk, 9);
    EXPECT_EQ(desk.bk.PeriodicPostingCount, 10);
    // Deleting the last slot lowers the count to 9, even though slot 9 is already empty.
    DeletePeriodicSlot(desk.bk, 10);
    EXPECT_EQ(desk.bk.PeriodicPostingCount, 9) << "the last one deleted lowers the count by one only";
    // A middle deletion keeps the count and leaves the slot with interval 0.
    DeletePeriodicSlot(desk.bk, 4);
    EXPECT_EQ(desk.bk.PeriodicPostingCount, 9);
    EXPECT_EQ(desk.bk.Periodics[4].Interval, 0);
}

TEST(PeriodicList, OkChecksThePostingTheIntervalAndDaysSomeMonthsLack) {
    PostingDesk desk(NoPeriodics());
    // A posting the rules refuse: the field in error.
    EXPECT_EQ(SavePeriodicDefinition(desk.s.session, desk.bk, 1, {"1.8", "500", "9999", "1020", "X", 4}, false),
              PeriodicField::Account);
    // Interval 0 is refused with focus on the interval field. This desk's messages are in English.
    EXPECT_EQ(SavePeriodicDefinition(desk.s.session, desk.bk, 1, Rent("1.8", 0), false), PeriodicField::Interval);
    EXPECT_EQ(desk.s.prompter.Last().text, "Recurrence not defined!");
    EXPECT_EQ(desk.s.prompter.Last().title, "Error");
    // The first day of the period is allowed here.
    EXPECT_EQ(SavePeriodicDefinition(desk.s.session, desk.bk, 1, Rent("1.7"), false), PeriodicField::None);

    // For 30.8, which some months lack, a Yes/No question is asked. Yes returns focus to the date
    // and saves nothing; No, on the next try, keeps the date.
    desk.s.prompter.script = {MessageAnswer::Yes};
    EXPECT_EQ(SavePeriodicDefinition(desk.s.session, desk.bk, 2, Rent("30.8"), false), PeriodicField::Date);
    EXPECT_EQ(desk.s.prompter.Last().text.substr(0, 28), "The 30th does not occur in a");
    EXPECT_EQ(desk.s.prompter.Last().buttons, MessageButtons::YesNo);
    EXPECT_TRUE(IsEmptyPeriodicSlot(desk.bk.Periodics[2]));
    desk.s.prompter.script = {MessageAnswer::No};
    EXPECT_EQ(SavePeriodicDefinition(desk.s.session, desk.bk, 2, Rent("30.8"), false), PeriodicField::None);
    EXPECT_EQ(desk.bk.Periodics[2].PeriodicPostingTable[1], "30.8");
    // At the month's end there is nothing to warn of.
    desk.s.prompter.shown.clear();
    // A 31st raises no question here, and the prompter stays empty.
    EXPECT_EQ(SavePeriodicDefinition(desk.s.session, desk.bk, 3, Rent("31.8", 5), false), PeriodicField::None);
    EXPECT_TRUE(desk.s.prompter.shown.empty());
}

TEST(PeriodicList, EditingKeepsWhatWasEnteredDefiningAnewForgetsIt) {
    PostingDesk desk(NoPeriodics());
    ASSERT_EQ(SavePeriodicDefinition(desk.s.session, desk.bk, 1, Rent(), false), PeriodicField::None);
    // Column 6 is set by hand to stand for a date already entered, so the next save can show
    // whether it survives.
    desk.bk.Periodics[1].PeriodicPostingTable[6] = "1.9";
    PeriodicFields edited = LoadPeriodicDefinition(desk.bk, 1);
    EXPECT_EQ(edited.Interval, 4);
    edited.Text = "Miete \"Laden\"";
    // Saving with true, as an edit, keeps column 6. The text's double quotes become apostrophes,
    // in column 5.
    ASSERT_EQ(SavePeriodicDefinition(desk.s.session, desk.bk, 1, edited, true), PeriodicField::None);
    EXPECT_EQ(desk.bk.Periodics[1].PeriodicPostingTable[6], "1.9");
    EXPECT_EQ(desk.bk.Periodics[1].PeriodicPostingTable[5], "Miete 'Laden'");
    DeletePeriodicSlot(desk.bk, 1);
    // After a delete, saving anew with false clears column 6.
    ASSERT_EQ(SavePeriodicDefinition(desk.s.session, desk.bk, 1, Rent(), false), PeriodicField::None);
    EXPECT_EQ(desk.bk.Periodics[1].PeriodicPostingTable[6], "");
}

using PeriodicCli = test::PostingCliTest;

TEST_F(PeriodicCli, DefinedListedDueAndEntered) {
    Save(NoPeriodics());
    // Without --slot, the definition takes the first free slot and prints its number. The warning
    // about the 31st goes to stderr, yet the definition is still saved.
    ASSERT_EQ(Run({"periodic", "DEMO", "--add", "--first", "31.7", "--amount", "107.50", "--account", "1000",
                   "--counter", "3000", "--text", "Ladenmiete", "--interval", "monthly"}),
              0)
        << err.str();
    EXPECT_EQ(out.str(), "1\n");
    EXPECT_NE(err.str().find("The 31th does not occur in all months."), std::string::npos) << err.str();
    // --slot 3 places the definition there, leaving slot 2 empty. A numeric interval code is
    // accepted; code 9 lists as 6-monthly.
    ASSERT_EQ(Run({"periodic", "DEMO", "--add", "--first", "1.7", "--amount", "20", "--account", "1000",
                   "--counter", "1020", "--text", "Kasse", "--interval", "9", "--slot", "3"}),
              0)
        << err.str();
    ASSERT_EQ(Run({"periodic", "DEMO"}), 0) << err.str();
    EXPECT_EQ(out.str(),
              "Define periodically recurring transactions\n"
              "#\tFirst on\tAmount\tAcc.\tC.-Acc.\tDescription\tThen, recurrring\tLast entered\n"
              "1\t31.7\t107.50\t1000\t3000\tLadenmiete\tmonthly\t\n"
              "3\t1.7\t20.00\t1000\t1020\tKasse\t6-monthly\t\n");

    const std::string tra = Tra(), vlm = Vlm();
    // due only lists what is due by the given day, ending each line with the slot number. Neither
    // due without --yes nor info changes the files.
    ASSERT_EQ(Run({"due", "DEMO", "--today", "1.10.2026"}), 0) << err.str();
    EXPECT_EQ(out.str(),
              "31.7\t107.50\t1000\t3000\tLadenmiete\t1\n"
              "31.8\t107.50\t1000\t3000\tLadenmiete\t1\n"
              "1.7\t20.00\t1000\t1020\tKasse\t3\n");
    EXPECT_EQ(Run({"info", "DEMO"}), 0);
    EXPECT_EQ(Tra(), tra);
    EXPECT_EQ(Vlm(), vlm) << "without --yes, and from any other command, nothing is entered";

    // Each rent with the VAT its linked revenue account brings.
    ASSERT_EQ(Run({"due", "DEMO", "--today", "1.10.2026", "--yes"}), 0) << err.str();
    EXPECT_EQ(out.str(), "1\n2\n3\n4\n5\n");
    ASSERT_EQ(Run({"periodic", "DEMO"}), 0) << err.str();
    EXPECT_NE(out.str().find("Ladenmiete\tmonthly\t30.9\n"), std::string::npos) << out.str();
    ASSERT_EQ(Run({"due", "DEMO", "--today", "1.10.2026", "--yes"}), 0) << err.str();
    EXPECT_EQ(out.str(), "");

    // Today is any day of any year, judged by its own year.
    EXPECT_EQ(Run({"due", "DEMO", "--today", "29.2.2028"}), 0) << err.str();
    EXPECT_EQ(Run({"due", "DEMO", "--today", "29.2.2027"}), 2);
    EXPECT_EQ(Run({"due", "DEMO", "--today", "1.6.2026"}), 0);
    EXPECT_NE(err.str().find("has not begun"), std::string::npos);
    // --add without the posting fields is an argument error. Complete fields with no interval are
    // refused with status 1 and the missing-recurrence message.
    EXPECT_EQ(Run({"periodic", "DEMO", "--add", "--interval", "yearly"}), 2);
    EXPECT_EQ(Run({"periodic", "DEMO", "--remove", "1"}), 0);
    EXPECT_EQ(Run({"periodic", "DEMO", "--add", "--first", "1.8", "--amount", "5", "--account", "1000",
                   "--counter", "1020", "--text", "X"}),
              1);
    EXPECT_NE(err.str().find("Recurrence not defined!"), std::string::npos);
}

} // namespace
} // namespace velmora
