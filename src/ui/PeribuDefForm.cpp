/*
 * Edits one periodic posting slot in a modal dialog: a DefinitionFields block holds the five
 * posting entry fields and a combo box holds the recurrence interval. Load fills both from
 * LoadPeriodicDefinition, and OK collects the typed texts and the chosen interval and hands them
 * to SavePeriodicDefinition. When the core refuses a value, the field it names gets the focus and
 * the dialog stays open. The constructor's order matters: BuildWindow creates the labels that
 * SetCaptions finds by name, and SetCaptions fills the interval combo before Load selects an entry
 * in it.
 */
#include "ui/PeribuDefForm.h"

#include "model/bookkeeping.h"
#include "model/periodic_intervals.h"
#include "model/session.h"
#include "posting/periodic_table.h"
#include "ui/Controls.h"
#include "ui/DefinitionFields.h"
#include "ui/HelpDesk.h"
#include "ui/PostingFieldLabels.h"
#include "ui/Calculator.h"
#include "ui/QtText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmora::ui {
namespace {

constexpr Text3 kLabel1{"&Erstmals am", "First on:", "Initialement au:"};
constexpr Text3 kLabel2{"Betrag (- oder +):", "Amount (- or +):", "Montant (- or +):"};
constexpr Text3 kLabel6{"&Dann, jeweils:", "Then, recurring:", "Apr\xE8s, p\xE9riodiquement:"};
constexpr Text3 kAbbrechen{"Abbrechen", "Quit", "Quitter"};
constexpr Text3 kHilfe{"Hilfe", "Help", "Aide"};
constexpr Text3 kKontenliste{"&Kontenliste", "&Chart of accs.", "&Plan comptable"};
constexpr Text3 kRechner{"&Taschenrechner", "Ca&lculator", "Ca&lculatrice"};

// F1 in a field asks about the fields, elsewhere about the window.
constexpr long kFieldHelpTopic = 18;
constexpr long kWindowHelpTopic = 57;

} // namespace

PeribuDefForm::PeribuDefForm(Session& session, Bookkeeping& books, int slot, bool editMode, QWidget* parent)
    : QDialog(parent), session_(session), books_(books), slot_(slot), editMode_(editMode) {
    setObjectName("PeribuDef_Form");
    setModal(true);
    // BuildWindow must run first: SetCaptions looks up the labels it creates by object name.
    BuildWindow();
    SetCaptions();
    Load();
}

void PeribuDefForm::BuildWindow() {
    fields_ = new DefinitionFields(session_, books_, this);
    interval_ = new QComboBox(this);
    interval_->setObjectName("PeriodizCombo");
    fields_->Watch(interval_);
    const DefinitionButtons buttons = MakeDefinitionButtons(this);
    ok_ = buttons.Ok;
    abbrechen_ = buttons.Abbrechen;
    kontenliste_ = buttons.Kontenliste;
    rechner_ = buttons.Rechner;
    // The calculator is bound to the amount field only.
    AttachCalculator(session_, *rechner_, *fields_->At(DefinitionFields::AmountField));
    hilfe_ = Button(this, "Hilfe");
    fields_->AttachAccountListButton(kontenliste_);

    // Creates a named label; its buddy lets the label's mnemonic move the focus to the field.
    auto label = [this](const char* name, QWidget* buddy = nullptr) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromUtf8(name));
        if (buddy != nullptr) l->setBuddy(buddy);
        return l;
    };
    using Fields = DefinitionFields;
    auto* entry = new QGridLayout;
    entry->setHorizontalSpacing(8);
    // One label name per field column; the loop below indexes this array up to FieldCount, so
    // FieldCount may not exceed five.
    const char* captions[] = {"Label1", "Label2", "Label3", "Label4", "Label5"};
    for (int f = 0; f < Fields::FieldCount; ++f) {
        // Row 0 holds the labels and row 1 the fields, one column per field in the
        // DefinitionFields order.
        entry->addWidget(label(captions[f], fields_->At(Fields::Field(f))), 0, f);
        entry->addWidget(fields_->At(Fields::Field(f)), 1, f);
    }
    // Each name under its account number.
    entry->addWidget(fields_->AccountName(), 2, Fields::AccountField, 1, 3);
    // The counter account name spans two columns, the account name three.
    entry->addWidget(fields_->CounterAccountName(), 3, Fields::CounterAccountField, 1, 2);
    entry->addWidget(label("Label6", interval_), 4, 0, 1, 2);
    entry->addWidget(interval_, 5, 0, 1, 2, Qt::AlignLeft);
    // The empty column after the last field takes all extra width, so the fields keep their sizes.
    entry->setColumnStretch(Fields::FieldCount, 1);

    LayOutDefinitionWindow(*this, entry, {ok_, abbrechen_, hilfe_}, {kontenliste_, rechner_});

    HelpDesk::SetHelpTopic(*this, kWindowHelpTopic);
    for (int f = 0; f < Fields::FieldCount; ++f) HelpDesk::SetHelpTopic(*fields_->At(Fields::Field(f)), kFieldHelpTopic);
    ConnectHelpButton(hilfe_, this);
    connect(ok_, &QPushButton::clicked, this, &PeribuDefForm::PressOk);
    connect(abbrechen_, &QPushButton::clicked, this, &QDialog::reject);
}

void PeribuDefForm::SetCaptions() {
    const UiLanguage lang = session_.Language;
    setWindowTitle(ToQt(Pick(lang, kPeriodicDefinitionCaption)));
    const std::pair<const char*, const Text3*> labels[] = {
        {"Label1", &kLabel1},      {"Label2", &kLabel2}, {"Label3", &kAccountLabel}, {"Label4", &kCounterAccountLabel},
        {"Label5", &kTextLabel}, {"Label6", &kLabel6}};
    // Each name must match a label made in BuildWindow, because findChild is dereferenced without
    // a check.
    for (const auto& [name, text] : labels) findChild<QLabel*>(name)->setText(ToQt(Pick(lang, *text)));
    const std::pair<QPushButton*, const Text3*> buttons[] = {
        {abbrechen_, &kAbbrechen}, {hilfe_, &kHilfe}, {kontenliste_, &kKontenliste}, {rechner_, &kRechner}};
    for (const auto& [button, text] : buttons) button->setText(ToQt(Pick(lang, *text)));
    // In the order of the codes: entry i is interval i + 1.
    interval_->clear();
    for (int code = 1; code <= kIntervalCount; ++code) interval_->addItem(ToQt(IntervalText(code, lang)));
}

void PeribuDefForm::Load() {
    const PeriodicFields f = LoadPeriodicDefinition(books_, slot_);
    fields_->SetTexts({f.FirstDate, f.Amount, f.Account, f.CounterAccount, f.Text});
    // A stored interval of 3 selects index 2; a value outside 1 to kIntervalCount, such as 0,
    // leaves no entry selected.
    interval_->setCurrentIndex(f.Interval >= 1 && f.Interval <= kIntervalCount ? f.Interval - 1 : -1);
    fields_->At(DefinitionFields::DateField)->setFocus(Qt::OtherFocusReason);
}

void PeribuDefForm::SetAccountListOpener(std::function<void()> open) { fields_->SetAccountListOpener(std::move(open)); }

void PeribuDefForm::TakeAccountNumber(std::int32_t number) { fields_->TakeAccountNumber(number); }

void PeribuDefForm::PressOk() {
    using Fields = DefinitionFields;
    const Fields::Texts texts = fields_->Typed();
    PeriodicFields typed;
    typed.FirstDate = texts[Fields::DateField];
    typed.Amount = texts[Fields::AmountField];
    typed.Account = texts[Fields::AccountField];
    typed.CounterAccount = texts[Fields::CounterAccountField];
    typed.Text = texts[Fields::TextField];
    // With no entry selected, currentIndex is -1, so Interval 0 goes to the core.
    typed.Interval = interval_->currentIndex() + 1;
    // SavePeriodicDefinition returns None when it stored the definition, or else the field it
    // refused.
    switch (const PeriodicField refused = SavePeriodicDefinition(session_, books_, slot_, typed, editMode_)) {
    case PeriodicField::None: accept(); break;
    case PeriodicField::Interval: interval_->setFocus(Qt::OtherFocusReason); break;
    // The enum value v of any other refused field becomes field index v - 1, so value 1 focuses
    // field 0; this relies on the PeriodicField values after None following the DefinitionFields
    // order.
    default: fields_->FocusOn(Fields::Field(static_cast<int>(refused) - 1)); break;
    }
}

} // namespace velmora::ui
