#pragma once
// Searching postings (BuchSuchForm): by a word in the posting text or in a
// posting's memo, by amount (either sign), or the open items of a date
// range. The hits form a listing like every evaluation's: date, text, memo
// mark, account, counter-account, debit, credit and number, an empty line
// after every five, and with AddUp the sums of both sides.
#include "evaluations/listing.h"
#include "model/bookkeeping.h"
#include "model/session.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

enum class SearchMode { Text, MemoText, Amount, OpenItems };

inline constexpr Text3 kNothingFound{"Keine Buchungen gefunden.", "No transactions found.",
                                     "Aucune transaction a \xE9t\xE9 trouv\xE9."};
inline constexpr Text3 kSearchTooLarge{
    "Darstellung zu gross! Suchkriterium einengen.",
    "The search result is too large to be displayed! Make search definition more specific!",
    "Le r\xE9sultat de la recherche et trop grand pour \xEAtre montr\xE9 en totalit\xE9! Choisissez des crit\xE8res "
    "plus sp\xE9" "cifiques!"};
inline constexpr Text3 kAccountWithoutPostings{"Das Konto enth\xE4lt keine Buchungen!",
                                               "The account contains no transactions!",
                                               "Le compte ne contient pas de transactions!"};

// The window's caption: the bookkeeping's name in capitals, the account
// searched within (position 0: all postings), then ": Buchungen suchen".
std::string SearchCaption(const Bookkeeping& bk, int accountPosition, UiLanguage lang);

// What the user asked for, as typed.
struct SearchRequest {
    SearchMode Mode = SearchMode::Text;
    std::string Text;     // TEXT and MEMOTEXT
    std::string Amount;   // BETRAG
    int FromDay = 0;      // OP: period-relative day numbers, both checked by the caller
    int ToDay = 0;
    bool ObserveCase = false;
    bool WholeWords = false;
    bool AddUp = false;
};

// Where to look. Over all postings each is listed once (on its account
// side); within an account sheet's range both sides of the sheet's entries
// count, and a sheet of open items lets only open items through the text
// and amount searches.
struct SearchScope {
    bool SheetRange = false;
    std::vector<std::int32_t> Entries; // the sheet's entries, in its order
    bool OpenItemsOnly = false;
};

// The search text as it is looked for: upper-cased unless case counts
// (Windows-1252 letters too: "ä" finds "Ä"), with a blank on both sides
// for whole words.
std::string SearchKey(std::string_view typed, bool observeCase, bool wholeWords);
// Whether a posting or memo text holds the key, prepared the same way (a
// memo's line ends count as blanks for whole words).
bool TextHolds(std::string_view text, std::string_view key, bool observeCase, bool wholeWords);

// The most rows the list shows before it asks for a narrower search.
inline constexpr std::size_t kSearchRowLimit = 1990;

struct SearchResult {
    Listing Rows;          // the hits (Status TooLarge when the limit ended the search)
    Currency DebitSum, CreditSum;
    std::size_t Hits = 0;
    bool AmountUnreadable = false;
};

// A hit's row stands for the counter-account side of its posting
// (ListingRow::Detail): within a sheet's range both sides are listed.
inline constexpr std::uint8_t kSearchCounterSide = 1;

// The row of one posting as the search lists it, read again after the
// posting form or the memo window stored it (an empty row when it was
// deleted meanwhile).
Listing SearchLineOf(Session& session, const Bookkeeping& bk, std::int32_t record, bool counterSide);

// Runs the search. Over all postings the index is brought into date order
// first (`sortedByDate` tells whether this window did so already and no
// posting changed since; it is set afterwards).
SearchResult SearchPostings(Session& session, Bookkeeping& bk, const SearchRequest& request, const SearchScope& scope,
                            bool& sortedByDate);

} // namespace velmora
