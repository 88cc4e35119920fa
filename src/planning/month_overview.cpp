/*
 * Builds the month overview of the planning. PrepareMonthOverview checks the month like the other
 * month views and then opens the planning file. BuildMonthOverview fills the caption and columns
 * and passes MonthLines to BuildPlanOverview. MonthLines tells the shared builder which plan
 * values and which postings belong to the month and where the figures go in a line.
 */
#include "planning/month_overview.h"

namespace velmora {
namespace {

constexpr ColumnSpec kColumns[kMonthColumns] = {
    {ColumnId::Blank, {"", "", ""}, 150, ListingAlign::Left, 0},
    {ColumnId::AccountNumber, {"Konto", "Account", "Compte"}, 800, ListingAlign::Left, 0},
    {ColumnId::Name, {"Bezeichnung", "Description", "Intitul\xE9 du compte"}, 3500, ListingAlign::Left, 0},
    {ColumnId::Memo, {"M", "M", "M"}, 200, ListingAlign::Right, 0},
    {ColumnId::Budget, {"Budget", "Budget", "Budget"}, 1360, ListingAlign::Right, 20},
    {ColumnId::Estimate, {"Sch\xE4tzung", "Forecast", "Estimation"}, 1360, ListingAlign::Right, 20},
    {ColumnId::Actual, {"Aktuell", "Current", "Courant"}, 1360, ListingAlign::Right, 20},
    {ColumnId::Blank, {"", "", ""}, 150, ListingAlign::Left, 0},
};

const PlanOverviewTexts kTexts{
    {3, {"A U F W A N D", "E X P E N D I T U R E", "D E P E N S E S"}, {35, 25, 25}},
    {4, {"E R T R A G", "R E V E N U E", "R E V E N U"}, {35, 35, 35}},
    {"Total Aufwand", "Total expenses", "Total d\xE9penses"},
    {"Total Ertrag", "Total revenue", "Total revenu"},
    {"Total-Ertrag minus Total-Aufwand", "Total revenue minus total expenses", "Total revenu moins d\xE9penses"},
    {"Monats\xFC" "bersicht in Vorbereitung...", "Preparing planning report...",
     "Rapport de planification en pr\xE9paration..."},
};
constexpr Text3 kCaption{": Uebersicht \xFC" "ber den Monat ", ": Planning report for ",
                         ": Rapport de planinfication pour "};

// The month's plan, and its postings from its first to its last day. The
// actual figure is the month's sum in whole units, shown with the decimals
// of an amount.
class MonthLines : public PlanOverviewLines {
public:
    // Only a reference to the selection is kept. The selection passed to BuildMonthOverview
    // outlives the temporary built from it.
    explicit MonthLines(const MonthOverviewSelection& sel) : sel_(sel) {}

    void AddPlan(const PlanRecord& plan, PlanFigures& figures) const override {
        // Only the selected calendar month's slot of each series is added, so other months have no
        // effect.
        const auto m = static_cast<std::size_t>(sel_.SelectedMonth);
        figures.Budget += plan.Budget[m];
        figures.Estimate += plan.Estimate[m];
    }

    bool Counts(const Bookkeeping& bk, std::int32_t entry) const override {
        const int day = bk.PostingIndex[static_cast<std::size_t>(entry)].IndexDay;
        // Both bounds are inclusive, so postings on the month's first and last day count.
        return day >= sel_.FromDayRel && day <= sel_.ToDayRel;
    }

    void LayOut(std::span<ListingValue> v, const PlanFigures& f, int sign, int) const override {
        // The value slots start at kPlanFirstFigure, so each column index is shifted by it: the
        // budget goes in slot 0, the estimate in slot 5 - kPlanFirstFigure.
        v[kMonthBudget - kPlanFirstFigure] = WholeAmount{f.Budget};
        v[kMonthEstimate - kPlanFirstFigure] = WholeAmount{f.Estimate};
        // The sign applies only to the actual figure, which is converted from whole units to an
        // amount. The budget and estimate stay whole units.
        v[kMonthActual - kPlanFirstFigure] = Currency::FromUnits(sign * f.Actual);
    }

private:
    const MonthOverviewSelection& sel_;
};

} // namespace

MonthOverviewSelection PrepareMonthOverview(Session& session, const Bookkeeping& bk,
                                            const MonthOverviewRequest& request) {
    MonthOverviewSelection sel{PrepareMonthView(session, bk, {request.SelectedMonth, request.DetailLevel}, kCaption)};
    // The planning file is opened only for an accepted month. A failed open refuses the selection
    // with ErrorField 1.
    if (sel.ErrorField == 0 && !OpenOverviewPlanFile(session, bk, request.PlanFileReadOnly)) sel.ErrorField = 1;
    return sel;
}

PlanOverview BuildMonthOverview(Session& session, Bookkeeping& bk, const MonthOverviewSelection& selection) {
    PlanOverview overview;
    overview.Language = session.Language;
    overview.Caption = selection.Caption;
    overview.Columns = ColumnsOf(kColumns, session.Language);
    BuildPlanOverview(session, bk, selection.DetailLevel, kTexts, MonthLines(selection), overview);
    return overview;
}

} // namespace velmora
