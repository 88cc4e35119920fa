#pragma once
// Where control goes back to: the windows that open the posting form, the
// account sheet, the chart editor, the period dialog and the account list
// say so, and the window they opened hands control back (and marks what it
// made stale) accordingly. Kept free of other headers, so that the window
// headers can carry these.
#include <cstdint>

namespace velmora {

// Who opened the posting form (PostingCaller).
enum class PostingCaller : std::uint8_t { MainMenu, AccountSheet, PostingSearch, Journal, VatValues };

// The view that opened the account sheet from which the posting form was
// reached (ReturnView).
enum class ReturnView : std::uint8_t {
    MainMenu,
    BalanceSheet,
    SumsBalances,
    MonthlyFigures,
    YearOverview,
    MonthOverview,
    AccountPlanning,
};

// Who opened the chart of accounts editor (ChartCaller).
enum class ChartCaller : std::uint8_t { MainMenu, PostingForm };

// Who opened the period dialog or the bookkeeping list (ReturnForm).
enum class ReturnForm : std::uint8_t { MainMenu, FileList };

// Which field gets the number picked in the account list (AccountListCaller).
// The account planning and the tax lines get theirs when their windows come.
enum class AccountListCaller : std::uint8_t {
    None,
    PostingForm,
    SheetSelection,
    Journal,            // the journal's list button outside its account order: nowhere to put it
    JournalFromAccount,
    JournalToAccount,
    StandardDefinition,   // the account field of a standard posting that had the focus last
    AutomaticDefinition,  // the own account of an automatic definition
    PeriodicDefinition,   // the account field of a periodic posting that had the focus last
    AccountPlanning,      // the planning window's account field
    VatLines,             // the account field of the VAT pre-declaration's lines
};

} // namespace velmora
