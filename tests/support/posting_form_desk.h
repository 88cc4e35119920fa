#pragma once
// The sample books (1.7.26 to 30.6.27) saved and opened, with the main
// window and the posting form shown from it, as the window tests of the
// posting form and the windows it opens meet them.
#include "model/structure_file.h"
#include "posting/stale_views.h"
#include "shell/open_bookkeeping.h"
#include "support/books_session.h"
#include "support/sample_books.h"
#include "ui/BuchenForm.h"
#include "ui/HelpDesk.h"
#include "ui/MainMenu.h"

#include <QApplication>
#include <QLineEdit>

#include <memory>

namespace velmora::test {

struct PostingFormDesk {
    BooksSession s;
    Bookkeeping bk;
    StaleViews views;
    ui::HelpDesk help;
    std::unique_ptr<ui::MainMenu> menu;
    ui::BuchenForm* form = nullptr;

    explicit PostingFormDesk(int overtype = 0, UiLanguage lang = UiLanguage::German, NumberSettings numbers = {}) {
        s.session.Language = lang;
        s.session.Numbers = numbers;
        Bookkeeping saved = SampleBooks();
        saved.StrictMode = 0;
        saved.OvertypeMode = static_cast<std::int16_t>(overtype);
        WriteStructure(s.session, saved);
        AddEmptyTransactionFile(s);
        s.session.StructureLock.Release();
        OpenBookkeeping(s.session, bk, "DEMO.VLM", {});
        menu = std::make_unique<ui::MainMenu>(s.session, bk, help);
        menu->UpdateMainMenu();
        form = ui::ShowPostingForm(s.session, bk, views, menu.get());
        QApplication::setActiveWindow(form);
    }
    QLineEdit* Field(const char* name) const { return form->findChild<QLineEdit*>(name); }
};

} // namespace velmora::test
