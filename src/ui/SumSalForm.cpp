#include "ui/SumSalForm.h"

#include "evaluations/balance_sheet.h"
#include "evaluations/listing_rows.h"
#include "evaluations/period_months.h"
#include "evaluations/sums_balances.h"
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
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace velmora::ui {

namespace {

constexpr long kSumsHelpTopic = 2;

constexpr Text3 kWindowView{"Anschauen Summen und Salden", "View account sums and balances",
                            "Voir: Sommes et soldes"};
constexpr Text3 kLabel1{"&Monat:", "&Month:", "&Mois:"};
constexpr Text3 kFrame1{"Detaillierungsgrad", "Degree of detail:", "Degr\xE9 de d\xE9tail:"};
constexpr Text3 kStufe[5] = {
    {"", "", ""},
    {"&1: Kontogruppen der Stufe 1", "Account groups of level &1", "Groupes du niveau &1"},
    {"&2: Kontogruppen der Stufe 2", "Account groups of level &2", "Groupes du niveau &2"},
    {"&3: Kontogruppen der Stufe 3", "Account groups of level &3", "Groupes du niveau &3"},
    {"&4: Detailkonten der Stufe 4", "Detail accounts of level &4", "Comptes du niveau &4"},
};
constexpr Text3 kZusfassBox{"Debitoren/Kreditorenkonten &zusammenfassen (Stufe 4)",
                            "&Summarize accounts receivable/payable (Level 4 only)",
                            "&Totaliser les comptes d\xE9" "biteur/cr\xE9" "ancier (niveau 4 seulement)"};
constexpr Text3 kOk{"OK", "OK", "OK"};
constexpr Text3 kKontoblatt{"&Kontoblatt sehen/\xE4ndern", "&View account sheet", "&Voir feuille de compte"};
constexpr Text3 kDrucken{"&Drucken", "&Print", "&Imprimer"};
constexpr Text3 kHilfe{"Hilfe", "Help", "Aide"};
constexpr Text3 kZurueck{"Schliessen", "Quit", "Quitter"};

QPushButton* Button(QWidget* parent, const QString& name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

bool FigureColumn(std::size_t column) {
    return column >= static_cast<std::size_t>(kSumsFirstFigure) && column <= static_cast<std::size_t>(kSumsLastFigure);
}

} // namespace

struct SumSalForm::State {
    SumsBalances Shown;
};

// The listing's rows as the core built them; the core's two header rows
// stand one above the other in the grid's header.
class SumsTableModel : public QAbstractTableModel {
public:
    SumsTableModel(const SumsBalances& sums, QObject* parent) : QAbstractTableModel(parent), sums_(sums) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(sums_.Rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kSumsColumns; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const auto column = static_cast<std::size_t>(index.column());
        if (role == Qt::DisplayRole) return ToQt(sums_.Rows[static_cast<std::size_t>(index.row())].Cells[column]);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignVCenter | (FigureColumn(column) ? Qt::AlignRight : Qt::AlignLeft));
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= kSumsColumns) return {};
        const auto column = static_cast<std::size_t>(section);
        if (role == Qt::DisplayRole) return ToQt(sums_.Header[0][column] + "\n" + sums_.Header[1][column]);
        // A right-aligned heading meets the left-aligned one of the next
        // column, so that the pair reads as one heading.
        if (role == Qt::TextAlignmentRole) {
            const bool right = FigureColumn(column) && (section - kSumsFirstFigure) % 2 == 0;
            return QVariant::fromValue(Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft));
        }
        return {};
    }

    void Reset() {
        beginResetModel();
        endResetModel();
    }

private:
    const SumsBalances& sums_;
};

SumSalForm::SumSalForm(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent)
    : QWidget(parent), session_(session), books_(books), views_(views), state_(std::make_unique<State>()) {
    setObjectName("SumSalForm");
    BuildWindow();
    SetCaptions();
    for (int level = 1; level <= 3; ++level) stufe_[level]->setEnabled(LevelSelectable(books_, level));
    zusfassBox_->setEnabled(SummarizeSelectable(books_));
    EnsureSelectedMonth(books_);
    for (const std::string& name : MonthList(session_.Language)) monatsliste_->addItem(ToQt(name));
    if (books_.Views.SelectedMonth >= 1 && books_.Views.SelectedMonth <= 12) monatsliste_->setCurrentIndex(books_.Views.SelectedMonth - 1);
    connect(monatsliste_, &QComboBox::activated, this, [this](int index) { ChooseMonth(index); });
    stufe_[4]->setChecked(true);
    ok_->setEnabled(true);
    HelpDesk::SetHelpTopic(*this, kSumsHelpTopic);
}

SumSalForm::~SumSalForm() = default;

void SumSalForm::BuildWindow() {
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

    label1_ = new QLabel(this);
    label1_->setObjectName("Label1");
    monatsliste_ = new QComboBox(this);
    monatsliste_->setObjectName("Monatsliste");
    label1_->setBuddy(monatsliste_);

    ok_ = Button(this, "OKButton");
    kontoblatt_ = Button(this, "KontoblattCtrl");
    drucken_ = Button(this, "DruckenButton");
    hilfe_ = Button(this, "Hilfe");
    zurueck_ = Button(this, ToQt("Zur\xFC" "ck"));

    auto* month = new QHBoxLayout;
    month->addWidget(label1_);
    month->addWidget(monatsliste_);
    month->addStretch();
    auto* buttons = new QGridLayout;
    buttons->addWidget(ok_, 0, 0);
    buttons->addWidget(kontoblatt_, 0, 1);
    buttons->addWidget(drucken_, 1, 0);
    buttons->addWidget(hilfe_, 1, 1);
    buttons->addWidget(zurueck_, 1, 2);
    auto* right = new QVBoxLayout;
    right->addLayout(month);
    right->addLayout(buttons);
    right->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(frame1_);
    top->addLayout(right);
    top->addStretch();

    grid_ = new QTableView(this);
    grid_->setObjectName("Grid1");
    model_ = new SumsTableModel(state_->Shown, this);
    grid_->setModel(model_);
    SetUpListingGrid(*grid_);
    // Underline rows are cut at the cell's edge, not shortened with dots.
    grid_->setTextElideMode(Qt::ElideNone);
    // The widths were laid out for a font whose average character is 90
    // twips wide; they grow with the desktop's font.
    const QFontMetrics fm = grid_->fontMetrics();
    for (int c = 0; c < kSumsColumns; ++c)
        grid_->setColumnWidth(c, kSumsColumnTwips[static_cast<std::size_t>(c)] * fm.averageCharWidth() / 90);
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
    connect(ok_, &QPushButton::clicked, this, [this] { PressOk(); });
    connect(kontoblatt_, &QPushButton::clicked, this, [this] { OpenAccountSheet(); });
    connect(hilfe_, &QPushButton::clicked, this, [this] {
        if (hooks_.Help) hooks_.Help();
    });
    connect(zurueck_, &QPushButton::clicked, this, [this] { close(); });
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { RowSelected(); });
    connect(grid_, &QTableView::activated, this, [this] { OpenAccountSheet(); });
    resize(1100, 600);
}

void SumSalForm::SetCaptions() {
    const UiLanguage lang = session_.Language;
    const auto text = [lang](const Text3& t) { return ToQt(Pick(lang, t)); };
    setWindowTitle(text(kWindowView));
    label1_->setText(text(kLabel1));
    frame1_->setTitle(text(kFrame1));
    for (int level = 1; level <= 4; ++level) stufe_[level]->setText(text(kStufe[level]));
    zusfassBox_->setText(text(kZusfassBox));
    ok_->setText(text(kOk));
    kontoblatt_->setText(text(kKontoblatt));
    drucken_->setText(text(kDrucken));
    hilfe_->setText(text(kHilfe));
    zurueck_->setText(text(kZurueck));
}

void SumSalForm::SetHooks(Hooks hooks) {
    hooks_ = std::move(hooks);
    hilfe_->setEnabled(static_cast<bool>(hooks_.Help));
    RowSelected();
}

// The month is kept with the bookkeeping for the other month lists.
void SumSalForm::ChooseMonth(int index) {
    books_.Views.SelectedMonth = index + 1;
    drucken_->setEnabled(false);
    ok_->setEnabled(true);
    ok_->setFocus();
}

// Any other level hides the listing until OK builds it again.
void SumSalForm::ChooseLevel(int level) {
    detailLevel_ = level;
    stufe_[level]->setChecked(true);
    kontoblatt_->setEnabled(false);
    drucken_->setEnabled(false);
    if (level != 4) grid_->hide();
    summarize_ = level == 4 && zusfassBox_->isChecked() ? 1 : 0;
    ok_->setEnabled(monatsliste_->currentIndex() >= 0);
    if (ok_->isEnabled()) ok_->setFocus();
}

void SumSalForm::PressOk() {
    if (!ok_->isEnabled() || monatsliste_->currentIndex() < 0) return;
    const SumsSelection selection =
        PrepareSumsBalances(session_, books_, {monatsliste_->currentIndex() + 1, detailLevel_, summarize_});
    if (selection.ErrorField != 0) {
        monatsliste_->setFocus();
        return;
    }
    setWindowTitle(ToQt(selection.Caption));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    state_->Shown = BuildSumsBalances(session_, books_, selection);
    QApplication::restoreOverrideCursor();
    built_ = true;
    views_.Marks.BalanceSheetNeedsRebuild = 0;
    model_->Reset();
    grid_->show();
    // The first heading's first line is current, the listing from its top.
    if (model_->rowCount() > 3)
        grid_->selectionModel()->setCurrentIndex(model_->index(3, kSumsFirstFigure),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid_->scrollToTop();
    RowSelected();
    grid_->setFocus();
}

// The account number of the current row; blank for computed, summed and
// summarised lines.
std::string SumSalForm::SelectedAccount() const {
    const QModelIndex current = grid_->selectionModel()->currentIndex();
    if (!current.isValid() || static_cast<std::size_t>(current.row()) >= state_->Shown.Rows.size()) return {};
    const std::string& number = state_->Shown.Rows[static_cast<std::size_t>(current.row())].Cells[0];
    return DigitsOnly(number) ? number : std::string();
}

void SumSalForm::RowSelected() {
    // Only detail accounts have an account sheet.
    kontoblatt_->setEnabled(built_ && detailLevel_ == 4 && grid_->isVisible() && !SelectedAccount().empty() &&
                            hooks_.OpenAccountSheet);
}

void SumSalForm::OpenAccountSheet() {
    const std::string number = SelectedAccount();
    if (detailLevel_ != 4 || number.empty() || !hooks_.OpenAccountSheet) return;
    books_.Views.AccountNumberInput = number;
    views_.Origin.ReturnView = "SumSalForm";
    hooks_.OpenAccountSheet();
}

void SumSalForm::keyPressEvent(QKeyEvent* event) {
    if (!ListingWindowKey(*event, *zurueck_, *ok_, *grid_, [this] { PressOk(); })) QWidget::keyPressEvent(event);
}

bool SumSalForm::event(QEvent* e) {
    if (returns_.IsReturn(*e, closing_) && views_.Marks.BalanceSheetNeedsRebuild != 0 && built_ && grid_->isVisible()) PressOk();
    return QWidget::event(e);
}

void SumSalForm::closeEvent(QCloseEvent* e) {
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

SumSalForm* ShowSumsBalances(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent,
                             QMdiArea* workspace) {
    auto* form = new SumSalForm(session, books, views);
    form->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(form, &SumSalForm::closed, form, [parent] {
        if (parent == nullptr) return;
        parent->show();
        parent->activateWindow();
    });
    ShowListingWindow(*form, workspace);
    return form;
}

} // namespace velmora::ui
