#pragma once
// The totals-and-balances list ("Summen- und Saldenliste") for one month of
// the period: per account line the opening balance, the month's debit and
// credit turnover, the debit and credit sums up to the month's last day and
// the balance at that day, grouped by class like the balance sheet, with
// its capital, result and net-assets lines and the same consistency check.
// This builds the grid's rows; the window, the printout and velmora-cli
// only show them.
#include "model/bookkeeping.h"
#include "model/session.h"

#include <array>
#include <string>
#include <vector>

namespace velmora {

inline constexpr int kSumsColumns = 11;
using SumsCells = std::array<std::string, kSumsColumns>;

inline constexpr std::array<int, kSumsColumns> kSumsColumnTwips{760, 3300, 300, 1360, 1360, 1360,
                                                                1360, 1360, 1360, 1360, 1360};
// The figures, columns 3..10, stand right-aligned.
inline constexpr int kSumsFirstFigure = 3;
inline constexpr int kSumsLastFigure = 10;

struct SumsRequest {
    int SelectedMonth = 0; // calendar month 1..12
    int DetailLevel = 4;
    int SummarizeDebtorsCreditors = 0; // level 4 only
};

struct SumsSelection {
    int ErrorField = 0; // 1: the month lies outside the period (the user was told)
    int SelectedMonth = 0;
    int FromDayRel = 0;     // the month's first day
    int KeyDayRel = 0;      // the month's last day
    int PeriodStartRel = 0; // the period's first day
    std::string KeyDateText; // the month's last day with the year
    int DetailLevel = 4;
    int SummarizeDebtorsCreditors = 0;
    std::string Caption;
};

// Checks the month against the period (with its messages) and makes the
// caption and the dates the header shows.
SumsSelection PrepareSumsBalances(Session& session, const Bookkeeping& bk, const SumsRequest& request);

// The two header rows: row 0 pairs each right-aligned text with the next
// column's so that one heading reads across two columns.
std::array<SumsCells, 2> SumsHeader(UiLanguage lang, int month, const std::string& KeyDateText);

enum class SumsRowKind { Empty, Heading, Line, Underline, Total };

struct SumsRow {
    SumsRowKind Kind = SumsRowKind::Empty;
    SumsCells Cells;
    int Position = 0; // account lines: the table position (0 for summed and computed lines)
    std::string Text() const;
};

struct SumsBalances {
    std::array<SumsCells, 2> Header;
    std::vector<SumsRow> Rows;
    Currency BalanceSheetResult; // negative: a profit
    Currency OpeningResult;
    Currency IncomeResult;
    // The balance columns of the balance-sheet part's closing total (assets,
    // liabilities, capital and result): the balance sheet's figures at the
    // month's last day.
    Currency BalanceDebit, BalanceCredit;
    bool Mismatch = false; // the two results differ (the user was told)
};

// Builds the listing, re-sorting the index first if postings changed, and
// keeps the line counts of the chosen level in the structure
// (ClassLineCount, SummarizedLineCount) for the printouts.
SumsBalances BuildSumsBalances(Session& session, Bookkeeping& bk, const SumsSelection& selection);

} // namespace velmora
