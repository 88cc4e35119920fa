/*
 * Stores a listing's rows compactly and maps them onto the rows of a grid. Each row points into
 * the one shared Values vector through FirstValue and ValueCount. Each text value points into the
 * one Texts string by offset and length, so values must go in through Add and AddText. Replace
 * rewrites a row in place and copies its texts over from the other listing. AppendLine marks every
 * fifth line through a FifthLineSpacer, and GridRows turns each marked row into that row followed
 * by a -1 spacer.
 */
#include "evaluations/listing.h"

#include <algorithm>
#include <cstdint>

namespace velmora {

// ValueAt returns this for columns past a row's ValueCount; being static, the reference it returns
// stays valid.
const ListingValue Listing::kNoValue{};

void Listing::Reserve(std::size_t rows) {
    Rows.reserve(rows);
    // Assumes each row fills every column; a row with fewer values just leaves the reserved room
    // unused.
    Values.reserve(rows * Columns.size());
}

ListingText Listing::AddText(std::string_view text, int indent) {
    // No text of a listing comes near this: names, labels and posting
    // texts are a few dozen characters.
    const std::size_t length = std::min<std::size_t>(text.size(), UINT16_MAX);
    // The offset is the end of Texts before appending, and a negative indent is stored as 0.
    const ListingText added{static_cast<std::uint32_t>(Texts.size()), static_cast<std::uint16_t>(length),
                            static_cast<std::uint16_t>(indent > 0 ? indent : 0)};
    Texts.append(text.substr(0, length));
    return added;
}

void Listing::Add(ListingRow row, std::span<ListingValue> values) {
    // Any FirstValue or ValueCount the caller set is overwritten, so a row always points at the
    // values appended with it.
    row.FirstValue = static_cast<std::uint32_t>(Values.size());
    row.ValueCount = static_cast<std::uint16_t>(values.size());
    Values.insert(Values.end(), values.begin(), values.end());
    Rows.push_back(row);
}

void Listing::Replace(std::size_t index, const Listing& from, const ListingRow& row) {
    ListingRow& target = Rows[index];
    const bool endsBlock = target.EndsBlockOfFive;
    // The old run is reused when the new values fit, else they go to the end.
    const std::uint32_t first = row.ValueCount <= target.ValueCount ? target.FirstValue
                                                                    : static_cast<std::uint32_t>(Values.size());
    if (first == Values.size()) Values.resize(Values.size() + row.ValueCount);
    for (std::size_t c = 0; c < row.ValueCount; ++c) {
        const ListingValue& value = from.ValueAt(row, c);
        const auto* text = std::get_if<ListingText>(&value);
        // Texts are copied in, because a ListingText offset from `from` points into that listing's
        // Texts, not this one's.
        Values[first + c] = text != nullptr ? ListingValue(AddText(from.TextOf(*text), text->Indent)) : value;
    }
    target = row;
    target.FirstValue = first;
    // The block-of-five mark belongs to the row's place in the grid, so it survives the copy of
    // the new row.
    target.EndsBlockOfFive = endsBlock;
}

std::vector<ListingColumn> ColumnsOf(std::span<const ColumnSpec> specs, UiLanguage lang) {
    std::vector<ListingColumn> columns;
    columns.reserve(specs.size());
    // Both the figures and the heading take the spec's Align; Title2 stays empty.
    for (const ColumnSpec& c : specs) columns.push_back({c.Id, Pick(lang, c.Title), {}, c.Twips, c.Align, c.Align, c.RuleWidth});
    return columns;
}

GridRows::GridRows(const Listing& listing) {
    std::size_t spacers = 0;
    // Counting the spacers first lets one reserve cover every grid row.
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

void AppendLine(Listing& listing, ListingRow row, std::span<ListingValue> values, FifthLineSpacer& spacer) {
    // The spacer counts this line, so the 5th, 10th and later lines appended with the same spacer
    // carry the mark.
    row.EndsBlockOfFive = spacer.LineListed();
    listing.Add(row, values);
}

// A row without values: every column reads as empty through ValueAt.
void AppendEmpty(Listing& listing) { listing.Add(ListingRow{}); }

void AppendRule(Listing& listing, ListingRowKind kind) {
    ListingRow row;
    row.Kind = kind;
    listing.Add(row);
}

} // namespace velmora
