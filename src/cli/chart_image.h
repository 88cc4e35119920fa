#pragma once
// A chart as a PNG picture, drawn by the image renderer module that is
// loaded only for it.
#include <string>

namespace velmora::cli {

enum class ChartImageStatus { Written, WriteFailed, NoRenderer };
struct ChartImageResult {
    ChartImageStatus Status = ChartImageStatus::NoRenderer;
    std::string Message;
};

// chartText: the chart's description (ChartDataText) in UTF-8.
ChartImageResult WriteChartImage(const std::string& chartText, const std::string& path, int width, int height);

} // namespace velmora::cli
