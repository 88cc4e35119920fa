/*
 * Small text helpers for grids: cells joined by tabs, underscore cells for underline rows, doubled
 * ampersands for labels, and a test for a cell that holds an account number.
 */
#include "evaluations/listing_rows.h"

#include <algorithm>

namespace velmora {

std::string TabJoined(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) line.push_back('\t');
        line += cells[i];
    }
    return line;
}

// A zero or negative n gives an empty cell.
std::string Underscores(int n) { return std::string(static_cast<std::size_t>(n > 0 ? n : 0), '_'); }

std::string DoubleAmpersands(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out.push_back(c);
        if (c == '&') out.push_back('&');
    }
    return out;
}

bool DigitsOnly(std::string_view text) {
    // An empty text counts as no account number.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace velmora
