/*
 * Turns the search window's typed values into a search request, works out which index entries a
 * search started from an account sheet may look at, and runs the search with its status message
 * and notices. RunSearch calls PrepareSearch first, then ScopeOf, then the posting search, and
 * stops at the first step that fails: a date in error sets the field to focus, and an account
 * without postings sets Stopped. CloseSearch puts the index back into account order when the
 * window was opened from the sheet to search over all postings.
 */
#include "evaluations/search_form.h"

#include "evaluations/balance_walk.h"
#include "evaluations/period_months.h"
#include "model/posting_index.h"
#include "posting/posting_rules.h"

namespace velmora {

SearchField PrepareSearch(Session& session, const Bookkeeping& bk, SearchMode mode, SearchValues& values,
                          SearchRequest& request) {
    request.Mode = mode;
    request.Text = values.Text;
    request.Amount = values.Amount;
    request.ObserveCase = values.ObserveCase;
    request.WholeWords = values.WholeWords;
    request.AddUp = values.AddUp;
    // Only the open-item search uses dates; every other mode returns None before the date texts
    // are filled or parsed, so FromDay and ToDay keep their defaults.
    if (mode != SearchMode::OpenItems) return SearchField::None;
    DefaultDateRange(bk, session.Dates, values.FromText, values.ToText);
    const DateCheck check{session.Dates, PeriodMonthsOf(bk), session.Language, session.prompter};
    const ShortDate from = ParseShortDate(values.FromText, false, check);
    // The from date is checked before the to date, so when both are wrong the focus goes to the
    // from field.
    if (from.ErrorField != 0) return SearchField::FromDate;
    const ShortDate to = ParseShortDate(values.ToText, false, check);
    if (to.ErrorField != 0) return SearchField::ToDate;
    request.FromDay = DayCodeToRelative(bk, from.DayCode);
    request.ToDay = DayCodeToRelative(bk, to.DayCode);
    return SearchField::None;
}

std::optional<SearchScope> ScopeOf(Session& session, Bookkeeping& bk, const SearchOrigin& origin) {
    SearchScope scope;
    // From the main window, or from the sheet searching over all postings, the scope is left with
    // SheetRange false and no entries.
    if (!origin.WithinSheet()) return scope;
    const SheetSelection& sheet = origin.Sheet;
    // AccountEntries reads the account's block of the index, so the index must be in account order
    // first; a search sorted by date would otherwise give the wrong block.
    EnsureAccountOrder(session, bk);
    const AccountBlock block = AccountEntries(bk, sheet.SheetAccount);
    if (block.NotFound != 0) {
        ShowNotice(session.prompter, session.Language, kAccountWithoutPostings);
        return std::nullopt;
    }
    scope.SheetRange = true;
    scope.OpenItemsOnly = sheet.ReportKey == ReportKey::OpenItems;
    std::int32_t first = block.BlockFirst, last = block.BlockLast;
    const bool ranged = sheet.ReportKey == ReportKey::Month || sheet.ReportKey == ReportKey::Period ||
                        sheet.ReportKey == ReportKey::OpenItems;
    if (ranged) {
        const EntryRange range = FindRangeInAccount(bk, block, sheet.Range.RangeFromCode, sheet.Range.RangeToCode);
        // The scope still has SheetRange set, but no entries, so the search looks at nothing.
        if (range.NotFound != 0) return scope; // the sheet shows nothing: nothing to find
        first = range.RangeFirst, last = range.RangeLast;
    }
    // Entries are index positions from first to last inclusive; a block of 40 to 45 gives six
    // entries.
    for (std::int32_t e = first; e <= last; ++e) scope.Entries.push_back(e);
    return scope;
}

SearchRun RunSearch(Session& session, Bookkeeping& bk, SearchMode mode, SearchValues& values,
                    const SearchOrigin& origin, bool& sortedByDate) {
    constexpr Text3 kSearching{"Suche nach Buchungen...", "Searching for transactions...",
                               "Recherche de transactions en cours..."};
    SearchRun run;
    SearchRequest request;
    run.Focus = PrepareSearch(session, bk, mode, values, request);
    // A date in error returns before any status message is shown or any search runs.
    if (run.Focus != SearchField::None) return run;
    const std::optional<SearchScope> scope = ScopeOf(session, bk, origin);
    if (!scope) {
        run.Stopped = true;
        return run;
    }
    session.status.ShowMessage(session.Text(kSearching));
    run.Result = SearchPostings(session, bk, request, *scope, sortedByDate);
    session.status.HideMessage();
    // The amount is only read during the search, so its error is reported after the status message
    // is hidden, and the amount field gets the focus.
    if (run.Result.AmountUnreadable) {
        ShowNotice(session.prompter, session.Language, kIllegalAmount);
        run.Focus = SearchField::Amount;
        return run;
    }
    // Outside the sheet the caption is built for account 0.
    run.Result.Rows.Caption = SearchCaption(bk, origin.WithinSheet() ? origin.Sheet.SheetAccount : 0, session.Language);
    if (run.Result.Rows.Status == ListingStatus::TooLarge) ShowNotice(session.prompter, session.Language, kSearchTooLarge);
    if (run.Result.Hits == 0) ShowNotice(session.prompter, session.Language, kNothingFound);
    return run;
}

void CloseSearch(Session& session, Bookkeeping& bk, const SearchOrigin& origin) {
    // A search that sorted the index by date has marked the postings
    // changed already, so every other account view sorts before it reads.
    if (origin.FromSheet && origin.SearchAll) EnsureAccountOrder(session, bk);
}

} // namespace velmora
