#include "ui/StaBuDefForm.h"

#include "model/bookkeeping.h"
#include "model/session.h"
#include "posting/posting_rules.h"
#include "posting/standard_posting_definition.h"
#include "ui/Controls.h"
#include "ui/HelpDesk.h"
#include "ui/PostingFieldLabels.h"
#include "ui/QtText.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora::ui {
namespace {

constexpr Text3 kLabel6{"Taste, Ctrl...", "Key, Ctrl...:", "Touche, Ctrl...:"};
constexpr Text3 kKontenliste{"&Kontenliste", "&Chart of accs.", "&Plan compt."};
constexpr Text3 kRechner{"&Taschenrechner", "C&alculator", "C&alculatrice"};
constexpr Text3 kAbbrechen{"Abbrechen", "Cancel", "Annuler"};

constexpr long kHelpTopic = 18;
constexpr int kTextMaxLength = 30;

// Each field's characters: what a posting's field takes.
bool OnlyOf(const QString& text, const QString& allowed) {
    for (const QChar c : text)
        if (!allowed.contains(c)) return false;
    return true;
}

} // namespace

StaBuDefForm::StaBuDefForm(Session& session, Bookkeeping& books, int row, QWidget* parent)
    : QDialog(parent), session_(session), books_(books), row_(row) {
    setObjectName("StaBuDef_Form");
    setModal(true);
    BuildWindow();
    SetCaptions();
    Load();
}

void StaBuDefForm::BuildWindow() {
    const QString sep = ToQt(session_.Dates.DateSeparator);
    fields_[DateField] = EntryField(this, "Datum", 5);
    // A comma is the quick way to the date separator.
    fields_[DateField]->setValidator(new ShapedInput(
        [sep](QString& text) {
            text.replace(QLatin1Char(','), sep);
            return OnlyOf(text, QStringLiteral("0123456789") + sep);
        },
        fields_[DateField]));
    fields_[AmountField] = EntryField(this, "Betrag", 20);
    QString amountCharacters = QStringLiteral("-+0123456789,. ");
    if (session_.Numbers.Thousands != 0) amountCharacters += ToQt(std::string(1, session_.Numbers.Thousands));
    fields_[AmountField]->setValidator(
        new ShapedInput([amountCharacters](QString& text) { return OnlyOf(text, amountCharacters); },
                        fields_[AmountField]));
    fields_[AmountField]->setAlignment(Qt::AlignRight);
    fields_[AccountField] = EntryField(this, "Kto", 6);
    fields_[CounterAccountField] = EntryField(this, "Gkto", 6);
    for (Field f : {AccountField, CounterAccountField})
        fields_[f]->setValidator(new ShapedInput(
            [](QString& text) { return OnlyOf(text, QStringLiteral("0123456789")); }, fields_[f]));
    fields_[TextField] = EntryField(this, "Buchungstext", kTextMaxLength);
    // The double quote delimits the texts of the structure file.
    fields_[TextField]->setValidator(new ShapedInput(
        [](QString& text) {
            text.replace(QLatin1Char('"'), QLatin1Char('\''));
            return Keepable(text);
        },
        fields_[TextField]));
    hotKey_ = new HotKeyBox(this, "Tastenfeld");

    const QFontMetrics fm = fontMetrics();
    fields_[DateField]->setFixedWidth(fm.horizontalAdvance("00.00") + 16);
    fields_[AmountField]->setFixedWidth(Twips(*this, 1800));
    for (Field f : {AccountField, CounterAccountField}) fields_[f]->setFixedWidth(fm.horizontalAdvance("0000000") + 16);
    fields_[TextField]->setFixedWidth(std::max(Twips(*this, 2900), fm.averageCharWidth() * kTextMaxLength) + 16);
    hotKey_->setFixedWidth(fm.horizontalAdvance("WW") + 40);

    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromUtf8(name));
        return l;
    };
    label1_ = label("Label1");
    label8_ = label("Label8");
    label9_ = label("Label9");
    auto* entry = new QGridLayout;
    entry->setHorizontalSpacing(8);
    auto* dateCaption = new QHBoxLayout;
    dateCaption->setSpacing(3);
    dateCaption->addWidget(label("Label7"));
    dateCaption->addWidget(label1_);
    dateCaption->addStretch();
    entry->addLayout(dateCaption, 0, 0);
    const char* captions[] = {"Label2", "Label3", "Label4", "Label5", "Label6"};
    for (int c = 0; c < 5; ++c) entry->addWidget(label(captions[c]), 0, c + 1);
    for (int f = 0; f < FieldCount; ++f) entry->addWidget(fields_[static_cast<std::size_t>(f)], 1, f);
    entry->addWidget(hotKey_, 1, FieldCount, Qt::AlignLeft);
    // Each name under its account number.
    entry->addWidget(label8_, 2, AccountField, 1, 4);
    entry->addWidget(label9_, 3, CounterAccountField, 1, 3);
    entry->setColumnStretch(FieldCount, 1);

    ok_ = Button(this, "OKButton", QStringLiteral("OK"));
    abbrechen_ = Button(this, "Abbr_Button");
    kontenliste_ = Button(this, "Kontenliste_Button");
    rechner_ = Button(this, "Rechner_Button");
    // The account field keeps the focus while the button opens the list,
    // so that the number picked goes to it.
    kontenliste_->setFocusPolicy(Qt::TabFocus);
    kontenliste_->setEnabled(false);
    rechner_->setEnabled(false); // until the calculator is there
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {ok_, abbrechen_}) buttons->addWidget(b);
    buttons->addSpacing(24);
    for (QPushButton* b : {kontenliste_, rechner_}) buttons->addWidget(b);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addLayout(entry);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    HelpDesk::SetHelpTopic(*this, kHelpTopic);
    for (QLineEdit* field : fields_) field->installEventFilter(this);
    hotKey_->installEventFilter(this);
    connect(ok_, &QPushButton::clicked, this, &StaBuDefForm::PressOk);
    connect(abbrechen_, &QPushButton::clicked, this, &QDialog::reject);
    connect(kontenliste_, &QPushButton::clicked, this, [this] {
        if (openAccountList_ && kontenliste_->isEnabled()) openAccountList_();
    });
}

void StaBuDefForm::SetCaptions() {
    const UiLanguage lang = session_.Language;
    setWindowTitle(ToQt(Pick(lang, kStandardDefinitionCaption)));
    const std::pair<const char*, const Text3*> labels[] = {
        {"Label7", &kDateLabel},          {"Label2", &kAmountLabel}, {"Label3", &kAccountLabel},
        {"Label4", &kCounterAccountLabel}, {"Label5", &kTextLabel},   {"Label6", &kLabel6}};
    for (const auto& [name, text] : labels) findChild<QLabel*>(name)->setText(ToQt(Pick(lang, *text)));
    label1_->setText(ToQt(DateFormatLabel(session_)));
    abbrechen_->setText(ToQt(Pick(lang, kAbbrechen)));
    kontenliste_->setText(ToQt(Pick(lang, kKontenliste)));
    rechner_->setText(ToQt(Pick(lang, kRechner)));
}

void StaBuDefForm::Load() {
    const StandardPostingFields f = LoadStandardPosting(books_, row_);
    const std::string* texts[FieldCount] = {&f.Date, &f.Amount, &f.Account, &f.CounterAccount, &f.Text};
    for (int i = 0; i < FieldCount; ++i) fields_[static_cast<std::size_t>(i)]->setText(ToQt(*texts[i]));
    hotKey_->SetLetter(ToQt(f.HotKey));
    ShowAccountName(AccountField);
    ShowAccountName(CounterAccountField);
    fields_[DateField]->setFocus(Qt::OtherFocusReason);
}

void StaBuDefForm::SetAccountListOpener(std::function<void()> open) { openAccountList_ = std::move(open); }

void StaBuDefForm::TakeAccountNumber(std::int32_t number) {
    raise();
    activateWindow();
    fields_[accountTarget_]->setText(QString::number(number));
    ShowAccountName(accountTarget_);
    // On along the Enter chain, as the posting form goes on after a pick.
    fields_[accountTarget_ == AccountField ? CounterAccountField : TextField]->setFocus(Qt::OtherFocusReason);
}

void StaBuDefForm::ShowAccountName(Field field) {
    const int position = AccountPositionOf(books_, FieldText(fields_[field]->text()));
    const QString name = position > 0 ? ToQt(books_.Accounts[static_cast<std::size_t>(position)].AccountName) : QString();
    (field == AccountField ? label8_ : label9_)->setText(name);
}

bool StaBuDefForm::eventFilter(QObject* watched, QEvent* event) {
    int field = -1;
    for (int f = 0; f < FieldCount; ++f)
        if (watched == fields_[static_cast<std::size_t>(f)]) field = f;
    if (watched == hotKey_) field = FieldCount;
    if (field < 0) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) FieldFocused(field);
    if (event->type() == QEvent::FocusOut && (field == AccountField || field == CounterAccountField)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) ShowAccountName(Field(field));
    }
    if (event->type() == QEvent::KeyPress && field < FieldCount) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            EnterFrom(Field(field));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The account list is there for the account fields only.
void StaBuDefForm::FieldFocused(int field) {
    const bool account = field == AccountField || field == CounterAccountField;
    if (account) accountTarget_ = Field(field);
    if (field == DateField) label1_->setText(ToQt(DateFormatLabel(session_)));
    kontenliste_->setEnabled(account && openAccountList_);
}

void StaBuDefForm::EnterFrom(Field field) {
    if (field == AccountField || field == CounterAccountField) ShowAccountName(field);
    const Field next = field == TextField ? DateField : Field(field + 1);
    fields_[next]->setFocus(Qt::TabFocusReason);
    fields_[next]->selectAll();
}

void StaBuDefForm::PressOk() {
    if (!hotKey_->Settle()) {
        hotKey_->setFocus(Qt::OtherFocusReason);
        return;
    }
    StandardPostingFields typed;
    std::string* targets[FieldCount] = {&typed.Date, &typed.Amount, &typed.Account, &typed.CounterAccount, &typed.Text};
    for (int i = 0; i < FieldCount; ++i) *targets[i] = FieldText(fields_[static_cast<std::size_t>(i)]->text());
    typed.HotKey = FieldText(hotKey_->Letter());
    const StandardPostingField refused = SaveStandardPosting(session_, books_, row_, typed);
    if (refused == StandardPostingField::None) {
        accept();
        return;
    }
    if (refused == StandardPostingField::HotKey) {
        hotKey_->setFocus(Qt::OtherFocusReason);
        hotKey_->lineEdit()->selectAll();
        return;
    }
    QLineEdit* field = fields_[static_cast<std::size_t>(static_cast<int>(refused) - 1)];
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

} // namespace velmora::ui
