/*
 * A modal dialog with two options: whether the account sheet asks to recalculate. The checked
 * option follows books.SheetRecalcHintOff, and each click writes its value through
 * SetSheetRecalcHintOff at once, so OK and Abbrechen only close.
 */
#include "ui/KtoblattModeForm.h"

#include "evaluations/sheet_view.h"
#include "model/bookkeeping.h"
#include "model/session.h"
#include "ui/QtText.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmora::ui {

KtoblattModeForm::KtoblattModeForm(Session& session, Bookkeeping& books, QWidget* parent)
    : QDialog(parent), books_(books) {
    setObjectName("KtoblattMode_Form");
    const SheetOptionCaptions c = SheetOptionTexts(session.Language);
    setWindowTitle(ToQt(c.Window));
    frame1_ = new QGroupBox(ToQt(c.NotifyFrame), this);
    frame1_->setObjectName("Frame1");
    option1_ = new QRadioButton(ToQt(c.Always), frame1_);
    option1_->setObjectName("Option1");
    option2_ = new QRadioButton(ToQt(c.Never), frame1_);
    option2_->setObjectName("Option2");
    auto* options = new QVBoxLayout(frame1_);
    options->addWidget(option1_);
    options->addWidget(option2_);
    (books_.SheetRecalcHintOff == 1 ? option2_ : option1_)->setChecked(true);
    // Option 1 stores 0 and option 2 stores 1; only clicks store, setChecked above does not.
    connect(option1_, &QRadioButton::clicked, this, [this] { SetSheetRecalcHintOff(books_, 0); });
    connect(option2_, &QRadioButton::clicked, this, [this] { SetSheetRecalcHintOff(books_, 1); });

    auto* cancel = new QPushButton(ToQt(c.Cancel), this);
    cancel->setObjectName("Abbrechen");
    auto* ok = new QPushButton(ToQt(c.Ok), this);
    ok->setObjectName("OK");
    ok->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame1_);
    layout->addLayout(buttons);
    // The dialog keeps the size its layout needs and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ShowSheetOptions(Session& session, Bookkeeping& books, QWidget* parent) {
    KtoblattModeForm form(session, books, parent);
    // The dialog's result is not used, because each choice was already stored when it was clicked.
    form.exec();
}

} // namespace velmora::ui
