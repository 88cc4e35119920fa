#pragma once
// How every evaluation lays out its grid: rows filled from tab-separated
// texts, an empty row after every fifth listed line so that the eye can
// follow a line across, and underline rows that close a block of totals.
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The cells of one grid row as the grid takes them: joined by tabs.
std::string TabJoined(const std::vector<std::string>& cells);

// n underscores: the cell of an underline row.
std::string Underscores(int n);

// Counts the lines of a listing for the empty separator rows. A listed line
// asks whether an empty row follows it (after every fifth); a total row
// counts as a line but is never followed by one.
class FifthLineSpacer {
public:
    bool LineListed() { return ++RowCounter % 5 == 0; }
    void TotalListed() { ++RowCounter; }
    int Count() const { return RowCounter; }

private:
    int RowCounter = 0;
};

// Whether a cell holds an account number: digits and nothing else (blank
// and computed or summed lines name no account).
bool DigitsOnly(std::string_view text);

// Every "&" doubled, so that an account name shows literally in a label
// instead of marking an access key.
std::string DoubleAmpersands(std::string_view text);

} // namespace velmora
