/*
 * Implements the common listing window and its free helpers. The constructor sets up a grid over
 * an empty listing; a derived window then adds its choices through StandardButtons, SetChoices and
 * SetStandardCaptions, and captions come last because they need the buttons. OK runs PressOk: the
 * derived Prepare checks the choices, Build computes the listing into listing_, and the result is
 * printed, exported or shown with sized columns. ReturnWatch turns a renewed activation into
 * OnReturn, which rebuilds a stale listing. closeEvent saves the structure file and emits closed,
 * guarded so that this happens once.
 */
#include "ui/ListingWindow.h"

#include "output/listing_export.h"
#include "output/listing_printout.h"

#include "evaluations/listing.h"
#include "evaluations/listing_status.h"
#include "model/bookkeeping.h"
#include "model/report_key.h"
#include "model/session.h"
#include "model/structure_file.h"
#include "posting/stale_views.h"
#include "ui/ListingTableModel.h"
#include "ui/QtText.h"
#include "ui/Controls.h"
#include "ui/GridColumns.h"
#include "output/screen_listing.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace velmora::ui {
namespace {

constexpr Text3 kOk{"OK", "OK", "OK"};
constexpr Text3 kDrucken{"&Drucken", "&Print", "&Imprimer"};
constexpr Text3 kHilfe{"Hilfe", "Help", "Aide"};
constexpr Text3 kZurueck{"Schliessen", "Quit", "Quitter"};

} // namespace

// Enter is consumed even when OK is disabled or the grid has the focus, so the caller passes it on
// no further in either case.
bool ListingWindowKey(const QKeyEvent& event, QPushButton& back, const QPushButton& ok, const QWidget& grid,
                      const std::function<void()>& pressOk) {
    if (event.key() == Qt::Key_Escape) {
        back.click();
        return true;
    }
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        if (ok.isEnabled() && !grid.hasFocus()) pressOk();
        return true;
    }
    return false;
}

bool ReturnWatch::IsReturn(const QEvent& event, bool closing) {
    // Losing activation while a modal widget is up means the window's own dialog or message box
    // took it; the next activation is then only that dialog closing.
    if (event.type() == QEvent::WindowDeactivate) {
        ignoreActivation_ = QApplication::activeModalWidget() != nullptr;
        return false;
    }
    if (event.type() != QEvent::WindowActivate || closing) return false;
    // In that case the flag is spent on the one activation, so the following activation counts
    // again.
    if (ignoreActivation_) {
        ignoreActivation_ = false;
        return false;
    }
    return true;
}

void ShowListingWindow(QWidget& window, QMdiArea* workspace) {
    if (workspace == nullptr) {
        window.showMaximized();
        return;
    }
    QMdiSubWindow* frame = workspace->addSubWindow(&window);
    // The frame deletes itself on closing, and the window as its child goes with it.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->showMaximized();
}

void CloseInWorkspace(QWidget& window, bool& closing, const std::function<void()>& onClose) {
    // frame->close can lead back here, and the flag keeps onClose from running twice.
    if (closing) return;
    closing = true;
    onClose();
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget())) frame->close();
}

void ShowListing(ListingWindow& window, QWidget* parent, QMdiArea* workspace) {
    window.setAttribute(Qt::WA_DeleteOnClose);
    // The window is the connection's context, so the connection ends with it; without a parent
    // there is nothing to bring back.
    QObject::connect(&window, &ListingWindow::closed, &window, [parent] {
        if (parent == nullptr) return;
        parent->setEnabled(true);
        parent->show();
        parent->activateWindow();
    });
    ShowListingWindow(window, workspace);
}

ListingWindow::ListingWindow(Session& session, Bookkeeping& books, StaleViews& views, EvaluationMode mode,
                             const char* name, QWidget* parent)
    : QWidget(parent), session_(session), books_(books), views_(views), mode_(mode),
      listing_(std::make_unique<Listing>()), source_(listing_.get()) {
    setObjectName(name);
    grid_ = new QTableView(this);
    grid_->setObjectName("Grid1");
    // The model refers to *listing_, which PressOk overwrites in place; the reference stays valid,
    // and Reset is enough after a build.
    model_ = new ListingTableModel(*listing_, {session.Dates, session.Numbers}, this);
    grid_->setModel(model_);
    // Whole rows selected one at a time, nothing edited in place, no
    // header of row numbers, and rows of one fixed height, so that the
    // view scrolls through tens of thousands of rows without measuring them.
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setWordWrap(false);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One row is the font's height plus 4 pixels, for every row.
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 4);
    grid_->horizontalHeader()->setHighlightSections(false);
    columns_ = new GridColumns(*grid_);
    // Rule rows are cut at the cell's edge, not shortened with dots.
    grid_->setTextElideMode(Qt::ElideNone);
    // setModel replaces the selection model, so ShowListingOf must connect this signal again.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { RowSelected(); });
    resize(960, 600);
}

// Members such as listing_ are destroyed before QWidget's destructor deletes child widgets, so
// without this call the grid would outlive the listing it reads.
ListingWindow::~ListingWindow() { DropGrid(); }

// A grid still shown asks its model for headings while it is taken down;
// the model reads the listing, so the grid goes while the listing is there.
void ListingWindow::DropGrid() {
    delete grid_;
    grid_ = nullptr;
}

void ListingWindow::ShowListingOf(const Listing& listing) {
    source_ = &listing;
    // The grid switches to the new model before the old one is deleted, so it never holds a
    // deleted model.
    auto* model = new ListingTableModel(listing, {session_.Dates, session_.Numbers}, this);
    grid_->setModel(model);
    delete model_;
    model_ = model;
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { RowSelected(); });
    // A listing from the controller counts as built although PressOk never ran.
    built_ = true;
    SizeColumns();
}

QPushButton* ListingWindow::MakeButton(const char* name) { return Button(this, name); }

void ListingWindow::WithAccountSheetButton(const std::string& caption) {
    kontoblatt_ = MakeButton("KontoblattCtrl");
    kontoblatt_->setText(ToQt(caption));
    kontoblatt_->setEnabled(false);
    connect(kontoblatt_, &QPushButton::clicked, this, [this] { OpenAccountSheet(); });
    // Opening a line goes to the account sheet only in windows that have the Kontoblatt button.
    connect(grid_, &QTableView::activated, this, [this](const QModelIndex& index) { LineActivated(index.column()); });
}

void ListingWindow::LineActivated(int) { OpenAccountSheet(); }

// Needs StandardButtons to have run first; each call takes the next free column of the first row.
void ListingWindow::AddFirstRowButton(QPushButton* button) { buttons_->addWidget(button, 0, firstRowButtons_++); }

QGridLayout* ListingWindow::StandardButtons(std::initializer_list<QPushButton*> firstRow) {
    ok_ = MakeButton("OKButton");
    drucken_ = MakeButton("DruckenButton");
    hilfe_ = MakeButton("Hilfe");
    zurueck_ = MakeButton("Zur\u00fcck");
    auto* buttons = new QGridLayout;
    buttons->addWidget(ok_, 0, 0);
    int column = 1;
    if (kontoblatt_ != nullptr) buttons->addWidget(kontoblatt_, 0, column++);
    for (QPushButton* b : firstRow) buttons->addWidget(b, 0, column++);
    buttons_ = buttons;
    // The next free column after OK, Kontoblatt and the given buttons, for AddFirstRowButton.
    firstRowButtons_ = column;
    buttons->addWidget(drucken_, 1, 0);
    buttons->addWidget(hilfe_, 1, 1);
    buttons->addWidget(zurueck_, 1, 2);
    // Nothing is printed before a listing is shown; help waits for its hook.
    drucken_->setEnabled(false);
    hilfe_->setEnabled(false);
    connect(ok_, &QPushButton::clicked, this, [this] { PressOk(); });
    connect(drucken_, &QPushButton::clicked, this, [this] {
        // Printing needs both the hook and a listing on screen.
        if (hooks_.Print && ListingShown()) hooks_.Print(*listing_);
    });
    connect(hilfe_, &QPushButton::clicked, this, [this] {
        if (hooks_.Help) hooks_.Help();
    });
    connect(zurueck_, &QPushButton::clicked, this, [this] { close(); });
    return buttons;
}

void ListingWindow::SetChoices(QLayout* choices) {
    auto* layout = new QVBoxLayout(this);
    if (choices != nullptr) layout->addLayout(choices);
    layout->addWidget(grid_, 1);
    layout->addStretch(0); // keeps the choices at the top while no listing is shown
    // The grid stays hidden until the first PressOk shows it.
    grid_->hide();
}

void ListingWindow::SetStandardCaptions() {
    ok_->setText(ToQt(session_.Text(kOk)));
    drucken_->setText(ToQt(session_.Text(kDrucken)));
    hilfe_->setText(ToQt(session_.Text(kHilfe)));
    zurueck_->setText(ToQt(session_.Text(kZurueck)));
}

void ListingWindow::SetHooks(Hooks hooks) {
    hooks_ = std::move(hooks);
    // SetHooks may come before the buttons exist, hence the null check; RowSelected re-checks
    // Kontoblatt now that its hook may be set.
    if (hilfe_ != nullptr) hilfe_->setEnabled(static_cast<bool>(hooks_.Help));
    RowSelected();
}

void ListingWindow::PressOk() {
    // A disabled OK or a refused Prepare builds nothing; Prepare has already moved the focus.
    if (ok_ == nullptr || !ok_->isEnabled() || !Prepare()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    *listing_ = Build();
    QApplication::restoreOverrideCursor();
    TellListingStatus(session_, listing_->Status);
    built_ = true;
    Built();
    // Print or export mode ends here without showing the grid. If the mode's hook is not set, the
    // listing is shown instead.
    if (mode_ == EvaluationMode::Print && hooks_.Print) return hooks_.Print(*listing_);
    if (mode_ == EvaluationMode::Export && hooks_.Export) return hooks_.Export(*listing_);
    setWindowTitle(ToQt(listing_->Caption));
    model_->Reset();
    SizeColumns();
    grid_->show();
    // -1 makes no cell current. Row 3, for example, needs at least 4 rows; the whole row is
    // selected.
    if (FirstCurrentRow() >= 0 && model_->rowCount() > FirstCurrentRow())
        grid_->selectionModel()->setCurrentIndex(model_->index(FirstCurrentRow(), FirstCurrentColumn()),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid_->scrollToTop();
    // After the jump to the top, a window may place a later row at the top of the view.
    if (FirstTopRow() > 0) grid_->scrollTo(model_->index(FirstTopRow(), 0), QAbstractItemView::PositionAtTop);
    drucken_->setEnabled(static_cast<bool>(hooks_.Print));
    RowSelected();
    grid_->setFocus();
}

// A column is as wide as its widest cell (in bold, as totals may be) and
// its heading; a column of texts no wider than laid out for a font whose
// average character is 90 twips wide, grown with the desktop's font; a
// column of other cells as laid out. The text or name column takes the
// room left in the window.
void ListingWindow::SizeColumns() {
    if (source_->Columns.empty()) return;
    // Widths are measured in the grid's font, cells in bold so that bold totals fit, and titles in
    // the header's font.
    const QFontMetrics fm = grid_->fontMetrics();
    QFont bold = grid_->font();
    bold.setBold(true);
    const QFontMetrics cells(bold);
    const QFontMetrics header = grid_->horizontalHeader()->fontMetrics();
    const ScreenFormat format{session_.Dates, session_.Numbers};
    std::vector<int> widths;
    int spare = -1;
    for (std::size_t c = 0; c < source_->Columns.size(); ++c) {
        const ListingColumn& column = source_->Columns[c];
        const int title =
            std::max(header.horizontalAdvance(ToQt(column.Title)), header.horizontalAdvance(ToQt(column.Title2))) + 12;
        // Twips are turned into pixels at 90 twips per average character: 1800 twips with a
        // 7-pixel average character give 1800*7/90 = 140.
        const int laidOut = column.Twips * fm.averageCharWidth() / 90;
        const std::string widest = WidestCell(*source_, c, format);
        // 12 pixels of padding; a column with no cells keeps its laid-out width.
        int content = widest.empty() ? laidOut : cells.horizontalAdvance(ToQt(widest)) + 12;
        if (column.Id == ColumnId::Text || column.Id == ColumnId::Name) {
            content = std::min(content, laidOut);
            // Only the first text or name column takes the spare room; -1 means none.
            if (spare < 0) spare = static_cast<int>(c);
        }
        widths.push_back(std::max(content, title));
    }
    columns_->Lay(std::move(widths), spare);
}

void ListingWindow::HideListing() {
    grid_->hide();
    if (drucken_ != nullptr) drucken_->setEnabled(false);
    if (kontoblatt_ != nullptr) kontoblatt_->setEnabled(false);
}

// HideListing makes this false without clearing built_.
bool ListingWindow::ListingShown() const { return built_ && grid_->isVisible(); }

const ListingRow* ListingWindow::CurrentRow() const {
    const QModelIndex current = grid_->selectionModel()->currentIndex();
    return current.isValid() ? model_->RowAt(current.row()) : nullptr;
}

std::string ListingWindow::CurrentAccountNumber() const {
    const ListingRow* row = CurrentRow();
    // Only ordinary lines have an account; totals and other kinds give an empty number.
    if (row == nullptr || row->Kind != ListingRowKind::Line) return {};
    for (std::size_t c = 0; c < source_->Columns.size(); ++c) {
        if (source_->Columns[c].Id != ColumnId::AccountNumber) continue;
        const auto* number = std::get_if<AccountNo>(&source_->ValueAt(*row, c));
        // The first account-number column with a nonzero, non-summary number wins; otherwise the
        // loop looks at further such columns.
        if (number != nullptr && number->Number != 0 && !number->Summary) return std::to_string(number->Number);
    }
    return {};
}

void ListingWindow::RowSelected() {
    if (kontoblatt_ == nullptr) return;
    // Enabled only when a listing is shown, the level allows it, the row has an account and the
    // hook is set.
    kontoblatt_->setEnabled(ListingShown() && AccountSheetAllowed() && !CurrentAccountNumber().empty() &&
                            hooks_.OpenAccountSheet);
}

void ListingWindow::OpenAccountSheet() {
    const std::string number = CurrentAccountNumber();
    // Checked again here because activating a grid line reaches this without the button's state.
    if (!AccountSheetAllowed() || number.empty() || !hooks_.OpenAccountSheet) return;
    // Both values are set before the hook runs, as the account-sheet dialog expects them.
    books_.Views.AccountNumberInput = number;
    views_.Origin.ReturnView = ReturnViewOf();
    hooks_.OpenAccountSheet();
}

std::string ListingWindow::PrintDetail() { return CaptionDetail(*source_); }

ExportSubject ListingWindow::ExportWhat() const { return {}; }

void ListingWindow::FormatsChanged() {
    DateHintsChanged();
    // The model copies its screen format when it is made, so a new model is needed for the new
    // settings to show.
    ShowListingOf(*source_);
}

void ListingWindow::OnReturn() {
    // Only a listing that is on screen and stale is built again.
    if (NeedsRebuild() && ListingShown()) PressOk();
}

bool ListingWindow::event(QEvent* e) {
    // Every event is checked before the base handles it, so ReturnWatch sees deactivations as
    // well.
    if (returns_.IsReturn(*e, closing_)) OnReturn();
    return QWidget::event(e);
}

void ListingWindow::keyPressEvent(QKeyEvent* event) {
    if (zurueck_ != nullptr && ok_ != nullptr &&
        ListingWindowKey(*event, *zurueck_, *ok_, *grid_, [this] { PressOk(); }))
        return;
    // A window without standard buttons still closes on Esc.
    if (zurueck_ == nullptr && event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ListingWindow::closeEvent(QCloseEvent* e) {
    // closing_ also makes ReturnWatch ignore activations, and it keeps the save and the signal
    // from running twice when the frame's close comes back here.
    if (!closing_) {
        closing_ = true;
        Closing();
        // What the window kept for the printouts goes into the structure file.
        SaveStructureIfDirty(session_, books_);
        emit closed();
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->close();
    }
    // The close is always accepted; nothing here can refuse it.
    e->accept();
}

} // namespace velmora::ui
