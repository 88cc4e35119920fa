#pragma once
// The periodic postings' list opened from the main window's options menu
// over saved and opened books, on a day the test fixes.
#include "posting/due_postings.h"
#include "support/definition_list_desk.h"
#include "support/sample_books.h"
#include "ui/PeriBuListForm.h"

namespace velmora::test {

// The sample books without the strict rules. Their definition in slot 1,
// a two-weekly rent first on 5 March, has been dealt with up to 31
// December. `dueSlot2` adds a monthly transfer from the bank to the cash
// first on 1 August, never entered: due twice by 15 September 2026.
inline Bookkeeping PeriodicBooks(bool dueSlot2 = false) {
    Bookkeeping books = SampleBooks();
    books.StrictMode = 0;
    books.OvertypeMode = 0;
    if (dueSlot2) {
        books.PeriodicPostingCount = 2;
        books.Periodics[2].PeriodicPostingTable = {"", "1.8", "250.00", "1000", "1020", "Bargeldbezug", ""};
        books.Periodics[2].Interval = 4;
    }
    return books;
}

inline constexpr CalendarDate kMidSeptember{2026, 9, 15};

struct PeriodicListDesk : DefinitionListDesk<ui::PeriBuListForm> {
    explicit PeriodicListDesk(Bookkeeping saved, UiLanguage lang = UiLanguage::German,
                              CalendarDate today = kMidSeptember)
        : DefinitionListDesk(std::move(saved), lang, "Optionen_Peribuch", "PeriBuList_Form") {
        menu->SetToday([today] { return today; });
    }
    // Definieren on `row`.
    void Define(int row) const {
        ClickRow(row);
        QTest::mouseClick(Button("Hinzuf\xC3\xBCgen"), Qt::LeftButton);
    }
};

} // namespace velmora::test
