// The class listings' roll-up of detail accounts into lines of the chosen
// level, on a chart whose levels do not nest neatly.
#include "evaluations/balance_walk.h"
#include "evaluations/roll_up.h"
#include "support/sample_books.h"

#include <gtest/gtest.h>

#include <map>

namespace velmora {
namespace {

// Assets: a detail account before any group, a level-2 group, a level-1
// group between that and the next level-2 group, a debtor. Liabilities
// start with the capital account, right after the last asset.
Bookkeeping IrregularChart() {
    Bookkeeping bk;
    test::AddAccount(bk, 1000, "Kasse", 4, kAsset);            // 1
    test::AddAccount(bk, 10, "Umlaufverm\xF6gen", 2, kAsset);   // 2
    test::AddAccount(bk, 1020, "Bank", 4, kAsset);             // 3
    test::AddAccount(bk, 1, "Aktiven", 1, kAsset);             // 4
    test::AddAccount(bk, 1100, "Debitor A", 4, kDebtor);       // 5
    test::AddAccount(bk, 1110, "Debitor B", 4, kDebtor);       // 6
    test::AddAccount(bk, 11, "Anlagen", 2, kAsset);            // 7
    test::AddAccount(bk, 1500, "Maschinen", 4, kAsset);        // 8
    test::AddAccount(bk, 2800, "Eigenkapital", 4, kCapital);   // 9
    test::AddAccount(bk, 2, "Passiven", 1, kLiability);        // 10
    test::AddAccount(bk, 2000, "Kreditor", 4, kCreditor);      // 11
    const std::int16_t bounds[13] = {0, 1, 8, 9, 11, 0, 0, 0, 0, 5, 6, 11, 11};
    for (int i = 1; i <= 12; ++i) bk.ClassBounds[i] = bounds[i];
    bk.CapitalAccount = 9;
    // One entry per detail account; its record number is the amount in units.
    for (auto [position, units] : {std::pair{1, 100}, {3, 200}, {5, 400}, {6, 1000}, {8, 800}, {9, 3000}, {11, -1600}})
        bk.PostingIndex.push_back({1, static_cast<std::int16_t>(position), 9, units});
    return bk;
}

struct Listed {
    std::vector<std::string> Lines; // "number name balance"
    RollUpResult Result;
};

Listed List(const Bookkeeping& bk, int first, int last, int level, int summarize = 0) {
    Listed listed;
    RollUpSetup setup;
    setup.DetailLevel = level;
    setup.SummarizeDebtorsCreditors = summarize;
    setup.AmountCount = 1;
    setup.Accumulate = [&bk](PendingLine& line, int, const AccountBlock& block) {
        for (std::int32_t e = block.BlockFirst; e <= block.BlockLast; ++e) {
            const Currency amount = Currency::FromUnits(bk.PostingIndex[static_cast<std::size_t>(e)].IndexRecord);
            line.Amounts[0] += amount;
            line.RunningBalance += amount;
        }
    };
    setup.WriteLine = [&listed](const PendingLine& line) {
        listed.Lines.push_back(line.NumberText + " " + line.Name + " " +
                               std::to_string(line.RunningBalance.Ticks() / Currency::kTicksPerUnit));
    };
    long progress = 0;
    listed.Result = RollUpClass(bk, first, last, setup, progress);
    return listed;
}

TEST(RollUpClass, EachLevelOfAnIrregularChart) {
    const Bookkeeping bk = IrregularChart();
    struct Case {
        int level;
        std::vector<std::string> lines;
        std::int64_t debit;
    };
    const Case assets[] = {
        // Each detail account is a line; the last asset is listed although
        // the capital account follows it directly.
        {4, {"1000 Kasse 100", "1020 Bank 200", "1100 Debitor A 400", "1110 Debitor B 1000", "1500 Maschinen 800"}, 2500},
        {3, {}, 0},
        // Kasse lies before the first level-2 group and belongs to no line;
        // the debtors after the level-1 group add into the group before it.
        {2, {"10 Umlaufverm\xF6gen 1600", "11 Anlagen 800"}, 2400},
        {1, {"1 Aktiven 2200"}, 2200},
    };
    for (const Case& c : assets) {
        const Listed listed = List(bk, 1, 8, c.level);
        EXPECT_EQ(listed.Lines, c.lines) << "level " << c.level;
        EXPECT_EQ(listed.Result.LineCount, static_cast<int>(c.lines.size())) << "level " << c.level;
        EXPECT_EQ(listed.Result.ClassDebitTotal, Currency::FromUnits(c.debit)) << "level " << c.level;
    }
    // The capital account is never a line of its class.
    const Listed liabilities = List(bk, 9, 11, 4);
    EXPECT_EQ(liabilities.Lines, std::vector<std::string>{"2000 Kreditor -1600"});
    EXPECT_EQ(liabilities.Result.ClassCreditTotal, Currency::FromUnits(1600));
    EXPECT_EQ(List(bk, 9, 11, 1).Lines, std::vector<std::string>{"2 Passiven -1600"});
}

TEST(RollUpClass, DebtorsSummedIntoOneLine) {
    Bookkeeping bk = IrregularChart();
    EXPECT_EQ(List(bk, 1, 8, 4, 1).Lines,
              (std::vector<std::string>{"1000 Kasse 100", "1020 Bank 200", "  Zusammengefasste Debitoren-Konten 1400",
                                        "1500 Maschinen 800"}));
    // Another kind of account inside the debtor block keeps a line of its
    // own; the debtors around it still make one line.
    bk.Accounts[5].AccountKind = kAsset;
    bk.ClassBounds[9] = 4;
    bk.Accounts[4] = bk.Accounts[5];
    bk.Accounts[4].AccountKind = kDebtor;
    bk.Accounts[4].AccountNumber = 1090;
    bk.Accounts[4].AccountName = "Debitor C";
    bk.PostingIndex.push_back({1, 4, 9, 50});
    std::sort(bk.PostingIndex.begin() + 1, bk.PostingIndex.end(),
              [](const IndexEntry& a, const IndexEntry& b) { return a.IndexAccount < b.IndexAccount; });
    bk.Accounts[6].AccountKind = kDebtor;
    EXPECT_EQ(List(bk, 1, 8, 4, 1).Lines,
              (std::vector<std::string>{"1000 Kasse 100", "1020 Bank 200", "1100 Debitor A 400",
                                        "  Zusammengefasste Debitoren-Konten 1050", "1500 Maschinen 800"}));
    // No summing at another level, nor when the chart has no debtors.
    bk.NoDebtors = 1;
    EXPECT_EQ(List(bk, 1, 8, 4, 1).Lines.size(), 6u);
}

} // namespace
} // namespace velmora
