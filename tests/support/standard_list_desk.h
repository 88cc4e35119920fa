#pragma once
// The standard-posting list opened from the main window's options menu,
// and a new row of a kind defined in it.
#include "support/definition_list_desk.h"
#include "support/sample_books.h"
#include "ui/StaBuListForm.h"

#include <QAbstractButton>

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

struct StandardListDesk : DefinitionListDesk<ui::StaBuListForm> {
    explicit StandardListDesk(Bookkeeping saved, UiLanguage lang = UiLanguage::German)
        : DefinitionListDesk(std::move(saved), lang, "Optionen_StandardBuch", "StaBuList_Form") {}
    // A new row of the kind given ("Standard_Button" or "Automatik_Button") in `row`.
    void Define(const char* option, int row) const {
        list->findChild<QAbstractButton*>(option)->click();
        ClickRow(row);
        QTest::mouseClick(Button("Hinzuf\xC3\xBCgen"), Qt::LeftButton);
    }
};

} // namespace velmora::test
