#pragma once
// Books saved and opened, the main window, and the posting form shown from
// it, as the window tests of the posting form and of the windows beside it
// meet them.
#include "support/books_desk.h"
#include "ui/BuchenForm.h"

#include <QApplication>
#include <QLineEdit>

namespace velmora::test {

struct PostingFormDesk : BooksDesk {
    ui::BuchenForm* form = nullptr;

    explicit PostingFormDesk(Bookkeeping saved, UiLanguage lang = UiLanguage::German,
                             NumberSettings numbers = {})
        : BooksDesk(std::move(saved), lang, numbers) {
        form = ui::ShowPostingForm(s.session, bk, views, menu.get());
        QApplication::setActiveWindow(form);
    }
    QLineEdit* Field(const char* name) const { return form->findChild<QLineEdit*>(name); }
};

} // namespace velmora::test
