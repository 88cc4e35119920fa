#pragma once
// The largest bookkeeping the format allows: 1,000 chart rows and 32,700
// postings over a year from 1 July to 30 June. It is what the benchmarks
// and the side-by-side comparison with other tools measure, so it is made
// to look like real books at that size: opening balances, sales and
// purchases with their tax, payments of debtors and creditors, wages, and a
// few postings deleted again.
#include "generator/book_writer.h"
#include "generator/seeded_random.h"
#include "model/bookkeeping.h"
#include "model/ui_language.h"

#include <cstdint>

namespace velmora::generator {

// The numbers of the accounts the year books on.
namespace full {
inline constexpr std::int32_t kCash = 1000;
inline constexpr std::int32_t kFirstBank = 1020; // the busiest account: most payments run over it
inline constexpr int kBanks = 10;
inline constexpr std::int32_t kInterimAccount = 1090;
inline constexpr std::int32_t kFirstDebtor = 110001;
inline constexpr int kDebtors = 300;
inline constexpr std::int32_t kInputTax = 1176;
inline constexpr std::int32_t kFirstStock = 1200;
inline constexpr int kStocks = 10;
inline constexpr std::int32_t kFirstFixedAsset = 1500;
inline constexpr int kFixedAssets = 20;
inline constexpr std::int32_t kFirstCreditor = 200001;
inline constexpr int kCreditors = 200;
inline constexpr std::int32_t kOutputTax = 2200;
inline constexpr std::int32_t kFirstLoan = 2400;
inline constexpr int kLoans = 10;
inline constexpr std::int32_t kCapitalAccount = 2800;
inline constexpr std::int32_t kRetained = 2900;
// Expense: three groups of two subgroups of 40 accounts each, numbered
// from 4000 in steps of ten per subgroup; the first group is material,
// the second personnel (no tax), the third operating costs.
inline constexpr int kExpensePerSubgroup = 40;
inline std::int32_t ExpenseAccount(int group, int subgroup, int i) {
    return 4000 + group * 1000 + subgroup * 100 + i;
}
// Revenue: four subgroups of 3000 + 100 * subgroup + i.
inline constexpr int kRevenueSubgroups = 4;
inline std::int32_t RevenueAccount(int subgroup, int i) { return 3000 + subgroup * 100 + i; }
} // namespace full

// The chart, period and tax definitions of the full-size books, texts in
// the language given.
void BuildFullChart(Bookkeeping& bk, UiLanguage lang);
// Revenue accounts per subgroup: what is left of the 1,000 rows.
int FullRevenueAccounts(int subgroup);

// The year's postings, up to exactly kMaxTransactions records; false when
// a posting was refused (the reason has been shown).
bool FillFullYear(BookWriter& writer, SeededRandom& rng, UiLanguage lang);

} // namespace velmora::generator
