#pragma once
// The print surface on a page device: a printer, the print preview's pages
// or a PDF file. Twips are converted by the device's resolution, print
// columns are the current font's average character width, and the
// printouts' fonts are the metric-compatible Liberation fonts.
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include "output/print_surface.h"

#include <QFont>
#include <QPainter>
#include <functional>

class QPagedPaintDevice;

namespace velmora::ui {

class PainterSurface : public PrintSurface {
public:
    // The painter is begun on the device by the caller and ended after
    // the document; `cancelled` tells whether the user cancelled;
    // `progress` shows the report's progress.
    // `pageEnded` runs after every page (the wait for room for temporary files).
    PainterSurface(QPagedPaintDevice& device, QPainter& painter, std::function<bool()> cancelled = {},
                   std::function<void(const std::string&)> progress = {}, std::function<void()> pageEnded = {});

    bool SetFont(const PrintFont& font) override;
    void SetLandscape(bool landscape) override;
    void TextAt(int column, const std::string& text) override;
    void Text(const std::string& text) override;
    void RightAligned(const std::string& text, int widthTwips) override;
    void NewLine() override;
    void Rule(int fromTwips, int toTwips) override;
    void NewPage() override;
    void EndDocument() override;
    int PageHeightTwips() const override;
    int PageWidthTwips() const override;
    int CurrentYTwips() const override;
    int TextHeightTwips(const std::string& text) const override;
    int TextWidthTwips(const std::string& text) const override;
    int ColumnTwips(int column) const override;
    bool Cancelled() const override { return cancelled_ && cancelled_(); }
    void Progress(const std::string& caption) override;

    // Whether the family a face maps to is installed.
    static bool FontInstalled(FontFace face);

private:
    double Twips(double pixels) const;
    double Pixels(double twips) const;
    void Draw(double x, const std::string& text);

    QPagedPaintDevice& device_;
    QPainter& painter_;
    std::function<bool()> cancelled_;
    std::function<void(const std::string&)> progress_;
    std::function<void()> pageEnded_;
    QFont font_;
    FontFace face_ = FontFace::Arial;
    int points_ = 10;
    double x_ = 0, y_ = 0; // pixels from the printable area's top left
    bool pageUsed_ = false;
};

} // namespace velmora::ui
