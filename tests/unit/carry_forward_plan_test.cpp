/*
 * A chart of one asset, one capital and one revenue account, with zero class bounds for expenses,
 * is written with one revenue posting, reopened and carried forward through PeriodDialog in
 * carry-forward mode. The test checks that only the closing notice is shown, that NEXT.PLA holds
 * one record per account with only Verkauf's LastYear filled, and that bk is then the new
 * bookkeeping with its single opening posting.
 */
#include "support/open_demo.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::AddAccount;
using test::Code;

// Cash, capital and one revenue account: no expense class at all, so its
// class bounds are 0.
Bookkeeping WithoutExpenses() {
    Bookkeeping bk = test::SampleBooks();
    std::fill(bk.Accounts.begin(), bk.Accounts.end(), AccountRow{});
    bk.AccountCount = 0;
    AddAccount(bk, 1000, "Kasse", 4, kAsset);
    AddAccount(bk, 2800, "Eigenkapital", 4, kCapital);
    AddAccount(bk, 3000, "Verkauf", 4, kRevenue);
    // Index 0 is unused; entries 5 and 6 are the zero pair for the missing expense class, the rest
    // point at account positions 1 to 3.
    const std::int16_t bounds[13] = {0, 1, 1, 2, 2, 0, 0, 3, 3, 1, 1, 1, 1};
    for (int i = 1; i <= 12; ++i) bk.ClassBounds[static_cast<std::size_t>(i)] = bounds[i];
    bk.CapitalAccount = 2;
    bk.InterimAccount = 0;
    bk.PeriodicPostingCount = 0;
    bk.StandardCount = 0;
    bk.LiquidityAccountCount = 0;
    return bk;
}

TEST(CarryForwardPlan, WalksOnlyTheClassesThatExist) {
    test::BooksSession s;
    Bookkeeping bk = WithoutExpenses();
    ASSERT_EQ(WriteStructure(s.session, bk), 0);
    ASSERT_TRUE(OpenTransactionFile(s.session, "DEMO"));
    ASSERT_TRUE(WriteTransaction(s.session, bk, 1, {Code(9, 8), Currency::FromUnits(50), 1, 3, "Verkauf", "", ""}));
    s.session.Transactions.Close();
    // The structure lock taken by WriteStructure is released so OpenBookkeeping can take it again.
    s.session.StructureLock.Release();
    ASSERT_EQ(OpenBookkeeping(s.session, bk, "DEMO.VLM", test::NoPasswordEntry()).ErrorField, 0);

    PeriodDialog::Setup setup;
    setup.CarryForwardMode = true;
    PeriodDialog dialog(s.session, bk, setup);
    dialog.Activate();
    dialog.NameChanged("NEXT");
    dialog.StartChanged("01.07.27");
    dialog.EndChanged("30.06.28");
    ASSERT_TRUE(dialog.Ok().Closed);

    // Only the closing notice: no planning record was taken for damaged.
    ASSERT_EQ(s.prompter.shown.size(), 1u);
    EXPECT_EQ(s.prompter.Last().title, "Mitteilung");
    const std::string plan = test::ReadBytes(s.dir / "NEXT.PLA");
    // Three accounts, three plan records, in chart order.
    ASSERT_EQ(plan.size(), 3 * kPlanRecordSize);
    PlanRecordBytes verkauf{};
    std::copy(plan.begin() + 2 * kPlanRecordSize, plan.end(), verkauf.begin());
    EXPECT_EQ(DecodePlanRecord(verkauf).LastYear, (PlanSeries{0, 0, 0, 0, 0, 0, 0, 0, 50, 0, 0, 0, 0}));
    // Kasse's and Eigenkapital's records stay all zero bytes.
    EXPECT_EQ(plan.substr(0, 2 * kPlanRecordSize), std::string(2 * kPlanRecordSize, '\0'));
    EXPECT_EQ(bk.TransactionCount, 1);
    EXPECT_EQ(bk.Accounts[1].AccountBalance, Currency::FromUnits(50));
}

} // namespace
} // namespace velmora
