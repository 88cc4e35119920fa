#include "ui/StandardGrid.h"

#include "model/bookkeeping.h"
#include "posting/standard_table.h"
#include "ui/Controls.h"
#include "ui/QtText.h"

#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

namespace velmora::ui {
namespace {

constexpr int kColumns = 7;
constexpr int kListTwips[kColumns] = {800, 2000, 800, 800, 2900, 580, 890};
constexpr int kPickerTwips[kColumns] = {900, 2000, 800, 800, 3135, 580, 550};
constexpr int kTextColumn = 4;
constexpr int kLinkedColumn = 6;

Qt::Alignment AlignmentOf(int column) {
    if (column == 1) return Qt::AlignRight | Qt::AlignVCenter;
    if (column == kLinkedColumn) return Qt::AlignCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Each column as wide as the table's layout has it, and wider where its
// header or what it shows needs more in the window's font: a factor, the
// hot key, the French "Liaison". The text column has room for a whole
// posting text, so that it does not move when a longer one is defined.
void SizeColumns(QTableWidget& grid, StandardGridUse use) {
    const int* twips = use == StandardGridUse::List ? kListTwips : kPickerTwips;
    const QFontMetrics cells = grid.fontMetrics();
    const QFontMetrics header = grid.horizontalHeader()->fontMetrics();
    for (int c = 0; c < kColumns; ++c) {
        int width = std::max(Twips(grid, twips[c]), header.horizontalAdvance(grid.horizontalHeaderItem(c)->text()) + 16);
        if (c == kTextColumn) width = std::max(width, cells.averageCharWidth() * 31);
        for (int r = 0; r < grid.rowCount(); ++r)
            width = std::max(width, cells.horizontalAdvance(grid.item(r, c)->text()) + 12);
        grid.setColumnWidth(c, width);
    }
}

} // namespace

QTableWidget* MakeStandardGrid(QWidget* parent) {
    auto* grid = new QTableWidget(0, kColumns, parent);
    grid->setObjectName("Grid1");
    grid->verticalHeader()->hide();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setWordWrap(false);
    grid->setTabKeyNavigation(false);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->horizontalHeader()->setStretchLastSection(false);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    return grid;
}

void FillStandardGrid(QTableWidget& grid, const Bookkeeping& bk, UiLanguage lang, StandardGridUse use, int rows) {
    const bool picker = use == StandardGridUse::Picker;
    QStringList headers;
    for (int c = 0; c < kColumns; ++c) headers << ToQt(StandardListHeader(lang, c, picker));
    grid.setHorizontalHeaderLabels(headers);
    for (int c = 0; c < kColumns; ++c) grid.horizontalHeaderItem(c)->setTextAlignment(AlignmentOf(c));

    const int current = grid.currentRow();
    grid.setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        const StandardListRow row = StandardListRowOf(bk, r + 1, lang);
        const std::string* cells[kColumns] = {&row.Date, &row.Amount,  &row.Account, &row.CounterAccount,
                                              &row.Text, &row.HotKey, &row.Linked};
        for (int c = 0; c < kColumns; ++c) {
            QTableWidgetItem* item = grid.item(r, c);
            if (item == nullptr) {
                item = new QTableWidgetItem;
                item->setTextAlignment(AlignmentOf(c));
                grid.setItem(r, c, item);
            }
            item->setText(ToQt(*cells[c]));
        }
    }
    SizeColumns(grid, use);
    const int keep = current >= 0 && current < rows ? current : 0;
    if (rows > 0) {
        grid.setCurrentCell(keep, 0);
        grid.selectRow(keep);
    }
}

} // namespace velmora::ui
