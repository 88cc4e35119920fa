// The planning's year and month overviews as export files: the title, the
// two heading rows of the printout, the expense and revenue lines with
// their whole-unit figures, the class totals and the result.
#include "evaluations/period_months.h"
#include "model/number_format.h"
#include "model/text_helpers.h"
#include "output/export_parts.h"
#include "output/screen_listing.h"
#include "planning/month_overview.h"
#include "planning/year_overview.h"

#include <vector>

namespace velmora {
namespace {

// Both overviews start their two heading rows with these: the account heading split over the two
// rows, then the description.
constexpr Text3 kAccountHeading{"Konto-", "Acc.-", "Cpte."};
constexpr Text3 kNumberHeading{"Nr.", "No.", "No."};
constexpr Text3 kDescription{"Bezeichnung", "Description", "Intitul\xE9 du compte"};
// After account and description, six headings stand over the memo column, the four figure columns
// and the fix-mark column that OverviewWalk writes, so the year has 8 columns in all.
constexpr Text3 kYearFigures[] = {{"M", "M", "M"},
                                  {"Vorjahr", "Prev. year", "An pass\xE9"},
                                  {"Budget", "Budget", "Budget"},
                                  {"Bisher", "Actual", "Actuel"},
                                  {"Bisher+", "Actual+", "Actuel+"},
                                  {"K", "C", "C"}};
// Passed to ActualRange for the second heading row, under "Bisher".
constexpr Text3 kNoMonth{"(kein Monat)", "(no month)", "(aucun m.)"};
constexpr Text3 kYearEstimate{"Sch\xE4tzung", "forecast", "estimation"};
constexpr Text3 kMonthBudgetHeading{"Budget", "Budget", "Budget"};
constexpr Text3 kMonthEstimateHeading{"Sch\xE4tzung", "Forecast", "Estimation"};
constexpr Text3 kMonthActualHeading{"Aktuell", "Actual", "Actuel"};
constexpr Text3 kYearTitle{"JAHRESUEBERSICHT", "YEARLY PLANNING REPORT", "RAPPORT ANNUEL DE PLANIFICATION"};
// Followed by the month's long name.
constexpr Text3 kMonthTitle{"UEBERSICHT UEBER DEN MONAT ", "PLANNING REPORT OF ", "RAPPORT MENSUEL DE "};
constexpr Text3 kExpenseTotal{"Total Aufwand", "Total expenses", "Total d\xE9penses"};
constexpr Text3 kRevenueTotal{"Total Ertrag", "Total revenue", "Total revenu"};
constexpr Text3 kResult{"Total-Ertrag minus Total-Aufwand", "Total revenue minus total expenses",
                        "Total revenu moins total d\xE9penses"};

// Where the two overviews differ: the figure columns, and the column
// between the memo mark and the figures that the month leaves empty.
struct OverviewShape {
    // Listing columns written in this order, each through Whole.
    std::vector<std::size_t> Figures;
    // Month only: one empty field after the memo mark, under the second empty heading.
    bool EmptyColumn = false;
    // Year only: a last column with the fix warning text.
    bool FixColumn = false;
};

// separators pad the title line: 6 for the year and 5 for the month, two less than the 8 and 7
// columns of the rows below.
void TitleLine(ExportContext& x, const std::string& report, int separators) {
    ExportFields& f = x.fields;
    f.Text(x.NameAndYears());
    f.Text(report);
    for (int i = 0; i < separators; ++i) f.Nothing();
    f.EndLine();
}

// A figure as "##,###,##0": the plans and the actual figures in whole units.
std::string Whole(const Listing& overview, const ListingRow& row, std::size_t column, const NumberSettings& ns) {
    const ListingValue& v = overview.ValueAt(row, column);
    // A WholeAmount is turned into a Currency of its units first. Any other kind of value gives an
    // empty field, so the columns stay aligned.
    if (const auto* whole = std::get_if<WholeAmount>(&v)) return FormatWholeAmount(Currency::FromUnits(whole->Units), ns);
    if (const auto* amount = std::get_if<Currency>(&v)) return FormatWholeAmount(*amount, ns);
    return {};
}

class OverviewWalk {
public:
    OverviewWalk(ExportContext& x, const Listing& overview, OverviewShape shape)
        : x_(x), f_(x.fields), overview_(overview), shape_(std::move(shape)) {}

    void Walk() {
        // Counts the class totals: the first is labelled as expenses, every later one as revenue.
        int totals = 0;
        for (const ListingRow& row : overview_.Rows) {
            switch (row.Kind) {
            case ListingRowKind::Heading:
                f_.Empty();
                f_.Text(ClassTitle(row.Detail, x_.Lang()));
                f_.EndLine();
                afterHeading_ = true;
                break;
            case ListingRowKind::Empty:
                // The flag is cleared only by an empty row, so only the first empty row after a
                // heading is skipped, however many rows come between.
                if (!afterHeading_) f_.BlockBreak();
                afterHeading_ = false;
                break;
            case ListingRowKind::Line:
                x_.CellField(overview_, row, kPlanNumber);
                x_.CellField(overview_, row, kPlanName);
                x_.CellField(overview_, row, kPlanMemo);
                Figures(row, true);
                // An empty line after each line that the listing marks as the end of a block of
                // five.
                if (row.EndsBlockOfFive) f_.EmptyLine();
                break;
            case ListingRowKind::Total:
            case ListingRowKind::Result: {
                // totals++ runs only for a Total row, because the conditional never reaches it for
                // the result.
                const Text3& label = row.Kind == ListingRowKind::Result ? kResult
                                     : totals++ == 0                    ? kExpenseTotal
                                                                        : kRevenueTotal;
                // As on paper, two empty lines before the result.
                if (row.Kind == ListingRowKind::Result) {
                    f_.BlockBreak();
                    f_.EmptyLine();
                }
                // Total rows leave the number column empty, put the label in the name column and
                // leave the memo column empty before the figures.
                f_.Empty();
                f_.Text(Pick(x_.Lang(), label));
                f_.Empty();
                // Totals never show the fix mark.
                Figures(row, false);
                break;
            }
            default: break;
            }
        }
    }

private:
    void Figures(const ListingRow& row, bool withFixMark) {
        if (shape_.EmptyColumn) f_.Empty();
        for (const std::size_t c : shape_.Figures) f_.Text(Whole(overview_, row, c, x_.session.Numbers));
        if (shape_.FixColumn) {
            // The mark is taken from the year's fix-warning column, whatever the figure columns
            // are.
            const bool marked = withFixMark && std::holds_alternative<FixWarningMark>(overview_.ValueAt(row, kYearFixWarning));
            // An unmarked line still writes an empty field, so every line has the same field
            // count.
            f_.Text(marked ? kFixWarningText : "");
        }
        f_.EndLine();
    }

    ExportContext& x_;
    ExportFields& f_;
    const Listing& overview_;
    OverviewShape shape_;
    bool afterHeading_ = false;
};

} // namespace

void ExportYearOverview(ExportContext& x, const Listing& overview) {
    ExportFields& f = x.fields;
    const UiLanguage lang = x.Lang();
    TitleLine(x, Pick(lang, kYearTitle), 6);
    f.Text(Pick(lang, kAccountHeading));
    f.Text(Pick(lang, kDescription));
    for (const Text3& heading : kYearFigures) f.Text(Pick(lang, heading));
    f.EndLine();
    f.Text(Pick(lang, kNumberHeading));
    // Four empties cover the description and the headings up to "Budget", which puts the actual
    // range under "Bisher", the estimate word under "Bisher+" and an empty field under the last
    // heading.
    for (int i = 0; i < 4; ++i) f.Empty();
    f.Text(ActualRange(x.bk, lang, kNoMonth));
    f.Converted(Pick(lang, kYearEstimate));
    f.Empty();
    f.EndLine();
    // Year lines: last year, budget, actual and actual plus estimate, then the fix column, with no
    // empty column.
    OverviewWalk(x, overview, {{kYearLastYear, kYearBudget, kYearActual, kYearActualPlusEstimate}, false, true}).Walk();
}

void ExportMonthOverview(ExportContext& x, const Listing& overview, int month) {
    ExportFields& f = x.fields;
    const UiLanguage lang = x.Lang();
    // Without a name for the month, the title keeps only its prefix.
    const std::optional<MonthNames> name = MonthName(lang, month);
    TitleLine(x, Pick(lang, kMonthTitle) + Capitals1252(name ? name->LongName : std::string()), 5);
    f.Text(Pick(lang, kAccountHeading));
    f.Text(Pick(lang, kDescription));
    // Two empty headings stand over the memo column and the month's empty column, so "Budget"
    // falls over the first figure.
    f.Empty();
    f.Empty();
    f.Text(Pick(lang, kMonthBudgetHeading));
    f.Converted(Pick(lang, kMonthEstimateHeading));
    f.Text(Pick(lang, kMonthActualHeading));
    f.EndLine();
    f.Text(Pick(lang, kNumberHeading));
    // The number half of the account heading and six empty fields, 7 in all like every month row.
    for (int i = 0; i < 6; ++i) f.Empty();
    f.EndLine();
    // Month lines: budget, estimate and actual after the empty column, with no fix column.
    OverviewWalk(x, overview, {{kMonthBudget, kMonthEstimate, kMonthActual}, true, false}).Walk();
}

} // namespace velmora
