#pragma once
// The search window (BuchSuchForm) without its widgets: the values typed,
// kept while the program runs; the checks that turn them into a search;
// where it looks when it was opened from an account sheet; and what
// closing it leaves behind for the account views.
#include "evaluations/account_sheet.h"
#include "evaluations/posting_search.h"

#include <optional>
#include <string>

namespace velmora {

// What the user typed last: the window shows it again when it is opened
// next, as long as the program runs.
struct SearchValues {
    std::string Text;
    std::string Amount;
    std::string FromText, ToText; // the open-item search's dates
    bool ObserveCase = false, WholeWords = false, AddUp = false;
};

// Where the window was opened (SearchOrigin, SearchAll).
struct SearchOrigin {
    bool FromSheet = false; // the account sheet; otherwise the main window
    bool SearchAll = false; // from the sheet, over all postings
    SheetSelection Sheet;   // what the sheet shows (FromSheet)
    bool WithinSheet() const { return FromSheet && !SearchAll; }
};

enum class SearchField { None, Amount, FromDate, ToDate };

// The start of a search: the request of the mode chosen. An open-item
// search fills empty dates with the period's first day and the latest
// posting and checks both with the date messages; the field in error is
// returned (None: the search may run).
SearchField PrepareSearch(Session& session, const Bookkeeping& bk, SearchMode mode, SearchValues& values,
                          SearchRequest& request);

// The entries a search of this origin looks at. Within the sheet's range:
// its account's entries of the whole period or of the range the sheet
// shows; nullopt, after the message, when the account has no postings.
std::optional<SearchScope> ScopeOf(Session& session, Bookkeeping& bk, const SearchOrigin& origin);

// Start: the checks, the search and what the user is told about it
// ("Suche nach Buchungen..." meanwhile; nothing found; the row limit).
struct SearchRun {
    SearchField Focus = SearchField::None; // the field in error: nothing was searched
    bool Stopped = false;                  // the sheet's account has no postings
    SearchResult Result;                   // with the window's caption
    bool Found() const { return Focus == SearchField::None && !Stopped && Result.Hits > 0; }
};
SearchRun RunSearch(Session& session, Bookkeeping& bk, SearchMode mode, SearchValues& values,
                    const SearchOrigin& origin, bool& sortedByDate);

// The window closes: a search over all postings from the account sheet
// puts the index back into account order at once, for the sheet beneath.
void CloseSearch(Session& session, Bookkeeping& bk, const SearchOrigin& origin);

} // namespace velmora
