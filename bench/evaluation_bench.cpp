// The journal by date and the balance sheet with income statement over a
// bookkeeping at its limits (1,000 chart rows, 32,700 postings), each
// built and all its cells made as the screen shows them.
#include "bench/full_size_books.h"
#include "evaluations/balance_sheet.h"
#include "evaluations/journal.h"
#include "evaluations/monthly_figures.h"
#include "evaluations/sums_balances.h"

#include <benchmark/benchmark.h>

namespace velmora::bench {
namespace {

// The whole period by date: every posting's two lines, after the index was
// put back into account order, as it is when the journal opens.
void BM_JournalByDate(benchmark::State& state) {
    FullSizeBooks& books = Books();
    std::size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SortIndex(books.session, books.bk, kByAccount);
        state.ResumeTiming();
        const Listing journal = BuildJournal(books.session, books.bk, JournalByDate(books));
        rows = journal.Rows.size();
        benchmark::DoNotOptimize(Present(journal, books.session));
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// Balance sheet and income statement at the detail level on the period's
// last day: every one of the 1,000 accounts and all their postings.
void BM_BalanceSheetLevel4(benchmark::State& state) {
    FullSizeBooks& books = Books();
    int flag = 1;
    EnsureAccountOrder(books.session, books.bk, flag);
    std::size_t rows = 0;
    for (auto _ : state) {
        const BalanceSelection selection = PrepareBalanceSheet(books.session, books.bk, {"30.6", 4, 0});
        const BalanceSheet sheet = BuildBalanceSheet(books.session, books.bk, selection);
        rows = sheet.Rows.size();
        benchmark::DoNotOptimize(Present(sheet, books.session));
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// Totals and balances of the last month at the detail level: every
// account's figures for the month and up to its end.
void BM_SumsBalancesLevel4(benchmark::State& state) {
    FullSizeBooks& books = Books();
    std::size_t rows = 0;
    for (auto _ : state) {
        const SumsSelection selection = PrepareSumsBalances(books.session, books.bk, {6, 4, 0});
        const SumsBalances sums = BuildSumsBalances(books.session, books.bk, selection);
        rows = sums.Rows.size();
        benchmark::DoNotOptimize(Present(sums, books.session));
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// The monthly income and expenses of the last month at the detail level.
void BM_MonthlyFiguresLevel4(benchmark::State& state) {
    FullSizeBooks& books = Books();
    std::size_t rows = 0;
    for (auto _ : state) {
        const MonthlySelection selection = PrepareMonthlyFigures(books.session, books.bk, {6, 4});
        const MonthlyFigures figures = BuildMonthlyFigures(books.session, books.bk, selection);
        rows = figures.Rows.size();
        benchmark::DoNotOptimize(Present(figures, books.session));
    }
    state.counters["rows"] = static_cast<double>(rows);
}

BENCHMARK(BM_JournalByDate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SumsBalancesLevel4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthlyFiguresLevel4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BalanceSheetLevel4)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora::bench
