#pragma once
// The account sheet ("Kontoblatt"): the postings of one detail account in
// date order with a running balance, in one of five selections: the whole
// sheet ("GANZ"), one month ("MONAT"), a date range ("PERIODE"), the open
// items of a date range ("OP"), or the current balance alone ("STAND").
// This builds the grid's rows; the window, the printout and velmora-cli
// only show them.
#include "model/bookkeeping.h"
#include "model/session.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

inline constexpr int kSheetColumns = 8;
// The grid stops listing beyond this many rows (header and totals included).
inline constexpr int kSheetRowLimit = 1990;

using SheetCells = std::array<std::string, kSheetColumns>;

// The chosen range, as calendar day codes and as day and month.
struct SheetRange {
    int RangeFromCode = 0;
    int RangeToCode = 0;
    int RangeFromDay = 0, RangeFromMonth = 0;
    int RangeToDay = 0, RangeToMonth = 0;
};

// What the selection dialog decided.
struct SheetSelection {
    std::string ReportKey;          // "GANZ", "MONAT", "PERIODE", "OP", "STAND"
    int SheetAccount = 0;           // table position
    std::string AccountNumberInput; // the number as typed, for the caption
    int SelectedMonth = 0;          // "MONAT"
    std::string FromDateText;       // "PERIODE", "OP": as typed
    std::string ToDateText;
    SheetRange Range;               // "MONAT", "PERIODE", "OP"
};

enum class SheetRowKind { Posting, Empty, Underline, Total };

// Kinds of total row: the total of all listed postings, the month's
// turnover, the balance carried forward into a range, the range's turnover.
enum SheetTotalKind { kSheetTotal = 0, kMonthTurnover = 1, kBalanceForward = 2, kRangeTurnover = 3 };

struct SheetRow {
    SheetRowKind Kind = SheetRowKind::Empty;
    int TotalKind = -1;           // SheetTotalKind of a total row
    SheetCells Cells;
    std::int32_t RecordNumber = 0; // posting rows: the transaction number (column 7)
    int CounterAccount = 0;        // posting rows: table position of the counter-account

    std::string Text() const; // the cells joined by tabs, as the grid takes them
};

struct AccountSheet {
    SheetCells Header;
    std::vector<SheetRow> Rows; // below the header row
    int NotFound = 0;           // the account or the range has no postings (the user was told): no rows
    bool TooLarge = false;      // stopped at kSheetRowLimit (the user was told): no total rows
};

// Column headers of the grid.
SheetCells SheetHeader(UiLanguage lang);
// Column widths in twips; right-aligned columns.
inline constexpr std::array<int, kSheetColumns> kSheetColumnTwips{600, 2950, 200, 700, 1360, 1360, 1440, 600};
inline constexpr std::array<bool, kSheetColumns> kSheetColumnRight{true, false, false, true, true, true, true, true};

// The window caption of a sheet: "DEMO: Konto 1000 Kasse,  Monat Januar".
std::string SheetCaption(const Bookkeeping& bk, UiLanguage lang, const SheetSelection& selection);
// "Kontoblatt", the caption before a selection is made.
std::string SheetWindowCaption(UiLanguage lang);

// Builds the rows of the selection (on opening and on every recalculation):
// re-sorts the index if postings changed, walks the account's entries with
// the progress window up, and tells the user when the account or the range
// has no postings, or when the sheet grows beyond kSheetRowLimit rows.
AccountSheet BuildAccountSheet(Session& session, Bookkeeping& bk, const SheetSelection& selection);

} // namespace velmora
