#include "ui/ListingWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

namespace velmora::ui {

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
    if (event.type() == QEvent::WindowDeactivate) {
        ignoreActivation_ = QApplication::activeModalWidget() != nullptr;
        return false;
    }
    if (event.type() != QEvent::WindowActivate || closing) return false;
    if (ignoreActivation_) {
        ignoreActivation_ = false;
        return false;
    }
    return true;
}

void SetUpListingGrid(QTableView& grid) {
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setWordWrap(false);
    grid.verticalHeader()->hide();
    grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid.verticalHeader()->setDefaultSectionSize(grid.fontMetrics().height() + 4);
    grid.horizontalHeader()->setHighlightSections(false);
    grid.horizontalHeader()->setStretchLastSection(false);
}

void ShowListingWindow(QWidget& window, QMdiArea* workspace) {
    if (workspace == nullptr) {
        window.showMaximized();
        return;
    }
    QMdiSubWindow* frame = workspace->addSubWindow(&window);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->showMaximized();
}

} // namespace velmora::ui
