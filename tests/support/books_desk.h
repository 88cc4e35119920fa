#pragma once
// Books saved and opened with the main window over them, as the window
// tests meet the program once a bookkeeping is open; and typing into the
// field that has the focus, as a user does.
#include "model/structure_file.h"
#include "posting/stale_views.h"
#include "shell/open_bookkeeping.h"
#include "support/books_session.h"
#include "ui/HelpDesk.h"
#include "ui/MainMenu.h"

#include <QApplication>
#include <QtTest>

#include <memory>

namespace velmora::test {

struct BooksDesk {
    BooksSession s;
    Bookkeeping bk;
    StaleViews views;
    ui::HelpDesk help;
    std::unique_ptr<ui::MainMenu> menu;

    explicit BooksDesk(Bookkeeping saved, UiLanguage lang = UiLanguage::German, NumberSettings numbers = {}) {
        s.session.Language = lang;
        s.session.Numbers = numbers;
        WriteStructure(s.session, saved);
        AddEmptyTransactionFile(s);
        s.session.StructureLock.Release();
        OpenBookkeeping(s.session, bk, "DEMO.VLM", {});
        menu = std::make_unique<ui::MainMenu>(s.session, bk, help);
        menu->UpdateMainMenu();
    }
};

// Types into the field that has the focus, after checking it is the one
// expected, and ends with the key given.
inline bool TypeInto(const char* expected, const QString& text, Qt::Key end = Qt::Key_Return) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus->objectName() != QLatin1String(expected)) {
        qWarning() << "focus on" << (focus ? focus->objectName() : QString("nothing")) << "not" << expected;
        return false;
    }
    QTest::keyClicks(focus, text);
    QTest::keyClick(focus, end);
    return true;
}

} // namespace velmora::test
