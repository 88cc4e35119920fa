#pragma once
// The grids of the definition tables: the standard-posting table that its
// list (StaBuList_Form) and the picker (StaBuShow_Form) show (date,
// amount, account, counter-account, text, hot key and linked), and the
// periodic postings' list (PeriBuList_Form). One row a table row, picked
// whole.
#include "model/ui_language.h"

#include <functional>
#include <string>
#include <vector>

class QTableWidget;
class QWidget;

namespace velmora {
struct Bookkeeping;
}

namespace velmora::ui {

// Rows are picked whole, one at a time; nothing is edited in the grid.
QTableWidget* MakeDefinitionGrid(QWidget* parent, int columns);

// The columns of a definition grid: the headers, each column's width in
// twips, the text column (room for a whole posting text) and the column
// centred, if any. The amount (column 1) is aligned right.
struct DefinitionColumns {
    std::vector<std::string> Headers;
    std::vector<int> Twips;
    int TextColumn = 4;
    int CentredColumn = -1;
};
// The headers and `rows` rows, row r (1..) of the cells `cellsOf(r)`; the
// current row stays where it was (row 1 when there was none).
void FillDefinitionGrid(QTableWidget& grid, const DefinitionColumns& columns, int rows,
                        const std::function<std::vector<std::string>(int row)>& cellsOf);

enum class StandardGridUse { List, Picker };

QTableWidget* MakeStandardGrid(QWidget* parent);
// The standard-posting table in the language, `rows` rows of it.
void FillStandardGrid(QTableWidget& grid, const Bookkeeping& bk, UiLanguage lang, StandardGridUse use, int rows);

} // namespace velmora::ui
