/*
 * Turns the values of a Listing into the text the screen grid shows. AppendValue dispatches on the
 * alternative a cell holds, while rule rows bypass the values and draw underscores or equals
 * signs. Lines join cells with tabs and write into a caller's buffer, the String variants wrapping
 * the Append ones. WidestCell scans every row of one column once and formats only the candidates
 * for the widest text.
 */
#include "output/screen_listing.h"
#include "model/number_format.h"

#include <charconv>
#include <optional>
#include <type_traits>

namespace velmora {
namespace {

// How a rule row looks in a column that draws one.
void AppendRuleCell(std::string& out, const ListingRow& row, const ListingColumn& column) {
    // A column with a RuleWidth of zero or less leaves the rule row's cell empty; e.g. width 12 on
    // a double underline gives twelve '='.
    if (column.RuleWidth <= 0) return;
    out.append(static_cast<std::size_t>(column.RuleWidth), row.Kind == ListingRowKind::DoubleUnderline ? '=' : '_');
}

void AppendNumber(std::string& out, std::int64_t n) {
    // Twenty-four characters hold the longest int64 with its minus sign, so the conversion always
    // fits and ec is not consulted.
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
    out.append(digits, end);
}

void AppendValue(std::string& out, const Listing& listing, const ListingValue& value, const ScreenFormat& format) {
    std::visit(
        [&out, &listing, &format](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The static_assert in the last branch makes any ListingValue alternative not handled
            // here fail to compile; std::monostate is the only one that appends nothing.
            if constexpr (std::is_same_v<T, ListingText>) {
                out.append(v.Indent, ' ');
                out += listing.TextOf(v);
            } else if constexpr (std::is_same_v<T, Currency>) {
                AppendAmount(out, v, format.Numbers);
            } else if constexpr (std::is_same_v<T, AccountNo>) {
                // The summed debtors or creditors have a blank for a number.
                if (v.Summary) out += ' ';
                else if (v.Number != 0) AppendNumber(out, v.Number);
            } else if constexpr (std::is_same_v<T, PeriodDay>) {
                AppendShortDate(out, v.Day(), v.Month(), format.Dates);
            } else if constexpr (std::is_same_v<T, RecordNo>) {
                AppendNumber(out, v.Number);
            } else if constexpr (std::is_same_v<T, MemoMark>) {
                // A flag of zero shows nothing; any other value is appended as one character.
                if (v.Flag != 0) out += v.Flag;
            } else if constexpr (std::is_same_v<T, MonthNo>) {
                if (v.Month != 0) out += std::to_string(v.Month);
            } else if constexpr (std::is_same_v<T, WholeAmount>) {
                AppendWholeAmount(out, Currency::FromUnits(v.Units), format.Numbers);
            } else if constexpr (std::is_same_v<T, FixWarningMark>) {
                out += kFixWarningText;
            } else if constexpr (std::is_same_v<T, BracketedAmount> || std::is_same_v<T, BracketedWholeAmount>) {
                out += FormatBracketed(v, format.Numbers);
            } else {
                static_assert(std::is_same_v<T, std::monostate>);
            }
        },
        value);
}

} // namespace

namespace {

// Zero gives the empty text; a negative amount shows its magnitude in parentheses, e.g. -1234.5 as
// "(" + the formatted 1234.50 + ")".
std::string Bracketed(Currency amount, bool wholeUnits, const NumberSettings& ns) {
    if (amount == Currency()) return {};
    const Currency magnitude = Abs(amount);
    const std::string shown = wholeUnits ? FormatWholeAmount(magnitude, ns) : FormatAmount(magnitude, ns);
    return amount < Currency() ? "(" + shown + ")" : shown;
}

} // namespace

std::string FormatBracketed(const BracketedAmount& figure, const NumberSettings& ns) {
    return Bracketed(figure.Amount, false, ns);
}

std::string FormatBracketed(const BracketedWholeAmount& figure, const NumberSettings& ns) {
    return Bracketed(figure.Amount, true, ns);
}

void AppendScreenCell(std::string& out, const Listing& listing, const ListingRow* row, std::size_t column,
                      const ScreenFormat& format) {
    // A null row or a column past the listing's last gives an empty cell without touching the row.
    if (row == nullptr || column >= listing.Columns.size()) return;
    // Rule rows never read their values; their look comes only from the column's RuleWidth.
    if (row->Kind == ListingRowKind::Underline || row->Kind == ListingRowKind::DoubleUnderline)
        return AppendRuleCell(out, *row, listing.Columns[column]);
    AppendValue(out, listing, listing.ValueAt(*row, column), format);
}

std::string ScreenCell(const Listing& listing, const ListingRow* row, std::size_t column, const ScreenFormat& format) {
    std::string cell;
    AppendScreenCell(cell, listing, row, column, format);
    return cell;
}

std::string ScreenTitle(const Listing& listing, int headerRow, std::size_t column) {
    if (column >= listing.Columns.size()) return {};
    const ListingColumn& c = listing.Columns[column];
    // Any header row other than 0 or 1 takes Title3.
    return headerRow == 0 ? c.Title : headerRow == 1 ? c.Title2 : c.Title3;
}

void AppendScreenLine(std::string& out, const Listing& listing, const ListingRow* row, const ScreenFormat& format) {
    for (std::size_t c = 0; c < listing.Columns.size(); ++c) {
        // A tab precedes every column but the first, so n columns always give n-1 tabs, even when
        // cells are empty.
        if (c > 0) out.push_back('\t');
        AppendScreenCell(out, listing, row, c, format);
    }
}

std::string ScreenLine(const Listing& listing, const ListingRow* row, const ScreenFormat& format) {
    std::string line;
    AppendScreenLine(line, listing, row, format);
    return line;
}

std::string ScreenHeaderLine(const Listing& listing, int headerRow) {
    std::string line;
    for (std::size_t c = 0; c < listing.Columns.size(); ++c) {
        if (c > 0) line.push_back('\t');
        line += ScreenTitle(listing, headerRow, c);
    }
    return line;
}

// Amount columns keep only the largest and smallest value, since the longest formatted text
// belongs to one of them; text rows are measured by indent plus raw length and only the longest
// row is formatted.
std::string WidestCell(const Listing& listing, std::size_t column, const ScreenFormat& format) {
    std::optional<Currency> largest;
    std::optional<Currency> smallest;
    std::optional<std::int64_t> largestWhole;
    std::optional<std::int64_t> smallestWhole;
    const ListingRow* longest = nullptr;
    std::size_t longestSize = 0;
    std::string bracketed;
    for (const ListingRow& row : listing.Rows) {
        const ListingValue& value = listing.ValueAt(row, column);
        if (const auto* amount = std::get_if<Currency>(&value)) {
            if (!largest || *amount > *largest) largest = *amount;
            if (!smallest || *amount < *smallest) smallest = *amount;
        } else if (const auto* whole = std::get_if<WholeAmount>(&value)) {
            if (!largestWhole || whole->Units > *largestWhole) largestWhole = whole->Units;
            if (!smallestWhole || whole->Units < *smallestWhole) smallestWhole = whole->Units;
        } else if (std::holds_alternative<BracketedAmount>(value) || std::holds_alternative<BracketedWholeAmount>(value)) {
            // The figures of a column share their unit: the widest shows the longest.
            std::string shown;
            // Bracketed figures are formatted row by row, because their length depends on the sign
            // and the unit shown.
            AppendScreenCell(shown, listing, &row, column, format);
            if (shown.size() > bracketed.size()) bracketed = shown;
        } else if (const auto* text = std::get_if<ListingText>(&value)) {
            const std::size_t size = text->Indent + listing.TextOf(*text).size();
            if (size > longestSize) longest = &row, longestSize = size;
        }
    }
    // widen replaces only on a strictly longer text, so on equal lengths the text cell wins, then
    // amounts, whole amounts and bracketed figures in that order.
    std::string widest = longest != nullptr ? ScreenCell(listing, longest, column, format) : std::string();
    const auto widen = [&widest](std::string text) {
        if (text.size() > widest.size()) widest = std::move(text);
    };
    for (const auto& amount : {largest, smallest})
        if (amount) widen(FormatAmount(*amount, format.Numbers));
    for (const auto& units : {largestWhole, smallestWhole})
        if (units) widen(FormatWholeAmount(Currency::FromUnits(*units), format.Numbers));
    widen(bracketed);
    return widest;
}

} // namespace velmora
