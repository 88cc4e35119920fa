/*
 * Turns the core's StatisticsChartData into a Qt Charts QChart, and draws a chart into an image.
 * MakeStatisticsChart puts a month axis along the bottom. When there are at least two ticks, it
 * adds a left amount axis made from the data's ticks, and all bar-like series share one QBarSeries
 * while each line gets a pen chosen by its running index. The returned chart has no owner here.
 */
#include "ui/StatisticsChart.h"

#include "evaluations/statistics_chart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsScene>
#include <QImage>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <iterator>

namespace velmora::ui {
namespace {

// Lines of the accounts: each its own dash and hue; the sum bold and solid.
const Qt::PenStyle kLineStyles[] = {Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};

QPen LinePen(ChartLook look, int index) {
    // A BoldLine series always gets the same black 3-pixel pen, whatever its index.
    if (look == ChartLook::BoldLine) return QPen(Qt::black, 3);
    // Hue steps by 67 degrees per line and wraps at 360: index 1 gives 67, index 6 gives 402 % 360
    // = 42.
    const QColor hue = QColor::fromHsv((index * 67) % 360, 200, 140);
    return QPen(hue, 1.5, kLineStyles[static_cast<std::size_t>(index) % std::size(kLineStyles)]);
}

QBarSet* BarSet(const ChartSeries& s, const QString& name) {
    auto* set = new QBarSet(name);
    for (const double v : s.Values) *set << v;
    // Plain Bars are solid grey, and every other look sent here is hatched, so the two stay apart
    // in black and white.
    if (s.Look == ChartLook::Bars) {
        set->setColor(QColor(70, 70, 70));
    } else {
        set->setBrush(QBrush(QColor(90, 90, 90), Qt::BDiagPattern));
    }
    set->setBorderColor(Qt::black);
    return set;
}

QLineSeries* Line(const ChartSeries& s, const QString& name, int index) {
    auto* line = new QLineSeries;
    line->setName(name);
    // x is the value's position, 0 for the first month, matching the category index on the month
    // axis.
    for (std::size_t k = 0; k < s.Values.size(); ++k) line->append(static_cast<double>(k), s.Values[k]);
    line->setPen(LinePen(s.Look, index));
    line->setPointsVisible(true);
    return line;
}

// The amounts as the user writes them, which a printf pattern cannot do.
QCategoryAxis* AmountAxis(const StatisticsChartData& data, const std::function<QString(const std::string&)>& text) {
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The range runs from the first tick to the last, so the ticks must be in ascending order; the
    // caller ensures there are at least two.
    axis->setRange(data.Ticks.front().Value, data.Ticks.back().Value);
    axis->setStartValue(data.Ticks.front().Value);
    for (const ChartTick& t : data.Ticks) axis->append(text(t.Label), t.Value);
    return axis;
}

} // namespace

QChart* MakeStatisticsChart(const StatisticsChartData& data, const std::function<QString(const std::string&)>& text) {
    auto* chart = new QChart;
    chart->setTitle(text(data.Title));
    QFont titleFont = chart->titleFont();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    chart->setTitleFont(titleFont);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto* months = new QBarCategoryAxis;
    for (const std::string& m : data.Months) months->append(text(m));
    chart->addAxis(months, Qt::AlignBottom);
    // With fewer than two ticks there is no amount range, so the chart keeps only its month axis
    // and gets no series.
    if (data.Ticks.size() < 2) return chart;
    QCategoryAxis* amounts = AmountAxis(data, text);
    chart->addAxis(amounts, Qt::AlignLeft);
    QBarSeries* bars = nullptr;
    std::vector<QAbstractSeries*> series;
    int index = 0;
    for (const ChartSeries& s : data.Series) {
        if (s.Look == ChartLook::Bars || s.Look == ChartLook::HatchedBars) {
            // The first bar-like series creates the shared QBarSeries at its place in the list,
            // and later ones join it, so their bars stand side by side within each month.
            if (bars == nullptr) series.push_back(bars = new QBarSeries);
            bars->append(BarSet(s, text(s.Name)));
        } else {
            // index counts only lines, so lines are numbered 0, 1, 2 whatever bars come between
            // them.
            series.push_back(Line(s, text(s.Name), index++));
        }
    }
    // Each series is added to the chart before attachAxis, because it can only attach to axes of
    // its own chart.
    for (QAbstractSeries* s : series) {
        chart->addSeries(s);
        s->attachAxis(months);
        s->attachAxis(amounts);
    }
    return chart;
}

// The chart is lent to a local scene only for drawing, and it is removed before the scene is
// destroyed, since a scene deletes the items it still holds.
QImage ChartImage(QChart& chart, const QSize& size) {
    QGraphicsScene scene;
    scene.addItem(&chart);
    chart.setGeometry(QRectF(QPointF(0, 0), QSizeF(size)));
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    scene.removeItem(&chart);
    return image;
}

} // namespace velmora::ui
