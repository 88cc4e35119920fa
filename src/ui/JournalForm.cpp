/*
 * The journal window. BuildChoices lays out three order buttons and three from/to field pairs
 * stacked in one grid. Choosing an order, by a click or by focusing one of its fields, shows that
 * order's pair, fills it from the core's defaults, and enables OK once both fields hold text. The
 * listing base then calls Prepare, which validates through PrepareJournal, then Build and Built.
 * State carries the marks, the accepted request and the selection from Prepare to Build, and on to
 * DeleteSelected, which rebuilds the journal after a deletion. OnReturn re-reads a single line
 * after the posting form or the memo changed it.
 */
#include "ui/JournalForm.h"

#include "output/listing_export.h"
#include "output/listing_printout.h"

#include "evaluations/journal.h"
#include "evaluations/sheet_selection.h"
#include "model/bookkeeping.h"
#include "model/prompter.h"
#include "model/session.h"
#include "posting/posting_store.h"
#include "posting/stale_views.h"
#include "ui/HelpDesk.h"
#include "ui/ListingTableModel.h"
#include "ui/Controls.h"
#include "ui/QtText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace velmora::ui {

namespace {

// Registered on this window by the constructor, so F1 anywhere inside it asks HelpDesk for this
// topic.
constexpr long kJournalHelpTopic = 2;
// Transaction numbers and dates without year fit into five characters.
constexpr int kRangeFieldMaxLength = 5;

constexpr Text3 kWindowView{"Anschauen Journal", "Journal view", "Voir: Journal"};
constexpr Text3 kFrame1{"Journal", "Journal sort:", "Journal arrang\xE9 par:"};
constexpr Text3 kNachNr{"nach &Buchungsnummer", "&Transaction number", "&No. de la transaction"};
constexpr Text3 kNachDatNr{"nach &Datum/Buchungsnummer", "&Date/transaction no.", "&Date/no. de transaction"};
constexpr Text3 kNachKtoDatNr{"nach Konto/Datum/Nr.", "&Account/date/transact. no.", "&Compte/date/no. de trans."};
constexpr Text3 kVonNummer{"Von Nummer:", "From number:", "Du num\xE9ro:"};
constexpr Text3 kBisNummer{"Bis Nummer:", "To number:", "Au num\xE9ro:"};
constexpr Text3 kVonKonto{"Von Konto:", "From account:", "Du compte:"};
constexpr Text3 kBisKonto{"Bis Konto:", "To account:", "Au compte:"};
constexpr Text3 kAendern{"&Aendern", "&Edit", "&Edition"};
constexpr Text3 kLoeschen{"L\xF6schen", "De&lete", "&Supprimer"};
constexpr Text3 kKontenliste{"&Kontenliste", "&Chart of accounts", "&Plan comptable"};
constexpr Text3 kAccountIs{"Das Konto heisst: ", "The account name is: ", "L'intitul\xE9 du compte est: "};

// Makes an empty label named for lookup and owned by parent; its text is set later by SetCaptions,
// in the session's language.
QLabel* Label(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

} // namespace

// Kept behind a pointer so the header needs only declarations of the core types. Prepare fills
// Selection and Request, Build reads Selection, and DeleteSelected reuses all three.
struct JournalForm::State {
    JournalMarks Marks;
    JournalRequest Request; // of the journal shown, to build it again after a deletion
    JournalSelection Selection;
};

// BuildChoices has to run before SetCaptions, which writes into the widgets it creates; the marks
// are loaded after both.
JournalForm::JournalForm(Session& session, Bookkeeping& books, StaleViews& views, EvaluationMode mode, QWidget* parent)
    : ListingWindow(session, books, views, mode, "JournalForm", parent), state_(std::make_unique<State>()) {
    BuildChoices();
    SetCaptions();
    // The account order survives from the last opening unless postings
    // changed since; the other two orders are never trusted on opening.
    state_->Marks.Load(books_);
    HelpDesk::SetHelpTopic(*this, kJournalHelpTopic);
}

JournalForm::~JournalForm() = default;

void JournalForm::BuildChoices() {
    frame1_ = new QGroupBox(this);
    frame1_->setObjectName("Frame1");
    nachNr_ = new QRadioButton(frame1_);
    nachNr_->setObjectName("NachNrButton");
    nachDatNr_ = new QRadioButton(frame1_);
    nachDatNr_->setObjectName("NachDatNrButton");
    nachKtoDatNr_ = new QRadioButton(frame1_);
    nachKtoDatNr_->setObjectName("NachKtoDatNrButton");
    auto* options = new QVBoxLayout(frame1_);
    options->addWidget(nachNr_);
    options->addWidget(nachDatNr_);
    options->addWidget(nachKtoDatNr_);

    vonNummerLabel_ = Label(this, "VonNummerLabel");
    bisNummerLabel_ = Label(this, "BisNummerLabel");
    vonDatumLabel_ = Label(this, "VonDatumLabel");
    bisDatumLabel_ = Label(this, "BisDatumLabel");
    vonKontoLabel_ = Label(this, "VonKontoLabel");
    bisKontoLabel_ = Label(this, "BisKontoLabel");
    vonNummer_ = EntryField(this, "VonNummerField", kRangeFieldMaxLength);
    bisNummer_ = EntryField(this, "BisNummerField", kRangeFieldMaxLength);
    vonDatum_ = EntryField(this, "VonDatum", kRangeFieldMaxLength);
    bisDatum_ = EntryField(this, "BisDatum", kRangeFieldMaxLength);
    vonKonto_ = EntryField(this, "VonKontoField", static_cast<int>(kAccountFieldMaxLength));
    bisKonto_ = EntryField(this, "BisKontoField", static_cast<int>(kAccountFieldMaxLength));

    aendern_ = MakeButton("Aendern");
    loeschen_ = MakeButton("L\u00f6schen");
    kontenliste_ = MakeButton("Kontenliste");

    // The three pairs share one place; only the chosen order's pair shows.
    auto* fields = new QGridLayout;
    fields->addWidget(vonNummerLabel_, 0, 0);
    fields->addWidget(vonNummer_, 0, 1);
    fields->addWidget(bisNummerLabel_, 1, 0);
    fields->addWidget(bisNummer_, 1, 1);
    fields->addWidget(vonDatumLabel_, 0, 0);
    fields->addWidget(vonDatum_, 0, 1);
    fields->addWidget(bisDatumLabel_, 1, 0);
    fields->addWidget(bisDatum_, 1, 1);
    fields->addWidget(vonKontoLabel_, 0, 0);
    fields->addWidget(vonKonto_, 0, 1);
    fields->addWidget(bisKontoLabel_, 1, 0);
    fields->addWidget(bisKonto_, 1, 1);
    for (QLineEdit* f : {vonNummer_, bisNummer_, vonDatum_, bisDatum_, vonKonto_, bisKonto_}) {
        // All six fields get one width, seven zero digits plus 16 pixels, so swapping pairs in the
        // shared grid cells does not shift the layout. The filter lets eventFilter switch the
        // order on focus and handle Enter.
        f->setFixedWidth(f->fontMetrics().horizontalAdvance("0000000") + 16);
        f->installEventFilter(this);
    }

    QGridLayout* buttons = StandardButtons({aendern_, loeschen_, kontenliste_});
    auto* top = new QHBoxLayout;
    top->addWidget(frame1_);
    top->addLayout(fields);
    top->addStretch();
    top->addLayout(buttons);
    // While no journal is shown the choices stay at the top, not spread
    // over the whole window.
    top->setAlignment(fields, Qt::AlignTop);
    top->setAlignment(buttons, Qt::AlignTop);
    SetChoices(top);
    // Long posting texts end in dots rather than in the middle of a word.
    Grid()->setTextElideMode(Qt::ElideRight);

    // Nothing is chosen on opening: no range, nothing to act on.
    for (QWidget* w : std::initializer_list<QWidget*>{vonNummerLabel_, bisNummerLabel_, vonDatumLabel_, bisDatumLabel_,
                                                      vonKontoLabel_, bisKontoLabel_, vonNummer_, bisNummer_, vonDatum_,
                                                      bisDatum_, vonKonto_, bisKonto_})
        w->hide();
    // OK stays off until UpdateOk sees an order and two filled fields; the row buttons stay off
    // until RowSelected finds a posting line.
    for (QPushButton* b : {OkButton(), aendern_, loeschen_, kontenliste_}) b->setEnabled(false);

    connect(nachNr_, &QRadioButton::clicked, this, [this] { ChooseOrder(JournalOrder::ByNumber); });
    connect(nachDatNr_, &QRadioButton::clicked, this, [this] { ChooseOrder(JournalOrder::ByDate); });
    connect(nachKtoDatNr_, &QRadioButton::clicked, this, [this] { ChooseOrder(JournalOrder::ByAccount); });
    for (QLineEdit* f : {vonNummer_, bisNummer_, vonDatum_, bisDatum_, vonKonto_, bisKonto_})
        connect(f, &QLineEdit::textChanged, this, [this] {
            // The printout would no longer match the fields.
            PrintButton()->setEnabled(false);
            UpdateOk();
        });
    // Aendern acts as an activation in column 1, so it passes through the same column checks in
    // Activate as a double-click on that column would.
    connect(aendern_, &QPushButton::clicked, this, [this] { Activate(1); });
    connect(loeschen_, &QPushButton::clicked, this, [this] { DeleteSelected(); });
    connect(kontenliste_, &QPushButton::clicked, this, [this] {
        // Only outside the account order does the button name the journal as caller. In the
        // account order the caller stays whatever focusing the From or To field set, so
        // TakeAccountNumber fills that field.
        if (journalSort_ != JournalOrder::ByAccount) accountListCaller_ = AccountListCaller::Journal;
        if (hooks_.AccountList) hooks_.AccountList();
    });
    connect(Grid(), &QTableView::activated, this, [this](const QModelIndex& index) { Activate(index.column()); });
}

// Every caption is picked from its Text3 in the session's language; the standard buttons of the
// listing base get theirs through SetStandardCaptions.
void JournalForm::SetCaptions() {
    const UiLanguage lang = session_.Language;
    const auto text = [lang](const Text3& t) { return ToQt(Pick(lang, t)); };
    setWindowTitle(text(kWindowView));
    frame1_->setTitle(text(kFrame1));
    nachNr_->setText(text(kNachNr));
    nachDatNr_->setText(text(kNachDatNr));
    nachKtoDatNr_->setText(text(kNachKtoDatNr));
    vonNummerLabel_->setText(text(kVonNummer));
    bisNummerLabel_->setText(text(kBisNummer));
    vonKontoLabel_->setText(text(kVonKonto));
    bisKontoLabel_->setText(text(kBisKonto));
    // The date labels show the order in which day and month are typed.
    vonDatumLabel_->setText(ToQt(DateRangeLabel(lang, session_.Dates, false)));
    bisDatumLabel_->setText(ToQt(DateRangeLabel(lang, session_.Dates, true)));
    SetStandardCaptions();
    aendern_->setText(text(kAendern));
    loeschen_->setText(text(kLoeschen));
    kontenliste_->setText(text(kKontenliste));
}

// The order chosen, in the printout's words; by account, the caption's.
ExportSubject JournalForm::ExportWhat() const { return SubjectOf(state_->Selection); }

// When the core gives no title for the current order, the base class's detail line is used
// instead.
std::string JournalForm::PrintDetail() {
    const std::string title = JournalPrintTitle(journalSort_, session_.Language);
    return title.empty() ? ListingWindow::PrintDetail() : title;
}

// The Kontenliste button needs both the account order and an AccountList hook; the base class gets
// its share of the same hooks.
void JournalForm::SetHooks(Hooks hooks) {
    hooks_ = std::move(hooks);
    kontenliste_->setEnabled(journalSort_ == JournalOrder::ByAccount && hooks_.AccountList);
    ListingWindow::SetHooks(hooks_);
}

// With no order chosen yet (None), both FromField and ToField fall through to the account pair,
// which is hidden then; UpdateOk checks for None before it reads them.
QLineEdit* JournalForm::FromField() const {
    return journalSort_ == JournalOrder::ByNumber ? vonNummer_
           : journalSort_ == JournalOrder::ByDate ? vonDatum_
                                                  : vonKonto_;
}
QLineEdit* JournalForm::ToField() const {
    return journalSort_ == JournalOrder::ByNumber ? bisNummer_
           : journalSort_ == JournalOrder::ByDate ? bisDatum_
                                                  : bisKonto_;
}

// Checking the radio buttons here matters when the order comes from a focused field rather than a
// click. HideListing drops a journal built for the former order.
void JournalForm::ChooseOrder(JournalOrder order) {
    journalSort_ = order;
    nachNr_->setChecked(order == JournalOrder::ByNumber);
    nachDatNr_->setChecked(order == JournalOrder::ByDate);
    nachKtoDatNr_->setChecked(order == JournalOrder::ByAccount);
    HideListing();
    const bool byNumber = order == JournalOrder::ByNumber, byDate = order == JournalOrder::ByDate;
    const bool byAccount = order == JournalOrder::ByAccount;
    for (QWidget* w : std::initializer_list<QWidget*>{vonNummerLabel_, bisNummerLabel_, vonNummer_, bisNummer_})
        w->setVisible(byNumber);
    for (QWidget* w : std::initializer_list<QWidget*>{vonDatumLabel_, bisDatumLabel_, vonDatum_, bisDatum_})
        w->setVisible(byDate);
    for (QWidget* w : std::initializer_list<QWidget*>{vonKontoLabel_, bisKontoLabel_, vonKonto_, bisKonto_})
        w->setVisible(byAccount);

    // Empty fields get what the core offers; the date range is the one the
    // account sheet keeps, so it goes back there.
    JournalRequest request{order, FieldText(FromField()->text()), FieldText(ToField()->text())};
    // For the date order the field text read just above is replaced: the date pair always starts
    // from the range kept in books_.Views.
    if (byDate) request.FromText = books_.Views.ViewDateFromText, request.ToText = books_.Views.ViewDateToText;
    // JournalDefaults completes the request, filling what is still empty with the core's values,
    // before the fields are set from it.
    JournalDefaults(session_, books_, request);
    if (byDate) books_.Views.ViewDateFromText = request.FromText, books_.Views.ViewDateToText = request.ToText;
    FromField()->setText(ToQt(request.FromText));
    ToField()->setText(ToQt(request.ToText));
    kontenliste_->setEnabled(byAccount && hooks_.AccountList);
    UpdateOk();
    // Focus goes to the From field with its text selected, so typing replaces the default. The
    // FocusIn this causes reaches eventFilter, which finds journalSort_ already set and does not
    // call ChooseOrder again.
    FromField()->setFocus();
    FromField()->selectAll();
}

// OK needs a chosen order and text in both fields of that order's pair; the fields of the other
// orders do not count.
void JournalForm::UpdateOk() {
    OkButton()->setEnabled(journalSort_ != JournalOrder::None && !FromField()->text().isEmpty() && !ToField()->text().isEmpty());
}

// The date range is stored before validation, so it is kept even when PrepareJournal rejects it. A
// Focus other than None names the field the core rejected: the focus goes there and no listing is
// built. Request is saved only on success, so DeleteSelected rebuilds the last accepted range.
bool JournalForm::Prepare() {
    JournalRequest request{journalSort_, FieldText(FromField()->text()), FieldText(ToField()->text())};
    if (journalSort_ == JournalOrder::ByDate) {
        books_.Views.ViewDateFromText = request.FromText;
        books_.Views.ViewDateToText = request.ToText;
    }
    state_->Selection = PrepareJournal(session_, books_, state_->Marks, request);
    if (state_->Selection.Focus != JournalField::None) {
        (state_->Selection.Focus == JournalField::From ? FromField() : ToField())->setFocus();
        return false;
    }
    state_->Request = request;
    return true;
}

Listing JournalForm::Build() { return BuildJournal(session_, books_, state_->Selection); }

// A freshly built journal already holds every change, so a row mark left by the posting form is
// dropped.
void JournalForm::Built() { views_.Marks.JournalRowChanged = 0; }

// 0 stands for no posting: no current row, or a row of a kind other than Line.
std::int32_t JournalForm::SelectedNumber() const {
    const ListingRow* row = CurrentRow();
    return row != nullptr && row->Kind == ListingRowKind::Line ? row->Record : 0;
}

// Postings can be changed or deleted only while StrictMode is 0. RowSelected can arrive while the
// base class is still building, before BuildChoices has made the buttons, hence the null check.
void JournalForm::RowSelected() {
    const bool posting = SelectedNumber() != 0 && books_.StrictMode == 0;
    if (aendern_ == nullptr) return; // still being built
    aendern_->setEnabled(posting && hooks_.EditPosting);
    loeschen_->setEnabled(posting);
}

// The memo column opens the memo. The two account columns only name the account in a notice, and
// only if the cell holds an AccountNo with a non-zero number that FindAccount places above
// position 0. Any other column edits the posting, and only while Aendern is enabled.
void JournalForm::Activate(int column) {
    const std::int32_t number = SelectedNumber();
    if (number == 0) return;
    const ListingRow* row = CurrentRow();
    if (column == kJournalMemo) {
        if (hooks_.OpenMemo) hooks_.OpenMemo(number);
    } else if (column == kJournalDebitAccount || column == kJournalCreditAccount) {
        const auto* account = std::get_if<AccountNo>(&Shown().ValueAt(*row, static_cast<std::size_t>(column)));
        const int position = account != nullptr && account->Number != 0 ? FindAccount(books_, account->Number) : 0;
        if (position <= 0) return;
        session_.prompter.Show({session_.Text(kAccountIs) + books_.Accounts[static_cast<std::size_t>(position)].AccountName,
                                session_.Text(kNoticeTitle), MessageIcon::Information, MessageButtons::Ok});
    } else if (hooks_.EditPosting && aendern_->isEnabled()) {
        hooks_.EditPosting(number);
    }
}

// Deleting changes the index under the marks; the journal is built again
// from the same range so that both lines of the posting disappear.
void JournalForm::DeleteSelected() {
    const std::int32_t number = SelectedNumber();
    if (number == 0 || !loeschen_->isEnabled()) return;
    // The current row and the top visible row are read before deleting, so the view can come back
    // close to where it was. Both are clamped to the new row count: with 10 rows and row 9
    // current, a deletion that removes both lines of the posting leaves 8 rows, and row 7 is
    // selected.
    const int row = Grid()->selectionModel()->currentIndex().row(), top = Grid()->rowAt(0);
    // A non-zero ErrorField means the core refused the deletion; the journal then stays as it was.
    if (DeletePosting(session_, books_, views_, number).ErrorField != 0) return;
    // The marks pointed into the index the deletion changed, so they are cleared and
    // PrepareJournal builds them again from the saved Request.
    state_->Marks.Clear();
    state_->Selection = PrepareJournal(session_, books_, state_->Marks, state_->Request);
    MutableShown() = BuildJournal(session_, books_, state_->Selection);
    // The rebuilt listing holds every change, so the row mark is reset here as Built does.
    views_.Marks.JournalRowChanged = 0;
    Model().Reset();
    const int rows = Model().rowCount();
    // With no rows left there is nothing to scroll to or select. rowAt(0) gives -1 for an empty
    // view, hence the check on top before scrolling.
    if (rows == 0) return;
    if (top >= 0) Grid()->scrollTo(Model().index(std::min(top, rows - 1), 0), QAbstractItemView::PositionAtTop);
    Grid()->selectionModel()->setCurrentIndex(Model().index(std::min(row, rows - 1), 0),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Any other caller value, for example after the button was pressed outside the account order,
// leaves both fields unchanged.
void JournalForm::TakeAccountNumber(const std::string& number1252) {
    if (accountListCaller_ == AccountListCaller::JournalFromAccount)
        vonKonto_->setText(ToQt(number1252));
    else if (accountListCaller_ == AccountListCaller::JournalToAccount)
        bisKonto_->setText(ToQt(number1252));
}

// Focusing a field of an order other than the current one switches to that order, as its radio
// button would. Focusing an account field notes which field the account list should fill.
bool JournalForm::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn) {
        if ((watched == vonNummer_ || watched == bisNummer_) && journalSort_ != JournalOrder::ByNumber)
            ChooseOrder(JournalOrder::ByNumber);
        if ((watched == vonDatum_ || watched == bisDatum_) && journalSort_ != JournalOrder::ByDate)
            ChooseOrder(JournalOrder::ByDate);
        if (watched == vonKonto_) accountListCaller_ = AccountListCaller::JournalFromAccount;
        if (watched == bisKonto_) accountListCaller_ = AccountListCaller::JournalToAccount;
    } else if (type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // In the To date field a typed comma is swallowed and the session's date separator is
        // inserted in its place.
        if (watched == bisDatum_ && key->text() == ",") {
            bisDatum_->insert(ToQt(session_.Dates.DateSeparator));
            return true;
        }
        // Enter moves from the From field to the To field, then to OK if OK is enabled. On the To
        // field the key is swallowed even when OK stays disabled, so it goes no further.
        if (enter && watched == FromField()) {
            ToField()->setFocus();
            return true;
        }
        if (enter && watched == ToField()) {
            if (OkButton()->isEnabled()) OkButton()->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The posting form or the memo stored a change to the posting of the
// current row: its line is read again.
void JournalForm::OnReturn() {
    // The mark is cleared first, so a return with no posting selected does not leave it pending
    // for the next return.
    if (views_.Marks.JournalRowChanged == 0) return;
    views_.Marks.JournalRowChanged = 0;
    const QModelIndex current = Grid()->selectionModel()->currentIndex();
    const std::int32_t number = SelectedNumber();
    if (number == 0) return;
    // JournalLineOf gives a one-row listing. It replaces the listing row behind the grid's current
    // row, and RowChanged then repaints only that row before the buttons are updated for it.
    const Listing line = JournalLineOf(session_, books_, number);
    MutableShown().Replace(static_cast<std::size_t>(Model().Rows().ListingRowAt(current.row())), line, line.Rows[0]);
    Model().RowChanged(current.row());
    RowSelected();
}

void JournalForm::resizeEvent(QResizeEvent* event) {
    // The base handles the resize first. Only a visible window cancels the posting form, so
    // resizes while the window is still being set up do not.
    QWidget::resizeEvent(event);
    // The posting form stands on the grid's rows; a new layout would leave
    // it over the wrong line.
    if (isVisible() && hooks_.CancelPostingForm) hooks_.CancelPostingForm();
}

// Closing the journal also cancels any posting form still open over its rows.
void JournalForm::Closing() {
    // PostingsDirty was set by the core whenever it left the account order.
    if (hooks_.CancelPostingForm) hooks_.CancelPostingForm();
}

} // namespace velmora::ui
