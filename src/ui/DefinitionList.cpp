/*
 * Holds the shared part of the definition lists. A subclass makes grid_ and its buttons, then
 * calls LayOut and CaptionCommonButtons, and opens definition windows through OpenOver. The base
 * redraws the grid whenever the list is activated. Quit is the single way out, reached from
 * Schliessen, Esc and the close box; closing_ lets it run once and stops the redraws from then on.
 */
#include "ui/DefinitionList.h"

#include "model/bookkeeping.h"
#include "model/session.h"
#include "model/structure_file.h"
#include "ui/Controls.h"
#include "ui/KontenlisteForm.h"
#include "ui/QtText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora::ui {
namespace {

constexpr Text3 kHinzufuegen{"&Definieren", "&Define", "&D\xE9" "finir"};
constexpr Text3 kExit{"Schliessen", "Quit", "Quitter"};
constexpr Text3 kHilfe{"Hilfe", "Help", "Aide"};

} // namespace

DefinitionList::DefinitionList(Session& session, Bookkeeping& books, QWidget* accountListOwner, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), books_(books), accountListOwner_(accountListOwner) {}

// grid_ must already exist, because it is added here with stretch 1.
void DefinitionList::LayOut(QWidget* top, std::initializer_list<std::initializer_list<QPushButton*>> groups,
                            QPushButton* help, QPushButton* exit) {
    auto* side = new QVBoxLayout;
    if (top != nullptr) side->addWidget(top);
    for (const auto& group : groups) {
        // A gap goes only between items. With a top widget and two groups, there is a gap after
        // the top widget and one between the groups; without a top widget, there is none before
        // the first group.
        if (side->count() > 0) side->addSpacing(8);
        for (QPushButton* b : group) side->addWidget(b);
    }
    side->addStretch();
    side->addWidget(help);
    side->addWidget(exit);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(grid_, 1);
    layout->addLayout(side);
    connect(exit, &QPushButton::clicked, this, &DefinitionList::Quit);
    ConnectHelpButton(help, this);
}

void DefinitionList::CaptionCommonButtons(QPushButton* define, QPushButton* exit, QPushButton* help) const {
    const UiLanguage lang = session_.Language;
    define->setText(ToQt(Pick(lang, kHinzufuegen)));
    exit->setText(ToQt(Pick(lang, kExit)));
    help->setText(ToQt(Pick(lang, kHilfe)));
}

// With no current row, Qt's -1 is raised to 0, so the result is 1, the same as for the first row.
int DefinitionList::CurrentRow() const { return std::max(grid_->currentRow(), 0) + 1; }

// Closed, the window is gone for the list, whenever it is deleted.
QDialog* DefinitionList::OpenWindow() const { return open_ && open_->isVisible() ? open_.data() : nullptr; }

void DefinitionList::OpenOver(QDialog* window, std::initializer_list<AccountListCaller> callers) {
    // open_ is a QPointer, so it turns null once the window, deleted on close, is gone.
    open_ = window;
    openCallers_.assign(callers);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &QDialog::finished, this, [this] {
        // An account list still open beside the window goes back home
        // rather than down with the window.
        KontenlisteForm* list = AccountListOf(accountListOwner_.data());
        if (list != nullptr && list->isVisible() &&
            std::find(openCallers_.begin(), openCallers_.end(), list->Caller()) != openCallers_.end())
            list->PutAway();
        // The grid is redrawn and given the focus back, whatever the window's result was.
        Redraw();
        activateWindow();
        grid_->setFocus(Qt::OtherFocusReason);
    });
    window->show();
    window->raise();
    window->activateWindow();
}

void DefinitionList::Quit() {
    // Quit is reached from several paths, and closeEvent runs it again once it is under way. The
    // flag makes every call after the first return at once.
    if (closing_) return;
    closing_ = true;
    BeforeClosing();
    // A definition window still open is rejected, not accepted, before the structure is saved.
    if (open_) open_->reject();
    SaveStructureIfDirty(session_, books_);
    hide();
    emit closed();
    // The object is deleted only later, from the event loop, after closed has been emitted.
    deleteLater();
}

bool DefinitionList::event(QEvent* event) {
    // Each activation, such as coming back from another window, redraws the grid. This stops once
    // closing has begun.
    if (event->type() == QEvent::WindowActivate && !closing_) Redraw();
    return QWidget::event(event);
}

void DefinitionList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Quit();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The close box closes as Schliessen does.
void DefinitionList::closeEvent(QCloseEvent* event) {
    Quit();
    event->accept();
}

void ShowMaximisedOver(QWidget& list, QWidget* mainWindow) {
    // WindowModal blocks the list's parent window while the list is shown.
    list.setWindowModality(Qt::WindowModal);
    // The screen is the main window's, or the primary screen when there is no main window. The
    // geometry is set before maximising, so the window fills the available area either way.
    if (const QScreen* screen = mainWindow != nullptr ? mainWindow->screen() : QApplication::primaryScreen())
        list.setGeometry(screen->availableGeometry());
    list.showMaximized();
}

} // namespace velmora::ui
