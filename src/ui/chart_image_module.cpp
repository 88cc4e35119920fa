// The image renderer of velmora-cli: a module the command line loads only
// when a chart is asked for as a picture, so that every other command
// starts without the window toolkit. It reads the chart's description as
// text (UTF-8) and draws it with the window's own chart code, offscreen.
#include "evaluations/statistics_chart.h"
#include "ui/StatisticsChart.h"

#include <QApplication>
#include <QChart>
#include <QImage>
#include <memory>

namespace {

// The toolkit for one picture, gone again before the program ends (a
// toolkit left to the exit handlers would outlive its own parts).
std::unique_ptr<QApplication> StartApplication() {
    if (QApplication::instance() != nullptr) return nullptr;
    // No screen is needed for a picture.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "velmora-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace

// 0: written; 1: the file could not be written; 2: the description is damaged.
extern "C" __attribute__((visibility("default"))) int VelmoraChartImage(const char* chartText, const char* path,
                                                                      int width, int height) {
    const std::optional<velmora::StatisticsChartData> data = velmora::ChartDataOfText(chartText);
    if (!data) return 2;
    const std::unique_ptr<QApplication> application = StartApplication();
    const auto utf8 = [](const std::string& text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); };
    bool saved = false;
    {
        std::unique_ptr<QChart> chart(velmora::ui::MakeStatisticsChart(*data, utf8));
        const QImage image = velmora::ui::ChartImage(*chart, QSize(width, height));
        saved = image.save(QString::fromLocal8Bit(path), "PNG");
    }
    return saved ? 0 : 1;
}
