#include "ui/MonEinAusForm.h"

#include "evaluations/balance_sheet.h"
#include "evaluations/listing_rows.h"
#include "evaluations/period_months.h"
#include "evaluations/monthly_figures.h"
#include "model/bookkeeping.h"
#include "model/session.h"
#include "posting/stale_views.h"
#include "ui/HelpDesk.h"
#include "ui/QtText.h"

#include <QAbstractTableModel>
#include <QApplication>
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

constexpr long kMonthlyHelpTopic = 2;

constexpr Text3 kWindowView{"Anschauen: Aufw\xE4nde und Ertr\xE4ge eines Monats",
                            "View expenditure and revenue of a month", "Voir: D\xE9penses et revenu mensuels"};
constexpr Text3 kLabel1{"&Monat:", "Month:", "Mois:"};
constexpr Text3 kFrame1{"Detaillierungsgrad", "Degree of detail", "Degr\xE9 de d\xE9tail"};
constexpr Text3 kStufe[5] = {
    {"", "", ""},
    {"&1: Kontogruppen der Stufe 1", "Account groups of level &1", "Groupes du niveau &1"},
    {"&2: Kontogruppen der Stufe 2", "Account groups of level &2", "Groupes du niveau &2"},
    {"&3: Kontogruppen der Stufe 3", "Account groups of level &3", "Groupes du niveau &3"},
    {"&4: Detailkonten der Stufe 4", "Detail accounts of level &4", "Comptes du niveau &4"},
};
constexpr Text3 kOk{"OK", "OK", "OK"};
constexpr Text3 kKontoblatt{"&Kontoblatt sehen/\xE4ndern", "&View/edit account sheet", "&Voir/modifier compte"};
constexpr Text3 kDrucken{"&Drucken", "&Print", "&Imprimer"};
constexpr Text3 kHilfe{"Hilfe", "Help", "Aide"};
constexpr Text3 kZurueck{"Schliessen", "Quit", "Quitter"};

QPushButton* Button(QWidget* parent, const QString& name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

struct MonEinAusForm::State {
    MonthlyFigures Shown;
};

// The listing's rows as the core built them.
class MonthlyTableModel : public QAbstractTableModel {
public:
    MonthlyTableModel(const MonthlyFigures& figures, UiLanguage lang, QObject* parent)
        : QAbstractTableModel(parent), figures_(figures), header_(BalanceHeader(lang)) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(figures_.Rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kBalanceColumns; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const auto column = static_cast<std::size_t>(index.column());
        if (role == Qt::DisplayRole) return ToQt(figures_.Rows[static_cast<std::size_t>(index.row())].Cells[column]);
        if (role == Qt::TextAlignmentRole)
            return Alignment(column);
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

    const MonthlyFigures& figures_;
    BalanceCells header_;
};

MonEinAusForm::MonEinAusForm(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent)
    : QWidget(parent), session_(session), books_(books), views_(views), state_(std::make_unique<State>()) {
    setObjectName("MonEinAusForm");
    BuildWindow();
    SetCaptions();
    for (int level = 1; level <= 3; ++level) stufe_[level]->setEnabled(LevelSelectable(books_, level));
    EnsureSelectedMonth(books_);
    for (const std::string& name : MonthList(session_.Language)) monatsliste_->addItem(ToQt(name));
    if (books_.Views.SelectedMonth >= 1 && books_.Views.SelectedMonth <= 12) monatsliste_->setCurrentIndex(books_.Views.SelectedMonth - 1);
    connect(monatsliste_, &QComboBox::activated, this, [this](int index) { ChooseMonth(index); });
    // With every group level excluded the window opens ready for level 4;
    // otherwise OK waits for a level.
    ok_->setEnabled(false);
    if (CheckOnlyDetailLevel(books_) == 1) {
        detailLevel_ = 4;
        stufe_[4]->setChecked(true);
        ok_->setEnabled(true);
    }
    HelpDesk::SetHelpTopic(*this, kMonthlyHelpTopic);
}

MonEinAusForm::~MonEinAusForm() = default;

void MonEinAusForm::BuildWindow() {
    frame1_ = new QGroupBox(this);
    frame1_->setObjectName("Frame1");
    auto* options = new QVBoxLayout(frame1_);
    for (int level = 1; level <= 4; ++level) {
        stufe_[level] = new QRadioButton(frame1_);
        stufe_[level]->setObjectName(QString("Stufe%1").arg(level));
        options->addWidget(stufe_[level]);
    }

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
    model_ = new MonthlyTableModel(state_->Shown, session_.Language, this);
    grid_->setModel(model_);
    SetUpListingGrid(*grid_);
    // Underline rows are cut at the cell's edge, not shortened with dots.
    grid_->setTextElideMode(Qt::ElideNone);
    // The widths were laid out for a font whose average character is 90
    // twips wide; they grow with the desktop's font.
    const QFontMetrics fm = grid_->fontMetrics();
    for (int c = 0; c < kBalanceColumns; ++c)
        grid_->setColumnWidth(c, kBalanceColumnTwips[static_cast<std::size_t>(c)] * fm.averageCharWidth() / 90);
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

void MonEinAusForm::SetCaptions() {
    const UiLanguage lang = session_.Language;
    const auto text = [lang](const Text3& t) { return ToQt(Pick(lang, t)); };
    setWindowTitle(text(kWindowView));
    label1_->setText(text(kLabel1));
    frame1_->setTitle(text(kFrame1));
    for (int level = 1; level <= 4; ++level) stufe_[level]->setText(text(kStufe[level]));
    ok_->setText(text(kOk));
    kontoblatt_->setText(text(kKontoblatt));
    drucken_->setText(text(kDrucken));
    hilfe_->setText(text(kHilfe));
    zurueck_->setText(text(kZurueck));
}

void MonEinAusForm::SetHooks(Hooks hooks) {
    hooks_ = std::move(hooks);
    hilfe_->setEnabled(static_cast<bool>(hooks_.Help));
    RowSelected();
}

// The month is kept with the bookkeeping for the other month lists.
void MonEinAusForm::ChooseMonth(int index) {
    books_.Views.SelectedMonth = index + 1;
    drucken_->setEnabled(false);
    // OK waits for a level as well.
    ok_->setEnabled(detailLevel_ != 0);
    if (ok_->isEnabled()) ok_->setFocus();
}

// Any other level hides the listing until OK builds it again.
void MonEinAusForm::ChooseLevel(int level) {
    detailLevel_ = level;
    stufe_[level]->setChecked(true);
    kontoblatt_->setEnabled(false);
    drucken_->setEnabled(false);
    grid_->hide();
    ok_->setEnabled(monatsliste_->currentIndex() >= 0);
    if (ok_->isEnabled()) ok_->setFocus();
}

void MonEinAusForm::PressOk() {
    if (!ok_->isEnabled() || monatsliste_->currentIndex() < 0 || detailLevel_ == 0) return;
    const MonthlySelection selection =
        PrepareMonthlyFigures(session_, books_, {monatsliste_->currentIndex() + 1, detailLevel_});
    if (selection.ErrorField != 0) {
        monatsliste_->setFocus();
        return;
    }
    setWindowTitle(ToQt(selection.Caption));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    state_->Shown = BuildMonthlyFigures(session_, books_, selection);
    QApplication::restoreOverrideCursor();
    built_ = true;
    views_.Marks.MonthlyIncomeNeedsRebuild = 0;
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
std::string MonEinAusForm::SelectedAccount() const {
    const QModelIndex current = grid_->selectionModel()->currentIndex();
    if (!current.isValid() || static_cast<std::size_t>(current.row()) >= state_->Shown.Rows.size()) return {};
    const std::string& number = state_->Shown.Rows[static_cast<std::size_t>(current.row())].Cells[1];
    return DigitsOnly(number) ? number : std::string();
}

void MonEinAusForm::RowSelected() {
    // Only detail accounts have an account sheet.
    kontoblatt_->setEnabled(built_ && detailLevel_ == 4 && grid_->isVisible() && !SelectedAccount().empty() &&
                            hooks_.OpenAccountSheet);
}

void MonEinAusForm::OpenAccountSheet() {
    const std::string number = SelectedAccount();
    if (detailLevel_ != 4 || number.empty() || !hooks_.OpenAccountSheet) return;
    books_.Views.AccountNumberInput = number;
    views_.Origin.ReturnView = "MonEinAusForm";
    hooks_.OpenAccountSheet();
}

void MonEinAusForm::keyPressEvent(QKeyEvent* event) {
    if (!ListingWindowKey(*event, *zurueck_, *ok_, *grid_, [this] { PressOk(); })) QWidget::keyPressEvent(event);
}

bool MonEinAusForm::event(QEvent* e) {
    if (returns_.IsReturn(*e, closing_) && views_.Marks.MonthlyIncomeNeedsRebuild != 0 && built_ && grid_->isVisible()) PressOk();
    return QWidget::event(e);
}

void MonEinAusForm::closeEvent(QCloseEvent* e) {
    if (!closing_) {
        closing_ = true;
        emit closed();
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->close();
    }
    e->accept();
}

MonEinAusForm* ShowMonthlyFigures(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent,
                             QMdiArea* workspace) {
    auto* form = new MonEinAusForm(session, books, views);
    form->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(form, &MonEinAusForm::closed, form, [parent] {
        if (parent == nullptr) return;
        parent->show();
        parent->activateWindow();
    });
    ShowListingWindow(*form, workspace);
    return form;
}

} // namespace velmora::ui
