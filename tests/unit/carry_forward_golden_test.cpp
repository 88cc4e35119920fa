#include "support/open_demo.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::OpenDemo;
using test::ReadBytes;

TEST(CarryForwardGolden, WritesTheNextPeriodsFiles) {
    OpenDemo demo;
    const PeriodDialogResult r = demo.CarryForward("demo27");
    ASSERT_TRUE(r.Closed);
    EXPECT_EQ(r.Next, AfterPeriodDialog::MainWindow);
    EXPECT_TRUE(r.EnterDuePeriodicPostings);

    // Opening balances in chart order (Kasse, Bank, Debitor, Kreditor,
    // Sammelkonto; zero balances too) against Eigenkapital on 1 July, then
    // nothing else; LastYear of Material, Verkauf and Dienstleistung.
    EXPECT_TRUE(test::MatchesGolden("carry_forward_next.tra", ReadBytes(demo.s.dir / "DEMO27.TRA")));
    EXPECT_TRUE(test::MatchesGolden("carry_forward_next.pla", ReadBytes(demo.s.dir / "DEMO27.PLA")));
    // Memo and carry flags cleared, last complete month "0", planning file
    // ready, the periodic postings moved.
    EXPECT_TRUE(test::MatchesGolden("carry_forward_next.vlm", ReadBytes(demo.s.dir / "DEMO27.VLM")));
    // Muster AG gets DEMO27 in its first free slot and as last used;
    // Dupont SA, also holding DEMO, is not touched.
    EXPECT_TRUE(test::MatchesGolden("carry_forward_clients.man", ReadBytes(demo.s.dir / "VELMORA.MAN")));
    EXPECT_EQ(ReadBytes(demo.s.dir / "LASTSYS.NAM"), "demo27.vlm  ");

    const Message& last = demo.s.prompter.Last();
    EXPECT_EQ(last.title, "Mitteilung");
    EXPECT_EQ(last.icon, MessageIcon::Information);
    EXPECT_EQ(last.text.substr(0, 36), "Die Buchhaltung wurde \xFC" "bertragen und");
    EXPECT_EQ(demo.s.prompter.shown.size(), 1u);
}

TEST(CarryForwardGolden, TheNewBookkeepingIsOpenAndLocked) {
    OpenDemo demo;
    ASSERT_TRUE(demo.CarryForward("DEMO27").Closed);
    const Bookkeeping& bk = demo.bk;
    EXPECT_EQ(bk.BookkeepingName, "DEMO27");
    EXPECT_EQ(bk.PeriodStartText, "01.07.27");
    EXPECT_EQ(bk.PeriodEndText, "30.06.28");
    EXPECT_EQ(bk.TransactionCount, 5);
    EXPECT_EQ(bk.IndexCount(), 10);
    EXPECT_EQ(bk.Accounts[3].AccountBalance, Currency::FromTicks(10355000));
    EXPECT_EQ(bk.Accounts[8].AccountBalance, Currency::FromTicks(-8657500));
    EXPECT_EQ(bk.Accounts[10].AccountBalance, Currency());
    EXPECT_EQ(bk.PeriodMissing, 0);
    EXPECT_EQ(ReadTransaction(demo.s.session, bk, 1).PostingText, "Saldovortrag");
    // Held from the moment it is open: a second program cannot take it.
    EXPECT_TRUE(demo.s.session.StructureLock.Held());
    FileLock other;
    EXPECT_EQ(other.Acquire(demo.s.dir / "DEMO27.VLM"), FileLock::Outcome::InUse);
    // The old bookkeeping is no longer held.
    EXPECT_EQ(other.Acquire(demo.s.dir / "DEMO.VLM"), FileLock::Outcome::Locked);
}

TEST(CarryForwardGolden, PeriodicPostingsMoveToTheirFirstDayInTheNewPeriod) {
    OpenDemo demo;
    ASSERT_TRUE(demo.CarryForward("DEMO27").Closed);
    // Old period 1.7.26-30.6.27; the first occurrence after 30 June 2027.
    const struct {
        int slot;
        const char* first;
    } expected[] = {
        {1, "1.7"},  // daily: the new period's first day
        {2, "2.7"},  // weekly from Friday 3 July 2026: Friday 2 July 2027
        {3, "9.7"},  // two-weekly from 5 March 2027
        {4, "20.7"}, // monthly
        {5, "31.7"}, // at the end of each month
        {6, "15.8"}, // two-monthly from August: August again
        {7, "10.7"}, // three-monthly from October
        {8, "12.7"}, // four-monthly from November
        {9, "5.7"},  // half-yearly from January
    };
    for (const auto& e : expected) {
        const auto& fields = demo.bk.Periodics[static_cast<std::size_t>(e.slot)].PeriodicPostingTable;
        EXPECT_EQ(fields[1], e.first) << "slot " << e.slot;
        EXPECT_EQ(fields[6], "") << "slot " << e.slot;
    }
    EXPECT_EQ(demo.bk.Periodics[3].PeriodicPostingTable[5], "Miete");
}

TEST(CarryForwardGolden, OpeningBalancesTakeTheLanguagesText) {
    const struct {
        UiLanguage lang;
        const char* text;
    } cases[] = {{UiLanguage::German, "Saldovortrag"},
                 {UiLanguage::English, "Balance forward"},
                 {UiLanguage::French, "Solde report\xE9"}};
    for (const auto& c : cases) {
        OpenDemo demo(c.lang);
        ASSERT_TRUE(demo.CarryForward("DEMO27").Closed);
        for (std::int32_t n = 1; n <= 5; ++n)
            EXPECT_EQ(ReadTransaction(demo.s.session, demo.bk, n).PostingText, c.text);
    }
}

} // namespace
} // namespace velmora
