/*
 * Builds and fills the read-only, single-row-selecting grids that list definitions, and the
 * seven-column standard-posting grid on top of them. FillDefinitionGrid sets the headers, resizes
 * the grid to the given row count, reuses existing cells and creates missing ones, asks a callback
 * for each row's texts, then sizes the columns and keeps the current row where it can.
 * FillStandardGrid supplies the standard table's headers, base widths and row texts from the core,
 * with different headers and widths for the list and the picker.
 */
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

constexpr int kStandardColumns = 7;
constexpr int kAmountColumn = 1;

Qt::Alignment AlignmentOf(const DefinitionColumns& columns, int column) {
    // Amounts are right-aligned, the one centred column is centred, and everything else is
    // left-aligned; headers and cells use the same rule.
    if (column == kAmountColumn) return Qt::AlignRight | Qt::AlignVCenter;
    if (column == columns.CentredColumn) return Qt::AlignCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Each column as wide as the table's layout has it, and wider where its
// header or what it shows needs more in the window's font: a factor, the
// hot key, the French "Liaison". The text column has room for a whole
// posting text, so that it does not move when a longer one is defined.
void SizeColumns(QTableWidget& grid, const DefinitionColumns& columns) {
    const QFontMetrics cells = grid.fontMetrics();
    const QFontMetrics header = grid.horizontalHeader()->fontMetrics();
    for (int c = 0; c < grid.columnCount(); ++c) {
        // A column whose base width comes to 60 pixels but whose header text is 70 pixels wide
        // gets 86: the header plus 16.
        int width = std::max(Twips(grid, columns.Twips[static_cast<std::size_t>(c)]),
                             header.horizontalAdvance(grid.horizontalHeaderItem(c)->text()) + 16);
        // The text column is at least 31 average characters wide even when every text shown is
        // shorter.
        if (c == columns.TextColumn) width = std::max(width, cells.averageCharWidth() * 31);
        for (int r = 0; r < grid.rowCount(); ++r)
            width = std::max(width, cells.horizontalAdvance(grid.item(r, c)->text()) + 12);
        grid.setColumnWidth(c, width);
    }
}

} // namespace

QTableWidget* MakeDefinitionGrid(QWidget* parent, int columns) {
    auto* grid = new QTableWidget(0, columns, parent);
    grid->setObjectName("Grid1");
    grid->verticalHeader()->hide();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setWordWrap(false);
    // Tab leaves the grid instead of moving from cell to cell.
    grid->setTabKeyNavigation(false);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->horizontalHeader()->setStretchLastSection(false);
    // Row height follows the font plus a small margin.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    return grid;
}

void FillDefinitionGrid(QTableWidget& grid, const DefinitionColumns& columns, int rows,
                        const std::function<std::vector<std::string>(int row)>& cellsOf) {
    const int count = grid.columnCount();
    QStringList headers;
    for (const std::string& h : columns.Headers) headers << ToQt(h);
    grid.setHorizontalHeaderLabels(headers);
    for (int c = 0; c < count; ++c) grid.horizontalHeaderItem(c)->setTextAlignment(AlignmentOf(columns, c));

    // Read before setRowCount, which drops the current row when the grid shrinks below it.
    const int current = grid.currentRow();
    grid.setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        // The callback gets row numbers counted from 1: grid row 0 shows table row 1.
        const std::vector<std::string> cells = cellsOf(r + 1);
        for (int c = 0; c < count; ++c) {
            QTableWidgetItem* item = grid.item(r, c);
            // Cells from an earlier fill are reused; only new rows get new items with their
            // alignment.
            if (item == nullptr) {
                item = new QTableWidgetItem;
                item->setTextAlignment(AlignmentOf(columns, c));
                grid.setItem(r, c, item);
            }
            // A row with fewer texts than columns leaves the remaining cells empty, cleared rather
            // than stale when a cell is reused.
            item->setText(c < static_cast<int>(cells.size()) ? ToQt(cells[static_cast<std::size_t>(c)]) : QString());
        }
    }
    SizeColumns(grid, columns);
    // A current row past the new row count, or none (-1), falls back to row 0: row 7 of a grid
    // refilled with 5 rows becomes row 0.
    const int keep = current >= 0 && current < rows ? current : 0;
    // An empty grid gets no current cell.
    if (rows > 0) {
        grid.setCurrentCell(keep, 0);
        grid.selectRow(keep);
    }
}

QTableWidget* MakeStandardGrid(QWidget* parent) { return MakeDefinitionGrid(parent, kStandardColumns); }

void FillStandardGrid(QTableWidget& grid, const Bookkeeping& bk, UiLanguage lang, StandardGridUse use, int rows) {
    const bool picker = use == StandardGridUse::Picker;
    DefinitionColumns columns;
    for (int c = 0; c < kStandardColumns; ++c) columns.Headers.push_back(StandardListHeader(lang, c, picker));
    // The picker and the list differ only in their headers and base widths.
    columns.Twips = picker ? std::vector<int>{900, 2000, 800, 800, 3135, 580, 550}
                           : std::vector<int>{800, 2000, 800, 800, 2900, 580, 890};
    columns.CentredColumn = 6; // linked: yes or nothing
    // The callback captures bk by reference; it runs only inside FillDefinitionGrid, while that
    // reference is still valid, and returns the texts in column order.
    FillDefinitionGrid(grid, columns, rows, [&bk, lang](int row) {
        StandardListRow r = StandardListRowOf(bk, row, lang);
        return std::vector<std::string>{r.Date, r.Amount, r.Account, r.CounterAccount, r.Text, r.HotKey, r.Linked};
    });
}

} // namespace velmora::ui
