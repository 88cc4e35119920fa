#pragma once
// A print surface that writes down what a printout draws, one step a line,
// with fixed metrics (A4, a character 1/12 inch wide per 10 points, a line
// 1.2 times the font's size): what the golden recordings of the printouts
// compare, and what a test cancels at a chosen page.
#include "output/print_surface.h"

#include <string>

namespace velmora {

class RecordingSurface : public PrintSurface {
public:
    // cancelAfterPage: the job counts as cancelled once that many pages
    // were begun (0: never).
    explicit RecordingSurface(int cancelAfterPage = 0) : cancelAfterPage_(cancelAfterPage) {}

    const std::string& Recording() const { return recording_; }
    int Pages() const { return pages_; }
    int Documents() const { return documents_; }
    // Fonts the surface does not have ("Courier New" in a test of the message).
    void Lacks(FontFace face) { lacking_ = static_cast<int>(face); }

    bool SetFont(const PrintFont& font) override;
    void SetLandscape(bool landscape) override;
    void TextAt(int column, const std::string& text) override;
    void Text(const std::string& text) override;
    void RightAligned(const std::string& text, int widthTwips) override;
    void NewLine() override;
    void Rule(int fromTwips, int toTwips) override;
    void NewPage() override;
    void EndDocument() override;
    int PageHeightTwips() const override { return landscape_ ? 11906 : 16838; }
    int PageWidthTwips() const override { return landscape_ ? 16838 : 11906; }
    int CurrentYTwips() const override { return y_; }
    int TextHeightTwips(const std::string& text) const override;
    int TextWidthTwips(const std::string& text) const override;
    int ColumnTwips(int column) const override { return column * CharWidth(); }
    bool Cancelled() const override { return cancelAfterPage_ > 0 && pages_ >= cancelAfterPage_; }
    void Progress(const std::string& caption) override;

private:
    void Line(const std::string& step);
    int LineHeight() const { return font_.Points * 24; }
    int CharWidth() const { return font_.Points * 12; }

    std::string recording_;
    PrintFont font_;
    bool landscape_ = false;
    int y_ = 0, x_ = 0;
    int pages_ = 0, documents_ = 0;
    int cancelAfterPage_ = 0;
    int lacking_ = -1;
    bool pageOpen_ = false;
};

} // namespace velmora
