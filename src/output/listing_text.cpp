#include "output/listing_text.h"
#include "model/windows1252.h"

#include <algorithm>

namespace velmora {

void WriteListingText(std::ostream& out, const Listing& listing, const ScreenFormat& format) {
    out << Utf8From1252(listing.Caption) << '\n';
    for (int h = 0; h < listing.HeaderRows; ++h) out << Utf8From1252(ScreenHeaderLine(listing, h)) << '\n';
    const GridRows rows(listing);
    // Lines are made into one buffer and handed on a block at a time; the
    // few lines with a character beyond ASCII are converted where they stand.
    constexpr std::size_t kBlock = 64 * 1024;
    std::string line, block;
    block.reserve(kBlock + 1024);
    for (int g = 0; g < rows.Count(); ++g) {
        const std::size_t start = block.size();
        AppendScreenLine(block, listing, rows.At(listing, g), format);
        const auto beyondAscii = [](char c) { return static_cast<unsigned char>(c) >= 0x80; };
        if (std::any_of(block.begin() + static_cast<std::ptrdiff_t>(start), block.end(), beyondAscii)) {
            line.assign(block, start);
            block.resize(start);
            AppendUtf8From1252(block, line);
        }
        block += '\n';
        if (block.size() >= kBlock) {
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
            block.clear();
        }
    }
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
}

} // namespace velmora
