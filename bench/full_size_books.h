#pragma once
// A bookkeeping at its limits for the benchmarks: 1,000 chart rows and
// 32,700 postings over a July–June period, half of them on the cash
// account. Built once per run in a temporary folder and opened as the
// program opens it.
#include "model/posting_index.h"
#include "model/structure_file.h"
#include "model/transaction_file.h"
#include "shell/open_bookkeeping.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace velmora::bench {


class SilentPrompter : public Prompter {
public:
    MessageAnswer Show(const Message&) override { return MessageAnswer::Ok; }
};

inline void AddAccount(Bookkeeping& bk, std::int32_t number, const char* name, int level, int kind) {
    AccountRow& a = bk.Accounts[static_cast<std::size_t>(++bk.AccountCount)];
    a.AccountNumber = number;
    a.AccountName = name;
    a.AccountLevel = static_cast<std::int16_t>(level);
    a.AccountType = static_cast<std::int16_t>(level == 4 ? 2 : 1);
    a.AccountKind = static_cast<std::int16_t>(kind);
}

// July to June; positions 2 cash, 3 bank, 4 debtor, 6 creditor, 7 capital,
// 9 material, 11 sales, 12 services.
inline Bookkeeping FullSizeChart() {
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
    // Further revenue accounts fill the chart to its 1,000 rows, so that
    // listings over the whole chart walk all of them.
    for (std::int32_t number = 5000; bk.AccountCount < kMaxAccounts; ++number)
        AddAccount(bk, number, "Ertrag", 4, kRevenue);
    const std::int16_t bounds[13] = {0, 1, 4, 5, 7, 8, 9, 10, kMaxAccounts, 4, 4, 6, 6};
    for (int i = 1; i <= 12; ++i) bk.ClassBounds[i] = bounds[i];
    bk.CapitalAccount = 7;
    return bk;
}

// Day code of the n-th posting: spread evenly over the twelve months.
inline std::int16_t DayOf(int n, int count) {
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

inline FullSizeBooks& Books() {
    static const std::unique_ptr<FullSizeBooks> books = std::make_unique<FullSizeBooks>();
    return *books;
}

} // namespace velmora::bench
