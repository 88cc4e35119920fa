/*
 * Builds the rows that the year and month overviews share: the expense class, then the revenue
 * class, then one result row. For each class a roll-up walks the chart positions. Its callbacks
 * add each detail account's planned values and counted postings to the pending line, then write
 * each finished line and add its figures to the class sums. The PlanOverviewLines object decides
 * which months and postings count and how the figures are laid out.
 */
#include "planning/plan_overview.h"
#include "evaluations/roll_up.h"
#include "model/posting_index.h"
#include "model/transaction_file.h"

#include <vector>

namespace velmora {
namespace {

// The planned figures of a pending line, in the roll-up's amounts (whole
// units held as Currency: exact, and the roll-up sums them as they come).
enum PlanAmount : std::size_t { kLastYearAmount, kBudgetAmount, kEstimateAmount, kPlanAmounts };

// The planned amounts were built from whole units, so converting them back is exact; only the
// running balance can lose a fraction here.
PlanFigures FiguresOf(const PendingLine& line) {
    PlanFigures f;
    f.LastYear = WholeUnits(line.Amounts[kLastYearAmount]);
    f.Budget = WholeUnits(line.Amounts[kBudgetAmount]);
    f.Estimate = WholeUnits(line.Amounts[kEstimateAmount]);
    // The line's balance is rounded once, after all its accounts are added.
    f.Actual = WholeUnits(line.RunningBalance);
    return f;
}

class PlanOverviewBuilder {
public:
    PlanOverviewBuilder(Session& session, const Bookkeeping& bk, int detailLevel, const PlanOverviewTexts& texts,
                        const PlanOverviewLines& lines, PlanOverview& out)
        : session_(session), bk_(bk), detailLevel_(detailLevel), texts_(texts), lines_(lines), out_(out) {}

    // Expense is listed before revenue, and both class sums stay in out_ after the build.
    void Build() {
        out_.ExpenseSums = ListClass(texts_.Expense, texts_.ExpenseTotal, +1);
        out_.RevenueSums = ListClass(texts_.Revenue, texts_.RevenueTotal, -1);
        AppendFigures(ListingRowKind::Result, texts_.Result, ResultFigures(out_.ExpenseSums, out_.RevenueSums), -1);
    }

private:
    PlanFigures ListClass(const ClassHeading& heading, const Text3& total, int sign) {
        AppendClassHeading(out_, heading);
        // The blocks of five start again in every class.
        FifthLineSpacer spacer;
        PlanFigures sums;
        // ClassBounds holds a first and a last position per class at 2*Class-1 and 2*Class, so the
        // expense class 3 uses slots 5 and 6. A first position of 0 means the class has no
        // accounts; it still gets its heading and a zero total.
        const int first = bk_.ClassBounds[static_cast<std::size_t>(2 * heading.Class - 1)];
        const int last = bk_.ClassBounds[static_cast<std::size_t>(2 * heading.Class)];
        if (first != 0) {
            RollUpSetup setup;
            setup.DetailLevel = detailLevel_;
            setup.Language = session_.Language;
            setup.AmountCount = kPlanAmounts;
            setup.WriteEveryLine = true;
            setup.Progress = &session_.status;
            // Plan values come in per detail account, posting amounts per account block, and each
            // finished line's figures go into this class's sums.
            setup.EachDetailAccount = [this](PendingLine& line, int position) { AddPlan(line, position); };
            setup.Accumulate = [this](PendingLine& line, int, const AccountBlock& block) { AddPostings(line, block); };
            setup.WriteLine = [&](const PendingLine& line) { sums += WriteLine(line, sign, spacer); };
            RollUpClass(bk_, first, last, setup, progress_);
        }
        AppendRule(out_, ListingRowKind::Underline);
        AppendFigures(ListingRowKind::Total, total, sums, sign);
        AppendRule(out_, ListingRowKind::DoubleUnderline);
        AppendEmpty(out_);
        return sums;
    }

    void AddPlan(PendingLine& line, int position) {
        // Books whose planning file was never initialised plan nothing.
        if (bk_.PlanFileReady != 1) return;
        PlanFigures plan;
        // ReadPlanRecord may report a damaged record and return zeros. The overview's AddPlan then
        // takes only the months it uses, into a fresh zero PlanFigures.
        lines_.AddPlan(ReadPlanRecord(session_, bk_, position), plan);
        line.Amounts[kLastYearAmount] += Currency::FromUnits(plan.LastYear);
        line.Amounts[kBudgetAmount] += Currency::FromUnits(plan.Budget);
        line.Amounts[kEstimateAmount] += Currency::FromUnits(plan.Estimate);
    }

    void AddPostings(PendingLine& line, const AccountBlock& block) {
        // Block bounds are positions in the posting index, so its order must be current. Entries
        // the overview does not count are skipped, and amounts are summed unrounded.
        for (std::int32_t e = block.BlockFirst; e <= block.BlockLast; ++e) {
            if (!lines_.Counts(bk_, e)) continue;
            const IndexEntry& entry = bk_.PostingIndex[static_cast<std::size_t>(e)];
            line.RunningBalance += EntryAmount(session_, entry.IndexRecord);
        }
    }

    PlanFigures WriteLine(const PendingLine& line, int sign, FifthLineSpacer& spacer) {
        const PlanFigures figures = FiguresOf(line);
        std::vector<ListingValue> values(out_.Columns.size());
        values[kPlanNumber] = line.ListedNumber();
        values[kPlanName] = out_.AddText(line.Name);
        // Only at detail level 4 does a line show the memo mark and pass its position for the
        // fixed-account check; other levels pass 0.
        const bool detail = detailLevel_ == 4;
        if (detail && bk_.Accounts[static_cast<std::size_t>(line.Position)].AccountMemoFlag == 1)
            values[kPlanMemo] = MemoMark{'M'};
        lines_.LayOut(std::span(values).subspan(kPlanFirstFigure), figures, sign, detail ? line.Position : 0);
        ListingRow row;
        row.Kind = ListingRowKind::Line;
        row.Position = line.Position;
        AppendLine(out_, row, values, spacer);
        return figures;
    }

    // Totals and the result have a title but no account number, and are added without the
    // five-line spacer.
    void AppendFigures(ListingRowKind kind, const Text3& title, const PlanFigures& figures, int sign) {
        std::vector<ListingValue> values(out_.Columns.size());
        values[kPlanName] = out_.AddText(session_.Text(title));
        lines_.LayOut(std::span(values).subspan(kPlanFirstFigure), figures, sign, 0);
        ListingRow row;
        row.Kind = kind;
        out_.Add(row, values);
    }

    Session& session_;
    const Bookkeeping& bk_;
    int detailLevel_;
    const PlanOverviewTexts& texts_;
    const PlanOverviewLines& lines_;
    PlanOverview& out_;
    long progress_ = 0;
};

} // namespace

PlanFigures& PlanFigures::operator+=(const PlanFigures& o) {
    LastYear += o.LastYear;
    Budget += o.Budget;
    Estimate += o.Estimate;
    Actual += o.Actual;
    return *this;
}

// Example: expense budget 400 and revenue budget 600 give 200. Actual balances 300 and -500 give
// -200, which the revenue sign lays out as 200.
PlanFigures ResultFigures(const PlanFigures& expense, const PlanFigures& revenue) {
    return {revenue.LastYear - expense.LastYear, revenue.Budget - expense.Budget, revenue.Estimate - expense.Estimate,
            revenue.Actual + expense.Actual};
}

bool OpenOverviewPlanFile(Session& session, const Bookkeeping& bk, bool readOnly) {
    // Without an initialised planning file nothing is opened, and AddPlan then reads no record.
    if (bk.PlanFileReady != 1) return true;
    return OpenPlanFile(session, bk.BookkeepingName, readOnly);
}

void BuildPlanOverview(Session& session, Bookkeeping& bk, int detailLevel, const PlanOverviewTexts& texts,
                       const PlanOverviewLines& lines, PlanOverview& out) {
    EnsureAccountOrder(session, bk);
    // The roll-ups report their progress into this status, which is finished and hidden once both
    // classes and the result are built.
    session.status.ShowProgress(session.Text(texts.Preparing));
    PlanOverviewBuilder(session, bk, detailLevel, texts, lines, out).Build();
    session.status.FinishProgress();
    session.status.HideProgress();
}

} // namespace velmora
