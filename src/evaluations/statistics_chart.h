#pragma once
// What the chart of a statistic shows, before any drawing: the months
// along the bottom, the series (bars or lines) with a figure a month, and
// the amount axis's ticks with their labels in the user's number format.
// The window draws it with Qt Charts; velmora-cli hands it, as text, to
// the image renderer it loads only when asked for a picture.
#include "evaluations/listing.h"
#include "model/number_settings.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

enum class ChartLook { Bars, HatchedBars, Line, BoldLine };

struct ChartSeries {
    ChartLook Look = ChartLook::Line;
    std::string Name;
    std::vector<double> Values; // a figure a month, whole units
};

struct ChartTick {
    double Value = 0;
    std::string Label;
};

struct StatisticsChartData {
    std::string Title;
    std::vector<std::string> Months;
    std::vector<ChartSeries> Series;
    std::vector<ChartTick> Ticks; // from the lowest to the highest; the axis spans them
};

// Revenue and expenditure as bars, the result as a line (the statistics
// listing: month, revenue, expenditure, difference).
StatisticsChartData RevenueExpenditureChartData(const Listing& statistics, const NumberSettings& numbers);
// A line per liquidity account and a bold one for their sum (the listing
// of LiquidityByAccount).
StatisticsChartData LiquidityChartData(const Listing& byAccount, const NumberSettings& numbers);

// The chart as lines of text, fields separated by tabs, in the texts'
// own bytes: "T" title; "M" the months; "S" look, name, figures; "K"
// value, label. ChartDataOfText reads it back (nothing for a damaged text).
std::string ChartDataText(const StatisticsChartData& chart);
std::optional<StatisticsChartData> ChartDataOfText(const std::string& text);

} // namespace velmora
