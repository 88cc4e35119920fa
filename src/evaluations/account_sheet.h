#pragma once
// The account sheet ("Kontoblatt"): the postings of one detail account in
// date order with a running balance, in one of five selections: the whole
// sheet, one month, a date range, the open items of a date range, or the
// current balance alone.
// This builds the listing; the window, the printout, the export and
// velmora-cli only present it.
#include "evaluations/listing.h"
#include "model/bookkeeping.h"
#include "model/session.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

// The grid stops listing beyond this many rows (header and totals included).
inline constexpr int kSheetRowLimit = 1990;

// The chosen range, as calendar day codes and as day and month.
struct SheetRange {
    int RangeFromCode = 0;
    int RangeToCode = 0;
    int RangeFromDay = 0, RangeFromMonth = 0;
    int RangeToDay = 0, RangeToMonth = 0;
};

// What the selection dialog decided.
struct SheetSelection {
    velmora::ReportKey ReportKey = velmora::ReportKey::None; // Whole, Month, Period, OpenItems, CurrentBalance
    int SheetAccount = 0;           // table position
    std::string AccountNumberInput; // the number as typed, for the caption
    int SelectedMonth = 0;          // Month
    std::string FromDateText;       // Period, OpenItems: as typed
    std::string ToDateText;
    SheetRange Range;               // Month, Period, OpenItems
};

// Which total a total row of the sheet is (ListingRow::Detail): the total of
// all listed postings, the month's turnover, the balance carried forward
// into a range, the range's turnover.
enum SheetTotalKind { kSheetTotal = 0, kMonthTurnover = 1, kBalanceForward = 2, kRangeTurnover = 3 };

// The columns of the sheet, by position.
enum SheetColumn { kSheetDate, kSheetText, kSheetMemo, kSheetCounterAccount, kSheetDebit, kSheetCredit,
                   kSheetBalance, kSheetRecord, kSheetColumns };

// The window caption of a sheet: "DEMO: Konto 1000 Kasse,  Monat Januar".
std::string SheetCaption(const Bookkeeping& bk, UiLanguage lang, const SheetSelection& selection);
// "Kontoblatt", the caption before a selection is made.
std::string SheetWindowCaption(UiLanguage lang);

// Builds the listing of the selection (on opening and on every
// recalculation): re-sorts the index if postings changed and walks the
// account's entries with the progress window up. The status says when the
// account or the range has no postings (no rows), or when the rows grew
// beyond screenRowLimit rows as the grid counts them (0: no limit); they
// stop there, without totals.
Listing BuildAccountSheet(Session& session, Bookkeeping& bk, const SheetSelection& selection,
                          int screenRowLimit = 0);

// The whole sheet of every detail account from the first asset on, in
// chart order, each with its caption; an account without postings is
// passed over. `each` answers false to stop.
void ForEachWholeSheet(Session& session, Bookkeeping& bk,
                       const std::function<bool(const Listing& sheet, int position)>& each);

} // namespace velmora
