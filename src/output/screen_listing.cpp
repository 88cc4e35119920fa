#include "output/screen_listing.h"
#include "model/number_format.h"

#include <type_traits>

namespace velmora {
namespace {

// How a rule row looks in a column that draws one.
std::string RuleCell(const ListingRow& row, const ListingColumn& column) {
    if (column.RuleWidth <= 0) return {};
    const char c = row.Kind == ListingRowKind::DoubleUnderline ? '=' : '_';
    return std::string(static_cast<std::size_t>(column.RuleWidth), c);
}

std::string ValueText(const ListingValue& value, const ScreenFormat& format) {
    return std::visit(
        [&format](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, ListingText>) {
                return v.Indent > 0 ? std::string(static_cast<std::size_t>(v.Indent), ' ') + v.Text : v.Text;
            } else if constexpr (std::is_same_v<T, Currency>) {
                return FormatAmount(v, format.Numbers);
            } else if constexpr (std::is_same_v<T, AccountNo>) {
                // The summed debtors or creditors have a blank for a number.
                return v.Summary ? std::string(" ") : v.Number != 0 ? std::to_string(v.Number) : std::string();
            } else if constexpr (std::is_same_v<T, PeriodDay>) {
                return FormatShortDate(v.Day(), v.Month(), format.Dates);
            } else if constexpr (std::is_same_v<T, RecordNo>) {
                return std::to_string(v.Number);
            } else if constexpr (std::is_same_v<T, MemoMark>) {
                return v.Flag != 0 ? std::string(1, v.Flag) : std::string();
            } else {
                static_assert(std::is_same_v<T, MonthNo>);
                return v.Month != 0 ? std::to_string(v.Month) : std::string();
            }
        },
        value);
}

} // namespace

std::string ScreenCell(const Listing& listing, const ListingRow* row, std::size_t column, const ScreenFormat& format) {
    if (row == nullptr || column >= listing.Columns.size()) return {};
    if (row->Kind == ListingRowKind::Underline || row->Kind == ListingRowKind::DoubleUnderline)
        return RuleCell(*row, listing.Columns[column]);
    return ValueText(listing.ValueAt(*row, column), format);
}

std::string ScreenTitle(const Listing& listing, int headerRow, std::size_t column) {
    if (column >= listing.Columns.size()) return {};
    return headerRow == 0 ? listing.Columns[column].Title : listing.Columns[column].Title2;
}

std::string ScreenLine(const Listing& listing, const ListingRow* row, const ScreenFormat& format) {
    std::string line;
    for (std::size_t c = 0; c < listing.Columns.size(); ++c) {
        if (c > 0) line.push_back('\t');
        line += ScreenCell(listing, row, c, format);
    }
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

} // namespace velmora
