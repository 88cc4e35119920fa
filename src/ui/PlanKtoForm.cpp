/*
 * Shows the monthly plan of one account: per month last year, budget and actual or estimate, with
 * totals, averages and the fixed or variable type, all read from the AccountPlanning object plan_.
 * PressOk asks plan_ to show the typed account, and ShowTable then fills the three grids from
 * plan_->Table(). The three series buttons switch to an input mode in which an amount and a month
 * range are applied to that series through plan_->ApplyInput, by keys or by clicking month rows.
 * EndInput returns to browsing and marks the year and month overviews stale. Outside features
 * arrive through hooks_, and their buttons stay disabled while a hook is empty.
 */
#include "ui/PlanKtoForm.h"

#include "evaluations/period_months.h"
#include "model/bookkeeping.h"
#include "model/number_format.h"
#include "model/session.h"
#include "model/structure_file.h"
#include "model/text_helpers.h"
#include "planning/account_plan.h"
#include "planning/budget_take_over.h"
#include "planning/plan_window_texts.h"
#include "posting/posting_rules.h"
#include "posting/stale_views.h"
#include "ui/Controls.h"
#include "ui/HelpDesk.h"
#include "ui/ListingWindow.h"
#include "ui/Calculator.h"
#include "ui/QtText.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora::ui {
namespace {

constexpr long kWindowHelpTopic = 20;
// Indexed by editedSeries_: 0 while browsing, 1 to 3 for the series buttons.
constexpr long kSeriesHelpTopics[4] = {20, 28, 21, 25}; // none, last year, budget, estimate
constexpr long kTypeHelpTopic = 26;
constexpr int kAccountFieldMaxLength = 6;
constexpr int kAmountMaxLength = 16;
constexpr Text3 kTakeOverDone{"Planen Konto", "Plan account", "Planification compte"};
// The month table's columns: month, last year, budget, actual or estimate,
// the 'Bisher' marker, actual so far.
enum { kMonth, kLastYear, kBudget, kActualOrEstimate, kBisher, kActualSoFar, kColumns };
// Widths in twips, in column order; SetCaptions converts them and widens a column to fit its
// heading.
constexpr int kTwips[kColumns] = {600, 1070, 1070, 1425, 200, 1300};

// The tables only display: with no editing, selection or focus, keyboard input stays with the
// entry fields.
QTableWidget* Table(QWidget* parent, const char* name, int columns) {
    auto* t = new QTableWidget(0, columns, parent);
    t->setObjectName(name);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::NoFocus);
    t->setWordWrap(false);
    // Row height is the font height plus 4 pixels, which is also used to size the fixed-height
    // tables.
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 4);
    return t;
}

// Amounts are right-aligned by default; labels pass right = false.
void SetCell(QTableWidget& t, int row, int column, const std::string& text1252, bool right = true) {
    auto* item = new QTableWidgetItem(ToQt(text1252));
    item->setTextAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    t.setItem(row, column, item);
}

// Converts whole currency units and formats them without decimals.
std::string Whole(std::int64_t units, const NumberSettings& ns) { return FormatWholeAmount(Currency::FromUnits(units), ns); }

// Names in labels show an ampersand as itself.
QString LabelText(const std::string& text1252) { return ToQt(text1252).replace("&", "&&"); }

} // namespace

PlanKtoForm::PlanKtoForm(Session& session, Bookkeeping& books, StaleViews& views, Use use,
                         const std::string& accountNumber, QWidget* parent)
    : QWidget(parent), session_(session), books_(books), views_(views), use_(use), presetAccount_(accountNumber),
      plan_(std::make_unique<AccountPlanning>(session, books)) {
    setObjectName("PlanKtoForm");
    BuildWindow();
    SetCaptions();
    // The plan file is opened before any lookup or display through plan_.
    plan_->OpenPlanFile();
    inputBar_->hide();
    fixWarn_->hide();
    // SetBrowsing(true) only keeps buttons that are already enabled; the next lines disable
    // everything that needs a shown account, and PressOk enables it later.
    SetBrowsing(true);
    for (QPushButton* b : {ok_, memo_, drucken_, hilfe_, kontoblatt_, vorjahr_, budget_, schaetzung_}) b->setEnabled(false);
    fix_->setEnabled(false);
    variabel_->setEnabled(false);
    HelpDesk::SetHelpTopic(*this, kWindowHelpTopic);
    HelpDesk::SetHelpTopic(*fix_, kTypeHelpTopic);
    HelpDesk::SetHelpTopic(*variabel_, kTypeHelpTopic);
}

PlanKtoForm::~PlanKtoForm() = default;

void PlanKtoForm::BuildWindow() {
    const PlanWindowTexts texts = PlanTexts(session_.Language);
    auto* label3 = new QLabel(ToQt(texts.AccountLabel), this);
    label3->setObjectName("Label3");
    kontoNr_ = EntryField(this, "Konto_Nr", kAccountFieldMaxLength);
    // Wide enough for seven zeros plus a 16-pixel margin, whatever the font.
    kontoNr_->setFixedWidth(kontoNr_->fontMetrics().horizontalAdvance("0000000") + 16);
    // The event filter turns Enter in the account field into PressOk.
    kontoNr_->installEventFilter(this);
    kontoname_ = new QLabel(this);
    kontoname_->setObjectName("Kontoname");
    label2_ = new QLabel(this);
    label2_->setObjectName("Label2");
    QFont bold = label2_->font();
    bold.setBold(true);
    // The title label shows the account name two points larger than the normal font.
    bold.setPointSize(bold.pointSize() + 2);
    label2_->setFont(bold);
    label11_ = new QLabel(this);
    label11_->setObjectName("Label11");
    fixWarn_ = new QLabel(this);
    fixWarn_->setObjectName("FixWarnLabel");
    fixWarn_->setWordWrap(true);
    fixWarn_->setStyleSheet("color: #a00000;");

    kontenliste_ = Button(this, "Get_Kontenliste");
    ok_ = Button(this, "OK");
    memo_ = Button(this, "MemoCtrl");
    drucken_ = Button(this, "Drucken");
    hilfe_ = Button(this, "Hilfe");
    kontoblatt_ = Button(this, "KontoblattCtrl");
    zurueck_ = Button(this, "Zur\u00fcck");
    vorjahr_ = Button(this, "VorjahrCtrl");
    budget_ = Button(this, "BudgetCtrl");
    schaetzung_ = Button(this, "BishSch\u00e4tzCtrl");

    grid1_ = Table(this, "Grid1", kColumns);
    grid1_->horizontalHeader()->setStyleSheet(
        "QHeaderView::section { background-color: #404040; color: white; font-weight: bold; border: none; padding: 2px; }");
    grid1_->horizontalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid1_->setTextElideMode(Qt::ElideNone);
    // Clicks are ignored by MonthClicked unless a series is being entered.
    connect(grid1_, &QTableWidget::cellClicked, this, [this](int row, int) { MonthClicked(row); });
    grid6_ = Table(this, "Grid6", 2);
    grid7_ = Table(this, "Grid7", 2);
    for (QTableWidget* t : {grid6_, grid7_}) {
        t->horizontalHeader()->hide();
        t->setShowGrid(false);
        t->setFrameShape(QFrame::NoFrame);
    }
    grid6_->setColumnWidth(0, Twips(*grid6_, 2000));
    grid6_->setColumnWidth(1, Twips(*grid6_, 1200));
    grid7_->setColumnWidth(0, Twips(*grid7_, 2100));
    grid7_->setColumnWidth(1, Twips(*grid7_, 1100));

    auto* typeFrame = new QGroupBox(ToQt(texts.TypeFrame), this);
    typeFrame->setObjectName("TypeFrame");
    fix_ = new QRadioButton(typeFrame);
    fix_->setObjectName("FixOption");
    variabel_ = new QRadioButton(typeFrame);
    variabel_->setObjectName("VariabelOption");
    auto* typeLayout = new QHBoxLayout(typeFrame);
    typeLayout->addWidget(fix_);
    typeLayout->addWidget(variabel_);
    auto* averagesFrame = new QGroupBox(ToQt(texts.AveragesFrame), this);
    averagesFrame->setObjectName("AveragesFrame");
    auto* averagesLayout = new QVBoxLayout(averagesFrame);
    averagesLayout->addWidget(grid6_);
    // grid6_ holds the five averages and grid7_ four total rows, of which row 2 is left without
    // text.
    grid6_->setRowCount(5);
    grid7_->setRowCount(4);
    // Fixed height fits the rows exactly: rows times row height plus 4 pixels for the frame.
    for (QTableWidget* t : {grid6_, grid7_}) t->setFixedHeight(t->rowCount() * t->verticalHeader()->defaultSectionSize() + 4);

    inputBar_ = new QFrame(this);
    inputBar_->setObjectName("InputBar");
    inputBar_->setFrameShape(QFrame::StyledPanel);
    betrag_ = EntryField(inputBar_, "MonatlBetrag", kAmountMaxLength);
    von_ = new QComboBox(inputBar_);
    von_->setObjectName("Combo1");
    bis_ = new QComboBox(inputBar_);
    bis_->setObjectName("Combo2");
    // Entry m - 1 of each combo is month m, which ApplyInput and MonthClicked rely on.
    for (int m = 1; m <= 12; ++m) {
        von_->addItem(ToQt(MonthName(session_.Language, m)->ShortName));
        bis_->addItem(ToQt(MonthName(session_.Language, m)->ShortName));
    }
    inputOk_ = Button(inputBar_, "InputOK");
    abbrechen_ = Button(inputBar_, "AbbrechenCtrl");
    rechner_ = Button(inputBar_, "Rechner");
    AttachCalculator(session_, *rechner_, *betrag_);
    auto* bar = new QHBoxLayout(inputBar_);
    for (auto [label, field] : {std::pair{texts.AmountLabel, static_cast<QWidget*>(betrag_)},
                                std::pair{texts.FromLabel, static_cast<QWidget*>(von_)},
                                std::pair{texts.ToLabel, static_cast<QWidget*>(bis_)}}) {
        bar->addWidget(new QLabel(ToQt(label), inputBar_));
        bar->addWidget(field);
    }
    bar->addWidget(inputOk_);
    bar->addWidget(abbrechen_);
    bar->addWidget(rechner_);
    bar->addStretch();
    // The filter records which input field had the focus last and handles Enter in each of them.
    for (QWidget* w : std::initializer_list<QWidget*>{betrag_, von_, bis_}) w->installEventFilter(this);

    auto* top = new QHBoxLayout;
    top->addWidget(label3);
    top->addWidget(kontoNr_);
    top->addWidget(kontoname_, 1);
    top->addWidget(kontenliste_);
    auto* series = new QHBoxLayout;
    for (QPushButton* b : {vorjahr_, budget_, schaetzung_}) series->addWidget(b);
    series->addStretch();
    auto* buttons = new QGridLayout;
    buttons->addWidget(ok_, 0, 0);
    buttons->addWidget(memo_, 0, 1);
    buttons->addWidget(kontoblatt_, 1, 0, 1, 2);
    buttons->addWidget(drucken_, 2, 0);
    buttons->addWidget(hilfe_, 2, 1);
    buttons->addWidget(zurueck_, 3, 1);
    auto* right = new QVBoxLayout;
    right->addLayout(buttons);
    right->addWidget(typeFrame);
    right->addWidget(averagesFrame);
    right->addWidget(grid7_);
    right->addWidget(fixWarn_);
    right->addStretch();
    auto* left = new QVBoxLayout;
    auto* title = new QHBoxLayout;
    title->addWidget(label2_);
    title->addStretch();
    title->addWidget(label11_);
    left->addLayout(title);
    left->addWidget(grid1_, 1);
    left->addLayout(series);
    auto* middle = new QHBoxLayout;
    middle->addLayout(left);
    middle->addSpacing(16);
    middle->addLayout(right);
    middle->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addWidget(inputBar_);

    connect(kontoNr_, &QLineEdit::textChanged, this, [this] { AccountChanged(); });
    connect(kontenliste_, &QPushButton::clicked, this, [this] {
        // Every hook is checked before it is called, since any of them may be empty.
        if (hooks_.AccountList) hooks_.AccountList();
    });
    connect(ok_, &QPushButton::clicked, this, [this] { PressOk(); });
    connect(memo_, &QPushButton::clicked, this, [this] {
        // The table is redrawn only when the memo hook returns true.
        if (hooks_.EditMemo && hooks_.EditMemo(plan_->Position())) ShowTable();
    });
    connect(kontoblatt_, &QPushButton::clicked, this, [this] {
        // plan_->Position() indexes books_.Accounts.
        if (hooks_.AccountSheet)
            hooks_.AccountSheet(books_.Accounts[static_cast<std::size_t>(plan_->Position())].AccountNumber);
    });
    connect(hilfe_, &QPushButton::clicked, this, [this] {
        if (hooks_.Help) hooks_.Help();
    });
    connect(zurueck_, &QPushButton::clicked, this, [this] { close(); });
    // Series 1 is last year, 2 the budget and 3 the estimate, matching ShowTable's column choice.
    connect(vorjahr_, &QPushButton::clicked, this, [this] { StartInput(1); });
    connect(budget_, &QPushButton::clicked, this, [this] { StartInput(2); });
    connect(schaetzung_, &QPushButton::clicked, this, [this] { StartInput(3); });
    connect(fix_, &QRadioButton::clicked, this, [this] {
        // The type is stored through plan_ and the table redrawn, since totals and the warning may
        // change with it.
        plan_->SetFixed(true);
        ShowTable();
    });
    connect(variabel_, &QRadioButton::clicked, this, [this] {
        plan_->SetFixed(false);
        ShowTable();
    });
    connect(betrag_, &QLineEdit::textChanged, this, [this] { UpdateInputOk(); });
    // Input OK follows every change of the amount or either month.
    for (QComboBox* c : {von_, bis_}) connect(c, &QComboBox::currentIndexChanged, this, [this] { UpdateInputOk(); });
    connect(inputOk_, &QPushButton::clicked, this, [this] { ApplyInput(); });
    connect(abbrechen_, &QPushButton::clicked, this, [this] { EndInput(); });
}

void PlanKtoForm::SetCaptions() {
    const PlanWindowTexts t = PlanTexts(session_.Language);
    // In take-over use the title is the session's take-over caption; otherwise it is the
    // bookkeeping name in capitals followed by the plan caption.
    setWindowTitle(ToQt(use_ == Use::TakeOver ? session_.Text(kTakeOverCaption)
                                              : Capitals1252(books_.BookkeepingName) + t.Caption));
    kontenliste_->setText(ToQt(t.AccountList));
    ok_->setText(ToQt(t.Ok));
    memo_->setText(ToQt(t.Memo));
    drucken_->setText(ToQt(t.Print));
    hilfe_->setText(ToQt(t.Help));
    kontoblatt_->setText(ToQt(t.AccountSheet));
    zurueck_->setText(ToQt(t.Back));
    vorjahr_->setText(ToQt(t.LastYear));
    budget_->setText(ToQt(t.Budget));
    schaetzung_->setText(ToQt(t.Estimate));
    fix_->setText(ToQt(t.Fixed));
    variabel_->setText(ToQt(t.Variable));
    inputOk_->setText(ToQt(t.InputOk));
    abbrechen_->setText(ToQt(t.Cancel));
    rechner_->setText(ToQt(t.Calculator));
    fixWarn_->setText(ToQt(t.FixWarning));
    QStringList headers;
    // Headers has no entry for the marker column, so that column gets a blank heading and later
    // columns shift down by one: column kActualSoFar (5) uses Headers[4].
    for (int c = 0; c < kColumns; ++c) headers << (c == kBisher ? QString() : ToQt(t.Headers[c < kBisher ? c : c - 1]));
    grid1_->setHorizontalHeaderLabels(headers);
    for (int r = 0; r < 5; ++r) SetCell(*grid6_, r, 0, t.Averages[static_cast<std::size_t>(r)], false);
    SetCell(*grid7_, 0, 0, t.Totals[0], false);
    SetCell(*grid7_, 1, 0, t.Totals[1], false);
    // Rows 0, 1 and 3 carry captions, matching the values ShowTable writes; row 2 stays empty.
    SetCell(*grid7_, 3, 0, t.Totals[2], false);
    // Each column as laid out, or as wide as its heading in the language in use.
    const QFontMetrics header(grid1_->horizontalHeader()->font());
    QFont bold = grid1_->horizontalHeader()->font();
    bold.setBold(true);
    const QFontMetrics boldHeader(bold);
    // The heading is measured in bold, since the header style sheet draws it bold; each column
    // takes the larger of its laid-out width plus 8 and the heading width plus 16 pixels.
    for (int c = 0; c < kColumns; ++c)
        grid1_->setColumnWidth(c, std::max(Twips(*grid1_, kTwips[c]) + 8,
                                           boldHeader.horizontalAdvance(headers[c].trimmed()) + 16));
    // Fixed to the columns' total width plus room for a vertical scroll bar, so no horizontal
    // scrolling occurs.
    grid1_->setFixedWidth(grid1_->horizontalHeader()->length() + grid1_->verticalScrollBar()->sizeHint().width() + 4);
    for (QTableWidget* t2 : {grid6_, grid7_}) {
        t2->resizeColumnToContents(0);
        // The value column is at least 1100 twips wide even when its contents are narrower.
        t2->setColumnWidth(1, std::max(t2->columnWidth(1), Twips(*t2, 1100)));
        t2->setFixedWidth(t2->columnWidth(0) + t2->columnWidth(1) + 4);
    }
}

void PlanKtoForm::SetHooks(Hooks hooks) {
    hooks_ = std::move(hooks);
    // The account list button works only with a hook.
    kontenliste_->setEnabled(static_cast<bool>(hooks_.AccountList));
}

void PlanKtoForm::TakeAccountNumber(const std::string& number1252) { kontoNr_->setText(ToQt(number1252)); }

void PlanKtoForm::PostingsChanged() {
    plan_->PostingsChanged();
    // Position 0 means no account is shown yet, so there is no table to redraw.
    if (plan_->Position() != 0) ShowTable();
}

// Opening: the last complete month is asked once per opened books; then
// the account of the overview, or the one the account views used last.
void PlanKtoForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // opened_ limits this setup to the first show; the single-shot timer runs it after the show
    // event has returned.
    if (opened_) return;
    opened_ = true;
    QTimer::singleShot(0, this, [this] {
        if (use_ == Use::TakeOver) return RunTakeOver();
        // LastMonthAsked 0 means the last complete month has not been asked for these books yet.
        if (books_.LastMonthAsked == 0 && hooks_.AskLastCompleteMonth) hooks_.AskLastCompleteMonth();
        const std::string number = !presetAccount_.empty() ? presetAccount_ : books_.Views.AccountNumberInput;
        const int position = AccountPositionOf(books_, number);
        // Only positions above ClassBounds[4] are filled in; from ClassBounds[5] on, the account
        // is also shown at once.
        if (position > books_.ClassBounds[4] && position > 0) {
            kontoNr_->setText(ToQt(number));
            if (position >= books_.ClassBounds[5]) PressOk();
        }
        kontoNr_->setFocus();
    });
}

void PlanKtoForm::AccountChanged() {
    // A lookup result above 0 is a known account; anything else clears the name and disables OK.
    const int position = plan_->Lookup(FieldText(kontoNr_->text()));
    kontoname_->setText(position > 0 ? LabelText(books_.Accounts[static_cast<std::size_t>(position)].AccountName)
                                     : QString());
    ok_->setEnabled(position > 0);
}

void PlanKtoForm::PressOk() {
    // The guard covers the calls from Enter, showEvent and the take-over, which do not pass
    // through the disabled button.
    if (!ok_->isEnabled()) return;
    const int position = plan_->Lookup(FieldText(kontoNr_->text()));
    // When plan_ refuses the account, the number is selected for retyping and nothing changes.
    if (!plan_->Show(position)) {
        kontoNr_->setFocus();
        kontoNr_->selectAll();
        return;
    }
    const AccountRow& account = books_.Accounts[static_cast<std::size_t>(position)];
    // The number is remembered in the books, where showEvent picks it up the next time the window
    // opens.
    books_.Views.AccountNumberInput = std::to_string(account.AccountNumber);
    label2_->setText(LabelText(account.AccountName) + "  " + QString::number(account.AccountNumber));
    // All are enabled first; memo and account sheet are then narrowed to whether their hooks
    // exist.
    for (QPushButton* b : {memo_, kontoblatt_, vorjahr_, budget_, schaetzung_}) b->setEnabled(true);
    memo_->setEnabled(static_cast<bool>(hooks_.EditMemo));
    kontoblatt_->setEnabled(static_cast<bool>(hooks_.AccountSheet));
    hilfe_->setEnabled(static_cast<bool>(hooks_.Help));
    fix_->setEnabled(true);
    variabel_->setEnabled(true);
    ShowTable();
}

// The table, the averages and totals, the type and the warning of the account shown.
void PlanKtoForm::ShowTable() {
    const PlanTable& t = plan_->Table();
    const NumberSettings& ns = session_.Numbers;
    const AccountRow& account = books_.Accounts[static_cast<std::size_t>(plan_->Position())];
    // Two extra rows for the separator line and the total: 12 months give 14 rows, the separator
    // in row 12 and the total in row 13.
    grid1_->setRowCount(static_cast<int>(t.Months.size()) + 2);
    // Clearing removes the previous items, so a cell not set below, such as actual so far, stays
    // empty.
    grid1_->clearContents();
    int r = 0;
    for (const PlanMonthLine& m : t.Months) {
        SetCell(*grid1_, r, kMonth, MonthName(session_.Language, m.Month)->ShortName, false);
        SetCell(*grid1_, r, kLastYear, Whole(m.LastYear, ns));
        SetCell(*grid1_, r, kBudget, Whole(m.Budget, ns));
        SetCell(*grid1_, r, kActualOrEstimate, FormatAmount(m.ActualOrEstimate, ns));
        SetCell(*grid1_, r, kBisher, m.Bisher ? "\x95" : "", false);
        if (m.ShowsActualSoFar) SetCell(*grid1_, r, kActualSoFar, FormatAmount(m.ActualSoFar, ns));
        // The actual figures so far are not entered as estimates.
        if (m.Bisher && editedSeries_ == 3) grid1_->item(r, kActualOrEstimate)->setForeground(Qt::gray);
        ++r;
    }
    for (int c = kMonth; c <= kActualOrEstimate; ++c) SetCell(*grid1_, r, c, "______________", c != kMonth);
    ++r;
    SetCell(*grid1_, r, kMonth, "Total", false);
    SetCell(*grid1_, r, kLastYear, Whole(t.LastYearTotal, ns));
    SetCell(*grid1_, r, kBudget, Whole(t.BudgetTotal, ns));
    SetCell(*grid1_, r, kActualOrEstimate, FormatAmount(t.ActualPlusEstimateTotal, ns));
    if (editedSeries_ != 0) {
        // Column of the series being entered: 1 last year, 2 budget, 3 actual or estimate.
        const int column = editedSeries_ == 1 ? kLastYear : editedSeries_ == 2 ? kBudget : kActualOrEstimate;
        for (int row = 0; row < static_cast<int>(t.Months.size()); ++row)
            if (QTableWidgetItem* item = grid1_->item(row, column); item && !(editedSeries_ == 3 && t.Months[row].Bisher)) {
                item->setBackground(QColor(0x80, 0x40, 0x40));
                // The window colour as text keeps the highlighted figures readable on the dark
                // background.
                item->setForeground(palette().color(QPalette::Window));
            }
    }
    for (int a = 0; a < 5; ++a) SetCell(*grid6_, a, 1, FormatWholeAmount(t.Averages[static_cast<std::size_t>(a)], ns));
    SetCell(*grid7_, 0, 1, FormatWholeAmount(t.ActualTotal, ns));
    // The estimated part is the combined total minus the actual total.
    SetCell(*grid7_, 1, 1, FormatWholeAmount(t.ActualPlusEstimateTotal - t.ActualTotal, ns));
    // Left empty when the table gives no percentage of the budget.
    SetCell(*grid7_, 3, 1, t.PercentOfBudget ? std::to_string(*t.PercentOfBudget) : std::string());
    label11_->setText(account.AccountMemoFlag == 1 ? "MEMO" : "");
    fix_->setChecked(account.AccountPlanFixed == 1);
    // Any value other than 1 counts as variable.
    variabel_->setChecked(account.AccountPlanFixed != 1);
    fixWarn_->setVisible(t.FixWarning);
}

void PlanKtoForm::SetBrowsing(bool browsing) {
    kontoNr_->setEnabled(browsing);
    // Leaving browsing disables every button; returning never enables one, only keeps its state,
    // so EndInput enables buttons itself.
    for (QPushButton* b : {kontenliste_, ok_, memo_, drucken_, hilfe_, kontoblatt_, zurueck_, vorjahr_, budget_, schaetzung_})
        b->setEnabled(browsing && b->isEnabled());
    fix_->setEnabled(browsing);
    variabel_->setEnabled(browsing);
    // The input bar is visible exactly while a series is being entered.
    inputBar_->setVisible(!browsing);
}

void PlanKtoForm::StartInput(int series) {
    // Set before ShowTable so the table highlights the edited column.
    editedSeries_ = series;
    SetBrowsing(false);
    betrag_->clear();
    // Index -1 leaves both months unchosen, so Input OK stays disabled until the user picks them.
    von_->setCurrentIndex(-1);
    bis_->setCurrentIndex(-1);
    UpdateInputOk();
    HelpDesk::SetHelpTopic(*this, kSeriesHelpTopics[series]);
    ShowTable();
    // Marks the amount as last field, so the next month click sets From rather than To.
    lastInputField_ = betrag_;
    betrag_->setFocus();
}

void PlanKtoForm::EndInput() {
    editedSeries_ = 0;
    SetBrowsing(true);
    // Needed because SetBrowsing(true) does not re-enable buttons it disabled.
    kontenliste_->setEnabled(static_cast<bool>(hooks_.AccountList));
    for (QPushButton* b : {ok_, vorjahr_, budget_, schaetzung_, zurueck_}) b->setEnabled(true);
    memo_->setEnabled(static_cast<bool>(hooks_.EditMemo));
    kontoblatt_->setEnabled(static_cast<bool>(hooks_.AccountSheet));
    hilfe_->setEnabled(static_cast<bool>(hooks_.Help));
    HelpDesk::SetHelpTopic(*this, kWindowHelpTopic);
    ShowTable();
    // The overviews that opened this window or stand behind it count anew.
    views_.Mark(StaleView::YearOverview);
    views_.Mark(StaleView::MonthOverview);
}

void PlanKtoForm::UpdateInputOk() {
    // Needs an amount text and both months; the amount itself is checked by plan_->ApplyInput.
    inputOk_->setEnabled(!betrag_->text().isEmpty() && von_->currentIndex() >= 0 && bis_->currentIndex() >= 0);
}

void PlanKtoForm::ApplyInput() {
    if (!inputOk_->isEnabled()) return;
    // Combo indices 0 to 11 become months 1 to 12; editedSeries_ 1 to 3 is passed as the series
    // kind.
    const PlanInputField error = plan_->ApplyInput(static_cast<PlanSeriesKind>(editedSeries_), FieldText(betrag_->text()),
                                                   von_->currentIndex() + 1, bis_->currentIndex() + 1);
    switch (error) {
    // A refused value puts the focus back on its field and input mode continues.
    case PlanInputField::Amount: betrag_->setFocus(); betrag_->selectAll(); return;
    case PlanInputField::From: von_->setFocus(); return;
    case PlanInputField::To: bis_->setFocus(); return;
    case PlanInputField::None: break;
    }
    ShowTable();
    // After a range is applied, the amount is cleared for the next range and input mode continues.
    betrag_->clear();
    betrag_->setFocus();
    lastInputField_ = betrag_;
}

// A month row clicked while entering: the first click sets Von, the next Bis and enters.
void PlanKtoForm::MonthClicked(int row) {
    // Clicks while browsing, or on the separator and total rows, are ignored.
    if (editedSeries_ == 0 || row < 0 || row >= static_cast<int>(plan_->Table().Months.size())) return;
    // The month stored in the row, not the row number, selects the combo entry: a row showing
    // month 7 selects index 6.
    const int index = plan_->Table().Months[static_cast<std::size_t>(row)].Month - 1;
    // A second click, with To as last field, sets To and applies the input at once.
    if (lastInputField_ == bis_) {
        bis_->setCurrentIndex(index);
        UpdateInputOk();
        ApplyInput();
        return;
    }
    von_->setCurrentIndex(index);
    UpdateInputOk();
    // The next click then sets To.
    lastInputField_ = bis_;
    bis_->setFocus();
}

void PlanKtoForm::RunTakeOver() {
    // For each position the take-over reports, the account number is filled in and shown through
    // PressOk.
    TakeOverBudgets(session_, books_, [this](int position) {
        kontoNr_->setText(QString::number(books_.Accounts[static_cast<std::size_t>(position)].AccountNumber));
        PressOk();
    });
    // Use is switched to Browse before the window closes.
    use_ = Use::Browse;
    setWindowTitle(ToQt(session_.Text(kTakeOverDone)));
    close();
}

bool PlanKtoForm::eventFilter(QObject* watched, QEvent* event) {
    // Focus changes in the input fields update lastInputField_, which MonthClicked uses to choose
    // between From and To.
    if (event->type() == QEvent::FocusIn && (watched == betrag_ || watched == von_ || watched == bis_))
        lastInputField_ = static_cast<QWidget*>(watched);
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only Return and Enter are handled here; every other event goes on to the default handling.
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return QWidget::eventFilter(watched, event);
    if (watched == kontoNr_) {
        PressOk();
    } else if (watched == betrag_) {
        von_->setFocus();
    } else if (watched == von_) {
        UpdateInputOk();
        bis_->setFocus();
    } else if (watched == bis_) {
        UpdateInputOk();
        if (inputOk_->isEnabled()) ApplyInput();
        else betrag_->setFocus();
    }
    // Return and Enter are consumed in all four filtered fields.
    return true;
}

void PlanKtoForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        (zurueck_->isEnabled() ? zurueck_ : abbrechen_)->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PlanKtoForm::closeEvent(QCloseEvent* event) {
    // closing_ is handed to CloseInWorkspace together with the work to do on closing: saving the
    // structure file when it has changed and emitting closed.
    CloseInWorkspace(*this, closing_, [this] {
        SaveStructureIfDirty(session_, books_);
        emit closed();
    });
    event->accept();
}

} // namespace velmora::ui
