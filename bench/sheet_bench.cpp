// The account sheet of the busiest account in a bookkeeping at its limit of
// 32,700 postings: half of them touch the cash account. The whole sheet
// stops at its row limit; the current balance and the last month walk all
// of the account's entries, reading each posting's record.
#include "evaluations/account_sheet.h"
#include "model/posting_index.h"
#include "model/structure_file.h"
#include "model/transaction_file.h"
#include "shell/open_bookkeeping.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace velmora {
namespace {

class SilentPrompter : public Prompter {
public:
    MessageAnswer Show(const Message&) override { return MessageAnswer::Ok; }
};

void AddAccount(Bookkeeping& bk, std::int32_t number, const char* name, int level, int kind) {
    AccountRow& a = bk.Accounts[static_cast<std::size_t>(++bk.AccountCount)];
    a.AccountNumber = number;
    a.AccountName = name;
    a.AccountLevel = static_cast<std::int16_t>(level);
    a.AccountType = static_cast<std::int16_t>(level == 4 ? 2 : 1);
    a.AccountKind = static_cast<std::int16_t>(kind);
}

// July to June; positions 2 cash, 3 bank, 4 debtor, 6 creditor, 7 capital,
// 9 material, 11 sales, 12 services.
Bookkeeping FullSizeChart() {
    Bookkeeping bk;
    bk.BookkeepingName = "BENCH";
    bk.PasswordKeyLine = std::string(40, 'K');
    bk.PeriodStartDay = 1;
    bk.PeriodStartMonth = 7;
    bk.PeriodStartCode = bk.PeriodFirstMonthCode = 187;
    bk.PeriodStartYearText = "26";
    bk.PeriodEndDay = 30;
    bk.PeriodEndMonth = 6;
    bk.PeriodEndCode = 185;
    bk.PeriodEndYearText = "27";
    bk.LastCompleteMonthText = "0";
    AddAccount(bk, 1, "Aktiven", 1, kAsset);
    AddAccount(bk, 1000, "Kasse", 4, kAsset);
    AddAccount(bk, 1020, "Bank", 4, kAsset);
    AddAccount(bk, 1100, "Debitoren", 4, kDebtor);
    AddAccount(bk, 2, "Passiven", 1, kLiability);
    AddAccount(bk, 2000, "Kreditoren", 4, kCreditor);
    AddAccount(bk, 2800, "Eigenkapital", 4, kCapital);
    AddAccount(bk, 3, "Aufwand", 1, kExpense);
    AddAccount(bk, 4000, "Material", 4, kExpense);
    AddAccount(bk, 4, "Ertrag", 1, kRevenue);
    AddAccount(bk, 3000, "Verkauf", 4, kRevenue);
    AddAccount(bk, 3200, "Dienstleistung", 4, kRevenue);
    const std::int16_t bounds[13] = {0, 1, 4, 5, 7, 8, 9, 10, 12, 4, 4, 6, 6};
    for (int i = 1; i <= 12; ++i) bk.ClassBounds[i] = bounds[i];
    bk.CapitalAccount = 7;
    return bk;
}

// Day code of the n-th posting: spread evenly over the twelve months.
std::int16_t DayOf(int n, int count) {
    const int month = (6 + n * 12 / count) % 12 + 1; // July first
    const int day = n % 28 + 1;
    return static_cast<std::int16_t>((month - 1) * 31 + day);
}

struct FullSizeBooks {
    std::filesystem::path dir;
    SilentPrompter prompter;
    StatusWindow status;
    Session session{prompter, status};
    Bookkeeping bk;

    FullSizeBooks() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        session.ProgramDir = dir;
        Bookkeeping chart = FullSizeChart();
        if (WriteStructure(session, chart) != 0 || !OpenTransactionFile(session, "BENCH"))
            throw std::runtime_error("cannot write the books");
        const std::int16_t others[] = {3, 4, 11, 12, 9, 6};
        for (int n = 1; n <= kMaxTransactions; ++n) {
            const std::int16_t counter = others[n % 6];
            // Every second posting touches the cash account.
            const std::int16_t account = n % 2 == 0 ? 2 : others[(n / 2) % 6];
            const std::int16_t other = account == counter ? 3 : counter;
            const PostingToWrite p{DayOf(n, kMaxTransactions), Currency::FromTicks(10000 + n % 977 * 100), account,
                                   other == account ? std::int16_t(11) : other, "Beleg", "", ""};
            if (!WriteTransaction(session, chart, n, p)) throw std::runtime_error("cannot write a posting");
        }
        session.Transactions.Close();
        session.StructureLock.Release();
        if (OpenBookkeeping(session, bk, "BENCH.VLM", {}).ErrorField != 0) throw std::runtime_error("cannot open");
    }
    ~FullSizeBooks() {
        CloseBookkeeping(session, bk);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

FullSizeBooks& Books() {
    static const std::unique_ptr<FullSizeBooks> books = std::make_unique<FullSizeBooks>();
    return *books;
}

void BuildSheet(benchmark::State& state, const char* key, int month) {
    FullSizeBooks& books = Books();
    SheetSelection sel;
    sel.ReportKey = key;
    sel.SheetAccount = 2;
    sel.AccountNumberInput = "1000";
    if (month != 0) sel.Range = {month * 31 - 30, month * 31 - 1, 1, month, 30, month};
    std::size_t rows = 0;
    for (auto _ : state) {
        const AccountSheet sheet = BuildAccountSheet(books.session, books.bk, sel);
        rows = sheet.Rows.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["entries"] = static_cast<double>(AccountEntries(books.bk, 2).BlockLast -
                                                    AccountEntries(books.bk, 2).BlockFirst + 1);
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_SheetCurrentBalance(benchmark::State& state) { BuildSheet(state, "STAND", 0); }
void BM_SheetWhole(benchmark::State& state) { BuildSheet(state, "GANZ", 0); }
void BM_SheetLastMonth(benchmark::State& state) { BuildSheet(state, "MONAT", 6); }

BENCHMARK(BM_SheetCurrentBalance)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetLastMonth)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
