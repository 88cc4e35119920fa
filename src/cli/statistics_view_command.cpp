// velmora-cli view statistics: the statistics window's table, and after it
// the lines of its averages panel. The liquidity statistics run over the
// liquidity accounts of the books, or over those --accounts names (for
// this run only: the books are opened for reading).
#include "cli/chart_image.h"
#include "cli/cli.h"
#include "evaluations/listing_status.h"
#include "evaluations/statistics.h"
#include "evaluations/statistics_chart.h"
#include "model/windows1252.h"
#include "output/listing_text.h"

#include <charconv>
#include <ostream>
#include <sstream>

namespace velmora::cli {
namespace {

// The usage text for every form of the options that the checks in StatisticsView reject.
constexpr const char* kStatisticsUsage =
    "velmora-cli: view statistics takes NAME --revenue-expenditure\n"
    "   or: NAME --liquidity [--accounts N,N,...]\n"
    "   and --png FILE [--size WxH] for the chart as a picture\n";

constexpr int kMaxImageSide = 8000;

// "WxH", each side from 100 to 8000 pixels.
bool ImageSize(const std::string& text, int& width, int& height) {
    // Splits at the first 'x': "1000x600" gives width 1000 and height 600. "1000x600x2" fails
    // because "600x2" is not all digits, and "99x600" fails the lower bound of 100.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    const auto side = [](const std::string& t, int& v) {
        const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        return ec == std::errc() && end == t.data() + t.size() && v >= 100 && v <= kMaxImageSide;
    };
    return side(text.substr(0, x), width) && side(text.substr(x + 1), height);
}

// Splits on commas and needs each part to be a whole number of at least 1. An empty part in the
// middle, as in "1,,2", fails. std::getline yields no part after a trailing comma and none for an
// empty text, so "1,2," gives {1,2} and "" gives an empty list.
std::optional<std::vector<std::int32_t>> AccountNumbers(const std::string& text) {
    std::vector<std::int32_t> numbers;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, ',');) {
        std::int32_t n = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
        if (ec != std::errc() || end != part.data() + part.size() || n < 1) return std::nullopt;
        numbers.push_back(n);
    }
    return numbers;
}

} // namespace

int StatisticsView(const Options& options, Session& session, std::ostream& out, std::ostream& err) {
    CommandArguments split;
    std::string error;
    if (!SplitCommandArguments(options.Arguments, {"--revenue-expenditure", "--liquidity", "--accounts", "--png", "--size"},
                               split, error)) {
        err << "velmora-cli: " << error << "\n" << kStatisticsUsage;
        return kUsage;
    }
    const bool revenue = split.Flags.count("--revenue-expenditure") > 0, liquidity = split.Flags.count("--liquidity") > 0;
    std::optional<std::vector<std::int32_t>> accounts;
    // Parsed before the checks, so an unreadable list shows up as an empty optional in the usage
    // check.
    if (split.Values.count("--accounts")) accounts = AccountNumbers(split.Values.at("--accounts"));
    // Used when --size is not given.
    int width = 1000, height = 600;
    const bool sizeOk = !split.Values.count("--size") || ImageSize(split.Values.at("--size"), width, height);
    // Needs exactly two positionals, of which the second names the books. Exactly one of the two
    // kinds must be chosen. --accounts needs --liquidity and a readable list, and --size needs
    // --png.
    if (split.Positional.size() != 2 || revenue == liquidity || (split.Values.count("--accounts") && (!liquidity || !accounts)) ||
        !sizeOk || (split.Values.count("--size") && !split.Values.count("--png"))) {
        err << kStatisticsUsage;
        return kUsage;
    }
    Options named = options;
    named.Arguments = {split.Positional[1]};
    Bookkeeping bk;
    if (int status = OpenNamedBookkeeping(named, session, bk, OpenMode::ReadOnly); status != kOk) return status;
    if (accounts) {
        // Replaces the books' list of liquidity accounts in memory only, since the books are
        // read-only. If any account is refused, the command stops with kRefused.
        bk.LiquidityAccountCount = 0;
        for (const std::int32_t n : *accounts)
            if (!AddLiquidityAccount(session, bk, n)) return kRefused;
    }
    const std::optional<Statistics> statistics =
        BuildStatistics(session, bk, liquidity ? StatisticsKind::Liquidity : StatisticsKind::RevenueExpenditure);
    if (!statistics) return kRefused;
    TellListingStatus(session, statistics->Shown.Status);
    // A read failure is reported before any picture or text is written; any other status goes on
    // to the output.
    if (statistics->Shown.Status == ListingStatus::ReadFailed) return kFileProblem;
    if (split.Values.count("--png")) {
        // The liquidity chart is drawn from the per-account figures, the other chart from the
        // listing being shown. The picture is written before the text, and a failed picture stops
        // the command without any text.
        const StatisticsChartData chart =
            liquidity ? LiquidityChartData(LiquidityByAccount(session, bk), session.Numbers)
                      : RevenueExpenditureChartData(statistics->Shown, session.Numbers);
        const ChartImageResult image = WriteChartImage(Utf8From1252(ChartDataText(chart)), split.Values.at("--png"), width, height);
        if (image.Status != ChartImageStatus::Written) {
            err << "velmora-cli: " << image.Message << "\n";
            return kFileProblem;
        }
    }
    WriteListingText(out, statistics->Shown, {session.Dates, session.Numbers});
    // The averages lines follow the listing only when the statistics include averages.
    if (statistics->Averages)
        for (const std::string& line : AveragesPanelLines(*statistics->Averages, session.Numbers, session.Language))
            out << Utf8From1252(line) << "\n";
    return kOk;
}

} // namespace velmora::cli
