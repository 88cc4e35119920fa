/*
 * Searches the postings for what a request asks and builds a listing of the hits. SearchPostings
 * constructs a Search, has it read the typed amount first (an unreadable amount ends the search
 * with AmountUnreadable set), then hands it index entries: either the sheet's entries in their
 * order or the whole index in date order. Look reads each posting, tests it with Hit and appends a
 * row through Add until kSearchRowLimit rows exist; Finish adds the totals row when asked.
 * SearchKey and TextHolds prepare key and text the same way, and SearchLineOf rebuilds a single
 * row with the same AppendHit.
 */
#include "evaluations/posting_search.h"
#include "model/amount_entry.h"
#include "model/memo_store.h"
#include "model/posting_index.h"
#include "model/text_helpers.h"
#include "model/transaction_file.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>

namespace velmora {
namespace {

// AppendHit and AddTotals fill their eight-value arrays by position, so their order must follow
// this column order.
constexpr int kSearchColumns = 8;
constexpr ColumnSpec kColumns[kSearchColumns] = {
    {ColumnId::Date, {"Datum", "Date", "Date"}, 600, ListingAlign::Right},
    {ColumnId::Text, {"Buchungstext", "Description", "Libell\xE9"}, 2950, ListingAlign::Left},
    {ColumnId::Memo, {"Memo", "Memo", "M\xE9mo"}, 200, ListingAlign::Left},
    {ColumnId::AccountNumber, {"Kto", "Acc.", "C1"}, 730, ListingAlign::Right},
    {ColumnId::CounterAccount, {"GKto", "C.-Acc.", "C2"}, 730, ListingAlign::Right},
    {ColumnId::Debit, {"Soll", "Debit", "D\xE9" "bit"}, 1600, ListingAlign::Right},
    {ColumnId::Credit, {"Haben", "Credit", "Cr\xE9" "dit"}, 1600, ListingAlign::Right},
    {ColumnId::Record, {"Nr.", "No.", "No."}, 600, ListingAlign::Right},
};

// Positions outside 1..AccountCount, such as 0 for a missing account, give account number 0
// instead of reading past the table.
AccountNo NumberAt(const Bookkeeping& bk, int position) {
    return {position >= 1 && position <= bk.AccountCount ? bk.Accounts[static_cast<std::size_t>(position)].AccountNumber
                                                          : 0};
}

// The posting memos by their posting's number (account memos have
// negative owners and are never a posting's).
std::map<std::int32_t, std::vector<std::string>> PostingMemos(Session& session, const Bookkeeping& bk) {
    std::map<std::int32_t, std::vector<std::string>> memos;
    bool ok = true;
    // Owners 0 and below are skipped; several memos of one posting gather in one vector in the
    // order they are read.
    for (StoredMemo& memo : ReadMemos(session, bk, ok))
        if (memo.Owner > 0) memos[memo.Owner].push_back(std::move(memo.Text));
    return memos;
}

// A hit's row: the entry's account and counter-account, the signed amount
// on its side (debit when positive).
void AppendHit(Listing& rows, FifthLineSpacer& spacer, const Bookkeeping& bk, const ReadPosting& read,
               const IndexEntry& entry) {
    const Currency signedAmount = read.CurrentAmount;
    ListingRow row;
    row.Kind = ListingRowKind::Line;
    // A negative IndexRecord marks the counter-account side; the row keeps that as Detail and
    // stores record and positions unsigned.
    row.Detail = entry.IndexRecord < 0 ? kSearchCounterSide : 0;
    row.Record = std::abs(entry.IndexRecord);
    row.Position = std::abs(entry.IndexAccount);
    row.CounterPosition = std::abs(entry.IndexCounterAccount);
    // A signed amount of -50 fills only the credit column with 50, +50 only the debit column; an
    // amount of 0 leaves both empty. The memo mark is the first character of flag A, or '\0' when
    // the flag is empty.
    ListingValue values[kSearchColumns] = {
        PeriodDay{read.CurrentTransaction.DayCode},
        rows.AddText(read.PostingText),
        MemoMark{read.CurrentFlagA.empty() ? '\0' : read.CurrentFlagA[0]},
        NumberAt(bk, row.Position),
        NumberAt(bk, row.CounterPosition),
        signedAmount > Currency() ? ListingValue(signedAmount) : ListingValue(),
        signedAmount < Currency() ? ListingValue(Abs(signedAmount)) : ListingValue(),
        RecordNo{row.Record}};
    // The spacer counts the lines it is given, so Search keeps one for all its hits to place the
    // empty line after every five.
    AppendLine(rows, row, values, spacer);
}

Listing SearchListing(UiLanguage lang) {
    Listing rows;
    rows.Language = lang;
    rows.Columns = ColumnsOf(kColumns, lang);
    return rows;
}

class Search {
public:
    // The key is prepared once for all postings; the memos are read only for a memo search.
    Search(Session& session, const Bookkeeping& bk, const SearchRequest& request, const SearchScope& scope)
        : session_(session), bk_(bk), request_(request), scope_(scope),
          key_(SearchKey(request.Text, request.ObserveCase, request.WholeWords)) {
        result_.Rows = SearchListing(session.Language);
        if (request.Mode == SearchMode::MemoText) memos_ = PostingMemos(session, bk);
    }

    // Must run before Look; outside the amount mode it leaves amount_ untouched and succeeds.
    bool ReadAmount() {
        if (request_.Mode != SearchMode::Amount) return true;
        const std::optional<Currency> amount = velmora::ReadAmount(request_.Amount, session_.Numbers);
        if (!amount) return false;
        // A typed "-12.50" becomes 12.50, and Hit compares it with the absolute posting amount, so
        // postings of 12.50 and -12.50 both match.
        amount_ = Abs(*amount); // a typed minus finds the same postings
        return true;
    }

    // Returns false when the limit ended the search.
    bool Look(const IndexEntry& entry) {
        // The entry's signed record selects the side to read; a posting that cannot be read or
        // does not match is passed over and the search goes on.
        const ReadPosting read = ReadTransaction(session_, bk_, entry.IndexRecord);
        if (!read.ok || !Hit(read, std::abs(entry.IndexRecord))) return true;
        // The check runs only on a further hit once the limit is reached, so 1990 rows are kept
        // and TooLarge is set only when at least one more hit exists.
        if (result_.Hits == kSearchRowLimit) {
            result_.Rows.Status = ListingStatus::TooLarge;
            return false;
        }
        Add(read, entry);
        return true;
    }

    SearchResult Finish() {
        // A single hit gets no totals, and a search cut off by the limit gets none either.
        if (request_.AddUp && result_.Hits > 1 && result_.Rows.Status != ListingStatus::TooLarge) AddTotals();
        return std::move(result_);
    }

private:
    // number is the unsigned posting number, the key memos_ is filled by.
    bool Hit(const ReadPosting& read, std::int32_t number) const {
        const std::string& flag = read.CurrentFlagA;
        const bool openItem = !flag.empty() && flag[0] == 'O';
        switch (request_.Mode) {
        case SearchMode::Text:
            return (!scope_.OpenItemsOnly || openItem) &&
                   TextHolds(read.PostingText, key_, request_.ObserveCase, request_.WholeWords);
        case SearchMode::Amount:
            return (!scope_.OpenItemsOnly || openItem) && Abs(read.CurrentTransaction.Amount) == amount_;
        case SearchMode::OpenItems: return openItem;
        case SearchMode::MemoText: {
            // Only postings whose flag starts with 'M' or 'O' are looked up among the memos; the
            // rest cannot match a memo search.
            if (flag.empty() || (flag[0] != 'M' && flag[0] != 'O')) return false;
            const auto memos = memos_.find(number);
            if (memos == memos_.end()) return false;
            return std::any_of(memos->second.begin(), memos->second.end(), [this](const std::string& memo) {
                return TextHolds(memo, key_, request_.ObserveCase, request_.WholeWords);
            });
        }
        }
        return false;
    }

    void Add(const ReadPosting& read, const IndexEntry& entry) {
        const Currency signedAmount = read.CurrentAmount;
        // Both sums stay non-negative: credit amounts are added as their absolute value.
        if (signedAmount > Currency()) result_.DebitSum += signedAmount;
        if (signedAmount < Currency()) result_.CreditSum += Abs(signedAmount);
        AppendHit(result_.Rows, spacer_, bk_, read, entry);
        ++result_.Hits;
    }

    void AddTotals() {
        Listing& rows = result_.Rows;
        AppendEmpty(rows);
        ListingRow total;
        total.Kind = ListingRowKind::Total;
        // The totals row follows an empty line and carries the two sums in the debit and credit
        // columns.
        ListingValue values[kSearchColumns] = {{}, rows.AddText("Total", 10), {}, {}, {}, result_.DebitSum,
                                               result_.CreditSum, {}};
        rows.Add(total, values);
    }

    Session& session_;
    const Bookkeeping& bk_;
    const SearchRequest& request_;
    const SearchScope& scope_;
    std::string key_;
    // Set only in the amount mode, the only mode that reads it.
    Currency amount_;
    std::map<std::int32_t, std::vector<std::string>> memos_;
    // Lives across all hits of one search so the five-line spacing continues from row to row.
    FifthLineSpacer spacer_;
    SearchResult result_;
};

} // namespace

std::string SearchCaption(const Bookkeeping& bk, int accountPosition, UiLanguage lang) {
    constexpr Text3 kSearch{": Buchungen suchen", ": Search for transactions", ": Recherche"};
    constexpr Text3 kAccount{": Kto. ", ": Acc. ", ": Compte "};
    std::string caption = Capitals1252(bk.BookkeepingName);
    // Position 0, or any position outside the table, leaves out the account part.
    if (accountPosition >= 1 && accountPosition <= bk.AccountCount) {
        const AccountRow& a = bk.Accounts[static_cast<std::size_t>(accountPosition)];
        caption += Pick(lang, kAccount) + std::to_string(a.AccountNumber) + " " + a.AccountName;
    }
    return caption + Pick(lang, kSearch);
}

// For "abc" without case and with whole words the key is " ABC ".
std::string SearchKey(std::string_view typed, bool observeCase, bool wholeWords) {
    std::string key(typed);
    if (!observeCase) key = Capitals1252(std::move(key));
    return wholeWords ? " " + key + " " : key;
}

bool TextHolds(std::string_view text, std::string_view key, bool observeCase, bool wholeWords) {
    // Trimming before padding lets a word at the very start or end match: "abc def" becomes " ABC
    // DEF ", which holds " ABC ".
    std::string prepared = TrimmedBlanks(text);
    if (!observeCase) prepared = Capitals1252(std::move(prepared));
    if (wholeWords) {
        // Line ends become blanks so a word ending a memo line still has a blank after it.
        std::replace_if(prepared.begin(), prepared.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
        prepared = " " + prepared + " ";
    }
    return prepared.find(key) != std::string::npos;
}

SearchResult SearchPostings(Session& session, Bookkeeping& bk, const SearchRequest& request, const SearchScope& scope,
                            bool& sortedByDate) {
    Search search(session, bk, request, scope);
    if (!search.ReadAmount()) {
        SearchResult unreadable;
        unreadable.AmountUnreadable = true;
        return unreadable;
    }
    const bool openItems = request.Mode == SearchMode::OpenItems;
    // Sheet entries are index positions in the sheet's order; positions outside the index are
    // skipped, and the open-item day range is tested entry by entry since this order need not be
    // by date.
    if (scope.SheetRange) {
        // Both sides of the sheet's entries count: they are its lines.
        for (const std::int32_t e : scope.Entries) {
            if (e < 1 || e > bk.IndexCount()) continue;
            const IndexEntry& entry = bk.PostingIndex[static_cast<std::size_t>(e)];
            if (openItems && (entry.IndexDay < request.FromDay || entry.IndexDay > request.ToDay)) continue;
            if (!search.Look(entry)) break;
        }
        return search.Finish();
    }
    // The index is sorted only once per window; marking the postings dirty makes the account views
    // restore their own order.
    if (!sortedByDate) {
        SortIndex(session, bk, kByDate);
        sortedByDate = true;
        bk.PostingsDirty = 1; // the account views sort the index back before they use it
    }
    for (std::int32_t e = 1; e <= bk.IndexCount(); ++e) {
        const IndexEntry& entry = bk.PostingIndex[static_cast<std::size_t>(e)];
        // The index is in date order here, so no entry after the first one past ToDay can fall in
        // the range.
        if (openItems && entry.IndexDay > request.ToDay) break;
        // Each posting once: on its account side.
        if (entry.IndexRecord <= 0 || (openItems && entry.IndexDay < request.FromDay)) continue;
        if (!search.Look(entry)) break;
    }
    return search.Finish();
}

Listing SearchLineOf(Session& session, const Bookkeeping& bk, std::int32_t record, bool counterSide) {
    Listing line = SearchListing(session.Language);
    // A negative record reads the posting from its counter-account side, as the index stores it.
    ReadPosting read = ReadTransaction(session, bk, counterSide ? -record : record);
    const TransactionRecord& t = read.CurrentTransaction;
    // A posting deleted meanwhile leaves an empty row.
    if (!read.ok || t.DayCode == 0) {
        AppendEmpty(line);
        return line;
    }
    IndexEntry entry;
    // For the counter side account and counter-account are swapped, mirroring the index entry the
    // search listed.
    entry.IndexAccount = static_cast<std::int16_t>(std::abs(counterSide ? t.CounterAccount : t.Account));
    entry.IndexCounterAccount = static_cast<std::int16_t>(std::abs(counterSide ? t.Account : t.CounterAccount));
    entry.IndexRecord = counterSide ? -record : record;
    FifthLineSpacer spacer;
    AppendHit(line, spacer, bk, read, entry);
    return line;
}

} // namespace velmora
