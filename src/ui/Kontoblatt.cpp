#include "ui/Kontoblatt.h"

#include "evaluations/account_sheet.h"
#include "evaluations/sheet_view.h"
#include "model/bookkeeping.h"
#include "model/session.h"
#include "ui/QtText.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFont>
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

// The grid's rows as the core built them.
class SheetTableModel : public QAbstractTableModel {
public:
    SheetTableModel(const AccountSheetView& view, UiLanguage lang, QObject* parent)
        : QAbstractTableModel(parent), view_(view), header_(SheetHeader(lang)) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(view_.Sheet().Rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kSheetColumns; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const auto column = static_cast<std::size_t>(index.column());
        if (role == Qt::DisplayRole)
            return ToQt(view_.Sheet().Rows[static_cast<std::size_t>(index.row())].Cells[column]);
        if (role == Qt::TextAlignmentRole) return Alignment(column);
        if (role == Qt::FontRole && view_.Sheet().Rows[static_cast<std::size_t>(index.row())].Kind == SheetRowKind::Total) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= kSheetColumns) return {};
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
        return QVariant::fromValue(Qt::AlignVCenter | (kSheetColumnRight[column] ? Qt::AlignRight : Qt::AlignLeft));
    }

    const AccountSheetView& view_;
    SheetCells header_;
};

Kontoblatt::Kontoblatt(Session& session, Bookkeeping& books, StaleViews& views, const SheetSelection& selection,
                       QWidget* parent)
    : QWidget(parent), session_(session), books_(books),
      view_(std::make_unique<AccountSheetView>(session, books, views, selection)) {
    setObjectName("Kontoblatt");
    BuildWindow();
    SetCaptions();
    view_->Build();
    Refill();
}

Kontoblatt::~Kontoblatt() = default;

void Kontoblatt::BuildWindow() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 2);
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName("MenuBar");
    layout->setMenuBar(menuBar_);
    QMenu* search = nullptr;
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
    connect(entries_["Aendern"], &QAction::triggered, this, [this] { Activate(1); });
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
        if (hooks_.Print) hooks_.Print();
    });
    connect(entries_["Help"], &QAction::triggered, this, [this] {
        if (hooks_.Help) hooks_.Help();
    });
    connect(entries_["Quit"], &QAction::triggered, this, [this] { close(); });

    grid_ = new QTableView(this);
    grid_->setObjectName("Grid1");
    model_ = new SheetTableModel(*view_, session_.Language, this);
    grid_->setModel(model_);
    SetUpListingGrid(*grid_);
    // Underline rows are cut at the cell's edge, not shortened with dots.
    grid_->setTextElideMode(Qt::ElideNone);
    grid_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // The widths were laid out for a font whose average character is 90
    // twips wide; they grow with the font the desktop uses, and a column is
    // never narrower than its header.
    const QFontMetrics fm = grid_->fontMetrics();
    const SheetCells header = SheetHeader(session_.Language);
    for (int c = 0; c < kSheetColumns; ++c) {
        const int scaled = kSheetColumnTwips[static_cast<std::size_t>(c)] * fm.averageCharWidth() / 90;
        const int title = fm.horizontalAdvance(ToQt(header[static_cast<std::size_t>(c)])) + 16;
        grid_->setColumnWidth(c, std::max(scaled, title));
    }
    layout->addWidget(grid_);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { RowSelected(); });
    connect(grid_, &QTableView::activated, this, [this](const QModelIndex& index) { Activate(index.column()); });
    resize(960, 600);
}

void Kontoblatt::SetCaptions() {
    for (const SheetMenuEntry& e : SheetMenuEntries())
        entries_.at(e.Name)->setText(ToQt(Pick(session_.Language, e.Caption)));
    setWindowTitle(ToQt(view_->Caption()));
}

void Kontoblatt::SetHooks(Hooks hooks) {
    hooks_ = std::move(hooks);
    UpdateMenu();
}

QAction* Kontoblatt::MenuEntry(const std::string& name) const {
    auto it = entries_.find(name);
    return it != entries_.end() ? it->second : nullptr;
}

void Kontoblatt::Refill() {
    model_->Reset();
    RestorePosition();
    UpdateMenu();
}

// The end of the sheet is in view when it opens; after a rebuild the rows
// that were in view and the selected row come back.
void Kontoblatt::RestorePosition() {
    const int rows = model_->rowCount();
    if (rows == 0) return;
    const int top = std::min(view_->TopRow(), rows - 1), selected = view_->SelectedRow();
    if (selected >= 0 && selected < rows)
        grid_->selectionModel()->setCurrentIndex(model_->index(selected, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (top < 0) {
        // The last rows fill the view from a whole row at its top.
        const int perView = grid_->viewport()->height() / std::max(1, grid_->verticalHeader()->defaultSectionSize());
        if (perView > 0 && rows > perView)
            grid_->scrollTo(model_->index(rows - perView, 0), QAbstractItemView::PositionAtTop);
        else
            grid_->scrollToBottom();
    } else
        grid_->scrollTo(model_->index(top, 0), QAbstractItemView::PositionAtTop);
}

void Kontoblatt::RowSelected() {
    const QModelIndex current = grid_->selectionModel()->currentIndex();
    view_->Select(current.isValid() ? current.row() : -1, grid_->rowAt(0));
    UpdateMenu();
}

void Kontoblatt::UpdateMenu() {
    const SheetMenuState state = view_->MenuState();
    entries_.at("Add")->setEnabled(static_cast<bool>(hooks_.AddPosting));
    entries_.at("Aendern")->setEnabled(state.Aendern && hooks_.EditPosting);
    entries_.at("L\xF6schen")->setEnabled(state.Loeschen);
    entries_.at("Kopieren")->setEnabled(state.Kopieren && hooks_.CopyPosting);
    entries_.at("Suchen")->setEnabled(state.Suchen && hooks_.Search);
    entries_.at("Drucken")->setEnabled(static_cast<bool>(hooks_.Print));
    entries_.at("Help")->setEnabled(static_cast<bool>(hooks_.Help));
}

void Kontoblatt::Activate(int column) {
    const std::int32_t number = view_->SelectedNumber();
    switch (view_->Activation(column)) {
    case SheetActivation::OpenMemo:
        if (hooks_.OpenMemo) hooks_.OpenMemo(number);
        break;
    case SheetActivation::CounterAccountName: view_->ShowCounterAccountName(); break;
    case SheetActivation::EditPosting:
        if (hooks_.EditPosting && view_->MenuState().Aendern) hooks_.EditPosting(number);
        break;
    case SheetActivation::Nothing: break;
    }
}

void Kontoblatt::Recalculate() {
    RowSelected();
    view_->Build();
    Refill();
}

void Kontoblatt::DeleteSelected() {
    RowSelected();
    if (view_->DeleteSelected()) Refill();
}

void Kontoblatt::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The view's height is known once the window is laid out.
    QTimer::singleShot(0, this, [this] { RestorePosition(); });
}

bool Kontoblatt::event(QEvent* e) {
    if (returns_.IsReturn(*e, closing_)) {
        RowSelected();
        const int hit = view_->OnActivation();
        Refill();
        if (hit >= 0) grid_->scrollTo(model_->index(hit, 0), QAbstractItemView::PositionAtTop);
    }
    return QWidget::event(e);
}

void Kontoblatt::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (e->key() == Qt::Key_F1 && hooks_.Help) {
        hooks_.Help();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Kontoblatt::closeEvent(QCloseEvent* e) {
    if (!closing_) {
        closing_ = true;
        view_->Close();
        model_->Reset();
        if (hooks_.CancelPostingForm) hooks_.CancelPostingForm();
        emit closed();
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->close();
    }
    e->accept();
}

} // namespace velmora::ui
