#pragma once
// What a printout draws on: the page of a printer, of a PDF file, of the
// preview, or a recording in a test. Reports place text at print columns
// (character positions in the current font, as a typewriter's tab stops)
// and amounts right-aligned in a width of twips; the surface knows the
// page's size and the font's metrics. Texts are Windows-1252 bytes.
#include <string>

namespace velmora {

// The printouts' two faces; the surface maps them to the fonts it has
// (the metric-compatible Liberation fonts on Linux).
enum class FontFace { Arial, CourierNew };

struct PrintFont {
    FontFace Face = FontFace::Arial;
    int Points = 10;
    bool Bold = false;
    bool Underline = false;
};

const char* FontFaceName(FontFace face); // "Arial", "Courier New"

class PrintSurface {
public:
    virtual ~PrintSurface() = default;

    // False when the font is not there (nothing drawn with it).
    virtual bool SetFont(const PrintFont& font) = 0;
    // For the pages from the next one on.
    virtual void SetLandscape(bool landscape) = 0;

    // Text at a print column of the current line, or where the last one
    // ended; the line is not ended.
    virtual void TextAt(int column, const std::string& text) = 0;
    virtual void Text(const std::string& text) = 0;
    // Text ending widthTwips to the right of the current position.
    virtual void RightAligned(const std::string& text, int widthTwips) = 0;
    virtual void NewLine() = 0;
    // A black line from x to x (twips) 360 twips below the top of the
    // current line; the position then moves 240 twips down.
    virtual void Rule(int fromTwips, int toTwips) = 0;
    virtual void NewPage() = 0;
    // The whole document is done: one document per print request.
    virtual void EndDocument() = 0;

    virtual int PageHeightTwips() const = 0;
    virtual int PageWidthTwips() const = 0;
    virtual int CurrentYTwips() const = 0;
    virtual int TextHeightTwips(const std::string& text) const = 0;
    virtual int TextWidthTwips(const std::string& text) const = 0;
    // Where a print column of the current font starts, in twips.
    virtual int ColumnTwips(int column) const = 0;

    // The user cancelled the job; the report stops after the current page.
    virtual bool Cancelled() const = 0;
    // The progress in the report's words ("Printing chart of accounts").
    virtual void Progress(const std::string& caption) = 0;
};

} // namespace velmora
