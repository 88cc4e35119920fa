#pragma once
// What the listing windows (balance sheet, totals and balances, monthly
// figures, journal, account sheet, and the overviews, statistics and
// search to come) have in common: the grid over the core's listing, the
// standard buttons (OK, Drucken, Hilfe, Zurück, and Kontoblatt where a
// row can open an account sheet), their keys, the rebuild when the user
// comes back from the account sheet or the posting form, the place in the
// main window's workspace, and the closing. A window adds its choices
// panel and its prepare and build calls into the core.
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include "model/callers.h"
#include "model/report_key.h"

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QEvent;
class QGridLayout;
class QKeyEvent;
class QMdiArea;
class QPushButton;
class QTableView;

namespace velmora {
struct Bookkeeping;
struct ExportSubject;
struct Listing;
struct ListingRow;
struct Session;
class StaleViews;
}

namespace velmora::ui {

class GridColumns;
class ListingTableModel;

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

// Puts the window into the workspace as a maximized sub-window that goes
// with it, or, without a workspace, shows it maximized on its own.
void ShowListingWindow(QWidget& window, QMdiArea* workspace);
// A window of the workspace closes once: `onClose` runs (saving what it
// changed, telling who waits for it) and the frame around it goes too.
void CloseInWorkspace(QWidget& window, bool& closing, const std::function<void()>& onClose);

class ListingWindow : public QWidget {
    Q_OBJECT
public:
    // What the window reaches in other windows; a button whose hook is not
    // set stays disabled.
    struct Hooks {
        // Kontoblatt and activating an account's line: the account-sheet
        // dialog, with AccountNumberInput and ReturnView already set.
        std::function<void()> OpenAccountSheet;
        std::function<void()> Help;                    // Hilfe
        std::function<void(const Listing&)> Print;     // Drucken, and OK in print mode
        std::function<void(const Listing&)> Export;    // OK in export mode
    };

    ~ListingWindow() override;

    void SetHooks(Hooks hooks);
    QTableView* Grid() const { return grid_; }
    // A window this one opened modally (the memo window) changed what it
    // shows: as when control comes back to it.
    void Returned() { OnReturn(); }
    // The date or number settings changed: the listing is shown again in
    // the new forms, the date hints follow.
    void FormatsChanged();
    // What the printout's title line names besides the report: the month,
    // the key date, the order chosen; by default the caption's detail.
    virtual std::string PrintDetail();
    // What an export of the listing shown names besides its rows: the
    // report, the account, the month or key date, the journal's order.
    virtual ExportSubject ExportWhat() const;
    // The listing shown (empty before the first OK).
    const Listing& Shown() const { return *source_; }

signals:
    // The window closed (Zurück, Esc, close box).
    void closed();

protected:
    // mode: what OK does with the listing: show it, print it or export it.
    ListingWindow(Session& session, Bookkeeping& books, StaleViews& views, EvaluationMode mode, const char* name,
                  QWidget* parent);

    // The pieces a window places in its choices panel.
    QPushButton* MakeButton(const char* name); // name in UTF-8
    // OK, Kontoblatt (when asked for) in the first row, Drucken, Hilfe and
    // Zurück in the second; `firstRow` buttons follow OK.
    QGridLayout* StandardButtons(std::initializer_list<QPushButton*> firstRow);
    // The choices panel above the grid.
    void SetChoices(QLayout* choices);
    // OK, Drucken, Hilfe and Zurück in the language in use.
    void SetStandardCaptions();
    QPushButton* OkButton() const { return ok_; }
    QPushButton* PrintButton() const { return drucken_; }
    QPushButton* BackButton() const { return zurueck_; }
    QPushButton* AccountSheetButton() const { return kontoblatt_; }
    void WithAccountSheetButton(const std::string& caption);
    // A button of the window's own, after the others of the first row.
    void AddFirstRowButton(QPushButton* button);

    // Checks the choices with the core's messages; false leaves the focus
    // on the field in error and shows nothing.
    virtual bool Prepare() = 0;
    // Computes the listing of the choices Prepare accepted.
    virtual Listing Build() = 0;
    // The listing was shown: clear the window's mark of a stale view.
    virtual void Built() {}
    // The window's mark says the listing no longer matches the postings.
    virtual bool NeedsRebuild() const { return false; }
    // Coming back to the window: by default a stale listing is built again.
    virtual void OnReturn();
    // The cell made current after a build, -1 for none.
    virtual int FirstCurrentRow() const { return -1; }
    virtual int FirstCurrentColumn() const { return 0; }
    // The row shown at the top after a build.
    virtual int FirstTopRow() const { return 0; }
    // Which view opened the account sheet, for the posting form's marks.
    virtual velmora::ReturnView ReturnViewOf() const { return velmora::ReturnView::MainMenu; }
    // Whether the current row's account may open its sheet (only detail accounts).
    virtual bool AccountSheetAllowed() const { return true; }
    virtual void RowSelected();
    // The grid's row was opened (double click, Enter) in `column`: by
    // default the account sheet of its account.
    virtual void LineActivated(int column);
    virtual void Closing() {}
    // The window's own date hints, written anew when the settings change.
    virtual void DateHintsChanged() {}

    // OK: prepare, build, tell, and show (or print or export) the listing.
    void PressOk();
    // The grid disappears until OK builds the listing again.
    void HideListing();
    bool ListingShown() const;
    // The row of the listing at the grid's current row; nullptr for none
    // and for the empty row after a block of five.
    const ListingRow* CurrentRow() const;
    ListingTableModel& Model() const { return *model_; }
    // The number of the current row's account, empty for computed and summed lines.
    std::string CurrentAccountNumber() const;
    void OpenAccountSheet();
    const Hooks& ListingHooks() const { return hooks_; }
    Listing& MutableShown() { return *listing_; }
    // The grid shows a listing that the window's own controller keeps and
    // builds (the account sheet), instead of one built by OK.
    void ShowListingOf(const Listing& listing);
    // Takes the grid down; a window whose own member keeps the listing
    // shown calls it before that member goes.
    void DropGrid();

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    Session& session_;
    Bookkeeping& books_;
    StaleViews& views_;
    EvaluationMode mode_;

private:
    void SizeColumns();

    std::unique_ptr<Listing> listing_;
    const Listing* source_ = nullptr; // what the grid shows: listing_, or the controller's
    Hooks hooks_;
    bool built_ = false;
    bool closing_ = false;
    ReturnWatch returns_;
    QPushButton* ok_ = nullptr;
    QPushButton* kontoblatt_ = nullptr;
    QPushButton* drucken_ = nullptr;
    QPushButton* hilfe_ = nullptr;
    QPushButton* zurueck_ = nullptr;
    QGridLayout* buttons_ = nullptr;
    int firstRowButtons_ = 0;
    QTableView* grid_ = nullptr;
    ListingTableModel* model_ = nullptr;
    GridColumns* columns_ = nullptr;
};

// Opens a listing window for viewing as a maximized sub-window of
// `workspace` (a window of its own when there is none); closing it brings
// `parent` (the main window) back.
void ShowListing(ListingWindow& window, QWidget* parent, QMdiArea* workspace);

} // namespace velmora::ui
