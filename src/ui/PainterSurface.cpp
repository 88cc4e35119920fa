#include "ui/PainterSurface.h"

#include "ui/QtText.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPen>

namespace velmora::ui {
namespace {

QString FamilyOf(FontFace face) {
    return face == FontFace::CourierNew ? QStringLiteral("Liberation Mono") : QStringLiteral("Liberation Sans");
}

} // namespace

PainterSurface::PainterSurface(QPagedPaintDevice& device, QPainter& painter, std::function<bool()> cancelled,
                               std::function<void(const std::string&)> progress, std::function<void()> pageEnded)
    : device_(device), painter_(painter), cancelled_(std::move(cancelled)), progress_(std::move(progress)),
      pageEnded_(std::move(pageEnded)) {
    font_ = QFont(FamilyOf(FontFace::Arial));
    font_.setPointSize(10);
}

bool PainterSurface::FontInstalled(FontFace face) { return QFontDatabase::families().contains(FamilyOf(face)); }

double PainterSurface::Twips(double pixels) const { return pixels * 1440.0 / device_.logicalDpiY(); }
double PainterSurface::Pixels(double twips) const { return twips * device_.logicalDpiY() / 1440.0; }

bool PainterSurface::SetFont(const PrintFont& font) {
    if (!FontInstalled(font.Face)) return false;
    QFont f(FamilyOf(font.Face));
    f.setPointSize(font.Points);
    f.setBold(font.Bold);
    f.setUnderline(font.Underline);
    font_ = f;
    face_ = font.Face;
    points_ = font.Points;
    painter_.setFont(QFont(font_, &device_));
    return true;
}

void PainterSurface::SetLandscape(bool landscape) {
    device_.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void PainterSurface::Draw(double x, const std::string& text) {
    const QFontMetricsF metrics(painter_.font(), &device_);
    painter_.drawText(QPointF(x, y_ + metrics.ascent()), ToQt(text));
    x_ = x + metrics.horizontalAdvance(ToQt(text));
    pageUsed_ = true;
}

// A print column is the average character width the printouts' fonts
// declare (0.441 of the size for Arial, 0.6 for Courier New); the
// metric-compatible fonts declare other averages, so the columns are taken
// from the originals, where every printout's layout was measured.
void PainterSurface::TextAt(int column, const std::string& text) { Draw(Pixels(ColumnTwips(column)), text); }

int PainterSurface::ColumnTwips(int column) const {
    const double ems = face_ == FontFace::CourierNew ? 1229.0 / 2048 : 904.0 / 2048;
    return static_cast<int>(column * ems * points_ * 20);
}

void PainterSurface::Text(const std::string& text) { Draw(x_, text); }

void PainterSurface::RightAligned(const std::string& text, int widthTwips) {
    const QFontMetricsF metrics(painter_.font(), &device_);
    const double end = x_ + Pixels(widthTwips);
    Draw(end - metrics.horizontalAdvance(ToQt(text)), text);
    x_ = end;
}

void PainterSurface::NewLine() {
    y_ += QFontMetricsF(painter_.font(), &device_).lineSpacing();
    x_ = 0;
}

// A rule is a row of its own between the lines it separates: drawn through
// the middle of its row, so that it never strikes through the total below.
void PainterSurface::Rule(int fromTwips, int toTwips) {
    const double row = QFontMetricsF(painter_.font(), &device_).lineSpacing();
    const double y = y_ + row / 2;
    painter_.save();
    painter_.setPen(QPen(Qt::black, Pixels(15)));
    painter_.drawLine(QPointF(Pixels(fromTwips), y), QPointF(Pixels(toTwips), y));
    painter_.restore();
    y_ += row;
    pageUsed_ = true;
}

void PainterSurface::NewPage() {
    if (pageEnded_) pageEnded_();
    device_.newPage();
    x_ = y_ = 0;
    pageUsed_ = false;
}

// The caller ends the painter: one document per print request.
void PainterSurface::EndDocument() { x_ = y_ = 0; }

int PainterSurface::PageHeightTwips() const {
    return static_cast<int>(Twips(device_.pageLayout().paintRectPixels(device_.logicalDpiY()).height()));
}

int PainterSurface::PageWidthTwips() const {
    return static_cast<int>(Twips(device_.pageLayout().paintRectPixels(device_.logicalDpiX()).width()));
}

int PainterSurface::CurrentYTwips() const { return static_cast<int>(Twips(y_)); }

int PainterSurface::TextHeightTwips(const std::string&) const {
    return static_cast<int>(Twips(QFontMetricsF(painter_.font(), &device_).height()));
}

int PainterSurface::TextWidthTwips(const std::string& text) const {
    return static_cast<int>(Twips(QFontMetricsF(painter_.font(), &device_).horizontalAdvance(ToQt(text))));
}

void PainterSurface::Progress(const std::string& caption) {
    if (progress_) progress_(caption);
}

} // namespace velmora::ui
