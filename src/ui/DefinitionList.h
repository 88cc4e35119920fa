#pragma once
// What the lists of definitions share (the standard postings, the periodic
// postings): a window maximised over the main window, a grid of whole rows,
// the definition window open over it, the grid drawn anew whenever the list
// becomes active, and closing (Schliessen, Esc, the close box), which saves
// the structure if it changed and hands back to the main window.
// Only declarations of the core types here (moc cannot read the model's
// C++20 headers).
#include "model/callers.h"

#include <QPointer>
#include <QWidget>
#include <initializer_list>
#include <vector>

class QDialog;
class QPushButton;
class QTableWidget;

namespace velmora {
struct Bookkeeping;
struct Session;
}

namespace velmora::ui {

class DefinitionList : public QWidget {
    Q_OBJECT
public:
    // The row the buttons act on, 1..200.
    int CurrentRow() const;
    // The table as it is now, in the grid and the buttons' enabling.
    virtual void Redraw() = 0;
    // The definition window open over the list, if any.
    QDialog* OpenWindow() const;
    // Closes the list: what Schliessen, Esc and the close box do.
    void Quit();

signals:
    // The list is closed; the main window has control again.
    void closed();

protected:
    // `accountListOwner` keeps the account list the definitions open (the
    // main window); without one their list buttons stay disabled.
    DefinitionList(Session& session, Bookkeeping& books, QWidget* accountListOwner, QWidget* parent);

    // The window over the list; back from it, an account list it opened
    // for one of `callers` goes back home, and the list shows the table anew.
    void OpenOver(QDialog* window, std::initializer_list<AccountListCaller> callers);
    // The grid with the buttons beside it: `top` (if any) above `groups`,
    // a gap between groups, Hilfe and Schliessen at the bottom.
    void LayOut(QWidget* top, std::initializer_list<std::initializer_list<QPushButton*>> groups, QPushButton* help,
                QPushButton* exit);
    // The captions every list gives Definieren, Schliessen and Hilfe.
    void CaptionCommonButtons(QPushButton* define, QPushButton* exit, QPushButton* help) const;
    // What closing does before the structure is saved.
    virtual void BeforeClosing() {}

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    Session& session_;
    Bookkeeping& books_;
    QPointer<QWidget> accountListOwner_;
    QTableWidget* grid_ = nullptr; // the subclass makes it

private:
    QPointer<QDialog> open_;
    std::vector<AccountListCaller> openCallers_;
    bool closing_ = false;
};

// The list over `mainWindow` (which it disables while it is open), maximised.
void ShowMaximisedOver(QWidget& list, QWidget* mainWindow);

} // namespace velmora::ui
