/*
 * The statistics window. A radio button picks revenue/expenditure or liquidity and enables the
 * display button. That button asks the core for the statistics, shows the listing in a table
 * through ListingTableModel, and draws the chart beside it, plus the averages panel for
 * revenue/expenditure. For liquidity the right side lists the liquidity accounts: a combo-box
 * picker adds accounts and a delete button removes them. Both change the bookkeeping directly, and
 * SaveStructureIfDirty writes it when the window closes. The chosen kind and the shown listing
 * live in State.
 */
#include "ui/StatistikForm.h"

#include "evaluations/listing_status.h"
#include "evaluations/statistics.h"
#include "evaluations/statistics_chart.h"
#include "model/bookkeeping.h"
#include "model/session.h"
#include "model/structure_file.h"
#include "ui/Controls.h"
#include "ui/HelpDesk.h"
#include "ui/ListingTableModel.h"
#include "ui/ListingWindow.h"
#include "ui/QtText.h"
#include "ui/StatisticsChart.h"

#include <QApplication>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace velmora::ui {
namespace {

constexpr long kHelpTopic = 33;

constexpr Text3 kCaption{"Statisktik", "Statistics", "Statistiques"};
constexpr Text3 kFrame1{"Statistik", "Statistics", "Statistique"};
constexpr Text3 kAufwErtr{"Monatlicher &Aufwand/Ertrag", "Monthly &Expenditure/Revenue", "D\xE9penses/revenu par mois"};
constexpr Text3 kLiquid{"Monatliche &Liquidit\xE4t", "Monthly &Liquidity", "Liquidit\xE9 par mois"};
constexpr Text3 kOk{"&Statistik anzeigen", "&Display statistics", "&Pr\xE9senter la statistique"};
constexpr Text3 kKontenDef{"Konten &hinzuf\xFCgen", "&Add accounts", "&Ajouter des comptes"};
constexpr Text3 kKtoLoeschen{"Konto l\xF6s&" "chen", "Dele&te account", "Enlever le compte"};
constexpr Text3 kAbbrechen{"Abbrechen", "Cancel", "Annuler"};
constexpr Text3 kZurueck{"Schliessen", "Quit", "Quitter"};
constexpr Text3 kHilfe{"Hilfe", "Help", "Aide"};
constexpr Text3 kListTitle{"Liquidit\xE4tskonten:", "Liquidity accounts:", "Comptes liquidit\xE9:"};
constexpr Text3 kPickerTitle{"Kontenliste (Aktiven und Passiven):", "Chart of accounts (assets and liabilities):",
                             "Plan comptable (actif et passif):"};

} // namespace

// Kind starts as None, and ShowStatistics does nothing until a radio button sets it. The model is
// built over Shown once, so ShowStatistics replaces Shown's contents and resets the model rather
// than making a new one.
struct StatistikForm::State {
    StatisticsKind Kind = StatisticsKind::None;
    Listing Shown;
};

StatistikForm::StatistikForm(Session& session, Bookkeeping& books, QWidget* parent)
    : QWidget(parent), state_(std::make_unique<State>()), session_(session), books_(books) {
    setObjectName("StatistikForm");
    BuildWindow();
    SetCaptions();
    HelpDesk::SetHelpTopic(*this, kHelpTopic);
    ConnectHelpButton(hilfe_, this);
}

StatistikForm::~StatistikForm() {
    // The grid asks its model while it goes: it goes first.
    delete grid1_;
}

void StatistikForm::BuildWindow() {
    frame1_ = new QGroupBox(this);
    frame1_->setObjectName("Frame1");
    aufwErtrOption_ = new QRadioButton(frame1_);
    aufwErtrOption_->setObjectName("AufwErtrOption");
    liquidOption_ = new QRadioButton(frame1_);
    liquidOption_->setObjectName("LiquidOption");
    auto* options = new QHBoxLayout(frame1_);
    options->addWidget(aufwErtrOption_);
    options->addWidget(liquidOption_);
    ok_ = Button(this, "OK");
    hilfe_ = Button(this, "Hilfe");
    zurueck_ = Button(this, "Zur\u00fcck");
    auto* top = new QHBoxLayout;
    top->addWidget(frame1_);
    top->addStretch();
    for (QPushButton* b : {ok_, hilfe_, zurueck_}) top->addWidget(b, 0, Qt::AlignBottom);

    label2_ = new QLabel(this);
    label2_->setObjectName("Label2");
    QFont bold = label2_->font();
    bold.setBold(true);
    label2_->setFont(bold);
    grid1_ = new QTableView(this);
    grid1_->setObjectName("Grid1");
    // The model is given the listing to show and the session's date and number formats. It is a
    // child of the window, so the grid is deleted first in the destructor.
    model_ = new ListingTableModel(state_->Shown, {session_.Dates, session_.Numbers}, this);
    grid1_->setModel(model_);
    grid1_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid1_->verticalHeader()->hide();
    // Each row is the font's line height plus 4 pixels high, denser than Qt's default row height.
    grid1_->verticalHeader()->setDefaultSectionSize(grid1_->fontMetrics().height() + 4);
    grid1_->setWordWrap(false);
    // The rules under the months are drawn to the cell's edge, not shortened.
    grid1_->setTextElideMode(Qt::ElideNone);
    auto* left = new QVBoxLayout;
    left->addWidget(label2_);
    left->addWidget(grid1_, 1);

    chart_ = new QChartView(this);
    chart_->setObjectName("Chart");
    chart_->setRenderHint(QPainter::Antialiasing);
    chart_->setMinimumWidth(360);

    label1_ = new QLabel(this);
    label1_->setObjectName("Label1");
    list1_ = AccountTree(this, "List1");
    combo1_ = new QComboBox(this);
    combo1_->setObjectName("Combo1");
    durchschnittLabel_ = new QLabel(this);
    durchschnittLabel_->setObjectName("DurchschnittLabel");
    durchschnittLabel_->setFrameShape(QFrame::Box);
    durchschnittLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    durchschnittLabel_->setMinimumHeight(fontMetrics().height() * 9);
    ktoLoeschen_ = Button(this, "KtoL\u00f6schen");
    frame2_ = new QGroupBox(this);
    frame2_->setObjectName("Frame2");
    kontenDefCtrl_ = Button(frame2_, "KontenDefCtrl");
    abbrechen_ = Button(frame2_, "Abbrechen");
    auto* frame2Buttons = new QHBoxLayout(frame2_);
    frame2Buttons->addWidget(kontenDefCtrl_);
    frame2Buttons->addWidget(abbrechen_);
    auto* right = new QVBoxLayout;
    right->addWidget(label1_);
    right->addWidget(list1_, 1);
    right->addWidget(combo1_);
    right->addWidget(durchschnittLabel_);
    right->addWidget(ktoLoeschen_, 0, Qt::AlignLeft);
    right->addWidget(frame2_);
    right->addStretch();
    auto* rightPanel = new QWidget(this);
    rightPanel->setLayout(right);
    // The right panel is fixed at 4400 twips, so the chart takes whatever width the table leaves.
    rightPanel->setFixedWidth(Twips(*this, 4400));

    // The list on the right keeps its place while no statistics are shown.
    for (QWidget* w : std::initializer_list<QWidget*>{grid1_, chart_}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addWidget(chart_, 1);
    body->addWidget(rightPanel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(body, 1);

    // At first only the choice, the three top buttons and the empty title label show, and the
    // display button stays off until a kind is chosen.
    for (QWidget* w : std::initializer_list<QWidget*>{combo1_, list1_, kontenDefCtrl_, ktoLoeschen_, label1_,
                                                      durchschnittLabel_, frame2_, abbrechen_, grid1_, chart_})
        w->hide();
    ok_->setEnabled(false);

    // clicked rather than toggled, so clicking the already checked option runs the choice again
    // and resets the right side.
    connect(aufwErtrOption_, &QRadioButton::clicked, this, [this] { ChooseRevenueExpenditure(); });
    connect(liquidOption_, &QRadioButton::clicked, this, [this] { ChooseLiquidity(); });
    connect(ok_, &QPushButton::clicked, this, [this] { ShowStatistics(); });
    connect(zurueck_, &QPushButton::clicked, this, [this] { close(); });
    // Delete is enabled only by clicking an entry, and it is turned off again after each removal
    // and whenever the picker opens.
    connect(list1_, &QTreeWidget::itemClicked, this, [this] { ktoLoeschen_->setEnabled(true); });
    connect(ktoLoeschen_, &QPushButton::clicked, this, [this] { RemoveAccount(); });
    connect(kontenDefCtrl_, &QPushButton::clicked, this, [this] { OpenPicker(); });
    connect(abbrechen_, &QPushButton::clicked, this, [this] { ClosePicker(); });
    // activated fires only on a user choice, so clearing and refilling the combo in OpenPicker
    // adds no account.
    connect(combo1_, QOverload<int>::of(&QComboBox::activated), this, [this](int index) { AccountPicked(index); });
}

void StatistikForm::SetCaptions() {
    // session_.Text picks each caption in the session's language.
    const auto text = [this](const Text3& t) { return ToQt(session_.Text(t)); };
    setWindowTitle(text(kCaption));
    frame1_->setTitle(text(kFrame1));
    aufwErtrOption_->setText(text(kAufwErtr));
    liquidOption_->setText(text(kLiquid));
    ok_->setText(text(kOk));
    kontenDefCtrl_->setText(text(kKontenDef));
    ktoLoeschen_->setText(text(kKtoLoeschen));
    abbrechen_->setText(text(kAbbrechen));
    zurueck_->setText(text(kZurueck));
    hilfe_->setText(text(kHilfe));
    durchschnittLabel_->setText(ToQt(AveragesPanelHeading(session_.Language)));
}

// While picking, only Cancel stays usable, so the window cannot close or show statistics with the
// combo open. Leaving picking does not re-enable Delete; a new click on an entry is needed.
void StatistikForm::SetButtons(bool picking) {
    for (QPushButton* b : {zurueck_, kontenDefCtrl_, ok_, hilfe_}) b->setEnabled(!picking);
    if (picking) ktoLoeschen_->setEnabled(false);
    abbrechen_->setEnabled(picking);
}

// Revenue/expenditure needs no account list, so the list, the picker and the old results are
// hidden. The averages panel is left as it is until ShowStatistics refills it.
void StatistikForm::ChooseRevenueExpenditure() {
    state_->Kind = StatisticsKind::RevenueExpenditure;
    SetButtons(false);
    for (QWidget* w : std::initializer_list<QWidget*>{grid1_, chart_, label2_, combo1_, list1_, kontenDefCtrl_,
                                                      ktoLoeschen_, label1_, frame2_, abbrechen_})
        w->hide();
}

void StatistikForm::ChooseLiquidity() {
    state_->Kind = StatisticsKind::Liquidity;
    // SetButtons(false) enables the display button. Cancel is shown with the list but stays
    // disabled until the picker opens.
    SetButtons(false);
    for (QWidget* w : std::initializer_list<QWidget*>{grid1_, chart_, durchschnittLabel_, combo1_, label2_}) w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{list1_, kontenDefCtrl_, label1_, frame2_, abbrechen_, ktoLoeschen_})
        w->show();
    label1_->setText(ToQt(session_.Text(kListTitle)));
    ktoLoeschen_->setEnabled(false);
    FillLiquidityList();
}

// The list is rebuilt from the bookkeeping each time, so row p is the p-th entry of LiquidityList,
// which RemoveAccount relies on.
void StatistikForm::FillLiquidityList() {
    list1_->clear();
    for (const LiquidityEntry& e : LiquidityList(books_))
        list1_->addTopLevelItem(new QTreeWidgetItem({QString::number(e.Number), ToQt(e.Name)}));
    // Only the number column is fitted to its contents; the name column gets the rest.
    list1_->resizeColumnToContents(0);
}

// Shows the combo in the list's place, filled from LiquidityCandidates, with each item carrying
// its account number as data.
void StatistikForm::OpenPicker() {
    combo1_->show();
    list1_->hide();
    SetButtons(true);
    label1_->setText(ToQt(session_.Text(kPickerTitle)));
    combo1_->clear();
    for (const LiquidityEntry& e : LiquidityCandidates(books_))
        combo1_->addItem(QString::number(e.Number) + "  " + ToQt(e.Name), e.Number);
    // With no current item, even the first candidate must be picked actively to fire activated.
    combo1_->setCurrentIndex(-1);
    combo1_->setFocus();
}

void StatistikForm::AccountPicked(int index) {
    // -1 means no item, as after clear or setCurrentIndex(-1).
    if (index < 0) return;
    // The picker stays open: several accounts can be added one after another.
    AddLiquidityAccount(session_, books_, combo1_->itemData(index).toInt());
}

void StatistikForm::ClosePicker() {
    combo1_->hide();
    list1_->show();
    label1_->setText(ToQt(session_.Text(kListTitle)));
    // Rebuilt only here, because AccountPicked changed the bookkeeping but not the shown list.
    FillLiquidityList();
    SetButtons(false);
}

void StatistikForm::RemoveAccount() {
    // With no current item, indexOfTopLevelItem gives -1 and nothing is removed.
    const int p = list1_->indexOfTopLevelItem(list1_->currentItem());
    if (p < 0) return;
    // Removal is by position, which matches the bookkeeping because the tree was filled from
    // LiquidityList in order.
    RemoveLiquidityAccount(books_, p);
    FillLiquidityList();
    ktoLoeschen_->setEnabled(false);
}

void StatistikForm::ShowStatistics() {
    if (state_->Kind == StatisticsKind::None) return;
    // The wait cursor covers only the core's computation. An empty result leaves the earlier table
    // and chart in place.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<Statistics> statistics = BuildStatistics(session_, books_, state_->Kind);
    QApplication::restoreOverrideCursor();
    if (!statistics) return;
    // The status is reported before the listing is moved out of the result.
    TellListingStatus(session_, statistics->Shown.Status);
    state_->Shown = std::move(statistics->Shown);
    // The reset comes after Shown is replaced, so the view reads the new rows and columns.
    model_->Reset();
    // Each column as wide as laid out, or as its widest figure or heading.
    const int widths[] = {600, 1255, 1255, 1250};
    int total = 0;
    grid1_->resizeColumnsToContents();
    for (int c = 0; c < 4; ++c) {
        // Each of the four columns keeps the larger of its contents' width and its laid-out twips
        // width.
        grid1_->setColumnWidth(c, std::max(grid1_->columnWidth(c), Twips(*grid1_, widths[c])));
        total += grid1_->columnWidth(c);
    }
    // Sum of the columns plus both frame edges plus the vertical scroll bar, so no horizontal
    // scroll bar appears and the chart gets the remaining width.
    grid1_->setFixedWidth(total + 2 * grid1_->frameWidth() + grid1_->verticalScrollBar()->sizeHint().width());
    label2_->setText(ToQt(StatisticsTitle(state_->Kind, session_.Language)));
    // setChart releases the previous chart without deleting it, so the old one is held here and
    // deleted once the new one is set.
    QChart* old = chart_->chart();
    if (state_->Kind == StatisticsKind::RevenueExpenditure) {
        chart_->setChart(MakeStatisticsChart(RevenueExpenditureChartData(state_->Shown, session_.Numbers), ToQt));
        // The panel text is replaced only when the core returns averages; otherwise it keeps what
        // it had.
        if (statistics->Averages) {
            QString panel;
            for (const std::string& line :
                 AveragesPanelLines(*statistics->Averages, session_.Numbers, session_.Language))
                panel += ToQt(line) + "\n";
            durchschnittLabel_->setText(panel);
        }
        durchschnittLabel_->show();
    } else {
        // The liquidity chart comes from a separate per-account listing, not from the listing in
        // the table.
        const Listing byAccount = LiquidityByAccount(session_, books_);
        chart_->setChart(MakeStatisticsChart(LiquidityChartData(byAccount, session_.Numbers), ToQt));
    }
    delete old;
    grid1_->show();
    label2_->show();
    chart_->show();
    // With an empty listing no row is selected; otherwise the first row is made current at column
    // 1 and selected whole.
    if (model_->rowCount() > 0)
        grid1_->selectionModel()->setCurrentIndex(model_->index(0, 1),
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void StatistikForm::keyPressEvent(QKeyEvent* event) {
    // Escape acts as Cancel while the picker is open and enabled, and otherwise as Quit, which
    // closes the window.
    if (event->key() == Qt::Key_Escape) {
        (abbrechen_->isVisible() && abbrechen_->isEnabled() ? abbrechen_ : zurueck_)->click();
        return;
    }
    // Enter shows the statistics, as the window's main button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && ok_->isEnabled()) {
        ok_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void StatistikForm::closeEvent(QCloseEvent* event) {
    // CloseInWorkspace is handed the closing_ flag and the work for closing: saving the
    // bookkeeping's structure if it is dirty and emitting closed. The event is always accepted.
    CloseInWorkspace(*this, closing_, [this] {
        SaveStructureIfDirty(session_, books_);
        emit closed();
    });
    event->accept();
}

} // namespace velmora::ui
