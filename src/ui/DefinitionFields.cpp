/*
 * Builds the five posting fields of a definition window and sends all their events through one
 * event filter. The constructor makes each field with its validator and fixed width, then installs
 * the filter on every field. eventFilter finds which field an event came to, shows the account
 * names when an account field is left, and moves the focus on Enter. On each focus change, Focused
 * keeps accountTarget_ and the list button's enabling up to date. TakeAccountNumber writes into
 * accountTarget_, so a number picked in the list goes to the account field that last had the
 * focus.
 */
#include "ui/DefinitionFields.h"

#include "model/bookkeeping.h"
#include "model/session.h"
#include "posting/posting_rules.h"
#include "ui/Controls.h"
#include "ui/QtText.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora::ui {
namespace {

// The entry field holds the text to 30 characters, and its validator also holds it to the pixel
// width of kTextTwips. Whichever limit is reached first stops the typing.
constexpr int kTextMaxLength = 30;
// The posting text must fit its column of the posting form's list and of
// the printouts, as the posting form holds it.
constexpr int kTextTwips = 2900;

// Empty text passes, so a field emptied by the user is always accepted by the validators built on
// this.
bool OnlyOf(const QString& text, const QString& allowed) {
    for (const QChar c : text)
        if (!allowed.contains(c)) return false;
    return true;
}

} // namespace

DefinitionFields::DefinitionFields(Session& session, Bookkeeping& books, QWidget* window)
    : QObject(window), session_(session), books_(books), window_(window) {
    // The separator is captured by value below, so a field keeps the separator the session had
    // when the field was made.
    const QString sep = ToQt(session_.Dates.DateSeparator);
    // Five characters are two digits, the separator and two digits, the same sample the width is
    // measured on below.
    fields_[DateField] = EntryField(window, "Datum", 5);
    // A comma is the quick way to the date separator.
    At(DateField)->setValidator(new ShapedInput(
        [sep](QString& text) {
            // With "." as the separator, typing "3,12" stands as "3.12". The replacement runs
            // before the check, so a comma is never refused.
            text.replace(QLatin1Char(','), sep);
            return OnlyOf(text, QStringLiteral("0123456789") + sep);
        },
        At(DateField)));
    fields_[AmountField] = EntryField(window, "Betrag", 20);
    // Sign, digits, comma, period and space are allowed. The session's thousands character is
    // added only when it is not 0, and std::string(1, c) turns it into a one-character string for
    // ToQt.
    QString amountCharacters = QStringLiteral("-+0123456789,. ");
    if (session_.Numbers.Thousands != 0) amountCharacters += ToQt(std::string(1, session_.Numbers.Thousands));
    At(AmountField)->setValidator(
        new ShapedInput([amountCharacters](QString& text) { return OnlyOf(text, amountCharacters); }, At(AmountField)));
    At(AmountField)->setAlignment(Qt::AlignRight);
    fields_[AccountField] = EntryField(window, "Kto", 6);
    fields_[CounterAccountField] = EntryField(window, "Gkto", 6);
    // Both account fields take digits only, up to the six characters their entry fields allow.
    for (Field f : {AccountField, CounterAccountField})
        At(f)->setValidator(
            new ShapedInput([](QString& text) { return OnlyOf(text, QStringLiteral("0123456789")); }, At(f)));
    fields_[TextField] = EntryField(window, "Buchungstext", kTextMaxLength);
    // The double quote delimits the texts of the structure file.
    QLineEdit* text = At(TextField);
    text->setValidator(new ShapedInput(
        [text](QString& typed) {
            // The replacement runs before the check, so pasted text with double quotes stands with
            // apostrophes instead of being refused.
            typed.replace(QLatin1Char('"'), QLatin1Char('\''));
            // An edit stands only if every character passes Keepable and the text's width in the
            // field's own font is no wider than kTextTwips. At 96 pixels to the inch, 2900 twips
            // is about 193 pixels. Narrow letters can therefore reach 30 characters, while wide
            // ones stop earlier.
            return Keepable(typed) && text->fontMetrics().horizontalAdvance(typed) <= Twips(*text, kTextTwips);
        },
        text));

    const QFontMetrics fm = window->fontMetrics();
    // The widths come from the window's font. The text field below is as wide as the widest text
    // its validator lets through, plus the same 16 pixels.
    At(DateField)->setFixedWidth(fm.horizontalAdvance("00.00") + 16);
    At(AmountField)->setFixedWidth(Twips(*window, 1800));
    // The width is measured on seven digits for a field that takes six.
    for (Field f : {AccountField, CounterAccountField}) At(f)->setFixedWidth(fm.horizontalAdvance("0000000") + 16);
    text->setFixedWidth(Twips(*window, kTextTwips) + 16);

    label8_ = new QLabel(window);
    label8_->setObjectName("Label8");
    label9_ = new QLabel(window);
    label9_->setObjectName("Label9");

    // eventFilter tells the fields apart by these pointers. A field without the filter would skip
    // Enter, the account names and the list button's enabling.
    for (QLineEdit* field : fields_) field->installEventFilter(this);
}

void DefinitionFields::AttachAccountListButton(QPushButton* kontenliste) {
    kontenliste_ = kontenliste;
    // The account field keeps the focus while the button opens the list,
    // so that the number picked goes to it.
    kontenliste_->setFocusPolicy(Qt::TabFocus);
    // The button stays disabled until Focused sees an account field take the focus with an opener
    // set.
    kontenliste_->setEnabled(false);
    connect(kontenliste_, &QPushButton::clicked, this, [this] {
        // Enabling and the opener are checked again at the moment of the click.
        if (openAccountList_ && kontenliste_ != nullptr && kontenliste_->isEnabled()) openAccountList_();
    });
}

// The texts go in by Field index, the same order Typed reads them in. setText sends no focus
// event, so the account names are refreshed here.
void DefinitionFields::SetTexts(const Texts& texts) {
    for (int f = 0; f < FieldCount; ++f) fields_[static_cast<std::size_t>(f)]->setText(ToQt(texts[static_cast<std::size_t>(f)]));
    ShowAccountName(AccountField);
    ShowAccountName(CounterAccountField);
}

DefinitionFields::Texts DefinitionFields::Typed() const {
    Texts texts;
    for (int f = 0; f < FieldCount; ++f) texts[static_cast<std::size_t>(f)] = FieldText(fields_[static_cast<std::size_t>(f)]->text());
    return texts;
}

void DefinitionFields::FocusOn(Field field) const {
    At(field)->setFocus(Qt::OtherFocusReason);
    At(field)->selectAll();
}

void DefinitionFields::Watch(QWidget* control) { control->installEventFilter(this); }

void DefinitionFields::SetAccountListOpener(std::function<void()> open) { openAccountList_ = std::move(open); }

// The window is raised and activated first, because the list is a window of its own. The number
// goes to accountTarget_, not to the field that has the focus now.
void DefinitionFields::TakeAccountNumber(std::int32_t number) {
    window_->raise();
    window_->activateWindow();
    At(accountTarget_)->setText(QString::number(number));
    ShowAccountName(accountTarget_);
    // On along the Enter chain, as the posting form goes on after a pick.
    At(accountTarget_ == AccountField ? CounterAccountField : TextField)->setFocus(Qt::OtherFocusReason);
}

// Only a position above 0 counts as found. An empty field or an unknown number clears the label.
void DefinitionFields::ShowAccountName(Field field) {
    const int position = AccountPositionOf(books_, FieldText(At(field)->text()));
    const QString name = position > 0 ? ToQt(books_.Accounts[static_cast<std::size_t>(position)].AccountName) : QString();
    (field == AccountField ? label8_ : label9_)->setText(name);
}

bool DefinitionFields::eventFilter(QObject* watched, QEvent* event) {
    // The field stays FieldCount when the event came to a watched control and not to one of the
    // five fields.
    int field = FieldCount;
    for (int f = 0; f < FieldCount; ++f)
        if (watched == fields_[static_cast<std::size_t>(f)]) field = f;
    // FocusIn is reported before the return below, so watched controls also reach Focused, with
    // FieldCount.
    if (event->type() == QEvent::FocusIn) Focused(field);
    if (field == FieldCount) return false;
    if (event->type() == QEvent::FocusOut && (field == AccountField || field == CounterAccountField)) {
        // A message box or another window taking the focus is no leaving of the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) ShowAccountName(Field(field));
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true keeps Return and Enter from the field, so the key goes no further than
        // EnterFrom.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            EnterFrom(Field(field));
            return true;
        }
    }
    return false;
}

// The account list is there for the account fields only.
void DefinitionFields::Focused(int field) {
    const bool account = field == AccountField || field == CounterAccountField;
    // Only the account fields change the target. The focus moving to the text field or to a
    // watched control keeps the last account field as the target.
    if (account) accountTarget_ = Field(field);
    if (kontenliste_ != nullptr) kontenliste_->setEnabled(account && openAccountList_);
    if (focusHook_) focusHook_(field);
}

void DefinitionFields::EnterFrom(Field field) {
    if (field == AccountField || field == CounterAccountField) ShowAccountName(field);
    // The chain runs Datum, Betrag, Kto, Gkto, Buchungstext and back to Datum. Field(field + 1)
    // relies on the enum's order.
    const Field next = field == TextField ? DateField : Field(field + 1);
    At(next)->setFocus(Qt::TabFocusReason);
    At(next)->selectAll();
}

DefinitionButtons MakeDefinitionButtons(QWidget* window) {
    // Only OK gets a caption here. The initialisers follow the struct's member order: Ok,
    // Abbrechen, Kontenliste, Rechner.
    DefinitionButtons b{Button(window, "OKButton", QStringLiteral("OK")), Button(window, "Abbr_Button"),
                        Button(window, "Kontenliste_Button"), Button(window, "Rechner_Button")};
    return b;
}

void LayOutDefinitionWindow(QWidget& window, QLayout* fields, std::initializer_list<QPushButton*> left,
                            std::initializer_list<QPushButton*> right) {
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : left) buttons->addWidget(b);
    buttons->addSpacing(24);
    for (QPushButton* b : right) buttons->addWidget(b);
    // The stretch keeps both groups at the left, with a 24-pixel gap between them.
    buttons->addStretch();

    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addLayout(fields);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // The window is held at the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace velmora::ui
