/*
 * Builds the income statement of one month. It lists the expense class, then the revenue class,
 * each with a heading, one line per account, an underline and a total. Then come the month's
 * result and a grand total under a double rule. PrepareMonthView checks the month and fixes its
 * first and last relative day and the caption. BuildMonthlyFigures then runs MonthlyBuilder, which
 * passes each class through RollUpClass. The roll-up adds up only the index entries whose day
 * falls within those bounds.
 */
#include "evaluations/monthly_figures.h"
#include "evaluations/period_months.h"
#include "evaluations/roll_up.h"
#include "model/number_format.h"
#include "model/text_helpers.h"
#include "model/posting_index.h"
#include "model/transaction_file.h"

namespace velmora {
namespace {

// The headings with the blanks that centre them in the name column.
constexpr ClassHeading kExpense{3, {"A U F W A N D", "E X P E N D I T U R E", "D E P E N S E S"}, {35, 25, 25}};
// The number before the texts is the account class; the three numbers are the blanks that centre
// each language's heading.
constexpr ClassHeading kRevenue{4, {"E R T R A G", "R E V E N U E", "R E V E N U"}, {35, 35, 35}};

// The trailing blank separates the label from what follows it on the line.
constexpr Text3 kMonthLoss{"Monatsverlust ", "Loss in month ", "Perte dans le mois "};
constexpr Text3 kMonthProfit{"Monatsgewinn ", "Profit in month ", "Profit dans le mois "};
constexpr Text3 kPreparing{"Monatliche Aufw\xE4nde und Ertr\xE4ge in Vorbereitung...",
                           "Preparing expenditure and revenue of a month...",
                           "D\xE9penses et revenu mensuels en pr\xE9paration..."};
constexpr Text3 kCaption{": Aufw\xE4nde und Ertr\xE4ge im ", ": Expenditure and revenue in ",
                         ": D\xE9penses et revenu en "};

struct Sums {
    Currency Debit, Credit;
};

// Appends every row straight into the MonthlyFigures it was given and keeps one FifthLineSpacer
// for the current block.
class MonthlyBuilder {
public:
    MonthlyBuilder(Session& session, const Bookkeeping& bk, const MonthlySelection& sel, MonthlyFigures& out)
        : session_(session), bk_(bk), sel_(sel), out_(out), lang_(session.Language) {}

    void Build() {
        Sums expense = ListClass(kExpense, 3);
        // The result is taken from the class totals as listed, before the result is added into
        // expense.
        const Sums expenseListed = expense;
        Underline('_');
        Total(expense);
        Empty();
        const Sums revenue = ListClass(kRevenue, 4);
        Underline('_');
        Total(revenue);
        // Positive means debits exceed credits, a loss. Example: expense 500 debit, revenue 800
        // credit gives 500 + (0 − 800) = −300, a profit.
        const Currency result = (expenseListed.Debit - expenseListed.Credit) + (revenue.Debit - revenue.Credit);
        out_.MonthResult = result;
        // Booking the result on the lower side makes the grand totals equal. In the example
        // expense debit becomes 800, so both totals read 800.
        if (result > Currency()) expense.Credit += result;
        if (result < Currency()) expense.Debit += Abs(result);
        // The result line starts a fresh count of five instead of continuing the revenue block's.
        spacer_ = FifthLineSpacer{};
        AppendBalanceLine(out_, spacer_, ListingRowKind::Result, {},
                          session_.Text(result > Currency() ? kMonthLoss : kMonthProfit), result, -1, 0);
        Underline('_');
        Total({expense.Debit + revenue.Debit, expense.Credit + revenue.Credit});
        Underline('=');
    }

private:
    Sums ListClass(const ClassHeading& heading, int cls) {
        AppendClassHeading(out_, heading);
        spacer_ = FifthLineSpacer{};
        // ClassBounds holds each class's first and last table position in a pair, for class 3 at
        // entries 5 and 6 and for class 4 at 7 and 8.
        const int first = bk_.ClassBounds[static_cast<std::size_t>(2 * cls - 1)];
        const int last = bk_.ClassBounds[static_cast<std::size_t>(2 * cls)];
        // A first position of 0 means the class has no accounts: the heading stands alone and the
        // class totals are zero.
        if (first == 0) return {};
        RollUpSetup setup;
        setup.DetailLevel = sel_.DetailLevel;
        setup.Language = lang_;
        setup.Progress = &session_.status;
        // Only the month's entries count: the line's amount is the month's net amount.
        setup.Accumulate = [this](PendingLine& line, int, const AccountBlock& block) {
            for (std::int32_t e = block.BlockFirst; e <= block.BlockLast; ++e) {
                const IndexEntry& entry = bk_.PostingIndex[static_cast<std::size_t>(e)];
                // Entries outside the month's relative days are skipped, so a line shows only the
                // month's movement, not its balance.
                if (entry.IndexDay < sel_.FromDayRel || entry.IndexDay > sel_.ToDayRel) continue;
                line.RunningBalance += EntryAmount(session_, entry.IndexRecord);
            }
        };
        setup.WriteLine = [this](const PendingLine& line) {
            AppendBalanceLine(out_, spacer_, ListingRowKind::Line, line.ListedNumber(), line.Name, line.RunningBalance,
                              1, line.Position);
        };
        const RollUpResult r = RollUpClass(bk_, first, last, setup, progress_);
        return {r.ClassDebitTotal, r.ClassCreditTotal};
    }


    void Underline(char c) { AppendRule(out_, c == '=' ? ListingRowKind::DoubleUnderline : ListingRowKind::Underline); }
    void Total(const Sums& sums) { AppendBalanceTotal(out_, sums.Debit, sums.Credit); }

    void Empty() { AppendEmpty(out_); }

    Session& session_;
    const Bookkeeping& bk_;
    const MonthlySelection& sel_;
    MonthlyFigures& out_;
    UiLanguage lang_;
    FifthLineSpacer spacer_;
    // Progress state carried across both classes' roll-ups.
    long progress_ = 0;
};

} // namespace

MonthlySelection PrepareMonthlyFigures(Session& session, const Bookkeeping& bk, const MonthlyRequest& request) {
    // The monthly figures are the general month view with their own caption words.
    return PrepareMonthView(session, bk, request, kCaption);
}

MonthlySelection PrepareMonthView(Session& session, const Bookkeeping& bk, const MonthlyRequest& request,
                                  const Text3& captionWords) {
    MonthlySelection sel;
    sel.SelectedMonth = request.SelectedMonth;
    sel.DetailLevel = request.DetailLevel;
    const std::optional<MonthDays> days = CheckedMonthDays(session, bk, request.SelectedMonth);
    if (!days) {
        // CheckedMonthDays has already told the user; the caller only needs to see the error
        // field.
        sel.ErrorField = 1;
        return sel;
    }
    sel.FromDayRel = days->FromDayRel;
    sel.ToDayRel = days->ToDayRel;
    sel.Caption = MonthViewCaption(session, bk, captionWords, request.SelectedMonth);
    return sel;
}

MonthlyFigures BuildMonthlyFigures(Session& session, Bookkeeping& bk, const MonthlySelection& selection) {
    MonthlyFigures figures;
    figures.Language = session.Language;
    figures.Caption = selection.Caption;
    figures.Columns = BalanceColumns(session.Language);
    // The roll-up walks account blocks of the shared index, so the index must be in account order
    // before building.
    EnsureAccountOrder(session, bk);
    session.status.ShowProgress(session.Text(kPreparing));
    MonthlyBuilder(session, bk, selection, figures).Build();
    session.status.FinishProgress();
    session.status.HideProgress();
    return figures;
}

} // namespace velmora
