/*
 * Runs the posting entry window, in which a PostingFormController holds the fields, list and
 * buttons and decides each next step. Most actions go through Act, which marks the window busy,
 * calls the controller, redraws everything with Sync, signals postingsChanged and then applies the
 * returned step: hide, open the chart editor, or focus a field. Typed text is copied into the
 * controller's fields at once. Moves into and out of a field are reported to it unless the window
 * is busy or the focus only went to another window. One form per parent is kept, found by its
 * object name, so ShowPostingForm reuses it and UnloadPostingForm retires it.
 */
#include "ui/BuchenForm.h"
#include "posting/memo_editor.h"
#include "ui/MemoForm.h"
#include "ui/StaBuShowForm.h"

#include "posting/posting_form_controller.h"
#include "posting/standard_table.h"
#include "ui/Controls.h"
#include "ui/Calculator.h"
#include "ui/HelpDesk.h"
#include "ui/PostingFieldLabels.h"
#include "ui/QtText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace velmora::ui {
namespace {

constexpr Text3 kCaptionNew{"Buchungsformular (Hinzuf\xFCgen)", "Transaction entry form (add)",
                            "Formulaire saisie transactions (adjonction)"};
constexpr Text3 kCaptionEdit{"Buchungsformular (Aendern)", "Transaction entry form (edit)",
                             "Formulaire saisie transactions (\xE9" "dition)"};
constexpr Text3 kCaptionCopy{"Buchungsformular (Kopieren)", "Transaction entry form (copy)",
                             "Formulaire saisie transactions (duplication)"};
constexpr Text3 kVerbuchen{"&Verbuchen", "Enter transact.", "Entrer la tr."};
constexpr Text3 kAbbrechen{"Abbrechen", "Quit", "Quitter"};
constexpr Text3 kAendern{"Ae&ndern", "&Edit", "&Edition"};
constexpr Text3 kKopieren{"K&opieren", "C&opy", "&Copier"};
constexpr Text3 kLoeschen{"L\xF6schen", "&Delete", "Eff&acer"};
constexpr Text3 kStartSaBu{"St&art Sammelbuchung", "St&art split transaction", "&D\xE9" "but tr. partag\xE9" "e"};
constexpr Text3 kEndSaBu{"&Ende Sammelbuchung", "E&nd split transaction", "&Fin tr. partag\xE9" "e"};
constexpr Text3 kStandard{"&Standardbuchung", "&Standard transaction", "&Transaction standard"};
constexpr Text3 kKontenliste{"&Kontenliste", "&Chart of accs.", "&Plan comptable"};
constexpr Text3 kRechner{"&Taschenrechner", "Ca&lculator", "C&alculatrice"};
constexpr Text3 kMemo{"&Memo", "&Memo", "&M\xE9mo"};
constexpr Text3 kHelp{"Hilfe", "Help", "Aide"};
constexpr Text3 kLabel10{"Sammelbetrag:", "Total amount:", "Montant total:"};
constexpr Text3 kLabel6{"Nr.", "No.:", "No.:"};
constexpr Text3 kInsertMode{"[Einf\xFCgen]", "[Insert]", "[Ins\xE9rer]"};
constexpr Text3 kOvertypeMode{"[Ueberschr.]", "[Overtype]", "[Remplacer]"};
constexpr Text3 kListHeaders[7] = {
    {"Datum", "Date", "Date"},     {"Betrag", "Amount", "Montant"},
    {"Kto.", "Acc.", "C1"},        {"Gkto.", "C.-Acc.", "C2"},
    {"Buchungstext", "Description", "Libell\xE9"}, {"M", "M", "M"},
    {"Nr.", "No.", "No."}};
constexpr Text3 kUnknownCharacter{"Dieses Zeichen kann in der Buchhaltung nicht gespeichert werden.",
                                  "This character cannot be kept in the books.",
                                  "Ce caract\xE8re ne peut pas \xEAtre enregistr\xE9 dans la comptabilit\xE9."};

// Widths of the seven list columns, in the order of kListHeaders and of the cells SyncList fills;
// BuildList turns them into pixels with Twips.
constexpr int kListColumnTwips[7] = {1060, 1800, 840, 840, 2900, 200, 800};
// Widest the posting text may be, in twips; FieldEdited measures typed text against it, and the
// text column of the list has the same width.
constexpr int kTextTwips = 2900;
constexpr int kTextMaxLength = 30;
// The list is made tall enough for this many rows plus its header; more rows scroll.
constexpr int kVisibleListRows = 6;
// Help topics: the form's own, and those of the fields.
constexpr long kFormHelpTopic = 4;
// One topic per entry field, indexed by Field in the order Date, Amount, Account, CounterAccount,
// Text.
constexpr long kFieldHelpTopics[5] = {3, 5, 6, 6, 7};

// Picks the session language's variant of a three-language text and converts it for Qt.
QString Plain(const Text3& t, UiLanguage lang) { return ToQt(Pick(lang, t)); }

} // namespace

// The controller is made here and owned by the form; every field value, button state and list row
// shown comes from it.
BuchenForm::BuchenForm(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), books_(books),
      form_(std::make_unique<PostingFormController>(session, books, views)) {
    // PostingFormOf and UnloadPostingForm find the form among its parent's children by exactly
    // this name.
    setObjectName("Buchen_Form");
    setWindowModality(Qt::ApplicationModal);
    // BuildWindow must come first: SetCaptions looks up the labels by name and writes to the
    // buttons and list header that it creates.
    BuildWindow();
    SetCaptions();
}

BuchenForm::~BuchenForm() = default;

// Converts twips to pixels at the screen's logical DPI, rounded to nearest by adding half of 1440
// before dividing; for example 1800 twips at 96 DPI give (172800 + 720) / 1440 = 120 pixels. A DPI
// below 1 is treated as 1.
int BuchenForm::Twips(int twips) const { return (twips * std::max(logicalDpiX(), 1) + 720) / 1440; }

void BuchenForm::BuildWindow() {
    // Escaped so that a separator which is special inside a character class, such as '-' or ']',
    // stays a literal character in the date pattern below.
    const QString sep = QRegularExpression::escape(ToQt(session_.Dates.DateSeparator));
    fields_[DateField] = EntryField(this, "Datum", 5);
    fields_[DateField]->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9" + sep + "]*"), fields_[DateField]));
    // Room for the largest amount with its grouping and four decimals; the
    // field takes digits, a sign, decimal marks and the user's grouping.
    fields_[AmountField] = EntryField(this, "Betrag", 20);
    // The user's thousands separator is escaped and added to the allowed characters, so amounts
    // typed with grouping pass the validator.
    fields_[AmountField]->setValidator(new QRegularExpressionValidator(
        QRegularExpression("[-+0-9,. " + QRegularExpression::escape(ToQt(std::string(1, session_.Numbers.Thousands))) +
                           "]*"),
        fields_[AmountField]));
    fields_[AccountField] = EntryField(this, "Kto", 6);
    fields_[CounterAccountField] = EntryField(this, "Gkto", 6);
    // Account numbers take digits only; the controller resolves them to names and balances when
    // the field is left.
    for (Field f : {AccountField, CounterAccountField})
        fields_[f]->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), fields_[f]));
    fields_[TextField] = EntryField(this, "Buchungstext", kTextMaxLength);
    nummer_ = EntryField(this, "Nummer", 6);
    nummer_->setReadOnly(true);
    nummer_->setAlignment(Qt::AlignRight);
    nummer_->setFocusPolicy(Qt::NoFocus);
    // The two balances are display only: read-only, not reachable by Tab, and filled by Sync from
    // the controller.
    saldoK1_ = EntryField(this, "SaldoK1", 20);
    saldoK2_ = EntryField(this, "SaldoK2", 20);
    for (QLineEdit* s : {saldoK1_, saldoK2_}) {
        s->setReadOnly(true);
        s->setAlignment(Qt::AlignRight);
        s->setFocusPolicy(Qt::NoFocus);
        s->setFixedWidth(Twips(1800));
    }
    const QFontMetrics fm = fontMetrics();
    // Width fits a day and month with its separator plus 16 pixels for frame and margins.
    fields_[DateField]->setFixedWidth(fm.horizontalAdvance("00.00") + 16);
    fields_[AmountField]->setFixedWidth(Twips(1800));
    fields_[AmountField]->setAlignment(Qt::AlignRight);
    for (Field f : {AccountField, CounterAccountField}) fields_[f]->setFixedWidth(fm.horizontalAdvance("0000000") + 16);
    fields_[TextField]->setFixedWidth(Twips(kTextTwips) + 16);
    nummer_->setFixedWidth(fm.horizontalAdvance("0000000") + 16);

    // Labels get object names so that SetCaptions can find the local ones again with findChild.
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromUtf8(name));
        return l;
    };
    QLabel* label2 = label("Label2");
    QLabel* label3 = label("Label3");
    QLabel* label4 = label("Label4");
    QLabel* label5 = label("Label5");
    QLabel* label6 = label("Label6");
    QLabel* label7 = label("Label7");
    label1_ = label("Label1");
    label8_ = label("Label8");
    label9_ = label("Label9");
    label10_ = label("Label10");
    label11_ = label("Label11");
    label12_ = label("Label12");
    // Gives the account caption's mnemonic a field to move the focus to.
    label3->setBuddy(fields_[AccountField]);

    auto* entry = new QGridLayout;
    entry->setHorizontalSpacing(8);
    auto* dateCaption = new QHBoxLayout;
    dateCaption->setSpacing(3);
    dateCaption->addWidget(label7);
    dateCaption->addWidget(label1_);
    dateCaption->addStretch();
    entry->addLayout(dateCaption, 0, 0);
    entry->addWidget(label2, 0, 1);
    entry->addWidget(label3, 0, 2);
    entry->addWidget(label4, 0, 3);
    entry->addWidget(label5, 0, 4);
    entry->addWidget(label6, 0, 5);
    // Field f goes into column f of the second grid row, so the order of the Field values is the
    // column order under the captions of row 0.
    for (int f = 0; f < FieldCount; ++f) entry->addWidget(fields_[static_cast<std::size_t>(f)], 1, f);
    entry->addWidget(nummer_, 1, 5);
    // Below the fields: each account's balance under the amount and its
    // name under the account numbers; the split total under the balances.
    QLabel* accountCaption = label("KtoCaption");
    QLabel* counterCaption = label("GktoCaption");
    for (QLabel* l : {accountCaption, counterCaption, label10_}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    entry->addWidget(accountCaption, 2, 0);
    entry->addWidget(saldoK1_, 2, 1);
    entry->addWidget(label8_, 2, 2, 1, 3);
    // label12_ shows the insert or overtype mode, under the number column.
    entry->addWidget(label12_, 2, 5, Qt::AlignRight);
    entry->addWidget(counterCaption, 3, 0);
    entry->addWidget(saldoK2_, 3, 1);
    entry->addWidget(label9_, 3, 2, 1, 3);
    entry->addWidget(label10_, 4, 0);
    entry->addWidget(label11_, 4, 1);
    label11_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label11_->setContentsMargins(0, 0, 6, 0);
    // Keeps row 4 its height while the split total labels are hidden, so the window does not jump
    // when a split starts.
    entry->setRowMinimumHeight(4, label10_->sizeHint().height());

    verbuchen_ = Button(this, "VerbuchenButton");
    abbrechen_ = Button(this, "Abbr_Button");
    aendern_ = Button(this, "Aendern");
    kopieren_ = Button(this, "Kopieren");
    loeschen_ = Button(this, "L\xC3\xB6schen");
    startSaBu_ = Button(this, "StartSaBu");
    endSaBu_ = Button(this, "EndSaBu");
    standard_ = Button(this, "StandardButton");
    kontenliste_ = Button(this, "Kontenliste_Button");
    rechner_ = Button(this, "Rechner_Button");
    memo_ = Button(this, "Memo");
    help_ = Button(this, "Help");
    auto* postingButtons = new QHBoxLayout;
    // Posting actions in the first row of buttons; the second row holds the helpers, with
    // Abbrechen pushed to the right end.
    for (QPushButton* b : {verbuchen_, aendern_, kopieren_, loeschen_, startSaBu_, endSaBu_}) postingButtons->addWidget(b);
    postingButtons->addStretch();
    auto* otherButtons = new QHBoxLayout;
    for (QPushButton* b : {standard_, kontenliste_, rechner_, memo_, help_}) otherButtons->addWidget(b);
    otherButtons->addStretch();
    otherButtons->addWidget(abbrechen_);

    BuildList();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addLayout(entry);
    layout->addSpacing(4);
    layout->addLayout(postingButtons);
    layout->addLayout(otherButtons);
    layout->addWidget(grid_);
    // The window takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    HelpDesk::SetHelpTopic(*this, kFormHelpTopic);
    // Each entry field gets its help topic, is watched by eventFilter for keys and focus, and
    // reports every edit by the user to FieldEdited.
    for (int f = 0; f < FieldCount; ++f) {
        QLineEdit* field = fields_[static_cast<std::size_t>(f)];
        HelpDesk::SetHelpTopic(*field, kFieldHelpTopics[f]);
        field->installEventFilter(this);
        connect(field, &QLineEdit::textEdited, this, [this, f](const QString& text) { FieldEdited(Field(f), text); });
    }
    // Each posting button runs its controller action through Act, so the window is redrawn and the
    // returned step applied.
    connect(verbuchen_, &QPushButton::clicked, this, [this] { Act([this] { return form_->Post(); }); });
    connect(abbrechen_, &QPushButton::clicked, this, [this] { Act([this] { return form_->Cancel(); }); });
    connect(aendern_, &QPushButton::clicked, this, [this] { Act([this] { return form_->Edit(); }); });
    connect(kopieren_, &QPushButton::clicked, this, [this] { Act([this] { return form_->Copy(); }); });
    connect(loeschen_, &QPushButton::clicked, this, [this] { Act([this] { return form_->Delete(); }); });
    connect(startSaBu_, &QPushButton::clicked, this, [this] { Act([this] { return form_->StartSplit(); }); });
    connect(endSaBu_, &QPushButton::clicked, this, [this] { Act([this] { return form_->EndSplit(); }); });
    connect(memo_, &QPushButton::clicked, this, &BuchenForm::OpenMemo);
    // The calculator button is tied to the amount field.
    AttachCalculator(session_, *rechner_, *fields_[AmountField]);
    connect(standard_, &QPushButton::clicked, this, &BuchenForm::OpenStandardPicker);
    connect(help_, &QPushButton::clicked, this, [this] {
        // The help button asks exactly what F1 in the window asks.
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(this, &f1);
    });
}

void BuchenForm::BuildList() {
    grid_ = new QTableWidget(0, 7, this);
    grid_->setObjectName("Grid1");
    grid_->verticalHeader()->hide();
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setWordWrap(false);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setHighlightSections(false);
    // Row height is the font height plus 6 pixels; BuildList also sizes the list from it.
    grid_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    int width = 0;
    for (int c = 0; c < 7; ++c) {
        // The flag column is too narrow in twips for its letter in today's fonts.
        const int w = std::max(Twips(kListColumnTwips[c]), fontMetrics().horizontalAdvance("MM") + 8);
        grid_->setColumnWidth(c, w);
        width += w;
    }
    // Fixed width covers all columns, both frame edges, a vertical scroll bar and 2 spare pixels,
    // so no horizontal scroll bar appears.
    grid_->setFixedWidth(width + 2 * grid_->frameWidth() + grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2);
    grid_->setFixedHeight(grid_->horizontalHeader()->sizeHint().height() +
                          kVisibleListRows * grid_->verticalHeader()->defaultSectionSize() + 2 * grid_->frameWidth());
    // A row the user picks is passed to the controller counted from 1, as ListRow returns it.
    // While Sync fills the list, syncing_ keeps setCurrentCell from being fed back.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (syncing_ || row < 0) return;
        form_->SelectRow(row + 1);
        Sync();
    });
}

void BuchenForm::SetCaptions() {
    const UiLanguage lang = session_.Language;
    const std::pair<QPushButton*, const Text3*> buttons[] = {
        {verbuchen_, &kVerbuchen}, {abbrechen_, &kAbbrechen},   {aendern_, &kAendern}, {kopieren_, &kKopieren},
        {loeschen_, &kLoeschen},   {startSaBu_, &kStartSaBu},   {endSaBu_, &kEndSaBu}, {standard_, &kStandard},
        {kontenliste_, &kKontenliste}, {rechner_, &kRechner}, {memo_, &kMemo},       {help_, &kHelp}};
    // Button texts, including their mnemonics, follow the session language; SetCaptions runs again
    // on each OpenFor and FormatsChanged.
    for (const auto& [button, text] : buttons) button->setText(Plain(*text, lang));
    const std::pair<const char*, const Text3*> labels[] = {{"Label2", &kAmountLabel}, {"Label3", &kAccountLabel},
                                                           {"Label4", &kCounterAccountLabel}, {"Label5", &kTextLabel},
                                                           {"Label6", &kLabel6}, {"Label7", &kDateLabel}};
    // These labels are local to BuildWindow and are reached only by the object names it gave them.
    for (const auto& [name, text] : labels) findChild<QLabel*>(QString::fromUtf8(name))->setText(Plain(*text, lang));
    label10_->setText(Plain(kLabel10, lang));
    findChild<QLabel*>("KtoCaption")->setText(Plain(kAccountLabel, lang));
    findChild<QLabel*>("GktoCaption")->setText(Plain(kCounterAccountLabel, lang));
    // The date format hint comes from the controller, so it follows format changes.
    label1_->setText(ToQt(form_->DateFormatLabel()));
    QStringList headers;
    for (const Text3& h : kListHeaders) headers << Plain(h, lang);
    grid_->setHorizontalHeaderLabels(headers);
    // Amount and number headers are right-aligned like their cells in SyncList.
    for (int c : {1, 6}) grid_->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// After a change of formats the captions and the date hint are redrawn, and the controller
// rebuilds the list rows in the new formats before the list is refilled.
void BuchenForm::FormatsChanged() {
    SetCaptions();
    form_->RefreshListRows();
    SyncList();
}

void BuchenForm::OpenFor(const PostingFormRequest& request) {
    SetCaptions();
    busy_ = true;
    // busy_ keeps focus events during Open from reaching the controller.
    const PostingFormStep step = form_->Open(request);
    busy_ = false;
    Sync();
    // The step is applied only after the window is shown and active, so its focus request lands in
    // the visible window.
    show();
    raise();
    activateWindow();
    Apply(step);
}

// Back from another window (the chart editor): the focus returns to the
// field the user left.
void BuchenForm::ComeBack() {
    // The window is enabled again and Activate's step puts the focus back.
    setEnabled(true);
    show();
    activateWindow();
    Act([this] { return form_->Activate(); });
}

// The memo of the posting in the fields; its flag is stored with the
// posting, and the form goes on where it was.
void BuchenForm::OpenMemo() {
    // The field with the focus is left first; the dialog's later focus-out counts as going away
    // and is ignored.
    LeaveFocusedField();
    const PostingFormController::PostingMemo memo = form_->MemoOfFields();
    MemoEditor editor(session_, books_);
    editor.OpenForPosting(MemoCaller::PostingForm, memo.Number, memo.ShownNumber, memo.FlagA);
    MemoForm dialog(session_, editor, this);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    // A cancelled dialog keeps the flag the posting had before.
    const std::string flag = confirmed ? dialog.Outcome().FlagA : memo.FlagA;
    Act([this, flag] { return form_->MemoClosed(flag); });
}

// Reached by its key, a button leaves the focus where it was: the field
// is left now, so that the form comes back to it.
void BuchenForm::LeaveFocusedField() {
    // At most one field has the focus. It is reported as left, which records lastField_, fills an
    // empty date or looks up an account and syncs.
    for (int f = 0; f < FieldCount; ++f)
        if (fields_[static_cast<std::size_t>(f)]->hasFocus()) FieldFocus(Field(f), false);
}

// The standard postings to pick from, over the form. A standard posting
// fills the fields it defines and the form goes on in the field it was
// left in; an automatic definition stores its sub-posting at once.
void BuchenForm::OpenStandardPicker() {
    // Does nothing while the controller has standard postings disabled.
    if (!form_->Buttons().StandardPostings) return;
    LeaveFocusedField();
    auto* picker = new StaBuShowForm(session_, books_, this);
    // The picker deletes itself when closed and is not modal, so the form waits for its picked or
    // rejected signal.
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &StaBuShowForm::picked, this, &BuchenForm::CallStandardRow);
    connect(picker, &QDialog::rejected, this, [this] {
        activateWindow();
        // On cancel the focus goes back to the field left last; lastField_ + 1 is its
        // PostingField, as in FieldFocus.
        Apply({static_cast<PostingField>(lastField_ + 1)});
    });
    picker->show();
}

void BuchenForm::CallStandardRow(int row) {
    activateWindow();
    // Whether the row is automatic is read before the controller call, which may change the state.
    const bool automatic = IsAutomaticRow(books_.Standards[static_cast<std::size_t>(row)]);
    Act([this, row, automatic] {
        PostingFormStep step = form_->CallStandardRow(row);
        // A sub-posting stored puts the focus on the next posting's date;
        // otherwise the form goes on where it was.
        if (!step.Hide && (!automatic || step.Focus == PostingField::None))
            step.Focus = static_cast<PostingField>(lastField_ + 1);
        return step;
    });
}

// busy_ is saved and restored rather than cleared, so an Act nested in another keeps the outer one
// busy. postingsChanged is emitted after every action, whether or not anything was stored.
void BuchenForm::Act(const std::function<PostingFormStep()>& action) {
    const bool wasBusy = busy_;
    busy_ = true;
    const PostingFormStep step = action();
    busy_ = wasBusy;
    Sync();
    emit postingsChanged();
    Apply(step);
}

void BuchenForm::Apply(const PostingFormStep& step) {
    // A step that hides the form ends it: nothing is focused and listeners get closed.
    if (step.Hide) {
        hide();
        emit closed();
        return;
    }
    // When the step asks for the chart editor but no opener was set, it goes on to the focus
    // request.
    if (step.OpenChartEditor && openChartEditor_) {
        openChartEditor_([this] { ComeBack(); });
        return;
    }
    if (step.Focus == PostingField::None) return;
    // PostingField values are one above the Field index, as FieldFocus builds them, so 1 selects
    // the date field.
    QLineEdit* field = fields_[static_cast<std::size_t>(static_cast<int>(step.Focus) - 1)];
    // The text field is disabled for sub-postings; the focus then goes to the date.
    if (!field->isEnabled()) field = fields_[DateField];
    field->setFocus(Qt::OtherFocusReason);
    // What the field holds stands selected, the cursor at its start: Enter
    // keeps the carried date, typing replaces it or the text in error.
    field->setSelection(field->text().size(), -field->text().size());
}

// Shows what the controller holds; a field keeps its cursor when its text
// is unchanged.
void BuchenForm::Sync() {
    // syncing_ stays set until the list is filled, so neither FieldEdited nor the list's row
    // signal sends these programmatic changes back to the controller.
    syncing_ = true;
    const UiLanguage lang = session_.Language;
    const PostingFormFields& f = form_->Fields();
    const std::string* texts[FieldCount] = {&f.Date, &f.Amount, &f.Account, &f.CounterAccount, &f.Text};
    for (int i = 0; i < FieldCount; ++i) {
        QLineEdit* field = fields_[static_cast<std::size_t>(i)];
        const QString text = ToQt(*texts[i]);
        if (field->text() != text) field->setText(text);
    }
    // The text field is enabled only when the controller allows text, which it does not for
    // sub-postings.
    fields_[TextField]->setEnabled(form_->TextEnabled());
    nummer_->setText(ToQt(f.Number));
    label8_->setText(ToQt(f.AccountName));
    label9_->setText(ToQt(f.CounterAccountName));
    saldoK1_->setText(ToQt(f.AccountBalance));
    saldoK2_->setText(ToQt(f.CounterAccountBalance));
    // The split total and its caption are shown only while the controller says a split is being
    // entered.
    label10_->setVisible(form_->SplitLabelsVisible());
    label11_->setVisible(form_->SplitLabelsVisible());
    label11_->setText(ToQt(f.SplitTotal));
    label12_->setText(Plain(form_->Overtype() ? kOvertypeMode : kInsertMode, lang));
    const Text3* caption = &kCaptionNew;
    if (form_->Caption() == PostingFormCaption::Edit) caption = &kCaptionEdit;
    if (form_->Caption() == PostingFormCaption::Copy) caption = &kCaptionCopy;
    setWindowTitle(Plain(*caption, lang));

    const PostingFormButtons& b = form_->Buttons();
    aendern_->setEnabled(b.Edit);
    kopieren_->setEnabled(b.Copy);
    loeschen_->setEnabled(b.Delete);
    startSaBu_->setEnabled(b.StartSplit);
    endSaBu_->setEnabled(b.EndSplit);
    // The account list button needs both the controller's permission and an Open hook; the list
    // itself is told the permission through its Enable hook.
    kontenliste_->setEnabled(b.AccountList && accountList_.Open);
    if (accountList_.Enable) accountList_.Enable(b.AccountList);
    standard_->setEnabled(b.StandardPostings);
    memo_->setEnabled(b.Memo);
    // The list is shown or hidden as the controller says; SyncList fills it either way.
    grid_->setVisible(form_->ListVisible());
    SyncList();
    syncing_ = false;
}

void BuchenForm::SyncList() {
    const std::vector<PostingListRow>& rows = form_->ListRows();
    // Rows are reused, and only missing cells are created; a new cell in the amount or number
    // column is right-aligned once.
    grid_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const PostingListRow& row = rows[static_cast<std::size_t>(r)];
        // A row with number 0 shows an empty number cell.
        const std::string number = row.Number != 0 ? std::to_string(row.Number) : "";
        const std::string* cells[7] = {&row.Date, &row.Amount, &row.Account, &row.CounterAccount, &row.Text, &row.FlagA,
                                       &number};
        for (int c = 0; c < 7; ++c) {
            QTableWidgetItem* item = grid_->item(r, c);
            if (item == nullptr) {
                item = new QTableWidgetItem;
                if (c == 1 || c == 6) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                grid_->setItem(r, c, item);
            }
            item->setText(ToQt(*cells[c]));
        }
    }
    // ListRow counts from 1; 0 or a value past the rows selects nothing.
    const int selected = form_->ListRow() - 1;
    if (selected >= 0 && selected < grid_->rowCount()) {
        if (grid_->currentRow() != selected) grid_->setCurrentCell(selected, 0);
        grid_->selectRow(selected);
        // A new posting's row comes into view at the bottom; a row the user
        // picked is in view already, and the list must not move under the
        // pointer, or the row highlighted would not be the one acted on.
        grid_->scrollTo(grid_->model()->index(selected, 0), QAbstractItemView::EnsureVisible);
    }
}

void BuchenForm::FieldEdited(Field field, const QString& text) {
    // Edits caused by Sync are ignored.
    if (syncing_) return;
    QLineEdit* edit = fields_[field];
    PostingFormFields& f = form_->Fields();
    std::string* targets[FieldCount] = {&f.Date, &f.Amount, &f.Account, &f.CounterAccount, &f.Text};
    // FromQt gives no value when a character cannot be stored; the edit is then undone and
    // reported.
    const std::optional<std::string> bytes = FromQt(text);
    bool fits = bytes.has_value();
    if (fits && field == TextField) {
        // The text must fit its column in the list and in the printouts.
        const int twips = edit->fontMetrics().horizontalAdvance(text) * 1440 / std::max(logicalDpiX(), 1);
        // Text wider than the limit is still taken if it is no longer in bytes than what is
        // stored, so deleting or replacing characters always works. At 96 DPI a 200-pixel text is
        // 200 * 1440 / 96 = 3000 twips and is refused when it grows.
        fits = twips <= kTextTwips || bytes->size() <= targets[field]->size();
    }
    if (fits) {
        *targets[field] = *bytes;
        return;
    }
    // The field goes back to the controller's value, with the cursor one place left of where it
    // was, near where the refused character went in.
    const int cursor = edit->cursorPosition();
    edit->setText(ToQt(*targets[field]));
    edit->setCursorPosition(std::max(cursor - 1, 0));
    if (!bytes) ShowError(session_.prompter, session_.Language, kUnknownCharacter);
}

bool BuchenForm::eventFilter(QObject* watched, QEvent* event) {
    for (int f = 0; f < FieldCount; ++f) {
        if (watched != fields_[static_cast<std::size_t>(f)]) continue;
        // True from FieldKey consumes the key before the line edit sees it.
        if (event->type() == QEvent::KeyPress) return FieldKey(Field(f), static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            const bool in = event->type() == QEvent::FocusIn;
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // A message box or another window taking the focus is no move
            // out of the field.
            const bool away = !in && (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason);
            // Focus events are only passed on, never eaten, so the line edit still handles them
            // itself.
            if (!busy_ && !away) FieldFocus(Field(f), in);
        }
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void BuchenForm::FieldFocus(Field field, bool in) {
    // Maps the Field index to the controller's PostingField, one higher.
    const PostingField which = static_cast<PostingField>(field + 1);
    if (!in) {
        // Records the field left; the standard picker and OpenMemo return the focus there.
        lastField_ = field;
        // Leaving the date fills an empty one.
        if (field == DateField) form_->FillEmptyDate();
        if (field == AccountField || field == CounterAccountField) form_->AccountEntered(which);
        form_->FieldLeft(which);
        Sync();
        return;
    }
    switch (field) {
    case DateField:
        label1_->setText(ToQt(form_->DateFormatLabel()));
        // Entering the date shows the current format hint and goes through Act, so the
        // controller's step may move the focus elsewhere.
        Act([this] { return form_->DateFocused(); });
        return;
    case AccountField:
    case CounterAccountField: form_->AccountFocused(which); break;
    case TextField:
        form_->OtherFieldFocused();
        // The text field also fills an empty date, as leaving the date would.
        form_->FillEmptyDate();
        break;
    default: form_->OtherFieldFocused(); break;
    }
    Sync();
}

bool BuchenForm::FieldKey(Field field, QKeyEvent* key) {
    QLineEdit* edit = fields_[field];
    const bool ctrl = key->modifiers().testFlag(Qt::ControlModifier);
    // Any Ctrl+letter goes to the controller as its upper-case letter, such as Ctrl+S as 'S',
    // whatever the field.
    if (ctrl && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z) {
        const char letter = static_cast<char>('A' + (key->key() - Qt::Key_A));
        Act([this, letter] { return form_->HotKey(letter); });
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Return:
    // Enter moves the focus on through EnterFrom instead of being handled by the line edit.
    case Qt::Key_Enter: EnterFrom(field); return true;
    case Qt::Key_Escape: Act([this] { return form_->Cancel(); }); return true;
    case Qt::Key_Insert:
        // Insert only switches the mode the controller keeps; Sync shows it in label12_.
        form_->ToggleOvertype();
        Sync();
        return true;
    default: break;
    }
    const QString typed = key->text();
    // Anything other than one printable character without Ctrl goes on to the line edit.
    if (typed.size() != 1 || !typed[0].isPrint() || ctrl) return false;
    // In overtype mode the character under the cursor is selected, so the typed one replaces it;
    // at the end of the text it is simply added.
    if (form_->Overtype() && !edit->hasSelectedText() && edit->cursorPosition() < edit->text().size())
        edit->setSelection(edit->cursorPosition(), 1);
    if (field == DateField && typed == ",") {
        // A comma is the quick way to the date separator.
        edit->insert(ToQt(session_.Dates.DateSeparator));
        FieldEdited(field, edit->text());
        return true;
    }
    return false;
}

void BuchenForm::EnterFrom(Field field) {
    // Enter moves Date to Amount to Account to CounterAccount to Text, and from the text it posts.
    switch (field) {
    case DateField: fields_[AmountField]->setFocus(Qt::TabFocusReason); break;
    case AmountField: fields_[AccountField]->setFocus(Qt::TabFocusReason); break;
    case AccountField:
        // Account numbers are resolved before moving on, so names and balances show at once.
        form_->AccountEntered(PostingField::Account);
        Sync();
        fields_[CounterAccountField]->setFocus(Qt::TabFocusReason);
        break;
    case CounterAccountField:
        form_->AccountEntered(PostingField::CounterAccount);
        Sync();
        // A sub-posting's text is locked: Enter stores it from here.
        if (fields_[TextField]->isEnabled())
            fields_[TextField]->setFocus(Qt::TabFocusReason);
        else
            verbuchen_->click();
        break;
    default: verbuchen_->click(); break;
    }
}

void BuchenForm::keyPressEvent(QKeyEvent* event) {
    // Reached when a key is not consumed by a field filter: Escape cancels and Ctrl+letter goes to
    // the controller, as in FieldKey.
    if (event->key() == Qt::Key_Escape) {
        Act([this] { return form_->Cancel(); });
        return;
    }
    if (event->modifiers().testFlag(Qt::ControlModifier) && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) {
        const char letter = static_cast<char>('A' + (event->key() - Qt::Key_A));
        Act([this, letter] { return form_->HotKey(letter); });
        return;
    }
    QWidget::keyPressEvent(event);
}

// The close box leaves the form as Cancel does; the form stays loaded.
void BuchenForm::closeEvent(QCloseEvent* event) {
    // Cancel runs only while the form is shown. Its step is not applied; the form syncs and emits
    // closed itself.
    if (isVisible()) {
        busy_ = true;
        form_->Cancel();
        busy_ = false;
        Sync();
        emit closed();
    }
    event->accept();
}

// Tells who opened the form, as the controller records it.
PostingCaller BuchenForm::ReturnsTo() const { return form_->PostingCaller(); }

void BuchenForm::SetAccountListHooks(AccountListHooks hooks) {
    // May be called more than once; UniqueConnection keeps each slot connected only once.
    accountList_ = std::move(hooks);
    // The account field keeps the focus while the button opens the list, so
    // that the pick goes to it and leaving the list comes back to it.
    kontenliste_->setFocusPolicy(Qt::TabFocus);
    kontenliste_->setEnabled(form_->Buttons().AccountList && accountList_.Open);
    connect(kontenliste_, &QPushButton::clicked, this, &BuchenForm::OpenAccountList, Qt::UniqueConnection);
    // The account list hides whenever the form signals closed.
    connect(this, &BuchenForm::closed, this, &BuchenForm::HideAccountList, Qt::UniqueConnection);
}

void BuchenForm::OpenAccountList() {
    // The button's enabled state can be out of date, so both conditions are checked again here.
    if (accountList_.Open && form_->Buttons().AccountList) accountList_.Open();
}

void BuchenForm::HideAccountList() {
    if (accountList_.Hide) accountList_.Hide();
}

void BuchenForm::TakeAccountNumber(std::int32_t number) {
    // The pick from the account list brings the form to the front before the controller takes the
    // number.
    show();
    raise();
    activateWindow();
    Act([this, number] { return form_->AccountPicked(number); });
}

namespace {

// The form found by its name: the one of that parent, made when none is.
BuchenForm* PostingFormOf(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent) {
    // Without a parent there is nothing to search, so a new form is always made.
    auto* form = parent != nullptr ? parent->findChild<BuchenForm*>("Buchen_Form", Qt::FindDirectChildrenOnly)
                                   : nullptr;
    return form != nullptr ? form : new BuchenForm(session, books, views, parent);
}

} // namespace

BuchenForm* ShowPostingForm(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent,
                            const PostingFormRequest& request, ChartEditorOpener openChartEditor) {
    BuchenForm* form = PostingFormOf(session, books, views, parent);
    // An empty opener keeps the one a reused form already has.
    if (openChartEditor) form->SetChartEditorOpener(std::move(openChartEditor));
    form->OpenFor(request);
    return form;
}

void UnloadPostingForm(QWidget* parent) {
    if (parent == nullptr) return;
    if (auto* form = parent->findChild<BuchenForm*>("Buchen_Form", Qt::FindDirectChildrenOnly)) {
        form->hide();
        // Nameless, it is no longer found while it waits to be deleted: the
        // books the next form serves may be opened before then.
        form->setObjectName(QString());
        // deleteLater deletes the form once control returns to the event loop.
        form->deleteLater();
    }
}

namespace {

// Passes each posting stored without the form to the list of entered postings. The form is found
// or made only at the first posting.
class EnteredPostings : public AutomaticEntryObserver {
public:
    EnteredPostings(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent)
        : session_(session), books_(books), views_(views), parent_(parent) {}
    void PostingEntered(std::int32_t number) override {
        // The observer is built once on the controller of that form and kept for every later
        // posting.
        if (!list_) list_.emplace(PostingFormOf(session_, books_, views_, parent_)->Controller());
        list_->PostingEntered(number);
    }

private:
    Session& session_;
    Bookkeeping& books_;
    StaleViews& views_;
    QWidget* parent_;
    std::optional<PostingListObserver> list_;
};

} // namespace

std::unique_ptr<AutomaticEntryObserver> EnteredPostingsList(Session& session, Bookkeeping& books, StaleViews& views,
                                                            QWidget* parent) {
    // The observer keeps the parent pointer and the references it is given, so they must outlive
    // it.
    return std::make_unique<EnteredPostings>(session, books, views, parent);
}

} // namespace velmora::ui
