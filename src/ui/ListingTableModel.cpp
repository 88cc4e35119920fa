/*
 * Serves the grid a listing through Qt's table-model interface. rows_ maps grid rows to listing
 * rows, including empty spacer rows for which RowAt gives nullptr. Each cell's text, icon,
 * alignment and font are worked out in data() only when the view asks for them. Reset rebuilds the
 * row mapping after the listing was built again, and RowChanged repaints one row. The model keeps
 * only a reference to the listing, so the listing must outlive it.
 */
#include "ui/ListingTableModel.h"
#include "ui/QtText.h"

#include <QApplication>
#include <QFont>
#include <QStyle>

namespace velmora::ui {
namespace {

QVariant Alignment(ListingAlign align) {
    // Cells are always centred vertically; only the horizontal side follows the column.
    return QVariant::fromValue(Qt::AlignVCenter | (align == ListingAlign::Right ? Qt::AlignRight : Qt::AlignLeft));
}

} // namespace

ListingTableModel::ListingTableModel(const Listing& listing, const ScreenFormat& format, QObject* parent)
    : QAbstractTableModel(parent), listing_(listing), format_(format), rows_(listing) {}

// The table is flat: a valid parent has no child rows.
int ListingTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_.Count(); }

int ListingTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(listing_.Columns.size());
}

QVariant ListingTableModel::data(const QModelIndex& index, int role) const {
    // A column beyond the listing's columns yields nothing.
    if (!index.isValid() || index.column() >= columnCount()) return {};
    const auto column = static_cast<std::size_t>(index.column());
    // The row is nullptr for a spacer row; ScreenCell is given it as it is.
    const ListingRow* row = RowAt(index.row());
    // A fixed account short of its budget shows a picture, not a text.
    const bool warning = row != nullptr && std::holds_alternative<FixWarningMark>(listing_.ValueAt(*row, column));
    switch (role) {
    case Qt::DisplayRole: return warning ? QVariant() : QVariant(ToQt(ScreenCell(listing_, row, column, format_)));
    case Qt::DecorationRole:
        return warning ? QVariant(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning)) : QVariant();
    case Qt::TextAlignmentRole: return Alignment(listing_.Columns[column].Align);
    case Qt::FontRole: {
        // Bold only when the listing asks for it and the row is a total or a balance forward;
        // spacer rows stay plain.
        if (!listing_.TotalsInBold || row == nullptr ||
            (row->Kind != ListingRowKind::Total && row->Kind != ListingRowKind::BalanceForward))
            return {};
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    default: return {};
    }
}

QVariant ListingTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    const auto column = static_cast<std::size_t>(section);
    if (role == Qt::DisplayRole) {
        // A second heading row stands under the first in the same header cell.
        std::string title = ScreenTitle(listing_, 0, column);
        // With two heading rows a header cell shows, for example, the first row's title, a line
        // break, and then the second row's title.
        for (int h = 1; h < listing_.HeaderRows; ++h) title += "\n" + ScreenTitle(listing_, h, column);
        return ToQt(title);
    }
    if (role == Qt::TextAlignmentRole) return Alignment(listing_.Columns[column].TitleAlign);
    return {};
}

void ListingTableModel::Reset() {
    // The begin and end calls around the swap tell the view to drop every index and row count it
    // holds.
    beginResetModel();
    rows_ = GridRows(listing_);
    endResetModel();
}

void ListingTableModel::RowChanged(int gridRow) {
    emit dataChanged(index(gridRow, 0), index(gridRow, columnCount() - 1));
}

} // namespace velmora::ui
