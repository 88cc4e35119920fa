/*
 * Builds the year overview. It opens the planning file, makes the caption and sets the columns,
 * then runs the shared builder with YearLines. YearLines sums last year and budget over every
 * month of the period, estimates only over months outside the actual range, and postings only from
 * months inside it.
 */
#include "planning/year_overview.h"
#include "evaluations/balance_walk.h"
#include "evaluations/period_months.h"
#include "model/text_helpers.h"

namespace velmora {
namespace {

// There is one entry per column, in the order of the kYear* indexes; changing one without the
// other shifts the figures.
constexpr ColumnSpec kColumns[kYearColumns] = {
    {ColumnId::Blank, {"", "", ""}, 10, ListingAlign::Left, 0},
    {ColumnId::AccountNumber, {"Konto", "Account", "Compte"}, 800, ListingAlign::Left, 0},
    {ColumnId::Name, {"Bezeichnung", "Description", "Intitul\xE9 du compte"}, 3000, ListingAlign::Left, 0},
    {ColumnId::Memo, {"M", "M", "M"}, 200, ListingAlign::Right, 0},
    {ColumnId::LastYear, {"Vorjahr", "Last year", "An pass\xE9"}, 1150, ListingAlign::Right, 20},
    {ColumnId::Budget, {"Budget", "Budget", "Budget"}, 1150, ListingAlign::Right, 20},
    {ColumnId::Actual, {"Bisher", "Actual", "Actuel"}, 1150, ListingAlign::Right, 20},
    {ColumnId::ActualPlusEstimate, {"Bisher+", "Actual+", "Actuel+"}, 1150, ListingAlign::Right, 20},
    {ColumnId::FixWarning, {"K", "C", "C"}, 200, ListingAlign::Left, 0},
    {ColumnId::Blank, {"", "", ""}, 10, ListingAlign::Left, 0},
};
constexpr Text3 kEstimateTitle2{"Sch\xE4tzung", "forecast", "estimation"};
constexpr Text3 kNoMonth{"(kein Monat)", "(no month)", "(aucun)"};

const PlanOverviewTexts kTexts{
    {3, {"A U F W A N D", "E X P E N D I T U R E", "D E P E N S E S"}, {15, 15, 15}},
    {4, {"E R T R A G", "R E V E N U E", "R E V E N U"}, {25, 25, 25}},
    {"Total Aufwand", "Total expenses", "Total d\xE9penses"},
    {"Total Ertrag", "Total revenue", "Total revenu"},
    {"Total-Ertrag minus Total-Aufwand", "Total revenue minus expenses", "Total revenu moins d\xE9penses"},
    {"Jahres\xFC" "bersicht in Vorbereitung...", "Preparing yearly planning report...",
     "Rapport annuel de planification en pr\xE9paration..."},
};
// The literal is split after \xFC because b is a hex digit and would otherwise be taken into the
// escape.
constexpr Text3 kCaption{": Jahres\xFC" "bersicht", ": Yearly planning report", ": Rapport annuel de planification"};

// The months of the period count: the 'Bisher' months with their actual
// figures, the others with their estimates.
class YearLines : public PlanOverviewLines {
public:
    explicit YearLines(const Bookkeeping& bk) : bk_(bk) {}

    // Example: with all twelve months in the period and July to September actual, last year and
    // budget take all twelve months, but the estimate takes only the other nine.
    void AddPlan(const PlanRecord& plan, PlanFigures& figures) const override {
        for (std::size_t m = 1; m <= 12; ++m) {
            const MonthClass c = ClassifyMonth(bk_, static_cast<int>(m));
            if (!c.inPeriod) continue;
            figures.LastYear += plan.LastYear[m];
            figures.Budget += plan.Budget[m];
            if (!c.inActual) figures.Estimate += plan.Estimate[m];
        }
    }

    // A posting counts when its date's month lies in the actual range; its year is not checked
    // here.
    bool Counts(const Bookkeeping& bk, std::int32_t entry) const override {
        return ClassifyMonth(bk, EntryDate(bk, entry).Month).inActual != 0;
    }

    void LayOut(std::span<ListingValue> v, const PlanFigures& f, int sign, int fixedPosition) const override {
        // The class sign turns a revenue's credit balance positive: -1200 times -1 is 1200, and an
        // estimate of 800 makes actual plus estimate 2000.
        const std::int64_t actual = sign * f.Actual;
        const std::int64_t actualPlusEstimate = actual + f.Estimate;
        v[kYearLastYear - kPlanFirstFigure] = WholeAmount{f.LastYear};
        v[kYearBudget - kPlanFirstFigure] = WholeAmount{f.Budget};
        v[kYearActual - kPlanFirstFigure] = WholeAmount{actual};
        v[kYearActualPlusEstimate - kPlanFirstFigure] = WholeAmount{actualPlusEstimate};
        // Group lines and totals pass 0 and never get the mark. A fixed account with budget 5000,
        // actual 3000 and estimate 1500 does get it, since 4500 is below 5000.
        const bool fixed = fixedPosition > 0 && bk_.Accounts[static_cast<std::size_t>(fixedPosition)].AccountPlanFixed == 1;
        if (fixed && actualPlusEstimate < f.Budget) v[kYearFixWarning - kPlanFirstFigure] = FixWarningMark{};
    }

private:
    const Bookkeeping& bk_;
};


} // namespace

std::string ActualRange(const Bookkeeping& bk, UiLanguage lang, const Text3& noMonth) {
    // When a month's name is not found its part stays empty, as in "(.-Sep.)".
    if (bk.LastCompleteMonth == 0) return Pick(lang, noMonth);
    const auto from = MonthName(lang, bk.PeriodStartMonth);
    const auto to = MonthName(lang, bk.LastCompleteMonth);
    return "(" + (from ? from->ShortName : std::string()) + ".-" + (to ? to->ShortName : std::string()) + ".)";
}

YearOverviewSelection PrepareYearOverview(Session& session, const Bookkeeping& bk, const YearOverviewRequest& request) {
    YearOverviewSelection sel;
    sel.DetailLevel = request.DetailLevel;
    if (!OpenOverviewPlanFile(session, bk, request.PlanFileReadOnly)) {
        // On failure only ErrorField is set, and the caption stays empty.
        sel.ErrorField = 1;
        return sel;
    }
    sel.Caption = Capitals1252(bk.BookkeepingName) + session.Text(kCaption);
    return sel;
}

PlanOverview BuildYearOverview(Session& session, Bookkeeping& bk, const YearOverviewSelection& selection) {
    PlanOverview overview;
    overview.Language = session.Language;
    overview.Caption = selection.Caption;
    overview.Columns = ColumnsOf(kColumns, session.Language);
    // The second heading row gives the actual column its month range and the actual-plus column
    // the word for the estimate.
    overview.HeaderRows = 2;
    overview.Columns[kYearActual].Title2 = ActualRange(bk, session.Language, kNoMonth);
    overview.Columns[kYearActualPlusEstimate].Title2 = session.Text(kEstimateTitle2);
    BuildPlanOverview(session, bk, selection.DetailLevel, kTexts, YearLines(bk), overview);
    return overview;
}

} // namespace velmora
