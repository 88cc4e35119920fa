#pragma once
// What the listing windows (balance sheet, totals and balances, monthly
// figures, journal, account sheet) do alike: their keys, telling a return
// to the window from a message box of their own, and their place in the
// main window's workspace.
#include <functional>

class QEvent;
class QKeyEvent;
class QMdiArea;
class QPushButton;
class QTableView;
class QWidget;

namespace velmora::ui {

// Esc presses Zurück; Enter presses OK when it is enabled and the grid
// has not the focus (there Enter stays in the list). True when the key
// was one of the two: the window passes it on no further.
bool ListingWindowKey(const QKeyEvent& event, QPushButton& back, const QPushButton& ok, const QWidget& grid,
                      const std::function<void()>& pressOk);

// A window is activated again when the user comes back from the account
// sheet or the posting form, and also when a message box of its own
// closes; only the first is a return.
class ReturnWatch {
public:
    // Feed every event of the window; true for an activation that is a
    // return (never while the window is closing).
    bool IsReturn(const QEvent& event, bool closing);

private:
    bool ignoreActivation_ = false;
};

// The grid of a listing: whole rows selected one at a time, nothing
// edited in place, no header of row numbers, and rows of one fixed height,
// so that the view scrolls through tens of thousands of rows without
// measuring them.
void SetUpListingGrid(QTableView& grid);

// Puts the window into the workspace as a maximized sub-window that goes
// with it, or, without a workspace, shows it maximized on its own.
void ShowListingWindow(QWidget& window, QMdiArea* workspace);

} // namespace velmora::ui
