#pragma once
// The grid of every listing window: a table model over a listing, whose
// cells the screen presenter makes as the grid asks for them, so that the
// journal's tens of thousands of rows are never all formatted at once.
#include "evaluations/listing.h"
#include "output/screen_listing.h"

#include <QAbstractTableModel>

namespace velmora::ui {

class ListingTableModel : public QAbstractTableModel {
public:
    ListingTableModel(const Listing& listing, const ScreenFormat& format, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The listing was built again: the grid follows it.
    void Reset();
    // One row of the listing changed in place.
    void RowChanged(int gridRow);

    const GridRows& Rows() const { return rows_; }
    // The listing row shown at a grid row; nullptr for the empty row after
    // a block of five.
    const ListingRow* RowAt(int gridRow) const { return rows_.At(listing_, gridRow); }

private:
    const Listing& listing_;
    ScreenFormat format_;
    GridRows rows_;
};

} // namespace velmora::ui
