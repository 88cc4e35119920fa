// The listings that came with the planning, the VAT pre-declaration, the
// statistics, the search, the export and the printouts, over a bookkeeping
// at its limits (1,000 chart rows, 32,700 postings): each built as its
// window or velmora-cli asks for it, and shown, written or laid out.
#include "bench/full_size_books.h"
#include "evaluations/account_sheet.h"
#include "evaluations/journal.h"
#include "evaluations/posting_search.h"
#include "evaluations/statistics.h"
#include "evaluations/vat_line_definitions.h"
#include "evaluations/vat_values.h"
#include "generator/full_books.h"
#include "output/listing_export.h"
#include "output/listing_printout.h"
#include "output/recording_surface.h"
#include "planning/class_listing.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace velmora::bench {
namespace {

// A class listing (balance sheet, totals and balances, monthly figures,
// year or month overview) at the detail level, as its window builds it.
Listing ClassListing(FullSizeBooks& books, Evaluation kind) {
    ClassListingChoice choice;
    choice.Kind = kind;
    choice.DetailLevel = 4;
    choice.Month = 3;
    choice.KeyDateInput = "30.6";
    choice.PlanFileReadOnly = true;
    const std::optional<ClassListingSelection> selection = PrepareClassListing(books.session, books.bk, choice);
    if (!selection) return {};
    return BuildClassListing(books.session, books.bk, *selection).Shown;
}

void BM_YearOverview(benchmark::State& state) {
    FullSizeBooks& books = Books();
    for (auto _ : state) {
        const Listing overview = ClassListing(books, Evaluation::YearOverview);
        benchmark::DoNotOptimize(Present(overview, books.session));
    }
}

void BM_MonthOverview(benchmark::State& state) {
    FullSizeBooks& books = Books();
    for (auto _ : state) {
        const Listing overview = ClassListing(books, Evaluation::MonthOverview);
        benchmark::DoNotOptimize(Present(overview, books.session));
    }
}

// The books with VAT pre-declaration lines for the first account of each
// revenue group and the two tax accounts, and the bank accounts in the liquidity list (the
// generated books have neither); set up once.
FullSizeBooks& BooksWithVatLinesAndLiquidity() {
    FullSizeBooks& books = Books();
    static const bool ready = [&books] {
        std::vector<VatLineEntry> lines;
        // A line names a turnover account or a tax account, not both.
        for (int g = 0; g < 4; ++g) lines.push_back({"Sales " + std::to_string(g), std::to_string(3000 + 100 * g), ""});
        lines.push_back({"Output tax", "", std::to_string(generator::full::kOutputTax)});
        lines.push_back({"Input tax", "", std::to_string(generator::full::kInputTax)});
        const int refused = ReplaceVatLines(books.session, books.bk, lines);
        AddLiquidityAccount(books.session, books.bk, generator::full::kCash);
        for (int b = 0; b < generator::full::kBanks; ++b)
            AddLiquidityAccount(books.session, books.bk, generator::full::kFirstBank + b);
        return refused == 0;
    }();
    if (!ready) std::fprintf(stderr, "listing_bench: a VAT line was refused\n");
    return books;
}

// The VAT pre-declaration's values over the whole period, with the check
// of the linked accounts' postings.
void BM_VatValues(benchmark::State& state) {
    FullSizeBooks& books = BooksWithVatLinesAndLiquidity();
    std::size_t rows = 0;
    for (auto _ : state) {
        VatValuesChoice choice;
        const VatValuesRange range = PrepareVatValues(books.session, books.bk, choice);
        const VatValues values = BuildVatValues(books.session, books.bk, range, true);
        rows = values.Shown.Rows.size();
        benchmark::DoNotOptimize(Present(values.Shown, books.session));
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_StatisticsRevenueExpenditure(benchmark::State& state) {
    FullSizeBooks& books = Books();
    for (auto _ : state) benchmark::DoNotOptimize(BuildStatistics(books.session, books.bk, StatisticsKind::RevenueExpenditure));
}

void BM_StatisticsLiquidity(benchmark::State& state) {
    FullSizeBooks& books = BooksWithVatLinesAndLiquidity();
    for (auto _ : state) benchmark::DoNotOptimize(BuildStatistics(books.session, books.bk, StatisticsKind::Liquidity));
}

// A text searched in every posting (the list stops at its row limit).
void BM_SearchText(benchmark::State& state) {
    FullSizeBooks& books = Books();
    bool sortedByDate = false;
    for (auto _ : state) {
        SearchRequest request;
        request.Text = "INVOICE";
        const SearchResult result = SearchPostings(books.session, books.bk, request, SearchScope{}, sortedByDate);
        benchmark::DoNotOptimize(Present(result.Rows, books.session));
    }
}

const ExportOptions kExportOptions{";", 1, 0};

void Export(benchmark::State& state, const ExportSubject& subject, const Listing* listing) {
    FullSizeBooks& books = Books();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::optional<std::string> text = ExportText(books.session, books.bk, subject, listing, kExportOptions);
        bytes = text ? text->size() : 0;
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// Each export as the export window writes it, from the listing its window
// built (built once: its own benchmark is above or in evaluation_bench).
void BM_ExportClassListing(benchmark::State& state) {
    FullSizeBooks& books = Books();
    const auto kind = static_cast<Evaluation>(state.range(0));
    ClassListingChoice choice;
    choice.Kind = kind;
    choice.Month = 3;
    choice.KeyDateInput = "30.6";
    choice.PlanFileReadOnly = true;
    const std::optional<ClassListingSelection> selection = PrepareClassListing(books.session, books.bk, choice);
    const Listing listing = BuildClassListing(books.session, books.bk, *selection).Shown;
    Export(state, SubjectOf(*selection), &listing);
}

void BM_ExportJournalByDate(benchmark::State& state) {
    FullSizeBooks& books = Books();
    const JournalSelection selection = JournalByDate(books);
    const Listing journal = BuildJournal(books.session, books.bk, selection);
    Export(state, SubjectOf(selection), &journal);
}

void BM_ExportSheetOfTheBusiestAccount(benchmark::State& state) {
    FullSizeBooks& books = Books();
    SheetSelection selection;
    selection.ReportKey = ReportKey::Whole;
    selection.SheetAccount = books.busiest;
    const Listing sheet = BuildAccountSheet(books.session, books.bk, selection);
    Export(state, SubjectOf(selection), &sheet);
}

void BM_ExportAllAccountSheets(benchmark::State& state) { Export(state, AllAccountSheetsSubject(), nullptr); }
void BM_ExportChart(benchmark::State& state) { Export(state, ChartSubject(), nullptr); }
void BM_ExportPostingMemos(benchmark::State& state) { Export(state, PostingMemosSubject(), nullptr); }
void BM_ExportPlanningMemos(benchmark::State& state) { Export(state, PlanningMemosSubject(), nullptr); }

// The balance sheet's printout laid out page by page on the print engine's
// recording surface: everything but the drawing of the PDF.
void BM_PrintBalanceSheetLayout(benchmark::State& state) {
    FullSizeBooks& books = Books();
    const Listing balance = ClassListing(books, Evaluation::BalanceSheet);
    for (auto _ : state) {
        RecordingSurface surface;
        PrintJob job(books.session, books.bk, surface);
        PrintListing(job, balance, PrintLayoutOf(Evaluation::BalanceSheet), "30.06.27");
        benchmark::DoNotOptimize(surface.Pages());
    }
}

} // namespace

BENCHMARK(BM_YearOverview)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthOverview)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VatValues)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatisticsRevenueExpenditure)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatisticsLiquidity)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportClassListing)
    ->Arg(static_cast<int>(Evaluation::BalanceSheet))
    ->Arg(static_cast<int>(Evaluation::SumsBalances))
    ->Arg(static_cast<int>(Evaluation::MonthlyFigures))
    ->Arg(static_cast<int>(Evaluation::YearOverview))
    ->Arg(static_cast<int>(Evaluation::MonthOverview))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportJournalByDate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportSheetOfTheBusiestAccount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportAllAccountSheets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportChart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPostingMemos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPlanningMemos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintBalanceSheetLayout)->Unit(benchmark::kMillisecond);

} // namespace velmora::bench
