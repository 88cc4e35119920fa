#include "output/listing_text.h"
#include "model/windows1252.h"

namespace velmora {

void WriteListingText(std::ostream& out, const Listing& listing, const ScreenFormat& format) {
    out << Utf8From1252(listing.Caption) << '\n';
    for (int h = 0; h < listing.HeaderRows; ++h) out << Utf8From1252(ScreenHeaderLine(listing, h)) << '\n';
    const GridRows rows(listing);
    std::string line;
    for (int g = 0; g < rows.Count(); ++g) {
        line.clear();
        AppendScreenLine(line, listing, rows.At(listing, g), format);
        out << Utf8From1252(line) << '\n';
    }
}

} // namespace velmora
