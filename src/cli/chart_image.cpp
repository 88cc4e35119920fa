// Has the image renderer module draw a chart.
#include "cli/chart_image.h"

#include "cli/renderer_module.h"

#include <filesystem>
#include <system_error>

namespace velmora::cli {

ChartImageResult WriteChartImage(const std::string& chartText, const std::string& path, int width, int height) {
    using Render = int (*)(const char*, const char*, int, int);
    std::string error;
    auto render = reinterpret_cast<Render>(RendererEntry("velmora_chart_image.so", "VelmoraChartImage", error));
    if (render == nullptr) return {ChartImageStatus::NoRenderer, error};
    // Drawn beside the file and renamed over it: a picture is whole or not there.
    const std::string part = path + ".part";
    const int status = render(chartText.c_str(), part.c_str(), width, height);
    std::error_code ec;
    if (status == 0) std::filesystem::rename(part, path, ec);
    if (status == 0 && !ec) return {ChartImageStatus::Written, {}};
    std::filesystem::remove(part, ec);
    if (status == 2) return {ChartImageStatus::NoRenderer, "the chart could not be read"};
    return {ChartImageStatus::WriteFailed, "Error writing file " + path};
}

} // namespace velmora::cli
