// Opening the full-size bookkeeping (structure, 32,700 records, the index
// of 65,000 entries and every balance, brought into account order) and the
// index's three sort orders, each from the order a user leaves it in.
#include "bench/full_size_books.h"

#include <benchmark/benchmark.h>

namespace velmora::bench {
namespace {

void BM_OpenBookkeeping(benchmark::State& state) {
    FullSizeBooks& books = Books();
    // The books are locked while open: let go of them meanwhile.
    CloseBookkeeping(books.session, books.bk);
    std::int32_t entries = 0;
    for (auto _ : state) {
        Session session(books.prompter, books.status);
        session.ProgramDir = books.dir;
        Bookkeeping bk;
        if (OpenBookkeeping(session, bk, std::string(kBooksName) + ".VLM", {}, OpenMode::ReadOnly).ErrorField != 0)
            state.SkipWithError("cannot open");
        entries = bk.IndexCount();
        CloseBookkeeping(session, bk);
    }
    state.counters["entries"] = static_cast<double>(entries);
    if (OpenBookkeeping(books.session, books.bk, std::string(kBooksName) + ".VLM", {}, OpenMode::ReadOnly).ErrorField != 0)
        state.SkipWithError("cannot open again");
}

// The index in `from` order, then sorted in `to` order.
void Sort(benchmark::State& state, int from, int to) {
    FullSizeBooks& books = Books();
    SortIndex(books.session, books.bk, from);
    const std::vector<IndexEntry> start = books.bk.PostingIndex;
    for (auto _ : state) {
        state.PauseTiming();
        books.bk.PostingIndex = start;
        state.ResumeTiming();
        SortIndex(books.session, books.bk, to);
        benchmark::ClobberMemory();
    }
    int flag = 1;
    EnsureAccountOrder(books.session, books.bk, flag);
}

// Back to the account views after the journal by date.
void BM_SortByAccount(benchmark::State& state) { Sort(state, kByDate, kByAccount); }
// The journal by date after an account view.
void BM_SortByDate(benchmark::State& state) { Sort(state, kByAccount, kByDate); }
// The posting search after an account view.
void BM_SortByNumber(benchmark::State& state) { Sort(state, kByAccount, kByNumber); }

// What every account view runs first: in account order already, only the
// check and the capital account's run.
void BM_EnsureAccountOrderSorted(benchmark::State& state) {
    FullSizeBooks& books = Books();
    for (auto _ : state) {
        int flag = 1;
        EnsureAccountOrder(books.session, books.bk, flag);
        benchmark::ClobberMemory();
    }
}

// The same after the journal left the index in date order: a whole sort.
void BM_EnsureAccountOrderFromDate(benchmark::State& state) {
    FullSizeBooks& books = Books();
    SortIndex(books.session, books.bk, kByDate);
    const std::vector<IndexEntry> byDate = books.bk.PostingIndex;
    for (auto _ : state) {
        state.PauseTiming();
        books.bk.PostingIndex = byDate;
        state.ResumeTiming();
        int flag = 1;
        EnsureAccountOrder(books.session, books.bk, flag);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_OpenBookkeeping)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByAccount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByDate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByNumber)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnsureAccountOrderSorted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnsureAccountOrderFromDate)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora::bench
