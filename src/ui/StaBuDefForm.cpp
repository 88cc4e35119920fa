/*
 * Edits one row of the standard-posting table in a modal dialog. The constructor builds the date,
 * amount, account, counter-account and text fields plus a hot-key box, captions them in the
 * session's language and loads the row's stored values, in that order. OK gathers the typed texts
 * and the hot key and hands them to SaveStandardPosting; the dialog closes only when no field is
 * refused, otherwise the focus moves to the refused field. The account-list opener and the picked
 * account number are passed through to the shared DefinitionFields, and the calculator button
 * works on the amount field.
 */
#include "ui/StaBuDefForm.h"

#include "model/bookkeeping.h"
#include "model/session.h"
#include "posting/standard_posting_definition.h"
#include "ui/Controls.h"
#include "ui/DefinitionFields.h"
#include "ui/HelpDesk.h"
#include "ui/PostingFieldLabels.h"
#include "ui/Calculator.h"
#include "ui/QtText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmora::ui {
namespace {

constexpr Text3 kLabel6{"Taste, Ctrl...", "Key, Ctrl...:", "Touche, Ctrl...:"};
constexpr Text3 kKontenliste{"&Kontenliste", "&Chart of accs.", "&Plan compt."};
constexpr Text3 kRechner{"&Taschenrechner", "C&alculator", "C&alculatrice"};
constexpr Text3 kAbbrechen{"Abbrechen", "Cancel", "Annuler"};

constexpr long kHelpTopic = 18;

} // namespace

StaBuDefForm::StaBuDefForm(Session& session, Bookkeeping& books, int row, QWidget* parent)
    : QDialog(parent), session_(session), books_(books), row_(row) {
    setObjectName("StaBuDef_Form");
    setModal(true);
    // BuildWindow must come first: SetCaptions finds its labels by object name and Load fills the
    // fields that BuildWindow creates.
    BuildWindow();
    SetCaptions();
    Load();
}

void StaBuDefForm::BuildWindow() {
    fields_ = new DefinitionFields(session_, books_, this);
    hotKey_ = new HotKeyBox(this, "Tastenfeld");
    // As wide as two wide letters plus a fixed margin for the box's frame.
    hotKey_->setFixedWidth(fontMetrics().horizontalAdvance("WW") + 40);
    fields_->Watch(hotKey_);
    const DefinitionButtons buttons = MakeDefinitionButtons(this);
    ok_ = buttons.Ok;
    abbrechen_ = buttons.Abbrechen;
    kontenliste_ = buttons.Kontenliste;
    rechner_ = buttons.Rechner;
    AttachCalculator(session_, *rechner_, *fields_->At(DefinitionFields::AmountField));
    fields_->AttachAccountListButton(kontenliste_);
    // The date's format is shown anew whenever the date is to be typed.
    fields_->SetFocusHook([this](int field) {
        if (field == DefinitionFields::DateField) label1_->setText(ToQt(DateFormatLabel(session_)));
    });

    // Makes an empty, named label; SetCaptions later finds it by that name and sets its text.
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromUtf8(name));
        return l;
    };
    label1_ = label("Label1");
    auto* entry = new QGridLayout;
    entry->setHorizontalSpacing(8);
    auto* dateCaption = new QHBoxLayout;
    dateCaption->setSpacing(3);
    dateCaption->addWidget(label("Label7"));
    dateCaption->addWidget(label1_);
    dateCaption->addStretch();
    // Row 0 holds the captions: the date's caption with its format beside it over column 0, then
    // Label2 to Label6 over columns 1 to 5.
    entry->addLayout(dateCaption, 0, 0);
    const char* captions[] = {"Label2", "Label3", "Label4", "Label5", "Label6"};
    for (int c = 0; c < 5; ++c) entry->addWidget(label(captions[c]), 0, c + 1);
    using Fields = DefinitionFields;
    // Row 1 holds each field in the column of its index, and the hot-key box in the column after
    // the last field.
    for (int f = 0; f < Fields::FieldCount; ++f) entry->addWidget(fields_->At(Fields::Field(f)), 1, f);
    entry->addWidget(hotKey_, 1, Fields::FieldCount, Qt::AlignLeft);
    // Each name under its account number.
    entry->addWidget(fields_->AccountName(), 2, Fields::AccountField, 1, 4);
    entry->addWidget(fields_->CounterAccountName(), 3, Fields::CounterAccountField, 1, 3);
    // Only the column after the hot-key box stretches, so extra width goes to the right of all
    // fields.
    entry->setColumnStretch(Fields::FieldCount, 1);

    LayOutDefinitionWindow(*this, entry, {ok_, abbrechen_}, {kontenliste_, rechner_});

    HelpDesk::SetHelpTopic(*this, kHelpTopic);
    connect(ok_, &QPushButton::clicked, this, &StaBuDefForm::PressOk);
    connect(abbrechen_, &QPushButton::clicked, this, &QDialog::reject);
}

void StaBuDefForm::SetCaptions() {
    const UiLanguage lang = session_.Language;
    setWindowTitle(ToQt(Pick(lang, kStandardDefinitionCaption)));
    const std::pair<const char*, const Text3*> labels[] = {
        {"Label7", &kDateLabel},          {"Label2", &kAmountLabel}, {"Label3", &kAccountLabel},
        {"Label4", &kCounterAccountLabel}, {"Label5", &kTextLabel},   {"Label6", &kLabel6}};
    // Each label is looked up by the object name set in BuildWindow; a label renamed there would
    // make findChild return null here.
    for (const auto& [name, text] : labels) findChild<QLabel*>(name)->setText(ToQt(Pick(lang, *text)));
    // Filled here for the first showing; the focus hook refreshes it whenever the date field gets
    // the focus.
    label1_->setText(ToQt(DateFormatLabel(session_)));
    abbrechen_->setText(ToQt(Pick(lang, kAbbrechen)));
    kontenliste_->setText(ToQt(Pick(lang, kKontenliste)));
    rechner_->setText(ToQt(Pick(lang, kRechner)));
}

void StaBuDefForm::Load() {
    const StandardPostingFields f = LoadStandardPosting(books_, row_);
    fields_->SetTexts({f.Date, f.Amount, f.Account, f.CounterAccount, f.Text});
    hotKey_->SetLetter(ToQt(f.HotKey));
    // Giving the date field the focus also runs the focus hook, which shows the date format.
    fields_->At(DefinitionFields::DateField)->setFocus(Qt::OtherFocusReason);
}

void StaBuDefForm::SetAccountListOpener(std::function<void()> open) { fields_->SetAccountListOpener(std::move(open)); }

void StaBuDefForm::TakeAccountNumber(std::int32_t number) { fields_->TakeAccountNumber(number); }

void StaBuDefForm::PressOk() {
    // When the hot-key box does not settle, it gets the focus back and nothing is saved.
    if (!hotKey_->Settle()) {
        hotKey_->setFocus(Qt::OtherFocusReason);
        return;
    }
    const DefinitionFields::Texts texts = fields_->Typed();
    StandardPostingFields typed;
    typed.Date = texts[DefinitionFields::DateField];
    typed.Amount = texts[DefinitionFields::AmountField];
    typed.Account = texts[DefinitionFields::AccountField];
    typed.CounterAccount = texts[DefinitionFields::CounterAccountField];
    typed.Text = texts[DefinitionFields::TextField];
    // FieldText turns a letter that Windows-1252 cannot hold into an empty hot key.
    typed.HotKey = FieldText(hotKey_->Letter());
    // The core returns the field it refuses, or None once it has stored the row.
    const StandardPostingField refused = SaveStandardPosting(session_, books_, row_, typed);
    if (refused == StandardPostingField::None) {
        accept();
        return;
    }
    // A refused hot key is selected whole, so typing replaces it.
    if (refused == StandardPostingField::HotKey) {
        hotKey_->setFocus(Qt::OtherFocusReason);
        hotKey_->lineEdit()->selectAll();
        return;
    }
    // The remaining refused fields map onto DefinitionFields by position, one below the
    // enumerator's value: a refused field whose value is 3 puts the focus on field 2.
    fields_->FocusOn(DefinitionFields::Field(static_cast<int>(refused) - 1));
}

} // namespace velmora::ui
