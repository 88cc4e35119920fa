#include "ui/JournalForm.h"

#include "evaluations/journal.h"
#include "evaluations/listing_rows.h"
#include "evaluations/sheet_selection.h"
#include "model/bookkeeping.h"
#include "model/prompter.h"
#include "model/session.h"
#include "posting/posting_store.h"
#include "posting/stale_views.h"
#include "ui/HelpDesk.h"
#include "ui/QtText.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace velmora::ui {

namespace {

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
constexpr Text3 kOk{"OK", "OK", "OK"};
constexpr Text3 kAendern{"&Aendern", "&Edit", "&Edition"};
constexpr Text3 kLoeschen{"L\xF6schen", "De&lete", "&Supprimer"};
constexpr Text3 kKontenliste{"&Kontenliste", "&Chart of accounts", "&Plan comptable"};
constexpr Text3 kDrucken{"&Drucken", "&Print", "&Imprimer"};
constexpr Text3 kHilfe{"Hilfe", "Help", "Aide"};
constexpr Text3 kZurueck{"Schliessen", "Quit", "Quitter"};
constexpr Text3 kAccountIs{"Das Konto heisst: ", "The account name is: ", "L'intitul\xE9 du compte est: "};
// The date labels show the order in which day and month are typed.
constexpr Text3 kFromDayFirst{"Von, [TT", "From, [DD", "Du, [JJ"};
constexpr Text3 kToDayFirst{"Bis, [TT", "To, [DD", "Au, [JJ"};
constexpr Text3 kFromMonthFirst{"Von, [MM", "From, [MM", "Du, [MM"};
constexpr Text3 kToMonthFirst{"Bis, [MM", "To, [MM", "Au, [MM"};
constexpr Text3 kDayFirstEnd{"MM]:", "MM]:", "MM]:"};
constexpr Text3 kMonthFirstEnd{"TT]:", "DD]:", "JJ]:"};

// Text that Windows-1252 cannot hold is not taken into the window.
std::string Bytes(const QString& text) { return FromQt(text).value_or(std::string()); }

QPushButton* Button(QWidget* parent, const QString& name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QLineEdit* Field(QWidget* parent, const char* name, int maxLength) {
    auto* f = new QLineEdit(parent);
    f->setObjectName(name);
    f->setMaxLength(maxLength);
    return f;
}

QLabel* Label(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

} // namespace

struct JournalForm::State {
    JournalMarks Marks;
    JournalRequest Request; // of the journal shown, to build it again after a deletion
    Journal Shown;
};

// The grid's rows as the core built them.
class JournalTableModel : public QAbstractTableModel {
public:
    JournalTableModel(const Journal& journal, UiLanguage lang, QObject* parent)
        : QAbstractTableModel(parent), journal_(journal), header_(JournalHeader(lang)) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(journal_.Rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kJournalColumns; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const auto column = static_cast<std::size_t>(index.column());
        if (role == Qt::DisplayRole)
            return ToQt(journal_.Rows[static_cast<std::size_t>(index.row())].Cells[column]);
        if (role == Qt::TextAlignmentRole) return Alignment(column);
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= kJournalColumns) return {};
        if (role == Qt::DisplayRole) return ToQt(header_[static_cast<std::size_t>(section)]);
        if (role == Qt::TextAlignmentRole) return Alignment(static_cast<std::size_t>(section));
        return {};
    }

    void Reset() {
        beginResetModel();
        endResetModel();
    }
    void RowChanged(int row) { emit dataChanged(index(row, 0), index(row, kJournalColumns - 1)); }

private:
    static QVariant Alignment(std::size_t column) {
        return QVariant::fromValue(Qt::AlignVCenter | (kJournalColumnRight[column] ? Qt::AlignRight : Qt::AlignLeft));
    }

    const Journal& journal_;
    JournalCells header_;
};

JournalForm::JournalForm(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent)
    : QWidget(parent), session_(session), books_(books), views_(views), state_(std::make_unique<State>()) {
    setObjectName("JournalForm");
    BuildWindow();
    SetCaptions();
    // The account order survives from the last opening unless postings
    // changed since; the other two orders are never trusted on opening.
    state_->Marks.Load(books_);
    HelpDesk::SetHelpTopic(*this, kJournalHelpTopic);
}

JournalForm::~JournalForm() = default;

void JournalForm::BuildWindow() {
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
    vonNummer_ = Field(this, "VonNummerField", kRangeFieldMaxLength);
    bisNummer_ = Field(this, "BisNummerField", kRangeFieldMaxLength);
    vonDatum_ = Field(this, "VonDatum", kRangeFieldMaxLength);
    bisDatum_ = Field(this, "BisDatum", kRangeFieldMaxLength);
    vonKonto_ = Field(this, "VonKontoField", static_cast<int>(kAccountFieldMaxLength));
    bisKonto_ = Field(this, "BisKontoField", static_cast<int>(kAccountFieldMaxLength));

    ok_ = Button(this, "OKButton");
    aendern_ = Button(this, "Aendern");
    loeschen_ = Button(this, ToQt("L\xF6schen"));
    kontenliste_ = Button(this, "Kontenliste");
    drucken_ = Button(this, "DruckenButton");
    hilfe_ = Button(this, "Hilfe");
    zurueck_ = Button(this, ToQt("Zur\xFC" "ck"));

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
    fields->setRowStretch(2, 1);
    for (QLineEdit* f : {vonNummer_, bisNummer_, vonDatum_, bisDatum_, vonKonto_, bisKonto_}) {
        f->setFixedWidth(f->fontMetrics().horizontalAdvance("0000000") + 16);
        f->installEventFilter(this);
    }

    auto* buttons = new QGridLayout;
    buttons->addWidget(ok_, 0, 0);
    buttons->addWidget(aendern_, 0, 1);
    buttons->addWidget(loeschen_, 0, 2);
    buttons->addWidget(kontenliste_, 0, 3);
    buttons->addWidget(drucken_, 1, 0);
    buttons->addWidget(hilfe_, 1, 1);
    buttons->addWidget(zurueck_, 1, 2);

    auto* top = new QHBoxLayout;
    top->addWidget(frame1_);
    top->addLayout(fields);
    top->addStretch();
    top->addLayout(buttons);

    grid_ = new QTableView(this);
    grid_->setObjectName("Grid1");
    model_ = new JournalTableModel(state_->Shown, session_.Language, this);
    grid_->setModel(model_);
    SetUpListingGrid(*grid_);
    // The widths were laid out for a font whose average character is 90
    // twips wide; they grow with the desktop's font, never below the header.
    const QFontMetrics fm = grid_->fontMetrics();
    const JournalCells header = JournalHeader(session_.Language);
    for (int c = 0; c < kJournalColumns; ++c) {
        const int scaled = kJournalColumnTwips[static_cast<std::size_t>(c)] * fm.averageCharWidth() / 90;
        const int title = fm.horizontalAdvance(ToQt(header[static_cast<std::size_t>(c)])) + 16;
        grid_->setColumnWidth(c, std::max(scaled, title));
    }
    grid_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid_, 1);
    // While no journal is shown the choices stay at the top, not spread
    // over the whole window.
    layout->addStretch(0);
    top->setAlignment(Qt::AlignTop);
    buttons->setAlignment(Qt::AlignTop);
    fields->setAlignment(Qt::AlignTop);

    // Nothing is chosen on opening: no range, nothing to act on.
    for (QWidget* w : std::initializer_list<QWidget*>{vonNummerLabel_, bisNummerLabel_, vonDatumLabel_, bisDatumLabel_,
                                                      vonKontoLabel_, bisKontoLabel_, vonNummer_, bisNummer_, vonDatum_,
                                                      bisDatum_, vonKonto_, bisKonto_})
        w->hide();
    for (QPushButton* b : {ok_, aendern_, loeschen_, kontenliste_, drucken_}) b->setEnabled(false);
    hilfe_->setEnabled(false);

    connect(nachNr_, &QRadioButton::clicked, this, [this] { ChooseOrder("NACHNR"); });
    connect(nachDatNr_, &QRadioButton::clicked, this, [this] { ChooseOrder("NACHDATNR"); });
    connect(nachKtoDatNr_, &QRadioButton::clicked, this, [this] { ChooseOrder("NACHKTODATNR"); });
    for (QLineEdit* f : {vonNummer_, bisNummer_, vonDatum_, bisDatum_, vonKonto_, bisKonto_})
        connect(f, &QLineEdit::textChanged, this, [this] {
            // The printout would no longer match the fields.
            drucken_->setEnabled(false);
            UpdateOk();
        });
    connect(ok_, &QPushButton::clicked, this, [this] { PressOk(); });
    connect(aendern_, &QPushButton::clicked, this, [this] { Activate(1); });
    connect(loeschen_, &QPushButton::clicked, this, [this] { DeleteSelected(); });
    connect(kontenliste_, &QPushButton::clicked, this, [this] {
        if (journalSort_ != "NACHKTODATNR") accountListCaller_ = "Journal";
        if (hooks_.AccountList) hooks_.AccountList();
    });
    connect(hilfe_, &QPushButton::clicked, this, [this] {
        if (hooks_.Help) hooks_.Help();
    });
    connect(zurueck_, &QPushButton::clicked, this, [this] { close(); });
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { RowSelected(); });
    connect(grid_, &QTableView::activated, this, [this](const QModelIndex& index) { Activate(index.column()); });
    resize(960, 600);
}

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
    const bool dayFirst = session_.Dates.DateOrder == "DMY";
    const std::string separator = session_.Dates.DateSeparator;
    const std::string end = Pick(lang, dayFirst ? kDayFirstEnd : kMonthFirstEnd);
    vonDatumLabel_->setText(ToQt(Pick(lang, dayFirst ? kFromDayFirst : kFromMonthFirst) + separator + end));
    bisDatumLabel_->setText(ToQt(Pick(lang, dayFirst ? kToDayFirst : kToMonthFirst) + separator + end));
    ok_->setText(text(kOk));
    aendern_->setText(text(kAendern));
    loeschen_->setText(text(kLoeschen));
    kontenliste_->setText(text(kKontenliste));
    drucken_->setText(text(kDrucken));
    hilfe_->setText(text(kHilfe));
    zurueck_->setText(text(kZurueck));
}

void JournalForm::SetHooks(Hooks hooks) {
    hooks_ = std::move(hooks);
    hilfe_->setEnabled(static_cast<bool>(hooks_.Help));
    kontenliste_->setEnabled(journalSort_ == "NACHKTODATNR" && hooks_.AccountList);
    RowSelected();
}

QLineEdit* JournalForm::FromField() const {
    return journalSort_ == "NACHNR" ? vonNummer_ : journalSort_ == "NACHDATNR" ? vonDatum_ : vonKonto_;
}
QLineEdit* JournalForm::ToField() const {
    return journalSort_ == "NACHNR" ? bisNummer_ : journalSort_ == "NACHDATNR" ? bisDatum_ : bisKonto_;
}

void JournalForm::ChooseOrder(const std::string& order) {
    journalSort_ = order;
    nachNr_->setChecked(order == "NACHNR");
    nachDatNr_->setChecked(order == "NACHDATNR");
    nachKtoDatNr_->setChecked(order == "NACHKTODATNR");
    grid_->hide();
    drucken_->setEnabled(false);
    const bool byNumber = order == "NACHNR", byDate = order == "NACHDATNR", byAccount = order == "NACHKTODATNR";
    for (QWidget* w : std::initializer_list<QWidget*>{vonNummerLabel_, bisNummerLabel_, vonNummer_, bisNummer_})
        w->setVisible(byNumber);
    for (QWidget* w : std::initializer_list<QWidget*>{vonDatumLabel_, bisDatumLabel_, vonDatum_, bisDatum_})
        w->setVisible(byDate);
    for (QWidget* w : std::initializer_list<QWidget*>{vonKontoLabel_, bisKontoLabel_, vonKonto_, bisKonto_})
        w->setVisible(byAccount);

    // Empty fields get what the core offers; the date range is the one the
    // account sheet keeps, so it goes back there.
    JournalRequest request{order, Bytes(FromField()->text()), Bytes(ToField()->text())};
    if (byDate) request.FromText = books_.Views.ViewDateFromText, request.ToText = books_.Views.ViewDateToText;
    JournalDefaults(session_, books_, request);
    if (byDate) books_.Views.ViewDateFromText = request.FromText, books_.Views.ViewDateToText = request.ToText;
    FromField()->setText(ToQt(request.FromText));
    ToField()->setText(ToQt(request.ToText));
    kontenliste_->setEnabled(byAccount && hooks_.AccountList);
    UpdateOk();
    FromField()->setFocus();
    FromField()->selectAll();
}

void JournalForm::UpdateOk() {
    ok_->setEnabled(!journalSort_.empty() && !FromField()->text().isEmpty() && !ToField()->text().isEmpty());
}

void JournalForm::PressOk() {
    if (!ok_->isEnabled()) return;
    JournalRequest request{journalSort_, Bytes(FromField()->text()), Bytes(ToField()->text())};
    if (journalSort_ == "NACHDATNR") books_.Views.ViewDateFromText = request.FromText, books_.Views.ViewDateToText = request.ToText;
    const JournalSelection selection = PrepareJournal(session_, books_, state_->Marks, request);
    if (selection.Focus != JournalField::None) {
        (selection.Focus == JournalField::From ? FromField() : ToField())->setFocus();
        return;
    }
    setWindowTitle(ToQt(selection.Caption));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    state_->Request = request;
    state_->Shown = BuildJournal(session_, books_, selection);
    views_.Marks.JournalRowChanged = 0;
    model_->Reset();
    QApplication::restoreOverrideCursor();
    grid_->show();
    grid_->scrollToTop();
    // Printing is not wired to this window yet; the button stays off.
    drucken_->setEnabled(false);
    RowSelected();
    grid_->setFocus();
}

std::int32_t JournalForm::SelectedNumber() const {
    const QModelIndex current = grid_->selectionModel()->currentIndex();
    if (!current.isValid()) return 0;
    const std::string& number = state_->Shown.Rows[static_cast<std::size_t>(current.row())].Cells[6];
    return DigitsOnly(number) ? static_cast<std::int32_t>(std::stol(number)) : 0;
}

void JournalForm::RowSelected() {
    const QModelIndex current = grid_->selectionModel()->currentIndex();
    const bool posting = current.isValid() &&
                         !state_->Shown.Rows[static_cast<std::size_t>(current.row())].Cells[6].empty() &&
                         books_.StrictMode == 0;
    aendern_->setEnabled(posting && hooks_.EditPosting);
    loeschen_->setEnabled(posting);
}

void JournalForm::Activate(int column) {
    const std::int32_t number = SelectedNumber();
    if (number == 0) return;
    const QModelIndex current = grid_->selectionModel()->currentIndex();
    if (column == 2) {
        if (hooks_.OpenMemo) hooks_.OpenMemo(number);
    } else if (column == 3 || column == 4) {
        const std::string& cell = state_->Shown.Rows[static_cast<std::size_t>(current.row())].Cells[static_cast<std::size_t>(column)];
        const int position = DigitsOnly(cell) ? FindAccount(books_, static_cast<std::int32_t>(std::stol(cell))) : 0;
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
    const int row = grid_->selectionModel()->currentIndex().row(), top = grid_->rowAt(0);
    if (DeletePosting(session_, books_, views_, number).ErrorField != 0) return;
    state_->Marks.Clear();
    const JournalSelection selection = PrepareJournal(session_, books_, state_->Marks, state_->Request);
    state_->Shown = BuildJournal(session_, books_, selection);
    views_.Marks.JournalRowChanged = 0;
    model_->Reset();
    const int rows = model_->rowCount();
    if (rows == 0) return;
    if (top >= 0) grid_->scrollTo(model_->index(std::min(top, rows - 1), 0), QAbstractItemView::PositionAtTop);
    grid_->selectionModel()->setCurrentIndex(model_->index(std::min(row, rows - 1), 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void JournalForm::TakeAccountNumber(const std::string& number1252) {
    if (accountListCaller_ == "JournalVonKto")
        vonKonto_->setText(ToQt(number1252));
    else if (accountListCaller_ == "JournalBisKto")
        bisKonto_->setText(ToQt(number1252));
}

bool JournalForm::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn) {
        if ((watched == vonNummer_ || watched == bisNummer_) && journalSort_ != "NACHNR") ChooseOrder("NACHNR");
        if ((watched == vonDatum_ || watched == bisDatum_) && journalSort_ != "NACHDATNR") ChooseOrder("NACHDATNR");
        if (watched == vonKonto_) accountListCaller_ = "JournalVonKto";
        if (watched == bisKonto_) accountListCaller_ = "JournalBisKto";
    } else if (type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (watched == bisDatum_ && key->text() == ",") {
            bisDatum_->insert(ToQt(session_.Dates.DateSeparator));
            return true;
        }
        if (enter && watched == FromField()) {
            ToField()->setFocus();
            return true;
        }
        if (enter && watched == ToField()) {
            if (ok_->isEnabled()) ok_->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void JournalForm::keyPressEvent(QKeyEvent* event) {
    if (!ListingWindowKey(*event, *zurueck_, *ok_, *grid_, [this] { PressOk(); })) QWidget::keyPressEvent(event);
}

bool JournalForm::event(QEvent* e) {
    if (returns_.IsReturn(*e, closing_) && views_.Marks.JournalRowChanged != 0) {
        // The posting form or the memo stored a change to the posting of
        // the current row: its line is read again.
        views_.Marks.JournalRowChanged = 0;
        const QModelIndex current = grid_->selectionModel()->currentIndex();
        const std::int32_t number = SelectedNumber();
        if (number != 0) {
            JournalRow line = JournalLineOf(session_, books_, number);
            state_->Shown.Rows[static_cast<std::size_t>(current.row())].Cells = line.Cells;
            model_->RowChanged(current.row());
            RowSelected();
        }
    }
    return QWidget::event(e);
}

void JournalForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The posting form stands on the grid's rows; a new layout would leave
    // it over the wrong line.
    if (isVisible() && hooks_.CancelPostingForm) hooks_.CancelPostingForm();
}

void JournalForm::closeEvent(QCloseEvent* e) {
    // PostingsDirty was set by the core whenever it left the account order.
    if (!closing_) {
        closing_ = true;
        if (hooks_.CancelPostingForm) hooks_.CancelPostingForm();
        emit closed();
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->close();
    }
    e->accept();
}

JournalForm* ShowJournal(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent, QMdiArea* workspace) {
    auto* form = new JournalForm(session, books, views);
    form->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(form, &JournalForm::closed, form, [parent] {
        if (parent == nullptr) return;
        parent->setEnabled(true);
        parent->show();
        parent->activateWindow();
    });
    ShowListingWindow(*form, workspace);
    return form;
}

} // namespace velmora::ui
