#pragma once
// How an evaluation window hands its listing on, and which report that is:
// shown on screen, printed or exported; the account sheet's five
// selections, the journal, the class listings, the planning overviews, the
// chart of accounts and the memos. The texts ("GANZ", "BILANZ"...) are
// only what these keys were called in the designs of the reports.
#include <cstdint>

namespace velmora {

enum class EvaluationMode : std::uint8_t { View = 0, Print = 1, Export = 2 };

// The evaluations that have a window of their own, in which the user makes
// the choices of a view, a printout or an export.
enum class Evaluation : std::uint8_t {
    AccountSheet,
    Journal,
    BalanceSheet,
    SumsBalances,
    MonthlyFigures,
    YearOverview,
    MonthOverview,
};

enum class ReportKey : std::uint8_t {
    None,
    Whole,          // the account sheet of the whole period
    Month,          // of one month
    Period,         // of a date range
    OpenItems,      // the open items of a date range
    CurrentBalance, // the current balance alone (only shown)
    Journal,
    BalanceSheet,
    SumsBalances,
    MonthlyFigures,
    YearOverview,
    MonthOverview,
    ChartOfAccounts,
    PostingMemos,
    PlanningMemos,
};

// "GANZ", "MONAT", "PERIODE", "OP", "STAND", "JOURNAL", "BILANZ", "SUMSAL",
// "MONEA", "JAHRUE", "MONUE", "NAMEN", "BUCHMEMO", "PLANMEMO"; "" for None.
const char* ReportKeyText(ReportKey key);

} // namespace velmora
