/*
 * Records each drawing call as one text line and tracks x and y in twips with fixed metrics taken
 * from the current font's points. Every recorded step passes through Line, which opens a page
 * lazily, so the page marker, the page count and the test cancellation follow the first step drawn
 * on a page, not NewPage. Progress writes straight to the recording and opens no page.
 */
#include "output/recording_surface.h"

namespace velmora {

const char* FontFaceName(FontFace face) { return face == FontFace::CourierNew ? "Courier New" : "Arial"; }

void RecordingSurface::Line(const std::string& step) {
    // A page is counted when its first step is written; Cancelled compares this count, so a job
    // counts as cancelled as soon as the chosen page is begun.
    if (!pageOpen_) {
        pageOpen_ = true;
        ++pages_;
        recording_ += "-- page " + std::to_string(pages_) + (landscape_ ? " landscape" : "") + "\n";
    }
    recording_ += step + "\n";
}

bool RecordingSurface::SetFont(const PrintFont& font) {
    // A lacking face leaves the previous font and its metrics in place and records nothing.
    if (static_cast<int>(font.Face) == lacking_) return false;
    font_ = font;
    Line(std::string("font ") + FontFaceName(font.Face) + " " + std::to_string(font.Points) + (font.Bold ? " bold" : "") +
         (font.Underline ? " underline" : ""));
    return true;
}

void RecordingSurface::SetLandscape(bool landscape) { landscape_ = landscape; }

void RecordingSurface::TextAt(int column, const std::string& text) {
    Line("at " + std::to_string(column) + ": " + text);
    // x is set from the column, not added to: column 12 at 10 points starts at 1440 twips.
    x_ = column * CharWidth() + TextWidthTwips(text);
}

void RecordingSurface::Text(const std::string& text) {
    Line("text: " + text);
    x_ += TextWidthTwips(text);
}

void RecordingSurface::RightAligned(const std::string& text, int widthTwips) {
    Line("right " + std::to_string(widthTwips) + ": " + text);
    x_ += widthTwips;
}

void RecordingSurface::NewLine() {
    Line("newline");
    y_ += LineHeight();
    x_ = 0;
}

void RecordingSurface::Rule(int fromTwips, int toTwips) {
    Line("rule " + std::to_string(fromTwips) + "-" + std::to_string(toTwips));
    y_ += 240;
}

void RecordingSurface::NewPage() {
    if (!pageOpen_) Line("newline"); // an empty page still is one
    pageOpen_ = false;
    y_ = 0;
    x_ = 0;
}

void RecordingSurface::EndDocument() {
    recording_ += "-- end of document\n";
    ++documents_;
    pageOpen_ = false;
    y_ = 0;
}

int RecordingSurface::TextHeightTwips(const std::string&) const { return LineHeight(); }

int RecordingSurface::TextWidthTwips(const std::string& text) const {
    return static_cast<int>(text.size()) * CharWidth();
}

void RecordingSurface::Progress(const std::string& caption) { recording_ += "-- progress: " + caption + "\n"; }

} // namespace velmora
