#include "ui/BilanzForm.h"

#include "evaluations/balance_sheet.h"
#include "evaluations/listing_rows.h"
#include "model/bookkeeping.h"
#include "model/session.h"
#include "model/structure_file.h"
#include "posting/stale_views.h"
#include "ui/HelpDesk.h"
#include "ui/QtText.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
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

constexpr long kBalanceHelpTopic = 2;
// A key date is day and month only.
constexpr int kKeyDateMaxLength = 5;

constexpr Text3 kWindowView{"Anschauen Bilanz und Erfolgsrechnung", "View balance sheet and income statement",
                            "Voir: Bilan et compte de r\xE9sultat"};
constexpr Text3 kFrame1{"Detaillierungsgrad", "Degree of detail:", "Degr\xE9 de d\xE9tail:"};
constexpr Text3 kStufe[5] = {
    {"", "", ""},
    {"&1: Kontogruppen der Stufe 1", "Account groups of level &1", "Groupes du niveau &1"},
    {"&2: Kontogruppen der Stufe 2", "Account groups of level &2", "Groupes du niveau &2"},
    {"&3: Kontogruppen der Stufe 3", "Account groups of level &3", "Groupes du niveau &3"},
    {"&4: Detailkonten der Stufe 4", "Detail accounts of level &4", "Comptes du niveau &4"},
};
constexpr Text3 kZusfassBox{"Debitoren/Kreditorenkonten in Bilanz &zusammenfassen (Stufe 4)",
                            "&Summarize accounts receivable/payable (Level 4 only)",
                            "&Totaliser les comptes d\xE9" "biteur/cr\xE9" "ancier (niveau 4 seulement)"};
constexpr Text3 kOk{"OK", "OK", "OK"};
constexpr Text3 kKontoblatt{"&Kontoblatt sehen/\xE4ndern", "&View account sheet", "&Voir feuille de compte"};
constexpr Text3 kDrucken{"&Drucken", "&Print", "&Imprimer"};
constexpr Text3 kHilfe{"Hilfe", "Help", "Aide"};
constexpr Text3 kZurueck{"Schliessen", "Quit", "Quitter"};
// The key-date label shows the order in which day and month are typed.
constexpr Text3 kKeyDayFirst{"Bilanzstichtag, [TT", "Balance date, [DD", "Date du bilan, [JJ"};
constexpr Text3 kKeyMonthFirst{"Bilanzstichtag, [MM", "Balance date, [MM", "Date du bilan, [MM"};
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

} // namespace

struct BilanzForm::State {
    BalanceSheet Shown;
};

// The listing's rows as the core built them.
class BalanceTableModel : public QAbstractTableModel {
public:
    BalanceTableModel(const BalanceSheet& sheet, UiLanguage lang, QObject* parent)
        : QAbstractTableModel(parent), sheet_(sheet), header_(BalanceHeader(lang)) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(sheet_.Rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kBalanceColumns; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const auto column = static_cast<std::size_t>(index.column());
        if (role == Qt::DisplayRole) return ToQt(sheet_.Rows[static_cast<std::size_t>(index.row())].Cells[column]);
        if (role == Qt::TextAlignmentRole) return Alignment(column);
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= kBalanceColumns) return {};
        if (role == Qt::DisplayRole) return ToQt(header_[static_cast<std::size_t>(section)]);
        if (role == Qt::TextAlignmentRole) return Alignment(static_cast<std::size_t>(section));
        return {};
    }

    void Reset() {
        beginResetModel();
        endResetModel();
    }

private:
    static QVariant Alignment(std::size_t column) {
        return QVariant::fromValue(Qt::AlignVCenter | (kBalanceColumnRight[column] ? Qt::AlignRight : Qt::AlignLeft));
    }

    const BalanceSheet& sheet_;
    BalanceCells header_;
};

BilanzForm::BilanzForm(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent)
    : QWidget(parent), session_(session), books_(books), views_(views), state_(std::make_unique<State>()) {
    setObjectName("BilanzForm");
    BuildWindow();
    SetCaptions();
    for (int level = 1; level <= 3; ++level) stufe_[level]->setEnabled(LevelSelectable(books_, level));
    zusfassBox_->setEnabled(SummarizeSelectable(books_));
    // The kept key date gives way to a later posting's date.
    const std::string keyDate = DefaultKeyDate(books_, session_.Dates, books_.Views.BalanceSheetKeyDate);
    books_.Views.BalanceSheetKeyDate = keyDate;
    stichtag_->setText(ToQt(keyDate));
    stufe_[4]->setChecked(true);
    ok_->setEnabled(true);
    HelpDesk::SetHelpTopic(*this, kBalanceHelpTopic);
}

BilanzForm::~BilanzForm() = default;

void BilanzForm::BuildWindow() {
    frame1_ = new QGroupBox(this);
    frame1_->setObjectName("Frame1");
    auto* options = new QVBoxLayout(frame1_);
    for (int level = 1; level <= 4; ++level) {
        stufe_[level] = new QRadioButton(frame1_);
        stufe_[level]->setObjectName(QString("Stufe%1").arg(level));
        options->addWidget(stufe_[level]);
    }
    zusfassBox_ = new QCheckBox(frame1_);
    zusfassBox_->setObjectName("ZusfassBox");
    options->addWidget(zusfassBox_);

    stichtagLabel_ = new QLabel(this);
    stichtagLabel_->setObjectName("StichtagLabel");
    stichtag_ = new QLineEdit(this);
    stichtag_->setObjectName("BilanzStichTag");
    stichtag_->setMaxLength(kKeyDateMaxLength);
    stichtag_->setFixedWidth(stichtag_->fontMetrics().horizontalAdvance("00.00") + 20);
    stichtag_->installEventFilter(this);

    ok_ = Button(this, "OKButton");
    kontoblatt_ = Button(this, "KontoblattCtrl");
    drucken_ = Button(this, "DruckenButton");
    hilfe_ = Button(this, "Hilfe");
    zurueck_ = Button(this, ToQt("Zur\xFC" "ck"));

    auto* keyDate = new QHBoxLayout;
    keyDate->addWidget(stichtagLabel_);
    keyDate->addWidget(stichtag_);
    keyDate->addStretch();
    auto* buttons = new QGridLayout;
    buttons->addWidget(ok_, 0, 0);
    buttons->addWidget(kontoblatt_, 0, 1);
    buttons->addWidget(drucken_, 1, 0);
    buttons->addWidget(hilfe_, 1, 1);
    buttons->addWidget(zurueck_, 1, 2);
    auto* right = new QVBoxLayout;
    right->addLayout(keyDate);
    right->addLayout(buttons);
    right->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(frame1_);
    top->addLayout(right);
    top->addStretch();

    grid_ = new QTableView(this);
    grid_->setObjectName("Grid1");
    model_ = new BalanceTableModel(state_->Shown, session_.Language, this);
    grid_->setModel(model_);
    SetUpListingGrid(*grid_);
    // Underline rows are cut at the cell's edge, not shortened with dots.
    grid_->setTextElideMode(Qt::ElideNone);
    // The widths were laid out for a font whose average character is 90
    // twips wide; they grow with the desktop's font, never below the header.
    const QFontMetrics fm = grid_->fontMetrics();
    const BalanceCells header = BalanceHeader(session_.Language);
    for (int c = 0; c < kBalanceColumns; ++c) {
        const int scaled = kBalanceColumnTwips[static_cast<std::size_t>(c)] * fm.averageCharWidth() / 90;
        const int title = fm.horizontalAdvance(ToQt(header[static_cast<std::size_t>(c)])) + 16;
        grid_->setColumnWidth(c, std::max(scaled, title));
    }
    grid_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid_, 1);
    layout->addStretch(0); // keeps the choices at the top while no listing is shown

    kontoblatt_->setEnabled(false);
    // Printing is not wired to this window yet; the button stays off.
    drucken_->setEnabled(false);
    hilfe_->setEnabled(false);

    for (int level = 1; level <= 4; ++level)
        connect(stufe_[level], &QRadioButton::clicked, this, [this, level] { ChooseLevel(level); });
    connect(zusfassBox_, &QCheckBox::clicked, this, [this](bool checked) {
        stufe_[4]->setChecked(true);
        detailLevel_ = 4;
        summarize_ = checked ? 1 : 0;
        drucken_->setEnabled(false);
    });
    connect(stichtag_, &QLineEdit::textChanged, this, [this](const QString& text) {
        books_.Views.BalanceSheetKeyDate = Bytes(text);
        drucken_->setEnabled(false);
    });
    connect(ok_, &QPushButton::clicked, this, [this] { PressOk(); });
    connect(kontoblatt_, &QPushButton::clicked, this, [this] { OpenAccountSheet(); });
    connect(hilfe_, &QPushButton::clicked, this, [this] {
        if (hooks_.Help) hooks_.Help();
    });
    connect(zurueck_, &QPushButton::clicked, this, [this] { close(); });
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { RowSelected(); });
    connect(grid_, &QTableView::activated, this, [this] { OpenAccountSheet(); });
    resize(960, 600);
}

void BilanzForm::SetCaptions() {
    const UiLanguage lang = session_.Language;
    const auto text = [lang](const Text3& t) { return ToQt(Pick(lang, t)); };
    setWindowTitle(text(kWindowView));
    frame1_->setTitle(text(kFrame1));
    for (int level = 1; level <= 4; ++level) stufe_[level]->setText(text(kStufe[level]));
    zusfassBox_->setText(text(kZusfassBox));
    const bool dayFirst = session_.Dates.DateOrder == "DMY";
    stichtagLabel_->setText(ToQt(Pick(lang, dayFirst ? kKeyDayFirst : kKeyMonthFirst) + session_.Dates.DateSeparator +
                                 Pick(lang, dayFirst ? kDayFirstEnd : kMonthFirstEnd)));
    ok_->setText(text(kOk));
    kontoblatt_->setText(text(kKontoblatt));
    drucken_->setText(text(kDrucken));
    hilfe_->setText(text(kHilfe));
    zurueck_->setText(text(kZurueck));
}

void BilanzForm::SetHooks(Hooks hooks) {
    hooks_ = std::move(hooks);
    hilfe_->setEnabled(static_cast<bool>(hooks_.Help));
    RowSelected();
}

// Any other level hides the listing until OK builds it again.
void BilanzForm::ChooseLevel(int level) {
    detailLevel_ = level;
    stufe_[level]->setChecked(true);
    kontoblatt_->setEnabled(false);
    drucken_->setEnabled(false);
    grid_->hide();
    summarize_ = level == 4 && zusfassBox_->isChecked() ? 1 : 0;
    ok_->setEnabled(!stichtag_->text().isEmpty());
    if (ok_->isEnabled()) ok_->setFocus();
}

void BilanzForm::PressOk() {
    if (!ok_->isEnabled()) return;
    if (stichtag_->text().isEmpty()) stichtag_->setText(ToQt(DefaultKeyDate(books_, session_.Dates, "")));
    const BalanceSelection selection =
        PrepareBalanceSheet(session_, books_, {Bytes(stichtag_->text()), detailLevel_, summarize_});
    if (selection.ErrorField != 0) {
        stichtag_->setFocus();
        return;
    }
    setWindowTitle(ToQt(selection.Caption));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    state_->Shown = BuildBalanceSheet(session_, books_, selection);
    QApplication::restoreOverrideCursor();
    built_ = true;
    views_.Marks.BalanceSheetNeedsRebuild = 0;
    model_->Reset();
    grid_->show();
    // The first heading's first line is current, the listing from its top.
    if (model_->rowCount() > 3)
        grid_->selectionModel()->setCurrentIndex(model_->index(3, 1),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid_->scrollToTop();
    RowSelected();
    grid_->setFocus();
}

// The account number of the current row; blank for computed and summed lines.
std::string BilanzForm::SelectedAccount() const {
    const QModelIndex current = grid_->selectionModel()->currentIndex();
    if (!current.isValid() || static_cast<std::size_t>(current.row()) >= state_->Shown.Rows.size()) return {};
    const std::string& number = state_->Shown.Rows[static_cast<std::size_t>(current.row())].Cells[1];
    return DigitsOnly(number) ? number : std::string();
}

void BilanzForm::RowSelected() {
    // Only detail accounts have an account sheet.
    kontoblatt_->setEnabled(built_ && detailLevel_ == 4 && grid_->isVisible() && !SelectedAccount().empty() &&
                            hooks_.OpenAccountSheet);
}

void BilanzForm::OpenAccountSheet() {
    const std::string number = SelectedAccount();
    if (detailLevel_ != 4 || number.empty() || !hooks_.OpenAccountSheet) return;
    books_.Views.AccountNumberInput = number;
    views_.Origin.ReturnView = "Bilanz";
    hooks_.OpenAccountSheet();
}

bool BilanzForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == stichtag_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (!stichtag_->text().isEmpty()) {
                ok_->setEnabled(true);
                ok_->setFocus();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BilanzForm::keyPressEvent(QKeyEvent* event) {
    if (!ListingWindowKey(*event, *zurueck_, *ok_, *grid_, [this] { PressOk(); })) QWidget::keyPressEvent(event);
}

bool BilanzForm::event(QEvent* e) {
    if (returns_.IsReturn(*e, closing_) && views_.Marks.BalanceSheetNeedsRebuild != 0 && built_ && grid_->isVisible()) PressOk();
    return QWidget::event(e);
}

void BilanzForm::closeEvent(QCloseEvent* e) {
    if (!closing_) {
        closing_ = true;
        // The structure keeps the line counts of the listing for the printouts.
        books_.StructureDirty = 1;
        SaveStructureIfDirty(session_, books_);
        emit closed();
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->close();
    }
    e->accept();
}

BilanzForm* ShowBalanceSheet(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent,
                             QMdiArea* workspace) {
    auto* form = new BilanzForm(session, books, views);
    form->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(form, &BilanzForm::closed, form, [parent] {
        if (parent == nullptr) return;
        parent->show();
        parent->activateWindow();
    });
    ShowListingWindow(*form, workspace);
    return form;
}

} // namespace velmora::ui
