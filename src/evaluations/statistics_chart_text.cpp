/*
 * Writes chart data as tab-separated lines and reads it back. ChartDataText emits one T line, one
 * M line, an S line per series and a K line per tick, in that order. ChartDataOfText refuses the
 * whole text on any unknown or malformed line, on a series whose figure count differs from the
 * months read so far, or on fewer than two ticks. Numbers go through to_chars and from_chars,
 * which ignore the locale and read back the same double. Lines split at every newline and fields
 * at every tab, so texts come back unchanged only when they hold neither character.
 */
#include "evaluations/statistics_chart.h"

#include <charconv>
#include <cmath>
#include <sstream>

// Kept apart from the rest of the chart's description: the image renderer
// that velmora-cli loads reads the text with this alone.
namespace velmora {
namespace {

// Even an empty line yields one field, so f[0] always exists; a trailing tab adds an empty last
// field.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

std::optional<double> NumberOf(const std::string& text) {
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be one finite number: an empty text, trailing characters, inf or nan
    // give nothing.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string TextOf(double v) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    // This is the shortest form that reads back as the same double.
    return ec == std::errc() ? std::string(buffer, end) : "0";
}

} // namespace

std::string ChartDataText(const StatisticsChartData& chart) {
    std::string text = "T\t" + chart.Title + "\nM";
    for (const std::string& m : chart.Months) text += "\t" + m;
    text += "\n";
    for (const ChartSeries& s : chart.Series) {
        // The look is written as its enumerator's position (0 for Bars up to 3 for BoldLine), the
        // range the reader checks.
        text += "S\t" + std::to_string(static_cast<int>(s.Look)) + "\t" + s.Name;
        for (const double v : s.Values) text += "\t" + TextOf(v);
        text += "\n";
    }
    for (const ChartTick& t : chart.Ticks) text += "K\t" + TextOf(t.Value) + "\t" + t.Label + "\n";
    return text;
}

std::optional<StatisticsChartData> ChartDataOfText(const std::string& text) {
    StatisticsChartData chart;
    std::istringstream in(text);
    // The M line must come before the S lines, because each series is checked against the months
    // read so far.
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> f = Fields(line);
        if (f[0] == "T" && f.size() == 2) {
            chart.Title = f[1];
        } else if (f[0] == "M") {
            // A later M line replaces earlier months; an M alone gives none.
            chart.Months.assign(f.begin() + 1, f.end());
        } else if (f[0] == "S" && f.size() >= 3) {
            const std::optional<double> look = NumberOf(f[1]);
            // The look is read as a double, so "1.5" passes the range check and truncates to 1.
            if (!look || *look < 0 || *look > static_cast<int>(ChartLook::BoldLine)) return std::nullopt;
            ChartSeries s{static_cast<ChartLook>(static_cast<int>(*look)), f[2], {}};
            for (std::size_t k = 3; k < f.size(); ++k) {
                const std::optional<double> v = NumberOf(f[k]);
                if (!v) return std::nullopt;
                s.Values.push_back(*v);
            }
            if (s.Values.size() != chart.Months.size()) return std::nullopt;
            chart.Series.push_back(std::move(s));
        } else if (f[0] == "K" && f.size() == 3) {
            const std::optional<double> v = NumberOf(f[1]);
            if (!v) return std::nullopt;
            chart.Ticks.push_back({*v, f[2]});
        } else {
            return std::nullopt;
        }
    }
    // AddTicks always yields at least two ticks: its first lies at or below the lowest figure and
    // its last above the highest.
    if (chart.Ticks.size() < 2) return std::nullopt;
    return chart;
}

} // namespace velmora
