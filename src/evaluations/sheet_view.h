#pragma once
// The account sheet window (Kontoblatt) without its widgets: the rows of
// the selection, the selected row and the commands on it, deleting a
// posting through the posting rules, the recalculation question, and the
// option (KtoblattMode_Form) that turns that question off.
#include "evaluations/account_sheet.h"
#include "model/bookkeeping.h"
#include "model/session.h"
#include "posting/stale_views.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// The sheet's menu bar, by design name, with its captions.
struct SheetMenuEntry {
    const char* Name;
    Text3 Caption;
};
const std::vector<SheetMenuEntry>& SheetMenuEntries();

struct SheetMenuState {
    bool Edit = false;
    bool Delete = false;
    bool Copy = false;
    bool Search = true;
};

// What activating a cell of a posting row does.
enum class SheetActivation {
    Nothing,            // not a posting row
    OpenMemo,           // column 2: the posting's memo
    CounterAccountName, // column 3: tells the counter-account's name
    EditPosting,        // any other column: the posting form, to edit it
};

class AccountSheetView {
public:
    AccountSheetView(Session& session, Bookkeeping& bk, StaleViews& views, SheetSelection selection);

    // Builds the rows (on opening and on every recalculation), at most as
    // many as the grid holds, and tells the user when there is nothing to
    // show or the sheet is too large. The sheet then matches the postings
    // again.
    void Build();
    const Listing& Sheet() const { return sheet_; }
    // The sheet's rows as the grid shows them.
    const GridRows& Rows() const { return rows_; }
    const SheetSelection& Selection() const { return selection_; }
    std::string Caption() const;

    // The grid's selection and scroll position (rows below the header,
    // from 0; -1 = none), kept across a rebuild.
    void Select(int row, int topRow);
    int SelectedRow() const { return selectedRow_; }
    int TopRow() const { return topRow_; }
    // The transaction number of the selected row, 0 when it is no posting.
    std::int32_t SelectedNumber() const;

    SheetMenuState MenuState() const;
    SheetActivation Activation(int column) const;
    // "Das Konto heisst: ..." for the selected row's counter-account.
    void ShowCounterAccountName();

    // Deletes the selected row's posting after asking, empties the row and
    // asks whether to recalculate. True when the posting was deleted.
    bool DeleteSelected();
    // The memo window changed the selected posting's flag A: its memo
    // column shows it at once; the rest of the sheet waits for a rebuild.
    void ShowSelectedMemoMark(const std::string& flagA);
    // Unless the option turned it off, asks whether the sheet is to be
    // built again now, and does so on OK. True when rebuilt.
    bool AskRecalculation();
    // When the window comes to the front again: the search's hit is
    // selected (its row, or -1), then a stale sheet offers recalculation.
    int OnActivation();
    // The sheet closes: it no longer needs recalculation and no longer
    // stands for its account; the index is back in account order.
    void Close();

private:
    const ListingRow* RowAt(int row) const;

    Session& session_;
    Bookkeeping& bk_;
    StaleViews& views_;
    SheetSelection selection_;
    Listing sheet_;
    GridRows rows_;
    int selectedRow_ = -1;
    int topRow_ = -1;
};

// KtoblattMode_Form: the option whether the sheet asks about recalculating.
struct SheetOptionCaptions {
    std::string Window, NotifyFrame, Always, Never, Cancel, Ok;
};
SheetOptionCaptions SheetOptionTexts(UiLanguage lang);
// 0: always ask, 1: never ask; takes effect at once.
void SetSheetRecalcHintOff(Bookkeeping& bk, int off);

} // namespace velmora
