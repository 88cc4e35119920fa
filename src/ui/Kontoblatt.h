#pragma once
// The account sheet window (Kontoblatt): the grid of one account's postings
// with a running balance, and its menu bar. The rows come from the core
// (AccountSheetView); the grid is a table view over them. Editing, copying
// and adding postings, memos, the search and printing are the windows of
// other parts: they are reached through hooks, and a command whose hook is
// not set stays disabled.
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include "ui/ListingWindow.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QAction;
class QMenuBar;

namespace velmora {
class AccountSheetView;
struct Bookkeeping;
struct Session;
struct SheetSelection;
class StaleViews;
}

namespace velmora::ui {

class Kontoblatt : public ListingWindow {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void()> AddPosting;                  // Add: the posting form, returning here
        std::function<void(std::int32_t)> EditPosting;     // Aendern, activation: the posting form on it
        std::function<void(std::int32_t)> CopyPosting;     // Kopieren
        std::function<void(std::int32_t)> OpenMemo;        // activation in column 2
        std::function<void(bool allAccounts)> Search;      // SucheImKonto (false), SucheGesamt (true)
        std::function<void(const Listing&)> Print;         // Drucken, the shown sheet
        std::function<void()> Help;                        // Help, F1
        std::function<void()> CancelPostingForm;           // closing the sheet cancels an open posting form
    };

    // Builds the sheet of the selection at once.
    Kontoblatt(Session& session, Bookkeeping& books, StaleViews& views, const SheetSelection& selection,
               QWidget* parent = nullptr);
    ~Kontoblatt() override;

    void SetHooks(Hooks hooks);
    // Rebuilds the sheet, keeping the scroll position and selection (Recalculate).
    void Recalculate();
    // Löschen: deletes the selected posting through the posting rules.
    void DeleteSelected();
    // The memo window changed the flag of the selected row's posting.
    void ShowMemoMark(const std::string& flagA);

    QAction* MenuEntry(const std::string& name) const;
    AccountSheetView& View() const { return *view_; }

    // closed(): the sheet closed (Quit, Esc, close box): the selection dialog shows again.

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The sheet is built by its view, not by OK.
    bool Prepare() override { return false; }
    Listing Build() override;
    void OnReturn() override;
    void RowSelected() override;
    void Closing() override;

private:
    void BuildWindow();
    void SetCaptions();
    void Refill();
    void RestorePosition();
    void UpdateMenu();
    void Activate(int column);

    std::unique_ptr<AccountSheetView> view_;
    Hooks hooks_;
    QMenuBar* menuBar_ = nullptr;
    std::map<std::string, QAction*> entries_;
};

} // namespace velmora::ui
