#pragma once
// A listing as the grid and velmora-cli show it, for tests that compare
// what the user sees.
#include "evaluations/listing.h"
#include "model/session.h"
#include "output/screen_listing.h"

#include <string>
#include <vector>

namespace velmora::test {

inline ScreenFormat FormatOf(const Session& s) { return {s.Dates, s.Numbers}; }

// Every grid row, cells separated by tabs.
inline std::vector<std::string> ScreenLines(const Listing& listing, const Session& s) {
    std::vector<std::string> lines;
    const GridRows rows(listing);
    for (int g = 0; g < rows.Count(); ++g) lines.push_back(ScreenLine(listing, rows.At(listing, g), FormatOf(s)));
    return lines;
}

// The header rows and every grid row, a line each.
inline std::string ScreenText(const Listing& listing, const Session& s) {
    std::string text;
    for (int h = 0; h < listing.HeaderRows; ++h) text += ScreenHeaderLine(listing, h) + "\n";
    for (const std::string& line : ScreenLines(listing, s)) text += line + "\n";
    return text;
}

// A cell of a row as the grid shows it.
inline std::string Cell(const Listing& listing, const ListingRow& row, std::size_t column, const Session& s) {
    return ScreenCell(listing, &row, column, FormatOf(s));
}

} // namespace velmora::test
