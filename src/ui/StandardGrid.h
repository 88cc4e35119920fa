#pragma once
// The grid of the standard-posting table that the list (StaBuList_Form)
// and the picker (StaBuShow_Form) show: one row a table row, the columns
// date, amount, account, counter-account, text, hot key and linked.
#include "model/ui_language.h"

class QTableWidget;
class QWidget;

namespace velmora {
struct Bookkeeping;
}

namespace velmora::ui {

enum class StandardGridUse { List, Picker };

// Rows are picked whole, one at a time; nothing is edited in the grid.
QTableWidget* MakeStandardGrid(QWidget* parent);
// The headers in the language and `rows` rows from the table; the
// current row stays where it was (row 1 when there was none).
void FillStandardGrid(QTableWidget& grid, const Bookkeeping& bk, UiLanguage lang, StandardGridUse use, int rows);

} // namespace velmora::ui
