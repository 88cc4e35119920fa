// Loads the image renderer beside the program (never from a path the
// environment or the command line could name) and has it draw a chart.
#include "cli/chart_image.h"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>
#include <vector>

namespace velmora::cli {
namespace {

constexpr const char* kModuleName = "velmora_chart_image.so";

// Beside the program in the build, under lib/velmora once installed.
std::vector<std::filesystem::path> ModulePlaces() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const std::filesystem::path dir = program.parent_path();
    return {dir / kModuleName, dir.parent_path() / "lib" / "velmora" / kModuleName};
}

} // namespace

ChartImageResult WriteChartImage(const std::string& chartText, const std::string& path, int width, int height) {
    using Render = int (*)(const char*, const char*, int, int);
    for (const std::filesystem::path& place : ModulePlaces()) {
        if (!std::filesystem::exists(place)) continue;
        void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) return {ChartImageStatus::NoRenderer, dlerror()};
        auto render = reinterpret_cast<Render>(dlsym(module, "VelmoraChartImage"));
        if (render == nullptr) return {ChartImageStatus::NoRenderer, place.string() + ": no VelmoraChartImage"};
        // Drawn beside the file and renamed over it: a picture is whole or not there.
        const std::string part = path + ".part";
        // The module stays loaded: the toolkit it started lives until the end.
        const int status = render(chartText.c_str(), part.c_str(), width, height);
        std::error_code ec;
        if (status == 0) std::filesystem::rename(part, path, ec);
        if (status == 0 && !ec) return {ChartImageStatus::Written, {}};
        std::filesystem::remove(part, ec);
        if (status == 2) return {ChartImageStatus::NoRenderer, "the chart could not be read"};
        return {ChartImageStatus::WriteFailed, "Error writing file " + path};
    }
    return {ChartImageStatus::NoRenderer, std::string(kModuleName) + " is not installed beside the program"};
}

} // namespace velmora::cli
