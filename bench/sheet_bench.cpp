// The account sheet of the busiest account in a bookkeeping at its limit of
// 32,700 postings: most payments run over the first bank account. The whole sheet
// stops at its row limit; the current balance and the last month walk all
// of the account's entries, reading each posting's record. Each is built
// and all its cells made, as the window and velmora-cli show them.
#include "bench/full_size_books.h"
#include "evaluations/account_sheet.h"

#include <benchmark/benchmark.h>

namespace velmora::bench {
namespace {

void BuildSheet(benchmark::State& state, ReportKey key, int month) {
    FullSizeBooks& books = Books();
    SheetSelection sel;
    sel.ReportKey = key;
    sel.SheetAccount = books.busiest;
    sel.AccountNumberInput = std::to_string(generator::full::kFirstBank);
    if (month != 0) sel.Range = {month * 31 - 30, month * 31 - 1, 1, month, 30, month};
    std::size_t rows = 0;
    for (auto _ : state) {
        const Listing sheet = BuildAccountSheet(books.session, books.bk, sel, kSheetRowLimit);
        rows = sheet.Rows.size();
        benchmark::DoNotOptimize(Present(sheet, books.session));
    }
    const AccountBlock run = AccountEntries(books.bk, books.busiest);
    state.counters["entries"] = static_cast<double>(run.BlockLast - run.BlockFirst + 1);
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_SheetCurrentBalance(benchmark::State& state) { BuildSheet(state, ReportKey::CurrentBalance, 0); }
void BM_SheetWhole(benchmark::State& state) { BuildSheet(state, ReportKey::Whole, 0); }
void BM_SheetLastMonth(benchmark::State& state) { BuildSheet(state, ReportKey::Month, 6); }

BENCHMARK(BM_SheetCurrentBalance)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetLastMonth)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora::bench
