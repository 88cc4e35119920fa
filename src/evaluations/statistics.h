#pragma once
// The statistics (StatistikForm without its widgets): month by month the
// revenue and expenditure of the period with their totals and monthly
// averages, or the liquidity of the accounts the user chose, cumulated
// from the period's start to each month's end. Each is a listing, so that
// the grid, velmora-cli and the charts show the same figures; and the
// list of liquidity accounts kept with the structure.
#include "evaluations/listing.h"
#include "model/bookkeeping.h"
#include "model/number_settings.h"
#include "model/session.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

enum class StatisticsKind { None, RevenueExpenditure, Liquidity };

// The sums by calendar month (1..12): revenue and expenditure, or debit
// and credit of the liquidity accounts; and their totals.
struct MonthlySums {
    std::array<Currency, 13> A{};
    std::array<Currency, 13> B{};
    Currency TotalA;
    Currency TotalB;
    bool ReadFailed = false;
};
// Every posting of the period counts, opening postings included: revenue
// is the credits less the debits of the revenue accounts, expenditure the
// debits less the credits of the expense accounts.
MonthlySums ComputeRevenueExpense(Session& session, Bookkeeping& bk);
// Debits and credits of the liquidity accounts; a number the chart no
// longer holds counts nothing.
MonthlySums ComputeLiquidity(Session& session, Bookkeeping& bk);

// The columns, by position: month, A, B, difference (or liquidity).
enum StatisticsColumn { kStatMonth, kStatA, kStatB, kStatDifference, kStatColumns };
std::vector<ListingColumn> StatisticsColumns(StatisticsKind kind, UiLanguage lang);
// The title above the grid.
std::string StatisticsTitle(StatisticsKind kind, UiLanguage lang);

// The period up to the latest posting in months of thirty days; nothing
// when it is too short (under 0.08 months) for averages.
std::optional<double> MonthsElapsed(const Bookkeeping& bk);

struct MonthlyAverages {
    double Months = 0;
    Currency Revenue, Expenditure, Balance;
};

struct Statistics {
    Listing Shown;                          // a row a month, the totals for revenue and expenditure
    std::optional<MonthlyAverages> Averages; // revenue and expenditure only
};

inline constexpr Text3 kNoLiquidityAccounts{
    "Es wurden noch keine Liquidit\xE4tskonten definiert. Bitte zuerst angeben, welche Konten zur Liquidit\xE4t "
    "beitragen.",
    "No liquidity accounts defined. Please indicate the accounts that contribute to the liquidity.",
    "Aucun compte liquidit\xE9 a \xE9t\xE9 d\xE9" "fini. S'il vous pla\xEEt, indiquez d'abord les comptes qui "
    "contribuent \xE0 la liquidit\xE9"};

// OK: the statistics of the kind; the liquidity without accounts is
// refused with its message (nothing then). The index is put into account
// order first.
std::optional<Statistics> BuildStatistics(Session& session, Bookkeeping& bk, StatisticsKind kind);

// The liquidity of each liquidity account and of all together at each
// month's end, for the chart: a row a month (the month's short name, then
// a figure per account in list order, then the sum, whole units); a
// column per account titled with its number and name.
Listing LiquidityByAccount(Session& session, Bookkeeping& bk);

// The averages panel: its lines (the window joins them), the first empty.
std::vector<std::string> AveragesPanelLines(const MonthlyAverages& averages, const NumberSettings& ns, UiLanguage lang);
// Before a first run the panel shows only its heading.
std::string AveragesPanelHeading(UiLanguage lang);
// The number of months as the panel shows it: two decimals cut, a point,
// no trailing zeros ("5.5", "8.63", "6", "0.5").
std::string MonthsText(double months);

// The liquidity accounts: a line each, in ascending order of number, the
// name empty for a number the chart no longer holds (it can be removed).
struct LiquidityEntry {
    std::int32_t Number = 0;
    std::string Name;
};
std::vector<LiquidityEntry> LiquidityList(const Bookkeeping& bk);
// What the picker offers: the detail accounts of the asset and liability classes.
std::vector<LiquidityEntry> LiquidityCandidates(const Bookkeeping& bk);
// Adds an account, refused with a message when it is in the list already
// or the list is full (fourteen); true when added.
bool AddLiquidityAccount(Session& session, Bookkeeping& bk, std::int32_t number);
// Removes the entry at list position p (from 0).
void RemoveLiquidityAccount(Bookkeeping& bk, int p);

} // namespace velmora
