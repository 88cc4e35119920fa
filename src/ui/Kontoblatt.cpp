/*
 * Shows one account's postings as a grid under a menu bar, with an AccountSheetView building the
 * rows and deciding which commands apply to the selected row. The constructor makes one action per
 * menu entry, builds the sheet and fills the grid. Most commands first call RowSelected, so the
 * view holds the current and top rows before it acts; Refill then resets the model, brings those
 * rows back and re-enables the menu. Work done by other windows goes through Hooks, and every hook
 * call checks that the hook is set.
 */
#include "ui/Kontoblatt.h"

#include "evaluations/account_sheet.h"
#include "evaluations/sheet_view.h"
#include "model/bookkeeping.h"
#include "model/session.h"
#include "ui/QtText.h"

#include "ui/ListingTableModel.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace velmora::ui {

Kontoblatt::Kontoblatt(Session& session, Bookkeeping& books, StaleViews& views, const SheetSelection& selection,
                       QWidget* parent)
    : ListingWindow(session, books, views, EvaluationMode::View, "Kontoblatt", parent),
      view_(std::make_unique<AccountSheetView>(session, books, views, selection)) {
    // BuildWindow has to run before SetCaptions, because SetCaptions looks up each action with
    // entries_.at, which throws std::out_of_range for a name that was not created yet.
    BuildWindow();
    SetCaptions();
    view_->Build();
    ShowListingOf(view_->Sheet());
    Refill();
}

Kontoblatt::~Kontoblatt() { DropGrid(); }

void Kontoblatt::BuildWindow() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName("MenuBar");
    QMenu* search = nullptr;
    // Each entry becomes an action keyed by its name in entries_. "Suchen" becomes a submenu, and
    // the two search entries are added to it, so "Suchen" has to come before them in
    // SheetMenuEntries.
    for (const SheetMenuEntry& e : SheetMenuEntries()) {
        const std::string name = e.Name;
        QAction* action = nullptr;
        if (name == "Suchen") {
            search = new QMenu(menuBar_);
            action = menuBar_->addMenu(search);
        } else if (name == "SucheImKonto" || name == "SucheGesamt") {
            action = search->addAction(QString());
        } else {
            action = menuBar_->addAction(QString());
        }
        action->setObjectName(ToQt(name));
        entries_[name] = action;
    }
    connect(entries_["Add"], &QAction::triggered, this, [this] {
        if (hooks_.AddPosting) hooks_.AddPosting();
    });
    // Aendern goes through Activate with column 1, so the view's column rules decide whether it
    // edits the posting.
    connect(entries_["Aendern"], &QAction::triggered, this, [this] { Activate(1); });
    // A double click or Enter on a posting's line: its memo in the memo
    // column, the counter-account's name in its column, else the posting.
    connect(Grid(), &QTableView::activated, this, [this](const QModelIndex& index) {
        // The view must know the activated row before Activate reads its posting number.
        RowSelected();
        Activate(index.column());
    });
    connect(entries_["L\xF6schen"], &QAction::triggered, this, [this] { DeleteSelected(); });
    connect(entries_["Kopieren"], &QAction::triggered, this, [this] {
        if (hooks_.CopyPosting && view_->SelectedNumber() != 0) hooks_.CopyPosting(view_->SelectedNumber());
    });
    connect(entries_["Recalculate"], &QAction::triggered, this, [this] { Recalculate(); });
    connect(entries_["SucheImKonto"], &QAction::triggered, this, [this] {
        if (hooks_.Search) hooks_.Search(false);
    });
    connect(entries_["SucheGesamt"], &QAction::triggered, this, [this] {
        if (hooks_.Search) hooks_.Search(true);
    });
    connect(entries_["Drucken"], &QAction::triggered, this, [this] {
        if (hooks_.Print) hooks_.Print(view_->Sheet());
    });
    connect(entries_["Help"], &QAction::triggered, this, [this] {
        if (hooks_.Help) hooks_.Help();
    });
    connect(entries_["Quit"], &QAction::triggered, this, [this] { close(); });

    SetChoices(nullptr);
    layout()->setContentsMargins(0, 0, 0, 2);
    layout()->setMenuBar(menuBar_);
    Grid()->show();
    Grid()->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

void Kontoblatt::SetCaptions() {
    for (const SheetMenuEntry& e : SheetMenuEntries())
        entries_.at(e.Name)->setText(ToQt(Pick(session_.Language, e.Caption)));
    setWindowTitle(ToQt(view_->Caption()));
}

void Kontoblatt::SetHooks(Hooks hooks) {
    hooks_ = std::move(hooks);
    // Hooks decide which entries are enabled, so the menu is refreshed as soon as they change.
    UpdateMenu();
}

QAction* Kontoblatt::MenuEntry(const std::string& name) const {
    auto it = entries_.find(name);
    return it != entries_.end() ? it->second : nullptr;
}

// The model is reset first, because RestorePosition needs the new row count.
void Kontoblatt::Refill() {
    Model().Reset();
    RestorePosition();
    UpdateMenu();
}

// The end of the sheet is in view when it opens; after a rebuild the rows
// that were in view and the selected row come back.
void Kontoblatt::RestorePosition() {
    QTableView& grid = *Grid();
    const int rows = Model().rowCount();
    if (rows == 0) return;
    // The top row is clamped to the last row: a TopRow of 50 on a sheet of 30 rows gives 29. A
    // selected row outside the range leaves the selection as it is.
    const int top = std::min(view_->TopRow(), rows - 1), selected = view_->SelectedRow();
    if (selected >= 0 && selected < rows)
        grid.selectionModel()->setCurrentIndex(Model().index(selected, 0),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Scrolled a row at a time, the view has a whole row at its top and,
    // at its end, the totals in full.
    if (top < 0)
        grid.scrollToBottom();
    else
        grid.scrollTo(Model().index(top, 0), QAbstractItemView::PositionAtTop);
}

void Kontoblatt::RowSelected() {
    if (!view_) return; // still being built
    const QModelIndex current = Grid()->selectionModel()->currentIndex();
    // rowAt(0) is the row at the top of the viewport, or -1 when no row is there; a negative top
    // later means "show the end of the sheet".
    view_->Select(current.isValid() ? current.row() : -1, Grid()->rowAt(0));
    UpdateMenu();
}

void Kontoblatt::UpdateMenu() {
    const SheetMenuState state = view_->MenuState();
    // std::function converts to bool only explicitly, so a plain setEnabled argument needs the
    // cast; inside && the conversion happens by itself.
    entries_.at("Add")->setEnabled(static_cast<bool>(hooks_.AddPosting));
    entries_.at("Aendern")->setEnabled(state.Edit && hooks_.EditPosting);
    entries_.at("L\xF6schen")->setEnabled(state.Delete);
    entries_.at("Kopieren")->setEnabled(state.Copy && hooks_.CopyPosting);
    entries_.at("Suchen")->setEnabled(state.Search && hooks_.Search);
    entries_.at("Drucken")->setEnabled(static_cast<bool>(hooks_.Print));
    entries_.at("Help")->setEnabled(static_cast<bool>(hooks_.Help));
}

void Kontoblatt::Activate(int column) {
    // The number is read before the switch, so each case acts on the same selected posting.
    const std::int32_t number = view_->SelectedNumber();
    switch (view_->Activation(column)) {
    case SheetActivation::OpenMemo:
        if (hooks_.OpenMemo) hooks_.OpenMemo(number);
        break;
    case SheetActivation::CounterAccountName: view_->ShowCounterAccountName(); break;
    case SheetActivation::EditPosting:
        // Edit is checked again here, so an activation cannot edit a posting whose Aendern entry
        // is disabled.
        if (hooks_.EditPosting && view_->MenuState().Edit) hooks_.EditPosting(number);
        break;
    case SheetActivation::Nothing: break;
    }
}

void Kontoblatt::Recalculate() {
    // The current and top rows are stored before the rebuild, so Refill can bring them back
    // afterwards.
    RowSelected();
    view_->Build();
    Refill();
}

void Kontoblatt::ShowMemoMark(const std::string& flagA) {
    RowSelected();
    view_->ShowSelectedMemoMark(flagA);
    const QModelIndex current = Grid()->currentIndex();
    // Only the changed row is refreshed, so the scroll position and selection stay where they are.
    if (current.isValid()) Model().RowChanged(current.row());
}

void Kontoblatt::DeleteSelected() {
    RowSelected();
    // The grid is refilled only when the view reports that the posting was deleted.
    if (view_->DeleteSelected()) Refill();
}

// Until the user scrolls, the end of the sheet stays in view while the
// window finds its size.
void Kontoblatt::resizeEvent(QResizeEvent* e) {
    ListingWindow::resizeEvent(e);
    if (view_->TopRow() < 0) Grid()->scrollToBottom();
}

void Kontoblatt::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The view's height is known once the window is laid out.
    QTimer::singleShot(0, this, [this] { RestorePosition(); });
}

Listing Kontoblatt::Build() { return view_->Sheet(); }

void Kontoblatt::OnReturn() {
    RowSelected();
    // OnActivation returns a row to show, or a negative value. Refill first restores the old
    // position, and then a hit row is scrolled to the top instead.
    const int hit = view_->OnActivation();
    Refill();
    if (hit >= 0) Grid()->scrollTo(Model().index(hit, 0), QAbstractItemView::PositionAtTop);
}

void Kontoblatt::keyPressEvent(QKeyEvent* e) {
    // F1 is taken here only while a Help hook is set; otherwise the base window handles the key.
    if (e->key() == Qt::Key_F1 && hooks_.Help) {
        hooks_.Help();
        return;
    }
    ListingWindow::keyPressEvent(e);
}

void Kontoblatt::Closing() {
    // The view closes before the model is emptied, and an open posting form is cancelled last.
    view_->Close();
    Model().Reset();
    if (hooks_.CancelPostingForm) hooks_.CancelPostingForm();
}

} // namespace velmora::ui
