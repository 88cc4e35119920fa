#pragma once
// Planning one account (PlanKtoForm without its widgets): the month table
// of the period with last year's figures, the budget, the actual figures
// of the months so far ('Bisher') or the estimate of the months to come,
// the actual figures so far of those months, the totals and the monthly
// averages; and the input of a series over a range of months.
#include "model/bookkeeping.h"
#include "model/session.h"
#include "planning/plan_file.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The series being entered (EditedSeries).
enum class PlanSeriesKind { None = 0, LastYear = 1, Budget = 2, Estimate = 3 };

struct PlanMonthLine {
    int Month = 0;              // calendar month
    std::int64_t LastYear = 0;  // whole units
    std::int64_t Budget = 0;
    bool Bisher = false;        // in the range of actual figures so far
    Currency ActualOrEstimate;  // the actual figure ('Bisher') or the estimate
    bool ShowsActualSoFar = false;
    Currency ActualSoFar;       // an estimate month: what is posted in it so far
};

struct PlanTable {
    std::vector<PlanMonthLine> Months; // the period's months in period order
    std::int64_t LastYearTotal = 0, BudgetTotal = 0;
    Currency ActualTotal;              // the 'Bisher' months
    Currency ActualPlusEstimateTotal;  // 'Bisher' actual plus the other months' estimates
    // Monthly averages: last year, budget, actual, estimate, actual plus estimate.
    std::array<Currency, 5> Averages{};
    std::optional<std::int64_t> PercentOfBudget; // actual in % of the budget, when it means something
    bool FixWarning = false;                     // a fixed account planned below its budget
};

inline constexpr Text3 kOnlyExpenseAndRevenue{"Operation ist nur f\xFCr Aufwand- und Ertragskonten sinnvoll!",
                                              "This operation makes sense for expense and revenue accounts only!",
                                              "Cette op\xE9ration ne s'applique qu'aux comptes de d\xE9pense et de "
                                              "revenu!"};

// What the input bar found wrong: the field the focus goes back to.
enum class PlanInputField { None, Amount, From, To };

class AccountPlanning {
public:
    AccountPlanning(Session& session, Bookkeeping& bk);

    // Opens the planning file, initialising it first for books that have none.
    bool OpenPlanFile();
    // The account field changed: the position of the number, 0 for none.
    int Lookup(std::string_view numberText);
    // OK: a detail account of the expense or revenue classes is shown (its
    // table built); otherwise the message and false.
    bool Show(int position);
    int Position() const { return position_; }
    const PlanTable& Table() const { return table_; }
    const PlanRecord& Record() const { return record_; }

    // Fix or Variabel for the account shown.
    void SetFixed(bool fixed);
    // The account sheet changed postings: the actual figures are summed again.
    void PostingsChanged() { needsRecalc_ = true; }
    // Rebuilds the table from the file and, when needed, the postings.
    void Rebuild();

    // InputOK: the amount typed for each month From..To (calendar months,
    // wrapping past December) of the series, with the checks and messages.
    PlanInputField ApplyInput(PlanSeriesKind series, std::string_view amountText, int fromMonth, int toMonth);

private:
    void SumActualFigures();
    void BuildTable();
    std::optional<std::int64_t> ReadPlanValue(std::string_view text);

    Session& session_;
    Bookkeeping& bk_;
    int position_ = 0;
    bool needsRecalc_ = true;
    PlanRecord record_;
    std::array<Currency, 13> actual_{}; // by calendar month
    PlanTable table_;
};

// The number of months of the period, and of its 'Bisher' part.
int PeriodMonthCount(const Bookkeeping& bk);
int BisherMonthCount(const Bookkeeping& bk);

} // namespace velmora
