/*
 * Turns a statistics listing into chart data. FromListing reads the listing's Line rows: the first
 * column gives the month names, the chosen columns give the series figures in whole units, and the
 * caption becomes the title. AddTicks then lays an evenly stepped amount axis over all figures and
 * zero. It must run after the series are filled, because it reads them. The revenue chart takes
 * columns 1 to 3 as bars, hatched bars and a bold line; the liquidity chart makes a line of every
 * column after the first and draws the last one bold.
 */
#include "evaluations/statistics_chart.h"

#include "model/currency.h"
#include "model/number_format.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

// A cell holding anything but a whole amount counts as 0, so each series keeps one figure a month.
double Figure(const Listing& listing, const ListingRow& row, std::size_t column) {
    const auto* units = std::get_if<WholeAmount>(&listing.ValueAt(row, column));
    return units != nullptr ? static_cast<double>(units->Units) : 0.0;
}

std::string MonthOf(const Listing& listing, const ListingRow& row) {
    const auto* text = std::get_if<ListingText>(&listing.ValueAt(row, 0));
    return text != nullptr ? std::string(listing.TextOf(*text)) : std::string();
}

// A step of 1, 2 or 5 times a power of ten that parts the range in about five.
double NiceStep(double range) {
    if (!(range > 0)) return 1;
    const double rough = range / 5;
    // Example: range 1180 gives rough 236 and power 100; 100 and 200 fall short, so the step is
    // 500.
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double f : {1.0, 2.0, 5.0})
        if (f * power >= rough) return f * power;
    // Reached when rough exceeds five times its power, e.g. rough 700 gives the step 1000.
    return 10 * power;
}

// The ticks span the figures and zero, labelled as the user writes amounts.
void AddTicks(StatisticsChartData& chart, const NumberSettings& numbers) {
    // Both bounds start at 0, so zero always lies on the axis.
    double low = 0, high = 0;
    for (const ChartSeries& s : chart.Series)
        for (const double v : s.Values) low = std::min(low, v), high = std::max(high, v);
    // With no figures, or all of them zero, the axis spans 0 to 1.
    if (high <= low) high = low + 1;
    const double step = std::max(1.0, NiceStep(high - low));
    // Example: low −350, high 830, step 500 give first −500 and last 1000, so the ticks are −500,
    // 0, 500 and 1000.
    const double first = std::floor(low / step) * step, last = std::ceil(high / step) * step;
    // Half a step of slack keeps the last tick despite floating-point drift.
    for (double v = first; v <= last + step / 2; v += step)
        chart.Ticks.push_back({v, FormatWholeAmount(Currency::FromUnits(std::llround(v)), numbers)});
}

// The month rows of a listing, with the series of the columns given.
StatisticsChartData FromListing(const Listing& listing, const std::vector<std::pair<std::size_t, ChartLook>>& columns) {
    StatisticsChartData chart;
    // A heading over a table ends in a colon; a chart's title does not.
    chart.Title = listing.Caption;
    if (!chart.Title.empty() && chart.Title.back() == ':') chart.Title.pop_back();
    for (const auto& [column, look] : columns)
        chart.Series.push_back({look, column < listing.Columns.size() ? listing.Columns[column].Title : std::string(), {}});
    for (const ListingRow& row : listing.Rows) {
        // Headings, totals and rules are skipped, so each series holds exactly one figure per
        // month name.
        if (row.Kind != ListingRowKind::Line) continue;
        chart.Months.push_back(MonthOf(listing, row));
        for (std::size_t k = 0; k < columns.size(); ++k) chart.Series[k].Values.push_back(Figure(listing, row, columns[k].first));
    }
    return chart;
}




} // namespace

StatisticsChartData RevenueExpenditureChartData(const Listing& statistics, const NumberSettings& numbers) {
    StatisticsChartData chart =
        FromListing(statistics, {{1, ChartLook::Bars}, {2, ChartLook::HatchedBars}, {3, ChartLook::BoldLine}});
    AddTicks(chart, numbers);
    return chart;
}

StatisticsChartData LiquidityChartData(const Listing& byAccount, const NumberSettings& numbers) {
    std::vector<std::pair<std::size_t, ChartLook>> columns;
    // Column 0 holds the month, so the series start at column 1.
    for (std::size_t c = 1; c < byAccount.Columns.size(); ++c)
        columns.push_back({c, c + 1 == byAccount.Columns.size() ? ChartLook::BoldLine : ChartLook::Line});
    StatisticsChartData chart = FromListing(byAccount, columns);
    AddTicks(chart, numbers);
    return chart;
}

} // namespace velmora
