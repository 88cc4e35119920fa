#include "evaluations/listing.h"

namespace velmora {

const ListingValue& Listing::ValueAt(const ListingRow& row, std::size_t column) const {
    static const ListingValue kNone;
    return column < row.Values.size() ? row.Values[column] : kNone;
}

std::vector<ListingColumn> ColumnsOf(std::span<const ColumnSpec> specs, UiLanguage lang) {
    std::vector<ListingColumn> columns;
    columns.reserve(specs.size());
    for (const ColumnSpec& c : specs) columns.push_back({c.Id, Pick(lang, c.Title), {}, c.Twips, c.Align, c.Align, c.RuleWidth});
    return columns;
}

GridRows::GridRows(const Listing& listing) {
    std::size_t spacers = 0;
    for (const ListingRow& row : listing.Rows) spacers += row.EndsBlockOfFive ? 1 : 0;
    rows_.reserve(listing.Rows.size() + spacers);
    for (std::size_t r = 0; r < listing.Rows.size(); ++r) {
        rows_.push_back(static_cast<std::int32_t>(r));
        if (listing.Rows[r].EndsBlockOfFive) rows_.push_back(-1);
    }
}

int GridRows::ListingRowAt(int gridRow) const {
    return gridRow >= 0 && gridRow < Count() ? rows_[static_cast<std::size_t>(gridRow)] : -1;
}

const ListingRow* GridRows::At(const Listing& listing, int gridRow) const {
    const int r = ListingRowAt(gridRow);
    return r >= 0 && static_cast<std::size_t>(r) < listing.Rows.size() ? &listing.Rows[static_cast<std::size_t>(r)]
                                                                        : nullptr;
}

int GridRows::GridRowOf(int listingRow) const {
    if (listingRow < 0) return -1;
    // A grid row only runs ahead of its listing row, by the empty rows before it.
    for (int g = listingRow; g < Count(); ++g)
        if (rows_[static_cast<std::size_t>(g)] == listingRow) return g;
    return -1;
}

void AppendLine(Listing& listing, ListingRow row, FifthLineSpacer& spacer) {
    row.EndsBlockOfFive = spacer.LineListed();
    listing.Rows.push_back(std::move(row));
}

void AppendEmpty(Listing& listing) { listing.Rows.push_back(ListingRow{}); }

void AppendRule(Listing& listing, ListingRowKind kind) {
    ListingRow row;
    row.Kind = kind;
    listing.Rows.push_back(std::move(row));
}

} // namespace velmora
