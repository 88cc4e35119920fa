/*
 * Implements the account sheet's selection dialog as a thin view over a SheetSelectionDialog. Each
 * widget event is forwarded to that core object, and ShowState then copies the core's state back
 * into the widgets. An event filter on the number, month and date fields turns focus changes and
 * Enter into core calls. OK asks the core to close. When it agrees, the selection is kept, and
 * either a Kontoblatt replaces the hidden dialog until the sheet closes (view mode) or
 * outputChosen is emitted.
 */
#include "ui/AnschKontoForm.h"
#include "ui/ListingWindow.h"

#include "evaluations/account_sheet.h"
#include "evaluations/sheet_selection.h"
#include "model/bookkeeping.h"
#include "model/session.h"
#include "posting/stale_views.h"
#include "ui/Kontoblatt.h"
#include "ui/Controls.h"
#include "ui/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace velmora::ui {

// Wraps SheetSelection so that the header needs only a forward declaration. The unique_ptr to it
// is why the destructor is defaulted here, where the type is complete.
struct AnschKontoForm::ChosenSelection {
    SheetSelection Selection;
};

namespace {

QRadioButton* Option(QWidget* parent, const char* name) {
    auto* o = new QRadioButton(parent);
    o->setObjectName(name);
    return o;
}

} // namespace

AnschKontoForm::AnschKontoForm(Session& session, Bookkeeping& books, StaleViews& views, EvaluationMode mode,
                               QWidget* parent)
    : QDialog(parent), session_(session), books_(books), views_(views),
      dialog_(std::make_unique<SheetSelectionDialog>(session, books, mode)), mode_(mode),
      chosen_(std::make_unique<ChosenSelection>()) {
    setObjectName("Ansch_Konto_Form");
    BuildWindow();
    // The core is loaded before the month list is filled, since MonthItems comes from it. Index -1
    // leaves no month shown, and the number field starts empty.
    dialog_->Load();
    for (const std::string& name : dialog_->MonthItems()) monatsliste_->addItem(ToQt(name));
    monatsliste_->setCurrentIndex(-1);
    kontoNr_->clear();
}

AnschKontoForm::~AnschKontoForm() = default;

// The QPointer makes this null once the sheet, which deletes itself on close, is gone.
Kontoblatt* AnschKontoForm::Sheet() const { return sheet_.data(); }

void AnschKontoForm::BuildWindow() {
    label1_ = new QLabel(this);
    label1_->setObjectName("Label1");
    kontoNr_ = EntryField(this, "Konto_Nr", static_cast<int>(kAccountFieldMaxLength));
    kontoNr_->setMaximumWidth(kontoNr_->fontMetrics().horizontalAdvance("0000000") + 16);
    kontoname_ = new QLabel(this);
    kontoname_->setObjectName("Kontoname");
    kontoname_->setMinimumWidth(kontoname_->fontMetrics().averageCharWidth() * 32);
    kontenliste_ = Button(this, "Get_Kontenliste");
    kontenliste_->setEnabled(false);
    ok_ = Button(this, "OK");
    abort_ = Button(this, "Abort");
    ganzesBlatt_ = Option(this, "Ganzes_Blatt");
    monat_ = Option(this, "Monat");
    monatsliste_ = new QComboBox(this);
    monatsliste_->setObjectName("Monatsliste");
    periode_ = Option(this, "Periode");
    vonLabel_ = new QLabel(this);
    vonLabel_->setObjectName("VonDatumLabel");
    vonDatum_ = EntryField(this, "VonDatum", static_cast<int>(kDateFieldMaxLength));
    bisLabel_ = new QLabel(this);
    bisLabel_->setObjectName("BisDatumLabel");
    bisDatum_ = EntryField(this, "BisDatum", static_cast<int>(kDateFieldMaxLength));
    for (QLineEdit* f : {vonDatum_, bisDatum_}) f->setMaximumWidth(f->fontMetrics().horizontalAdvance("00.00") + 20);
    opBox_ = new QCheckBox(this);
    opBox_->setObjectName("OPBox");
    stand_ = Option(this, "Stand");

    auto* grid = new QGridLayout(this);
    grid->addWidget(label1_, 0, 0);
    grid->addWidget(kontoNr_, 0, 1);
    grid->addWidget(kontoname_, 0, 2, 1, 3);
    grid->addWidget(kontenliste_, 0, 5);
    grid->addWidget(ganzesBlatt_, 1, 0, 1, 2);
    grid->addWidget(monat_, 2, 0);
    grid->addWidget(monatsliste_, 2, 1, 1, 2);
    grid->addWidget(periode_, 3, 0);
    grid->addWidget(vonLabel_, 3, 1);
    grid->addWidget(vonDatum_, 3, 2);
    grid->addWidget(bisLabel_, 3, 3);
    grid->addWidget(bisDatum_, 3, 4);
    grid->addWidget(opBox_, 4, 1, 1, 3);
    grid->addWidget(stand_, 5, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(abort_);
    grid->addLayout(buttons, 6, 0, 1, 6);
    // A fixed-size dialog, as large as its captions in the current language need.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    for (QWidget* w : std::initializer_list<QWidget*>{kontoNr_, monatsliste_, vonDatum_, bisDatum_})
        w->installEventFilter(this);
    // textEdited fires only for user edits, not for the setText calls in ShowState, so the core is
    // never told about its own state coming back.
    connect(kontoNr_, &QLineEdit::textEdited, this, [this](const QString& text) {
        dialog_->AccountChanged(FieldText(text));
        ShowState();
    });
    connect(ganzesBlatt_, &QRadioButton::clicked, this, [this] {
        dialog_->ChooseWhole();
        ShowState();
    });
    connect(monat_, &QRadioButton::clicked, this, [this] {
        dialog_->ChooseMonth();
        ShowState();
    });
    connect(periode_, &QRadioButton::clicked, this, [this] {
        dialog_->ChoosePeriod();
        ShowState();
    });
    connect(stand_, &QRadioButton::clicked, this, [this] {
        dialog_->ChooseBalance();
        ShowState();
    });
    connect(opBox_, &QCheckBox::clicked, this, [this](bool checked) {
        dialog_->OpenItemsClicked(checked);
        ShowState();
    });
    // activated fires only on a user choice; when the core accepts the month, the focus jumps to
    // OK.
    connect(monatsliste_, qOverload<int>(&QComboBox::activated), this, [this](int position) {
        if (dialog_->MonthPicked(position)) ok_->setFocus();
        ShowState();
    });
    connect(vonDatum_, &QLineEdit::textEdited, this, [this](const QString& text) {
        dialog_->FromChanged(FieldText(text));
        ShowState();
    });
    connect(bisDatum_, &QLineEdit::textEdited, this, [this](const QString& text) {
        dialog_->ToChanged(FieldText(text));
        ShowState();
    });
    connect(kontenliste_, &QPushButton::clicked, this, [this] {
        if (openAccountList_) openAccountList_();
    });
    connect(ok_, &QPushButton::clicked, this, [this] { PressOk(); });
    connect(abort_, &QPushButton::clicked, this, [this] { PressAbort(); });
}

void AnschKontoForm::SetCaptions() {
    const SheetDialogCaptions c = dialog_->Captions();
    setWindowTitle(ToQt(c.Window));
    label1_->setText(ToQt(c.AccountLabel));
    kontenliste_->setText(ToQt(c.AccountListButton));
    ok_->setText(ToQt(c.OkButton));
    abort_->setText(ToQt(c.AbortButton));
    ganzesBlatt_->setText(ToQt(c.Whole));
    monat_->setText(ToQt(c.Month));
    periode_->setText(ToQt(c.Period));
    opBox_->setText(ToQt(c.OpenItems));
    stand_->setText(ToQt(c.CurrentBalance));
    stand_->setEnabled(c.CurrentBalanceEnabled);
    vonLabel_->setText(ToQt(c.FromDateLabel));
    bisLabel_->setText(ToQt(c.ToDateLabel));
    // The month names are rebuilt in the current language, and the selected index is carried
    // across the rebuild.
    const int month = monatsliste_->currentIndex();
    monatsliste_->clear();
    for (const std::string& name : dialog_->MonthItems()) monatsliste_->addItem(ToQt(name));
    monatsliste_->setCurrentIndex(month);
}

// The widgets follow the dialog's state after every change.
void AnschKontoForm::ShowState() {
    // filling_ stops eventFilter from reacting to focus and key events raised while the widgets
    // are set. Texts are compared first so that an unchanged field keeps its cursor position.
    filling_ = true;
    if (kontoNr_->text() != ToQt(dialog_->AccountText())) kontoNr_->setText(ToQt(dialog_->AccountText()));
    kontoname_->setText(ToQt(dialog_->AccountLabel()));
    ganzesBlatt_->setChecked(dialog_->WholeSelected());
    monat_->setChecked(dialog_->MonthSelected());
    periode_->setChecked(dialog_->PeriodSelected());
    stand_->setChecked(dialog_->BalanceSelected());
    opBox_->setChecked(dialog_->OpenItemsChecked());
    // SelectedMonth counts from 1 and the combo box from 0, so month 3 becomes index 2; an empty
    // month text shows no entry (-1).
    monatsliste_->setCurrentIndex(dialog_->MonthText().empty() ? -1 : dialog_->SelectedMonth() - 1);
    if (vonDatum_->text() != ToQt(dialog_->FromText())) vonDatum_->setText(ToQt(dialog_->FromText()));
    if (bisDatum_->text() != ToQt(dialog_->ToText())) bisDatum_->setText(ToQt(dialog_->ToText()));
    ok_->setEnabled(dialog_->OkEnabled());
    filling_ = false;
}

void AnschKontoForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // This runs on every showing, including when the dialog returns after a sheet closes, so the
    // captions are set again before the state.
    dialog_->Activate();
    SetCaptions();
    ShowState();
    kontoNr_->setFocus();
}

void AnschKontoForm::SetAccountListOpener(std::function<void()> open) {
    openAccountList_ = std::move(open);
    kontenliste_->setEnabled(static_cast<bool>(openAccountList_));
}

// The number is handed to the core as if it had been typed, then AccountFocused is called just as
// the focus events in eventFilter would call it.
void AnschKontoForm::TakeAccountNumber(const std::string& number1252) {
    dialog_->AccountChanged(number1252);
    dialog_->AccountFocused();
    ShowState();
    // Enter in the number field then goes on to OK.
    kontoNr_->setFocus();
}

bool AnschKontoForm::eventFilter(QObject* watched, QEvent* event) {
    if (filling_) return QDialog::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (watched == kontoNr_ && (type == QEvent::FocusIn || type == QEvent::FocusOut)) {
        dialog_->AccountFocused();
        ShowState();
    } else if (watched == monatsliste_ && type == QEvent::FocusIn && !dialog_->MonthSelected()) {
        dialog_->ChooseMonth();
        ShowState();
    } else if ((watched == vonDatum_ || watched == bisDatum_) && type == QEvent::FocusIn && !dialog_->PeriodSelected()) {
        dialog_->ChoosePeriod();
        ShowState();
    } else if (type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // A comma typed in a date field is not inserted as typed; the core's DateKey supplies the
        // text to insert instead. textEdited is emitted by hand so that the handler connected in
        // BuildWindow passes the new text to the core.
        if ((watched == vonDatum_ || watched == bisDatum_) && key->text() == ",") {
            auto* field = static_cast<QLineEdit*>(watched);
            field->insert(ToQt(dialog_->DateKey(',')));
            emit field->textEdited(field->text());
            return true;
        }
        // Enter in the number field lets the core check the account, and the focus moves to OK
        // only when it agrees. Returning true keeps the key from the dialog's keyPressEvent, which
        // would press OK.
        if (enter && watched == kontoNr_) {
            if (dialog_->AccountEnter()) ok_->setFocus();
            ShowState();
            return true;
        }
        if (enter && watched == vonDatum_) {
            bisDatum_->setFocus();
            return true;
        }
        if (enter && watched == bisDatum_) {
            if (ok_->isEnabled()) ok_->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AnschKontoForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        PressAbort();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter elsewhere presses OK only while OK is enabled; Escape aborts through PressAbort
        // rather than QDialog's reject.
        if (ok_->isEnabled()) PressOk();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AnschKontoForm::PressOk() {
    if (!ok_->isEnabled()) return;
    const SheetDialogResult r = dialog_->Ok();
    ShowState();
    // When the core refuses to close, it names the field to fix; any field not listed here sends
    // the focus to the account number.
    if (!r.Closed) {
        switch (r.Focus) {
        case SheetDialogField::MonthList: monatsliste_->setFocus(); break;
        case SheetDialogField::FromDate: vonDatum_->setFocus(); break;
        case SheetDialogField::ToDate: bisDatum_->setFocus(); break;
        default: kontoNr_->setFocus(); break;
        }
        return;
    }
    // The selection and caption are stored before the sheet opens or outputChosen is emitted, so
    // Chosen() already returns the new selection inside those slots.
    chosen_->Selection = r.Selection;
    sheetCaption_ = r.Caption;
    if (mode_ == EvaluationMode::View)
        OpenSheet();
    else
        emit outputChosen();
}

const SheetSelection& AnschKontoForm::Chosen() const { return chosen_->Selection; }

void AnschKontoForm::OpenSheet() {
    // The sheet gets no parent and deletes itself on close, which sheet_ follows as a QPointer;
    // its closed signal brings this hidden dialog back.
    auto* sheet = new Kontoblatt(session_, books_, views_, chosen_->Selection);
    sheet->setWindowTitle(ToQt(sheetCaption_));
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet_ = sheet;
    connect(sheet, &Kontoblatt::closed, this, [this] {
        show();
        activateWindow();
    });
    // When created by ShowAccountSheetSelection, the dialog deletes itself on close, so it is only
    // hidden here so it can reappear when the sheet closes.
    hide();
    ShowListingWindow(*sheet, workspace_);
    emit sheetOpened(sheet);
}

void AnschKontoForm::PressAbort() {
    // The core is told first; aborted then lets ShowAccountSheetSelection give the focus back to
    // the parent before the dialog closes.
    dialog_->Abort();
    emit aborted();
    close();
}

AnschKontoForm* ShowAccountSheetSelection(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent,
                                          QMdiArea* workspace, EvaluationMode mode) {
    auto* form = new AnschKontoForm(session, books, views, mode, parent);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->SetWorkspace(workspace);
    // The form is the connection's context object, so the connection ends with it; parent is
    // captured as a plain pointer and checked only for null.
    QObject::connect(form, &AnschKontoForm::aborted, form, [parent] {
        if (parent != nullptr) parent->activateWindow();
    });
    form->show();
    return form;
}

} // namespace velmora::ui
