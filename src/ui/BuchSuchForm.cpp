/*
 * Searches the postings by text, memo text, amount or open items within a date range, and lists
 * the hits in the grid. The grid stays hidden until a search finds something. State holds the
 * caller's SearchValues by reference, so what is typed is kept for the next opening; it also holds
 * the origin, the last result listing and a flag handed to the core search. Choose keeps the
 * options, the date fields and Start in step, and UpdateStart enables Start only when the chosen
 * field has text. StartSearch runs RunSearch and shows the hits; the hooks edit, copy or open
 * their memos, OnReturn reads the current hit again afterwards, and Closing ends the search in the
 * core.
 */
#include "ui/BuchSuchForm.h"

#include "evaluations/period_months.h"
#include "evaluations/search_form.h"
#include "model/bookkeeping.h"
#include "model/session.h"
#include "posting/stale_views.h"
#include "ui/Controls.h"
#include "ui/HelpDesk.h"
#include "ui/ListingTableModel.h"
#include "ui/QtText.h"

#include <QApplication>
#include <QCheckBox>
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

namespace velmora::ui {
namespace {

constexpr long kSearchHelpTopic = 17;
constexpr int kAmountFieldMaxLength = 16;
// Day and month with their separator, as in "00.00".
constexpr int kDateFieldMaxLength = 5;

constexpr Text3 kFrame1{"Suchen nach:", "Search for:", "Chercher pour:"};
constexpr Text3 kTextOption{"Buchungs&text", "&Description", "&Libell\xE9"};
constexpr Text3 kMemoTextOption{"Text in Memos", "Text in memos", "Texte en m\xE9mos"};
constexpr Text3 kBetragOption{"Buchungs&betrag", "&Amount", "&Montant"};
constexpr Text3 kOpOption{"&Offenen Posten", "&Open items", "&Articles &non-r\xE9gl."};
constexpr Text3 kGanzWort{"Nur ganze &W\xF6rter/S\xE4tze", "Whole &word/sentence only", "M&ot/phrase enti\xE8re"};
constexpr Text3 kGrossKlein{"&Gross-/Kleinbuchstaben beachten", "Obser&ve case", "O&bserver le cas"};
constexpr Text3 kBetrAdd{"Betr\xE4ge gefundener Buchungen addieren", "Add &up amounts of search result",
                         "&Totaliser les montants du r\xE9sultat"};
constexpr Text3 kStart{"Suche starten", "&Start search", "&Rechercher"};
constexpr Text3 kAendern{"&Aendern", "&Edit", "&Edition"};
constexpr Text3 kKopieren{"&Kopieren", "&Copy", "&Copier"};
// The French interface names no account (as the posting form's own list does).
constexpr Text3 kAccountIs{"Das Konto heisst: ", "The account name is: ", ""};

} // namespace

// Values refers to the caller's object, which must outlive the window. Results is what the grid
// shows and what Build returns. IndexSortedByDate goes to RunSearch and is reset by OnReturn.
struct BuchSuchForm::State {
    SearchValues& Values;
    SearchOrigin Origin;
    Listing Results;
    bool IndexSortedByDate = false;
};

BuchSuchForm::BuchSuchForm(Session& session, Bookkeeping& books, StaleViews& views, SearchValues& values,
                           const SearchOrigin& origin, QWidget* parent)
    : ListingWindow(session, books, views, EvaluationMode::View, "BuchSuchForm", parent),
      state_(std::make_unique<State>(State{values, origin, {}, false})) {
    BuildChoices();
    SetCaptions();
    ShowListingOf(state_->Results);
    // Until a search finds something, only an empty listing exists and the grid stays hidden.
    Grid()->hide();
    // The search of last time, shown again.
    text_->setText(ToQt(values.Text));
    // setText does not fire textEdited, so restoring these texts does not choose an option.
    betrag_->setText(ToQt(values.Amount));
    vonDatum_->setText(ToQt(values.FromText));
    bisDatum_->setText(ToQt(values.ToText));
    ganzWort_->setChecked(values.WholeWords);
    grossKlein_->setChecked(values.ObserveCase);
    betrAdd_->setChecked(values.AddUp);
    UpdateStart();
    HelpDesk::SetHelpTopic(*this, kSearchHelpTopic);
    // Most searches are for a word: it can be typed at once.
    setFocusProxy(text_);
}

BuchSuchForm::~BuchSuchForm() { DropGrid(); }

void BuchSuchForm::BuildChoices() {
    frame1_ = new QGroupBox(this);
    frame1_->setObjectName("Frame1");
    // Each option has the window as its event filter, so Shortcut sees letters typed while the
    // option has focus.
    const auto option = [this](const char* name) {
        auto* o = new QRadioButton(frame1_);
        o->setObjectName(name);
        o->installEventFilter(this);
        return o;
    };
    textOption_ = option("TextOption");
    memoTextOption_ = option("MemoTextOption");
    betragOption_ = option("BetragOption");
    opOption_ = option("OPOption");
    text_ = EntryField(frame1_, "SuchText", 255);
    betrag_ = EntryField(frame1_, "BetragFeld", kAmountFieldMaxLength);
    vonDatum_ = EntryField(frame1_, "VonDatum", kDateFieldMaxLength);
    bisDatum_ = EntryField(frame1_, "BisDatum", kDateFieldMaxLength);
    vonDatumLabel_ = new QLabel(frame1_);
    vonDatumLabel_->setObjectName("VonDatumLabel");
    bisDatumLabel_ = new QLabel(frame1_);
    bisDatumLabel_->setObjectName("BisDatumLabel");
    // Filtered so that a click chooses the field's search, Enter starts it and a comma in a date
    // field becomes the separator.
    for (QLineEdit* f : {text_, betrag_, vonDatum_, bisDatum_}) f->installEventFilter(this);
    text_->setMinimumWidth(text_->fontMetrics().horizontalAdvance(QString(30, QChar('M'))));
    // Sized for the widest amount expected, a negative eight-digit amount with cents, plus a
    // margin.
    betrag_->setFixedWidth(betrag_->fontMetrics().horizontalAdvance("-00,000,000.00") + 16);
    for (QLineEdit* f : {vonDatum_, bisDatum_}) f->setFixedWidth(f->fontMetrics().horizontalAdvance("00.00") + 20);

    // Each option beside what it searches for.
    auto* options = new QGridLayout(frame1_);
    options->addWidget(textOption_, 0, 0);
    options->addWidget(text_, 0, 1);
    options->addWidget(memoTextOption_, 1, 0);
    options->addWidget(betragOption_, 2, 0);
    options->addWidget(betrag_, 2, 1, Qt::AlignLeft);
    options->addWidget(opOption_, 3, 0);
    auto* dates = new QHBoxLayout;
    dates->addWidget(vonDatumLabel_);
    dates->addWidget(vonDatum_);
    dates->addSpacing(12);
    dates->addWidget(bisDatumLabel_);
    dates->addWidget(bisDatum_);
    dates->addStretch();
    options->addLayout(dates, 3, 1);

    ganzWort_ = new QCheckBox(this);
    ganzWort_->setObjectName("GanzWortBox");
    grossKlein_ = new QCheckBox(this);
    grossKlein_->setObjectName("GrossKleinBox");
    betrAdd_ = new QCheckBox(this);
    betrAdd_->setObjectName("BetrAddBox");
    auto* boxes = new QVBoxLayout;
    for (QCheckBox* b : {ganzWort_, grossKlein_, betrAdd_}) boxes->addWidget(b);
    boxes->addStretch();

    aendern_ = MakeButton("Aendern");
    kopieren_ = MakeButton("Kopieren");
    QGridLayout* buttons = StandardButtons({aendern_, kopieren_});
    OkButton()->setObjectName("StartButton");
    // The hits are not printed: the button's place stays empty.
    PrintButton()->hide();
    auto* top = new QHBoxLayout;
    top->addWidget(frame1_);
    top->addLayout(boxes);
    top->addStretch();
    top->addLayout(buttons);
    // While nothing is listed the choices stay at the top.
    for (QLayoutItem* item : {top->itemAt(0), static_cast<QLayoutItem*>(boxes), static_cast<QLayoutItem*>(buttons)})
        item->setAlignment(Qt::AlignTop);
    SetChoices(top);
    Grid()->setTextElideMode(Qt::ElideRight);

    // The date range shows only while open items are chosen.
    for (QWidget* w : std::initializer_list<QWidget*>{vonDatumLabel_, bisDatumLabel_, vonDatum_, bisDatum_}) w->hide();
    // Start waits for input, and Edit and Copy wait for a hit.
    for (QPushButton* b : {OkButton(), aendern_, kopieren_}) b->setEnabled(false);
    // The open-item search is not offered when the search was opened from a sheet.
    opOption_->setEnabled(!state_->Origin.FromSheet);

    // OK is the start of the search, with the result of its own.
    disconnect(OkButton(), &QPushButton::clicked, this, nullptr);
    connect(OkButton(), &QPushButton::clicked, this, [this] { StartSearch(true); });
    connect(textOption_, &QRadioButton::clicked, this, [this] { Choose(Choice::Text); });
    connect(memoTextOption_, &QRadioButton::clicked, this, [this] { Choose(Choice::MemoText); });
    connect(betragOption_, &QRadioButton::clicked, this, [this] { Choose(Choice::Amount); });
    connect(opOption_, &QRadioButton::clicked, this, [this] { Choose(Choice::OpenItems); });
    // Typing in a field chooses what it searches for.
    connect(text_, &QLineEdit::textEdited, this, [this] {
        // Typing keeps a chosen memo-text search; from any other choice it switches to the text
        // search.
        if (choice_ != Choice::Text && choice_ != Choice::MemoText) Choose(Choice::Text);
        UpdateStart();
    });
    connect(betrag_, &QLineEdit::textEdited, this, [this] {
        if (choice_ != Choice::Amount) Choose(Choice::Amount);
        UpdateStart();
    });
    // textChanged also follows the dates that Choose and StartSearch fill in.
    for (QLineEdit* f : {vonDatum_, bisDatum_}) connect(f, &QLineEdit::textChanged, this, [this] { UpdateStart(); });
    connect(aendern_, &QPushButton::clicked, this, [this] { Activate(1); });
    connect(kopieren_, &QPushButton::clicked, this, [this] {
        // Copies only with a hook set and a posting row current.
        if (hooks_.CopyPosting && CurrentNumber() != 0) hooks_.CopyPosting(CurrentNumber());
    });
    // The activated column decides what Activate opens.
    connect(Grid(), &QTableView::activated, this, [this](const QModelIndex& index) { Activate(index.column()); });
}

void BuchSuchForm::SetCaptions() {
    const auto text = [this](const Text3& t) { return ToQt(session_.Text(t)); };
    // The caption names the sheet's account only for a search within a sheet; otherwise it passes
    // 0.
    setWindowTitle(ToQt(SearchCaption(books_, state_->Origin.WithinSheet() ? state_->Origin.Sheet.SheetAccount : 0,
                                      session_.Language)));
    frame1_->setTitle(text(kFrame1));
    textOption_->setText(text(kTextOption));
    memoTextOption_->setText(text(kMemoTextOption));
    betragOption_->setText(text(kBetragOption));
    opOption_->setText(text(kOpOption));
    ganzWort_->setText(text(kGanzWort));
    grossKlein_->setText(text(kGrossKlein));
    betrAdd_->setText(text(kBetrAdd));
    SetStandardCaptions();
    // Set after the standard captions, so the start caption is the one that stays.
    OkButton()->setText(text(kStart));
    aendern_->setText(text(kAendern));
    kopieren_->setText(text(kKopieren));
    // false gives the from label and true the to label.
    vonDatumLabel_->setText(ToQt(DateRangeLabel(session_.Language, session_.Dates, false)));
    bisDatumLabel_->setText(ToQt(DateRangeLabel(session_.Language, session_.Dates, true)));
}

void BuchSuchForm::SetHooks(Hooks hooks) {
    hooks_ = std::move(hooks);
    // Kept here for the buttons and handed on to the base window as well.
    ListingWindow::SetHooks(hooks_);
}

void BuchSuchForm::Choose(Choice choice) {
    choice_ = choice;
    // At most one option is checked; Choice::None clears them all.
    textOption_->setChecked(choice == Choice::Text);
    memoTextOption_->setChecked(choice == Choice::MemoText);
    betragOption_->setChecked(choice == Choice::Amount);
    opOption_->setChecked(choice == Choice::OpenItems);
    const bool openItems = choice == Choice::OpenItems;
    for (QWidget* w : std::initializer_list<QWidget*>{vonDatumLabel_, bisDatumLabel_, vonDatum_, bisDatum_})
        w->setVisible(openItems);
    if (openItems) {
        // Typed values are taken first, so the text and amount survive, and then DefaultDateRange
        // fills the range in the kept values before the fields show it.
        TakeValues();
        DefaultDateRange(books_, session_.Dates, state_->Values.FromText, state_->Values.ToText);
        vonDatum_->setText(ToQt(state_->Values.FromText));
        bisDatum_->setText(ToQt(state_->Values.ToText));
    } else if (choice == Choice::Amount) {
        betrag_->setFocus();
    } else if (choice != Choice::None) {
        text_->setFocus();
    }
    UpdateStart();
}

// Each choice needs its own field filled. A text search for "Miete" is ready, while open items
// need both the from and the to date.
void BuchSuchForm::UpdateStart() {
    bool ready = false;
    switch (choice_) {
    case Choice::None: break;
    case Choice::Text:
    case Choice::MemoText: ready = !text_->text().isEmpty(); break;
    case Choice::Amount: ready = !betrag_->text().isEmpty(); break;
    case Choice::OpenItems: ready = !vonDatum_->text().isEmpty() && !bisDatum_->text().isEmpty(); break;
    }
    OkButton()->setEnabled(ready);
}

// What is typed goes into the values kept for the next opening.
void BuchSuchForm::TakeValues() {
    SearchValues& v = state_->Values;
    v.Text = FieldText(text_->text());
    v.Amount = FieldText(betrag_->text());
    v.FromText = FieldText(vonDatum_->text());
    v.ToText = FieldText(bisDatum_->text());
    v.WholeWords = ganzWort_->isChecked();
    v.ObserveCase = grossKlein_->isChecked();
    v.AddUp = betrAdd_->isChecked();
}

void BuchSuchForm::StartSearch(bool byButton) {
    // Enter also calls StartSearch, so a disabled Start means nothing is searched.
    if (!OkButton()->isEnabled()) return;
    TakeValues();
    // The memo-text, amount and open-item choices map to their own modes; the text choice and
    // Choice::None both search the posting text.
    const SearchMode mode = choice_ == Choice::MemoText ? SearchMode::MemoText
                            : choice_ == Choice::Amount ? SearchMode::Amount
                            : choice_ == Choice::OpenItems ? SearchMode::OpenItems
                                                          : SearchMode::Text;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SearchRun run = RunSearch(session_, books_, mode, state_->Values, state_->Origin, state_->IndexSortedByDate);
    QApplication::restoreOverrideCursor();
    // The dates filled in for an empty field show.
    vonDatum_->setText(ToQt(state_->Values.FromText));
    bisDatum_->setText(ToQt(state_->Values.ToText));
    // When the core points at a field, focus goes there and the previous results stay listed.
    switch (run.Focus) {
    case SearchField::None: break;
    case SearchField::Amount: betrag_->setFocus(); return;
    case SearchField::FromDate: vonDatum_->setFocus(); return;
    case SearchField::ToDate: bisDatum_->setFocus(); return;
    }
    // A stopped run also leaves the previous results in place.
    if (run.Stopped) return;
    // The listing is fresh again, so a pending refresh mark is cleared.
    views_.Marks.SearchNeedsRefresh = 0;
    state_->Results = std::move(run.Result.Rows);
    ShowListingOf(state_->Results);
    // With no hits the grid is hidden, so CurrentNumber gives 0 and RowSelected disables Edit and
    // Copy.
    if (run.Result.Hits == 0) {
        Grid()->hide();
        RowSelected();
        return;
    }
    Grid()->show();
    Grid()->scrollToTop();
    // The first hit becomes the current row, so Edit and Copy can act at once.
    Grid()->selectionModel()->setCurrentIndex(Model().index(0, 0),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    RowSelected();
    // A search started with Enter leaves focus in the field it came from.
    if (byButton) Grid()->setFocus();
}

// Returns the last search's rows without running a search.
Listing BuchSuchForm::Build() { return state_->Results; }

std::int32_t BuchSuchForm::CurrentNumber() const {
    if (Grid()->isHidden()) return 0; // nothing found: no hit to act on
    const ListingRow* row = CurrentRow();
    // Only line rows carry a posting number; rows of any other kind give 0.
    return row != nullptr && row->Kind == ListingRowKind::Line ? row->Record : 0;
}

void BuchSuchForm::RowSelected() {
    // RowSelected can be reached before BuildChoices has made the buttons.
    if (aendern_ == nullptr) return; // still being built
    const std::int32_t number = CurrentNumber();
    // Editing needs strict mode off and an edit hook; copying needs only its hook.
    aendern_->setEnabled(number != 0 && books_.StrictMode == 0 && hooks_.EditPosting);
    kopieren_->setEnabled(number != 0 && hooks_.CopyPosting);
    // The sheet beneath shows this posting when the user goes back to it.
    if (number != 0 && state_->Origin.FromSheet) books_.Views.SearchHitNumber = number;
}

// A double click: the memo in its column, an account's name in the two
// account columns, the posting form anywhere else (never for a change in
// strict mode).
void BuchSuchForm::Activate(int column) {
    const std::int32_t number = CurrentNumber();
    if (number == 0) return;
    const ListingRow& row = *CurrentRow();
    // The column index selects the column's id in the listing shown.
    const ColumnId id = state_->Results.Columns[static_cast<std::size_t>(column)].Id;
    if (id == ColumnId::Memo) {
        // When the memo hook reports true, the search view is marked stale and Returned is called.
        if (hooks_.OpenMemo && hooks_.OpenMemo(number)) {
            views_.Mark(StaleView::PostingSearch);
            Returned();
        }
    } else if (id == ColumnId::AccountNumber || id == ColumnId::CounterAccount) {
        // The account column uses the row's Position and the counter-account column uses its
        // CounterPosition.
        const int position = id == ColumnId::AccountNumber ? row.Position : row.CounterPosition;
        // Nothing shows for a position outside 1..AccountCount, nor when the language has no text
        // for the account name, as in French.
        if (position < 1 || position > books_.AccountCount || session_.Text(kAccountIs).empty()) return;
        session_.prompter.Show({session_.Text(kAccountIs) + books_.Accounts[static_cast<std::size_t>(position)].AccountName,
                                session_.Text(kNoticeTitle), MessageIcon::Information, MessageButtons::Ok});
    } else if (aendern_->isEnabled()) {
        hooks_.EditPosting(number);
    }
}

// The posting form or the memo window stored the selected hit: its row is
// read again. The index may have changed under the date order.
void BuchSuchForm::OnReturn() {
    // Only a view marked for refresh is read again.
    if (views_.Marks.SearchNeedsRefresh == 0) return;
    views_.Marks.SearchNeedsRefresh = 0;
    state_->IndexSortedByDate = false;
    const QModelIndex current = Grid()->selectionModel()->currentIndex();
    const ListingRow* row = CurrentRow();
    if (!current.isValid() || row == nullptr || row->Kind != ListingRowKind::Line) return;
    // The hit is built again from its record, on the counter side when the row's Detail says so.
    const Listing line = SearchLineOf(session_, books_, row->Record, row->Detail == kSearchCounterSide);
    // ListingRowAt maps the grid row to its index in Results, and that row is replaced by the
    // first row of the new line.
    state_->Results.Replace(static_cast<std::size_t>(Model().Rows().ListingRowAt(current.row())), line, line.Rows[0]);
    Model().RowChanged(current.row());
    RowSelected();
}

void BuchSuchForm::Closing() {
    // The core closes the search before any open posting form is cancelled.
    CloseSearch(session_, books_, state_->Origin);
    if (hooks_.CancelPostingForm) hooks_.CancelPostingForm();
}

// The letters that work as the buttons' and options' keys where typing
// them means nothing else: in the amount and date fields and on the text
// and open-item options.
bool BuchSuchForm::Shortcut(QObject* watched, QChar letter) {
    // Letters typed in the search text are text, so only the amount and date fields and the text
    // and open-item options take them as keys. For example, "b" typed in a date field chooses the
    // amount search.
    if (watched != betrag_ && watched != vonDatum_ && watched != bisDatum_ && watched != textOption_ &&
        watched != opOption_)
        return false;
    // Letters match in either case.
    switch (letter.toUpper().unicode()) {
    case 'A':
        if (aendern_->isEnabled()) aendern_->click();
        return true;
    case 'B': Choose(Choice::Amount); return true;
    case 'G': grossKlein_->toggle(); return true;
    case 'K':
        if (kopieren_->isEnabled()) kopieren_->click();
        return true;
    case 'O':
        // The key is consumed even when the open-item option is disabled.
        if (opOption_->isEnabled()) Choose(Choice::OpenItems);
        return true;
    case 'T': Choose(Choice::Text); return true;
    case 'W': ganzWort_->toggle(); return true;
    // Any other letter goes on to the field.
    default: return false;
    }
}

bool BuchSuchForm::eventFilter(QObject* watched, QEvent* event) {
    // A mouse press is never consumed here and still reaches the field.
    if (event->type() == QEvent::MouseButtonPress) {
        // Clicking a field chooses what it searches for.
        if (watched == text_ && choice_ != Choice::Text && choice_ != Choice::MemoText) Choose(Choice::Text);
        if (watched == betrag_ && choice_ != Choice::Amount) Choose(Choice::Amount);
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter in any filtered widget is consumed, even when Start is disabled.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            StartSearch(false);
            return true;
        }
        const QString typed = key->text();
        // With "." as the separator, typing "3,5" in a date field gives "3.5".
        if ((watched == vonDatum_ || watched == bisDatum_) && typed == ",") {
            static_cast<QLineEdit*>(watched)->insert(ToQt(session_.Dates.DateSeparator));
            return true;
        }
        // Shift is allowed, but a letter typed with Ctrl, Alt or another modifier is not a
        // shortcut.
        const bool plain = (key->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
        if (plain && typed.size() == 1 && typed[0].isLetter() && Shortcut(watched, typed[0])) return true;
    }
    return ListingWindow::eventFilter(watched, event);
}

void BuchSuchForm::keyPressEvent(QKeyEvent* event) {
    // Enter starts the search from anywhere but the list, where it opens the hit.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !Grid()->hasFocus()) {
        StartSearch(false);
        return;
    }
    ListingWindow::keyPressEvent(event);
}

} // namespace velmora::ui
