/*
 * Asks for the last complete month in a combo box of month names from LastMonthDialogTexts, with
 * the stored month preselected. OK, Return or Enter calls PressOk, which turns the shown name back
 * into a number and passes it to SetLastCompleteMonth; a nonzero result keeps the dialog open.
 * AskLastCompleteMonth runs the dialog modally and saves the structure afterwards if it is dirty.
 */
#include "ui/LAMonInputForm.h"

#include "model/bookkeeping.h"
#include "model/session.h"
#include "model/structure_file.h"
#include "planning/last_complete_month.h"
#include "ui/Controls.h"
#include "ui/QtText.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora::ui {

LAMonInputForm::LAMonInputForm(Session& session, Bookkeeping& books, QWidget* parent)
    : QDialog(parent), session_(session), books_(books) {
    setObjectName("LAMonInputForm");
    const LastMonthTexts texts = LastMonthDialogTexts(session.Language);
    setWindowTitle(ToQt(texts.Window));
    auto* label = new QLabel(ToQt(texts.Prompt), this);
    label->setObjectName("Label1");
    combo1_ = new QComboBox(this);
    combo1_->setObjectName("Combo1");
    for (const std::string& month : texts.Months) combo1_->addItem(ToQt(month));
    // Values outside 0 to 12 fall back to the first item: a stored -1 or 13 preselects index 0.
    combo1_->setCurrentIndex(books.LastCompleteMonth >= 0 && books.LastCompleteMonth <= 12 ? books.LastCompleteMonth : 0);
    QPushButton* ok = Button(this, "OK", ToQt(texts.Ok));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { PressOk(); });

    auto* row = new QHBoxLayout;
    row->addWidget(combo1_, 1);
    row->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(row);
    combo1_->setFocus();
}

void LAMonInputForm::PressOk() {
    // The month is taken from the shown name through MonthNumberFromName, not from the combo
    // index.
    if (SetLastCompleteMonth(session_, books_, MonthNumberFromName(FieldText(combo1_->currentText()))) != 0) {
        combo1_->setFocus();
        return;
    }
    accept();
}

void LAMonInputForm::keyPressEvent(QKeyEvent* event) {
    // Both Return keys go to PressOk directly, so a refused month keeps the dialog open instead of
    // it being accepted.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        PressOk();
        return;
    }
    QDialog::keyPressEvent(event);
}

void LAMonInputForm::AskLastCompleteMonth(Session& session, Bookkeeping& books, QWidget* parent) {
    LAMonInputForm form(session, books, parent);
    form.exec();
    // The save runs however the dialog ended, whether it was accepted or closed.
    SaveStructureIfDirty(session, books);
}

} // namespace velmora::ui
