#pragma once
// A listing as the screen grid shows it, its rows laid out by GridRows:
// figures in the amount format of the user's settings, dates as short
// dates, headings and labels set apart by their blanks, and rules drawn as
// underscores or equals signs. The window's grid and velmora-cli view show
// the same cells.
#include "evaluations/listing.h"
#include "model/dates.h"
#include "model/number_settings.h"

#include <string>

namespace velmora {

// The warning mark of a fixed planning account where text stands for the
// grid's picture.
inline constexpr char kFixWarningText[] = "!";

struct ScreenFormat {
    DateSettings Dates;
    NumberSettings Numbers;
};

// A figure in parentheses when negative, empty when zero.
std::string FormatBracketed(const BracketedAmount& figure, const NumberSettings& ns);
std::string FormatBracketed(const BracketedWholeAmount& figure, const NumberSettings& ns);

// The text of a cell; an empty text for the row after a block of five
// (row nullptr) and for a column beyond the listing's.
std::string ScreenCell(const Listing& listing, const ListingRow* row, std::size_t column, const ScreenFormat& format);
// The text of a heading cell in header row 0, 1 or 2.
std::string ScreenTitle(const Listing& listing, int headerRow, std::size_t column);
// The same, added to `out`: a listing of tens of thousands of rows is made
// line by line into one buffer.
void AppendScreenCell(std::string& out, const Listing& listing, const ListingRow* row, std::size_t column,
                      const ScreenFormat& format);
// Every cell of a row (or of a header row) joined by tabs, as the grid takes a row.
std::string ScreenLine(const Listing& listing, const ListingRow* row, const ScreenFormat& format);
void AppendScreenLine(std::string& out, const Listing& listing, const ListingRow* row, const ScreenFormat& format);
std::string ScreenHeaderLine(const Listing& listing, int headerRow);
// The widest cell a column shows, for the grid to size the column by what
// it holds rather than by a width laid out for the longest there could be:
// in a column of amounts the largest or the smallest amount (a sign widens
// it), in a column of texts the longest text with its indentation; empty
// for other columns and for a column without any.
std::string WidestCell(const Listing& listing, std::size_t column, const ScreenFormat& format);

} // namespace velmora
