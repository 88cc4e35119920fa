#include "ui/GridColumns.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>

namespace velmora::ui {

GridColumns::GridColumns(QTableView& grid) : QObject(&grid), grid_(grid), viewport_(grid.viewport()) {
    grid_.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid_.horizontalHeader()->setStretchLastSection(false);
    // The narrow margin columns are laid out a few pixels wide; held to the
    // header's usual minimum they would push the last column out of view.
    grid_.horizontalHeader()->setMinimumSectionSize(2);
    viewport_->installEventFilter(this);
    connect(grid_.horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { UserSized(column, width); });
}

void GridColumns::Lay(std::vector<int> widths, int spare) {
    if (userSized_.size() != widths.size()) userSized_.assign(widths.size(), false);
    for (std::size_t c = 0; c < widths.size() && c < widths_.size(); ++c)
        if (userSized_[c]) widths[c] = widths_[c];
    widths_ = std::move(widths);
    spare_ = spare;
    Fit();
}

bool GridColumns::eventFilter(QObject* watched, QEvent* event) {
    // Compared by the pointer kept: the grid may be half destroyed when its
    // viewport sends its last events.
    if (watched == viewport_ && event->type() == QEvent::Resize) Fit();
    return QObject::eventFilter(watched, event);
}

void GridColumns::Fit() {
    const int count = std::min(static_cast<int>(widths_.size()), grid_.horizontalHeader()->count());
    int others = 0;
    for (int c = 0; c < count; ++c)
        if (c != spare_ && !grid_.isColumnHidden(c)) others += widths_[static_cast<std::size_t>(c)];
    fitting_ = true;
    for (int c = 0; c < count; ++c) {
        int width = widths_[static_cast<std::size_t>(c)];
        if (c == spare_) width = std::max(width, viewport_->width() - others);
        grid_.setColumnWidth(c, width);
    }
    fitting_ = false;
}

// A column the user dragged keeps that width; the spare column gives or
// takes the difference, down to what it needs itself.
void GridColumns::UserSized(int column, int width) {
    if (fitting_ || column < 0 || static_cast<std::size_t>(column) >= widths_.size()) return;
    widths_[static_cast<std::size_t>(column)] = width;
    userSized_[static_cast<std::size_t>(column)] = true;
    if (column != spare_) Fit();
}

} // namespace velmora::ui
