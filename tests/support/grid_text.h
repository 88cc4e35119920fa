#pragma once
// What a window's grid shows, for QtTest tests that compare it with the
// core's rows, and the rows they pick in it.
#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QStringList>
#include <QTableView>

namespace velmora::test {

// Every grid row, cells separated by tabs.
inline QStringList GridLines(const QTableView* grid) {
    QStringList lines;
    for (int r = 0; r < grid->model()->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->model()->columnCount(); ++c) cells << grid->model()->index(r, c).data().toString();
        lines << cells.join('\t');
    }
    return lines;
}

// The first grid row whose column `column` shows `text`; -1 for none.
inline int GridRowOf(const QTableView* grid, const QString& text, int column = 1) {
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        if (grid->model()->index(r, column).data().toString() == text) return r;
    return -1;
}

// Makes a cell current, its whole row selected, as a click does.
inline void SelectCell(QTableView* grid, int row, int column) {
    grid->selectionModel()->setCurrentIndex(grid->model()->index(row, column),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

} // namespace velmora::test
