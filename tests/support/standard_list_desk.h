#pragma once
// The standard-posting list opened from the main window's options menu
// over saved and opened books, and the windows it opens, as a user works
// them: rows clicked, buttons pressed, the window that opened found.
#include "support/books_desk.h"
#include "support/sample_books.h"
#include "ui/StaBuListForm.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace velmora::test {

// The sample books' table: row 1 a standard posting with hot key V and two
// links, row 2 one with date and amount (as the program keeps an amount).
// `vatRow3` adds a value-added-tax definition of 7.5 % on account 2800 in
// row 3, without links.
inline Bookkeeping StandardBooks(bool vatRow3 = false) {
    Bookkeeping books = SampleBooks();
    books.StrictMode = 0;
    books.OvertypeMode = 0;
    books.Standards[2].StandardPosting[2] = "100.00";
    if (vatRow3) {
        books.StandardCount = 3;
        StandardDefinition& vat = books.Standards[3];
        vat.StandardPosting = {"", "", "-6.976744186046512%", "2800", "", "7.5% MwSt. zu Nr. #####"};
        vat.StandardType = 3;
        vat.StandardHotKey = 'M';
    }
    return books;
}

struct StandardListDesk : BooksDesk {
    ui::StaBuListForm* list = nullptr;

    explicit StandardListDesk(Bookkeeping saved, UiLanguage lang = UiLanguage::German)
        : BooksDesk(std::move(saved), lang) {
        menu->Entry("Optionen_StandardBuch")->trigger();
        list = menu->findChild<ui::StaBuListForm*>("StaBuList_Form");
        if (list != nullptr) QApplication::setActiveWindow(list);
    }
    QTableWidget* Grid() const { return list->findChild<QTableWidget*>("Grid1"); }
    QString Cell(int row, int column) const { return Grid()->item(row - 1, column)->text(); }
    // A button of the list by its UTF-8 name.
    QPushButton* Button(const char* name) const { return list->findChild<QPushButton*>(QString::fromUtf8(name)); }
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
    // The definition or link window the list opened, as the type asked for.
    template <class Window>
    Window* Opened() const {
        auto* window = qobject_cast<Window*>(list->OpenWindow());
        if (window != nullptr) QApplication::setActiveWindow(window);
        return window;
    }
    // A new row of the kind given ("Standard_Button" or "Automatik_Button") in `row`.
    void Define(const char* option, int row) const {
        list->findChild<QAbstractButton*>(option)->click();
        ClickRow(row);
        QTest::mouseClick(Button("Hinzuf\xC3\xBCgen"), Qt::LeftButton);
    }
};

} // namespace velmora::test
