/*
 * These tests carry DEMO forward into a DEMO27 that already exists and has work of its own.
 * CarriedDemo builds that state: after a first carry it adds a posting, a budget value, a memo
 * flag, a last complete month and an edited periodic date to DEMO27, saves and closes it, adds a
 * late posting to DEMO and reopens DEMO. A second carry must ask before overwriting, rewrite only
 * the five opening-balance records and the plan's LastYear, and keep everything else in DEMO27; a
 * changed chart is refused without touching the files. The password tests check that the next
 * period keeps the password yet scrambles under a books id of its own.
 */
#include "model/password_change.h"
#include "model/scrambling.h"
#include "planning/plan_file.h"
#include "support/open_demo.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::Code;
using test::OpenDemo;
using test::RecordOfFile;

// DEMO carried forward once; then work goes on in both periods: a posting
// and planning in DEMO27, a late posting of the old year in DEMO.
struct CarriedDemo : OpenDemo {
    CarriedDemo() {
        EXPECT_TRUE(CarryForward("DEMO27").Closed);
        // Record 6 of DEMO27: 99 units on 10 September, after the five opening balances.
        EXPECT_TRUE(WriteTransaction(s.session, bk, 6,
                                     {Code(10, 9), Currency::FromUnits(99), 2, 12, "Rechnung 27", "", ""}));
        EXPECT_TRUE(OpenPlanFile(s.session, "DEMO27"));
        PlanRecord material = ReadPlanRecord(s.session, bk, 10);
        material.Budget[1] = 500;
        // Budget[1] of plan record 10 is set by hand; the later carry must leave it in place.
        EXPECT_TRUE(WritePlanRecord(s.session, 10, material));
        s.session.Plans.Close();
        bk.Accounts[10].AccountMemoFlag = 1;
        bk.LastCompleteMonthText = " 9";
        bk.Periodics[2].PeriodicPostingTable[1] = "9.7";
        // Marking the structure dirty makes SaveStructureIfDirty write these edits; 0 means it
        // did.
        bk.StructureDirty = 1;
        EXPECT_EQ(SaveStructureIfDirty(s.session, bk), 0);
        CloseBookkeeping(s.session, bk);

        EXPECT_TRUE(OpenTransactionFile(s.session, "DEMO"));
        Bookkeeping old = test::CarryBooks();
        // A late posting of 10 units on 30 June, the old period's last day, written straight into
        // DEMO's transaction file as record 8.
        EXPECT_TRUE(WriteTransaction(s.session, old, 8,
                                     {Code(30, 6), Currency::FromUnits(10), 10, 2, "Nachtrag", "", ""}));
        Reopen("DEMO");
    }
};

TEST(CarryForwardUpdate, OverwritesOnlyTheOpeningBalances) {
    CarriedDemo demo;
    // Record 6's raw bytes are kept to prove the update does not rewrite it.
    const std::string laterPosting = RecordOfFile(demo.Bytes("DEMO27.TRA"), 6, kRecordSize);
    const PeriodDialogResult r = demo.CarryForward("DEMO27");
    ASSERT_TRUE(r.Closed);

    ASSERT_GE(demo.s.prompter.shown.size(), 1u);
    // The first message shown is the overwrite question; with no scripted answer the carry goes
    // on, as Closed shows.
    const Message& asked = demo.s.prompter.shown.front();
    EXPECT_EQ(asked.title, "Warnung");
    EXPECT_EQ(asked.icon, MessageIcon::Stop);
    EXPECT_EQ(asked.buttons, MessageButtons::OkCancel);
    EXPECT_EQ(asked.text.substr(0, 30), "Diese Datei existiert bereits.");

    const Bookkeeping& bk = demo.bk;
    // Five opening balances plus DEMO27's own posting 6.
    ASSERT_EQ(bk.TransactionCount, 6);
    const Currency expected[] = {Currency::FromTicks(1202500), Currency::FromTicks(10355000), Currency(),
                                 Currency::FromUnits(-300), Currency()};
    const int positions[] = {2, 3, 4, 6, 7};
    for (std::int32_t n = 1; n <= 5; ++n) {
        const ReadPosting p = ReadTransaction(demo.s.session, bk, n);
        EXPECT_EQ(p.CurrentTransaction.Amount, expected[n - 1]) << "record " << n;
        EXPECT_EQ(p.CurrentTransaction.Account, positions[n - 1]);
        EXPECT_EQ(p.CurrentTransaction.DayCode, Code(1, 7));
    }
    EXPECT_EQ(RecordOfFile(demo.Bytes("DEMO27.TRA"), 6, kRecordSize), laterPosting);
    // Kasse's new opening balance plus posting 6's 99 units (990000 ticks).
    EXPECT_EQ(bk.Accounts[2].AccountBalance, Currency::FromTicks(1202500 + 990000));
}

TEST(CarryForwardUpdate, KeepsTheNextPeriodsPlanningAndDefinitions) {
    CarriedDemo demo;
    ASSERT_TRUE(demo.CarryForward("DEMO27").Closed);
    Bookkeeping& bk = demo.bk;
    ASSERT_TRUE(OpenPlanFile(demo.s.session, "DEMO27"));
    const PlanRecord material = ReadPlanRecord(demo.s.session, bk, 10);
    // LastYear is rebuilt from the old period, late posting included, while the budget entry set
    // in DEMO27 survives.
    EXPECT_EQ(material.LastYear, (PlanSeries{0, 0, 300, 44, 0, 0, 10, 120, 0, 0, 0, 0, 0}));
    EXPECT_EQ(material.Budget[1], 500);
    EXPECT_EQ(bk.Accounts[10].AccountMemoFlag, 1);
    // The text " 9" saved earlier reads back as 9.
    EXPECT_EQ(bk.LastCompleteMonth, 9);
    // The next period's own periodic postings stay; nothing is moved again.
    EXPECT_EQ(bk.Periodics[2].PeriodicPostingTable[1], "9.7");
    // Slot 3 keeps the date the first carry gave it, so the second carry moves nothing.
    EXPECT_EQ(bk.Periodics[3].PeriodicPostingTable[1], "9.7");
}

TEST(CarryForwardUpdate, DifferentChartsAreRefused) {
    CarriedDemo demo;
    CloseBookkeeping(demo.s.session, demo.bk);
    demo.Reopen("DEMO27");
    // A different account number at position 13 makes the two charts unequal.
    demo.bk.Accounts[13].AccountNumber = 3300;
    demo.bk.StructureDirty = 1;
    ASSERT_EQ(SaveStructureIfDirty(demo.s.session, demo.bk), 0);
    demo.Reopen("DEMO");
    // The DEMO27 files are kept to prove the refusal writes nothing.
    const std::string files[] = {demo.Bytes("DEMO27.VLM"), demo.Bytes("DEMO27.TRA"), demo.Bytes("DEMO27.PLA")};

    const PeriodDialogResult r = demo.CarryForward("DEMO27");
    EXPECT_FALSE(r.Closed);
    EXPECT_EQ(r.Focus, PeriodDialogField::BookkeepingName);
    const Message& refused = demo.s.prompter.Last();
    EXPECT_EQ(refused.title, "Fehler");
    EXPECT_EQ(refused.text,
              "Die Kontenstrukturen stimmen nicht \xFC" "berein! Sie k\xF6nnen diese Buchhaltung nicht \xFC"
              "berschreiben. Bringen Sie beide Kontenpl\xE4ne zur exakten Uebereinstimmung oder f\xFChren Sie die "
              "Aenderungen der Anfangsbilanz und der Vorjahreswerte in der neuen Buchungsperiode von Hand durch.");
    EXPECT_EQ(demo.bk.BookkeepingName, "DEMO");
    EXPECT_EQ(demo.Bytes("DEMO27.VLM"), files[0]);
    EXPECT_EQ(demo.Bytes("DEMO27.TRA"), files[1]);
    EXPECT_EQ(demo.Bytes("DEMO27.PLA"), files[2]);
    FileLock next;
    // Locked means this second FileLock got DEMO27, so the refused carry holds it no longer.
    EXPECT_EQ(next.Acquire(demo.s.dir / "DEMO27.VLM"), FileLock::Outcome::Locked) << "released after the refusal";
}

TEST(CarryForwardUpdate, CancellingTheQuestionLeavesTheDialogOnTheName) {
    CarriedDemo demo;
    // The scripted Cancel answers the overwrite question, which is then the only message shown.
    demo.s.prompter.script = {MessageAnswer::Cancel};
    const PeriodDialogResult r = demo.CarryForward("DEMO27");
    EXPECT_FALSE(r.Closed);
    EXPECT_EQ(r.Focus, PeriodDialogField::BookkeepingName);
    EXPECT_EQ(demo.s.prompter.shown.size(), 1u);
    EXPECT_EQ(demo.bk.BookkeepingName, "DEMO");
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

TEST(CarryForwardPassword, TheNextPeriodKeepsAndUpdatesUnderItsPassword) {
    test::OpenDemo demo;
    // The minimum hash cost keeps the key derivation fast in tests.
    ASSERT_EQ(ChangePassword(demo.s.session, demo.bk, "abc12", PasswordHashCost::Minimum()), 0);
    ASSERT_TRUE(demo.CarryForward("DEMO27").Closed);
    EXPECT_EQ(ReadTransaction(demo.s.session, demo.bk, 1).PostingText, "Saldovortrag");
    EXPECT_EQ(demo.bk.Accounts[2].AccountName, "Kasse");
    // Another password in the next period: asked for, then the update is
    // written under it.
    ASSERT_EQ(ChangePassword(demo.s.session, demo.bk, "xyz9", PasswordHashCost::Minimum()), 0);
    CloseBookkeeping(demo.s.session, demo.bk);
    ASSERT_EQ(OpenBookkeeping(demo.s.session, demo.bk, "DEMO.VLM",
                              [](const std::string& keyLine) { return VerifiedKey(keyLine, "abc12"); })
                  .ErrorField,
              0);
    int asked = 0;
    PeriodDialog::Setup setup;
    setup.CarryForwardMode = true;
    // The update asks for DEMO27's password once; "XYZ9" differs from the set "xyz9" only in case,
    // yet the carry is expected to go through.
    setup.NextPassword = [&asked](const std::string& keyLine) {
        ++asked;
        return VerifiedKey(keyLine, "XYZ9");
    };
    PeriodDialog dialog(demo.s.session, demo.bk, setup);
    dialog.Activate();
    dialog.NameChanged("DEMO27");
    dialog.StartChanged("01.07.27");
    dialog.EndChanged("30.06.28");
    ASSERT_TRUE(dialog.Ok().Closed);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(VerifiedKey(demo.bk.PasswordKeyLine, "xyz9"), demo.bk.BookPassword);
    EXPECT_EQ(ReadTransaction(demo.s.session, demo.bk, 2).PostingText, "Saldovortrag");
    // A name with a non-ASCII byte reads back under the new period's key.
    EXPECT_EQ(demo.bk.Accounts[3].AccountName, "Bank \xC4rzte");
}

// The next period keeps the password but gets a books id of its own: its
// opening balances, texts anyone can guess at records 1, 2, ..., are not
// scrambled as the old period's records of those numbers are. Its update
// from the old period needs no typing: the password is the same.
TEST(CarryForwardPassword, TheNextPeriodKeepsThePasswordButNotTheShifts) {
    test::OpenDemo demo;
    ASSERT_EQ(ChangePassword(demo.s.session, demo.bk, "abc12", PasswordHashCost::Minimum()), 0);
    const ScramblingKey oldKey = demo.bk.BookPassword;
    const std::string oldLine = demo.bk.PasswordKeyLine;
    ASSERT_TRUE(demo.CarryForward("DEMO27").Closed);
    EXPECT_NE(demo.bk.PasswordKeyLine, oldLine);
    EXPECT_EQ(VerifiedKey(demo.bk.PasswordKeyLine, "abc12"), demo.bk.BookPassword);
    // Bytes 14 to 25 of record 1 hold the stored posting text, twelve characters like
    // "Saldovortrag".
    const std::string stored = test::RecordOfFile(demo.Bytes("DEMO27.TRA"), 1, kRecordSize).substr(14, 12);
    EXPECT_NE(stored, ScrambleText(ScrambleMode::Scramble, "Saldovortrag", oldKey, TextDomain::PostingText, 1));
    EXPECT_EQ(ReadTransaction(demo.s.session, demo.bk, 1).PostingText, "Saldovortrag");

    CloseBookkeeping(demo.s.session, demo.bk);
    ASSERT_EQ(OpenBookkeeping(demo.s.session, demo.bk, "DEMO.VLM",
                              [](const std::string& keyLine) { return VerifiedKey(keyLine, "abc12"); })
                  .ErrorField,
              0);
    // Without a NextPassword, the update opens DEMO27 only because it has the same password as
    // DEMO.
    ASSERT_TRUE(demo.CarryForward("DEMO27").Closed) << "no password entry is there to ask";
    EXPECT_EQ(VerifiedKey(demo.bk.PasswordKeyLine, "abc12"), demo.bk.BookPassword);
    EXPECT_EQ(ReadTransaction(demo.s.session, demo.bk, 1).PostingText, "Saldovortrag");
    EXPECT_EQ(demo.bk.Accounts[2].AccountName, "Kasse");
}

} // namespace
} // namespace velmora
