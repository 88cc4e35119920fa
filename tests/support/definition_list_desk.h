#pragma once
// A list of definitions (standard or periodic postings) opened from the
// main window's options menu over saved and opened books, and the windows
// it opens, as a user works them: rows clicked, buttons pressed, the
// window that opened found.
#include "support/books_desk.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace velmora::test {

template <class List>
struct DefinitionListDesk : BooksDesk {
    List* list = nullptr;

    // `entry` opens the list, which goes by `name`.
    DefinitionListDesk(Bookkeeping saved, UiLanguage lang, const char* entry, const char* name)
        : BooksDesk(std::move(saved), lang) {
        menu->Entry(entry)->trigger();
        list = menu->findChild<List*>(name);
        if (list != nullptr) QApplication::setActiveWindow(list);
    }
    QTableWidget* Grid() const { return list->template findChild<QTableWidget*>("Grid1"); }
    QString Cell(int row, int column) const { return Grid()->item(row - 1, column)->text(); }
    // A button of the list by its UTF-8 name.
    QPushButton* Button(const char* name) const {
        return list->template findChild<QPushButton*>(QString::fromUtf8(name));
    }
    void ClickRow(int row) const {
        QTableWidget* grid = Grid();
        grid->scrollToItem(grid->item(row - 1, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row - 1, 4)).center());
    }
    void DoubleClickRow(int row) const {
        QTableWidget* grid = Grid();
        const QPoint at = grid->visualItemRect(grid->item(row - 1, 4)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    }
    // The definition window the list opened, as the type asked for.
    template <class Window>
    Window* Opened() const {
        auto* window = qobject_cast<Window*>(list->OpenWindow());
        if (window != nullptr) QApplication::setActiveWindow(window);
        return window;
    }
};

} // namespace velmora::test
