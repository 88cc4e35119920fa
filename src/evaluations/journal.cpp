/*
 * Prepares and builds the journal by transaction number, by date or by account range.
 * PrepareJournal fills empty inputs from the books, checks them, re-sorts the posting index only
 * when JournalMarks or a check of the index calls for it, and returns a selection. BuildJournal
 * then walks the index once under that selection and turns each posting it reads into a row. The
 * index holds two entries per posting, the second with a negative record number; the number and
 * date orders show only the first entry.
 */
#include "evaluations/journal.h"
#include "evaluations/period_months.h"
#include "model/number_format.h"
#include "model/text_helpers.h"
#include "model/posting_index.h"
#include "model/transaction_file.h"
#include "posting/posting_rules.h"
#include "posting/posting_store.h"

#include <cmath>
#include <cstdlib>
#include <tuple>

namespace velmora {
namespace {

// The order of these columns is the order in which AddLine fills its values array.
constexpr ColumnSpec kColumns[kJournalColumns] = {
    {ColumnId::Date, {"Datum", "Date", "Date"}, 600, ListingAlign::Right},
    {ColumnId::Text, {"Buchungstext", "Description", "Libell\xE9"}, 3500, ListingAlign::Left},
    {ColumnId::Memo, {"M", "M", "M"}, 200, ListingAlign::Left},
    {ColumnId::DebitAccount, {"Sollkonto", "Debit account", "Compte d\xE9" "bit"}, 1360, ListingAlign::Right},
    {ColumnId::CreditAccount, {"Habenkonto", "Credit account", "Compte cr\xE9" "dit"}, 1360, ListingAlign::Right},
    {ColumnId::Amount, {"Betrag", "Amount", "Montant"}, 1460, ListingAlign::Right},
    {ColumnId::Record, {"Nr.", "No.", "No."}, 600, ListingAlign::Right},
};

constexpr Text3 kCaptionByNumber{": Journal nach Buchungsnummer geordnet", ": Journal sorted according to transaction no.",
                                 ": Journal, arrang\xE9 par ordre du no. de transaction"};
constexpr Text3 kCaptionByAccount{": Journal nach Konto/Datum/Buchungsnr. geordnet",
                                  ": Journal sorted according to account/date/trans. no.",
                                  ": Journal, arrang\xE9 par ordre de compte/date/no. de tr."};
constexpr Text3 kCaptionByDate{": Journal nach Datum/Buchungsnummer geordnet",
                               ": Journal sorted according to date/transaction no.",
                               ": Journal, arrang\xE9 par ordre de date/no. de transaction"};
constexpr Text3 kNoPostingsInAccount{"Das Konto enth\xE4lt keine Buchungen. W\xE4hlen Sie ein anderes Konto!",
                                     "The account does not contain any transactions. Select another account!",
                                     "Le compte ne contient pas de transactions. Choisissez un autre compte!"};
constexpr Text3 kPreparing{"Journal in Vorbereitung...", "Preparing journal view...", "Journal en pr\xE9paration..."};

// The keys of the three sorts of the index, the first side of a
// transaction before the second.
auto KeyOf(const IndexEntry& e, int order) {
    // Side 0 is the entry with a positive record and 1 the negated one, so a transaction's two
    // entries sort together with the first one ahead. The padding zeros give every branch the same
    // four-int tuple, which the deduced return type requires.
    const int side = e.IndexRecord < 0 ? 1 : 0;
    switch (order) {
    case kByAccount: return std::tuple(std::abs(e.IndexAccount), int(e.IndexDay), std::abs(e.IndexRecord), side);
    case kByDate: return std::tuple(int(e.IndexDay), std::abs(e.IndexRecord), side, 0);
    default: return std::tuple(std::abs(e.IndexRecord), side, 0, 0);
    }
}

bool IndexInOrder(const Bookkeeping& bk, int order) {
    // Compares neighbours at 1-based positions i and i+1, and equal keys count as in order, so 0
    // or 1 entries are always in order.
    for (std::int32_t i = 1; i < bk.IndexCount(); ++i)
        if (KeyOf(bk.PostingIndex[static_cast<std::size_t>(i + 1)], order) <
            KeyOf(bk.PostingIndex[static_cast<std::size_t>(i)], order))
            return false;
    return true;
}

// Sorts unless the mark says so and the index still agrees. Any of these
// orders differs from the account views' (they list the capital account by
// counter-account), so they must sort again.
void BringIntoOrder(Session& session, Bookkeeping& bk, JournalMarks& marks, int order) {
    // The flag for this order, set afterwards so that a later request for the same order skips the
    // sort while the index still checks out.
    bool& mark = order == kByNumber ? marks.SortedByNumber : order == kByDate ? marks.SortedByDate : marks.SortedByAccount;
    if (!(mark && IndexInOrder(bk, order))) {
        SortIndex(session, bk, order);
        bk.PostingsDirty = 1;
    }
    // A sort in one order undoes the others, so the marks are cleared before this one is set.
    marks.Clear();
    mark = true;
}

std::int32_t WholeNumber(const std::string& text) {
    const double v = NumericValue(text);
    // Text that is not finite or lies beyond 2e9 gives 0, which callers treat as out of range;
    // "12.7" is cut to 12.
    return std::isfinite(v) && std::fabs(v) < 2e9 ? static_cast<std::int32_t>(v) : 0;
}

std::string NumberOf(const Bookkeeping& bk, int position) {
    const std::int32_t n = position >= 1 && position <= bk.AccountCount
                               ? bk.Accounts[static_cast<std::size_t>(position)].AccountNumber
                               : 0;
    // An out-of-range position or an account number of 0 leaves the field empty.
    return n != 0 ? std::to_string(n) : std::string();
}

bool PrepareByAccount(Session& session, Bookkeeping& bk, JournalMarks& marks, const JournalRequest& r,
                      JournalSelection& sel) {
    const int from = AccountPositionOf(bk, r.FromText);
    // The comma operator sets the field to focus and returns false in one statement.
    if (CheckDetailAccount(session, bk, from, 0).ErrorField != 0) return sel.Focus = JournalField::From, false;
    const int to = AccountPositionOf(bk, r.ToText);
    if (CheckDetailAccount(session, bk, to, 0).ErrorField != 0) return sel.Focus = JournalField::To, false;
    BringIntoOrder(session, bk, marks, kByAccount);
    const AccountBlock first = FindAccountBlock(bk, from, 0);
    sel.BlockFirst = first.NotFound ? 0 : first.BlockFirst;
    // Finds the to-account's last entry from the back; together with the from-account's first
    // entry, it bounds every entry of the accounts in between.
    for (std::int32_t i = bk.IndexCount(); i >= 1 && sel.BlockLast == 0; --i)
        if (std::abs(bk.PostingIndex[static_cast<std::size_t>(i)].IndexAccount) == to) sel.BlockLast = i;
    if (sel.BlockFirst == 0 || sel.BlockLast == 0) {
        ShowNotice(session.prompter, session.Language, kNoPostingsInAccount);
        sel.Focus = sel.BlockFirst == 0 ? JournalField::From : JournalField::To;
        return false;
    }
    return true;
}

bool PrepareByDate(Session& session, const Bookkeeping& bk, const JournalRequest& r, JournalSelection& sel) {
    const DateCheck check{session.Dates, PeriodMonthsOf(bk), session.Language, session.prompter};
    const ShortDate from = ParseShortDate(r.FromText, false, check);
    if (from.ErrorField != 0) return sel.Focus = JournalField::From, false;
    const ShortDate to = ParseShortDate(r.ToText, false, check);
    if (to.ErrorField != 0) return sel.Focus = JournalField::To, false;
    sel.RangeFromDay = from.Day, sel.RangeFromMonth = from.Month, sel.RangeFromCode = from.DayCode;
    sel.RangeToDay = to.Day, sel.RangeToMonth = to.Month, sel.RangeToCode = to.DayCode;
    // BuildJournal compares these relative days with IndexDay, so a period over the turn of the
    // year stays in order.
    sel.FromDayRel = DayCodeToRelative(bk, from.DayCode);
    sel.ToDayRel = DayCodeToRelative(bk, to.DayCode);
    return true;
}

AccountNo NumberAt(const Bookkeeping& bk, int position) {
    return {position >= 1 && position <= bk.AccountCount ? bk.Accounts[static_cast<std::size_t>(position)].AccountNumber
                                                          : 0};
}

// The side of a line: the entry's own account is the debit account when
// its signed amount is positive. A posting of 0 has no sign, so there the
// entry itself tells its side, and both lines of the transaction agree.
void AddLine(Listing& journal, FifthLineSpacer& spacer, const Bookkeeping& bk, const ShownPosting& read,
             const IndexEntry& entry) {
    // Example: record -17 with a stored amount of 250 is signed -250, so the own account goes to
    // the credit column, the counter-account to the debit column, and 250 is shown.
    const Currency signedAmount = entry.IndexRecord < 0 ? -read.Figures.Amount : read.Figures.Amount;
    const bool ownIsDebit = signedAmount.IsZero() ? entry.IndexRecord > 0 : signedAmount > Currency();
    const int own = std::abs(entry.IndexAccount), other = std::abs(entry.IndexCounterAccount);
    ListingRow row;
    row.Kind = ListingRowKind::Line;
    row.Record = std::abs(entry.IndexRecord);
    row.Position = own;
    row.CounterPosition = other;
    ListingValue values[kJournalColumns] = {PeriodDay{read.Figures.DayCode},
                                            journal.AddText(read.Text),
                                            MemoMark{read.FlagA},
                                            NumberAt(bk, ownIsDebit ? own : other),
                                            NumberAt(bk, ownIsDebit ? other : own),
                                            Abs(signedAmount),
                                            RecordNo{row.Record}};
    AppendLine(journal, row, values, spacer);
}

} // namespace

std::vector<ListingColumn> JournalColumns(UiLanguage lang) { return ColumnsOf(kColumns, lang); }

void JournalMarks::Load(const Bookkeeping& bk) {
    // Load always drops the number and date marks; the account mark survives only while the
    // postings are unchanged.
    SortedByNumber = SortedByDate = false;
    if (bk.PostingsDirty) SortedByAccount = false;
}

void JournalDefaults(Session& session, Bookkeeping& bk, JournalRequest& r) {
    // Only empty fields are filled, so values the user typed are kept.
    if (r.JournalSort == JournalOrder::ByNumber) {
        if (r.FromText.empty()) r.FromText = "1";
        if (r.ToText.empty()) r.ToText = std::to_string(bk.TransactionCount);
    } else if (r.JournalSort == JournalOrder::ByDate) {
        DefaultDateRange(bk, session.Dates, r.FromText, r.ToText);
    } else if (r.JournalSort == JournalOrder::ByAccount) {
        // Found from the index in whatever order it stands.
        std::vector<bool> posted(bk.Accounts.size(), false);
        // Marks every chart position that has an index entry and ignores positions beyond the
        // chart.
        for (std::int32_t i = 1; i <= bk.IndexCount(); ++i) {
            const std::size_t a = static_cast<std::size_t>(std::abs(bk.PostingIndex[static_cast<std::size_t>(i)].IndexAccount));
            if (a < posted.size()) posted[a] = true;
        }
        int first = 0, last = 0;
        // The first and last level-4 accounts with postings are used; with none, both stay 0 and
        // the fields stay empty.
        for (int p = 1; p <= bk.AccountCount; ++p) {
            if (bk.Accounts[static_cast<std::size_t>(p)].AccountLevel != 4 || !posted[static_cast<std::size_t>(p)]) continue;
            if (first == 0) first = p;
            last = p;
        }
        if (r.FromText.empty()) r.FromText = NumberOf(bk, first);
        if (r.ToText.empty()) r.ToText = NumberOf(bk, last);
    }
}

// The request is taken by value, so the defaults filled in here never reach the caller.
JournalSelection PrepareJournal(Session& session, Bookkeeping& bk, JournalMarks& marks, JournalRequest r) {
    JournalSelection sel;
    sel.JournalSort = r.JournalSort;
    const std::string name = Capitals1252(bk.BookkeepingName);
    if (r.JournalSort == JournalOrder::ByNumber) {
        JournalDefaults(session, bk, r);
        const std::int32_t count = bk.TransactionCount;
        sel.NumberFrom = WholeNumber(r.FromText);
        sel.NumberTo = WholeNumber(r.ToText);
        // Numbers outside 1..count fall back to the full range. Example: with 120 transactions, 0
        // and 500 become 1 and 120.
        if (sel.NumberFrom <= 0 || sel.NumberFrom > count) sel.NumberFrom = 1;
        if (sel.NumberTo <= 0 || sel.NumberTo > count) sel.NumberTo = count;
        BringIntoOrder(session, bk, marks, kByNumber);
        sel.Caption = name + session.Text(kCaptionByNumber);
    } else if (r.JournalSort == JournalOrder::ByAccount) {
        JournalDefaults(session, bk, r);
        if (!PrepareByAccount(session, bk, marks, r, sel)) return sel;
        sel.Caption = name + session.Text(kCaptionByAccount);
    } else if (r.JournalSort == JournalOrder::ByDate) {
        // A half-filled date range is dropped and replaced whole by the default range.
        if (r.FromText.empty() || r.ToText.empty()) {
            r.FromText.clear(), r.ToText.clear();
            JournalDefaults(session, bk, r);
        }
        if (!PrepareByDate(session, bk, r, sel)) return sel;
        // The sort comes after the date checks, so a refused date leaves the index untouched.
        BringIntoOrder(session, bk, marks, kByDate);
        sel.Caption = name + session.Text(kCaptionByDate);
    } else {
        // An unknown order gets a focus, so BuildJournal returns the header only.
        sel.Focus = JournalField::From;
    }
    return sel;
}

Listing BuildJournal(Session& session, const Bookkeeping& bk, const JournalSelection& sel) {
    Listing journal;
    journal.Language = session.Language;
    journal.Caption = sel.Caption;
    journal.Columns = JournalColumns(session.Language);
    // A refused selection still yields the caption and the columns, with no rows.
    if (sel.Focus != JournalField::None) return journal;
    session.status.ShowMessage(session.Text(kPreparing));
    // Room for a line per posting, so that 40,000 rows are not moved again
    // and again while the list grows.
    journal.Reserve(static_cast<std::size_t>(bk.IndexCount()) / 2 + 1);
    FifthLineSpacer spacer;
    std::string scratch;
    for (std::int32_t i = 1; i <= bk.IndexCount(); ++i) {
        const IndexEntry& e = bk.PostingIndex[static_cast<std::size_t>(i)];
        if (sel.JournalSort == JournalOrder::ByNumber) {
            // Negative records are the second entries and are left out so that each posting shows
            // once; the break relies on the number order.
            if (e.IndexRecord < sel.NumberFrom || e.IndexRecord < 0) continue;
            if (e.IndexRecord > sel.NumberTo) break;
        } else if (sel.JournalSort == JournalOrder::ByDate) {
            // Both tests rely on the date order; second entries are skipped after them.
            if (e.IndexDay < sel.FromDayRel) continue;
            if (e.IndexDay > sel.ToDayRel) break;
            if (e.IndexRecord < 0) continue;
        } else {
            // Every entry between the bounds is listed, so a posting whose two accounts both lie
            // in the range shows once per side.
            if (i < sel.BlockFirst) continue;
            if (i > sel.BlockLast) break;
        }
        const ShownPosting read = ReadShownPosting(session, bk, std::abs(e.IndexRecord), scratch);
        if (!read.ok) {
            // A failed read stops the walk; the rows already added are kept, and the status
            // reports the failure.
            journal.Status = ListingStatus::ReadFailed;
            break;
        }
        AddLine(journal, spacer, bk, read, e);
    }
    session.status.HideMessage();
    return journal;
}

Listing JournalLineOf(Session& session, const Bookkeeping& bk, std::int32_t record) {
    Listing line;
    line.Language = session.Language;
    line.Columns = JournalColumns(session.Language);
    std::string scratch;
    const ShownPosting read = ReadShownPosting(session, bk, record, scratch);
    // A failed read or a day code of 0 gives a single empty row.
    if (!read.ok || read.Figures.DayCode == 0) {
        AppendEmpty(line);
        return line;
    }
    const RecordFigures& t = read.Figures;
    // Built from the record with its positive record number, so that AddLine treats the record's
    // account field as the entry's own account and the counter-account as the other.
    IndexEntry entry;
    entry.IndexAccount = static_cast<std::int16_t>(std::abs(t.Account));
    entry.IndexCounterAccount = static_cast<std::int16_t>(std::abs(t.CounterAccount));
    entry.IndexRecord = record;
    FifthLineSpacer spacer;
    AddLine(line, spacer, bk, read, entry);
    return line;
}

} // namespace velmora
