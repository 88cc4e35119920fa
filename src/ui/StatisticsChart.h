#pragma once
// A statistic's chart drawn with Qt Charts from the core's description of
// it: bars and lines over the months, the amount axis with the user's
// labels. Bars differ in pattern and lines in dash and width as well as
// in colour, so that a black and white printout keeps them apart. The
// window shows the chart; the image renderer of velmora-cli draws the
// same into a picture.
#include <QString>
#include <functional>
#include <string>

class QChart;
class QImage;
class QSize;

namespace velmora {
struct StatisticsChartData;
}

namespace velmora::ui {

// `text` turns the description's texts into QStrings (they are
// Windows-1252 in the window, UTF-8 in the image renderer).
QChart* MakeStatisticsChart(const StatisticsChartData& data, const std::function<QString(const std::string&)>& text);

// The chart drawn into an image of the size given, on white.
QImage ChartImage(QChart& chart, const QSize& size);

} // namespace velmora::ui
