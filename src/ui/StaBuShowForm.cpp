/*
 * Shows the standard-posting table as a modal picker: the grid is filled for picker use and sized
 * to show every column, and a click or Enter on a row picks it. Picking a row that shows nothing
 * does nothing; picking any other closes the dialog as accepted, then emits picked with the row's
 * number counted from 1.
 */
#include "ui/StaBuShowForm.h"

#include "model/bookkeeping.h"
#include "model/session.h"
#include "posting/standard_table.h"
#include "ui/Controls.h"
#include "ui/QtText.h"
#include "ui/StandardGrid.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velmora::ui {
namespace {

constexpr Text3 kAbbrechen{"Abbrechen", "Cancel", "Annuler"};
constexpr int kListTwips = 6135;

} // namespace

StaBuShowForm::StaBuShowForm(Session& session, Bookkeeping& books, QWidget* parent)
    : QDialog(parent), session_(session), books_(books) {
    setObjectName("StaBuShow_Form");
    setModal(true);
    setWindowTitle(ToQt(Pick(session.Language, kStandardPickerCaption)));
    grid_ = MakeStandardGrid(this);
    FillStandardGrid(*grid_, books, session.Language, StandardGridUse::Picker, StandardPickerRowCount(books));
    // The minimum width adds the frame on both sides and the vertical scroll bar to the column
    // widths that FillStandardGrid has just set, so every column fits without scrolling sideways.
    int width = 2 * grid_->frameWidth() + grid_->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < grid_->columnCount(); ++c) width += grid_->columnWidth(c);
    grid_->setMinimumSize(width, Twips(*this, kListTwips));
    abbrechen_ = Button(this, "Abbrechen", ToQt(Pick(session.Language, kAbbrechen)));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(abbrechen_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);

    // The filter sees Enter before the grid's own key handling does.
    grid_->installEventFilter(this);
    // Grid rows count from 0 and table rows from 1: a click on the third grid row picks row 3.
    connect(grid_, &QTableWidget::cellClicked, this, [this](int row) { PickRow(row + 1); });
    connect(abbrechen_, &QPushButton::clicked, this, &QDialog::reject);
    grid_->setFocus(Qt::OtherFocusReason);
}

void StaBuShowForm::PickRow(int row) {
    // Same test the list uses before editing: an empty row leaves the picker open.
    if (!StandardListRowOf(books_, row, session_.Language).ShowsSomething()) return;
    // Closed first, so that the posting form has the focus to give.
    accept();
    emit picked(row);
}

// Enter picks the row under the cursor, as a click does; the arrow keys
// only move the cursor.
bool StaBuShowForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (grid_->currentRow() >= 0) PickRow(grid_->currentRow() + 1);
            // Enter is consumed even with no current row, so it never reaches the grid or the
            // dialog.
            return true;
        }
    }
    // All other keys, the arrow keys among them, take their normal way.
    return QDialog::eventFilter(watched, event);
}

} // namespace velmora::ui
