/*
 * Builds the account sheet listing for one account: the posting rows in index order with a running
 * balance, then the closing totals. BuildAccountSheet sorts the index and finds the account's
 * block of entries, and for a month, period or open-items selection also the range inside that
 * block. It hands both to SheetBuilder, which reads each entry, accumulates it and appends rows
 * while driving the progress bar. Rows are appended in walk order, and a walk cut short by a
 * failed read or the row limit leaves the listing without totals. ForEachWholeSheet repeats the
 * whole-sheet build for each account of type 2.
 */
#include "evaluations/account_sheet.h"
#include "evaluations/balance_walk.h"
#include "evaluations/period_months.h"
#include "model/number_format.h"
#include "model/text_helpers.h"
#include "model/posting_index.h"
#include "model/transaction_file.h"
#include "posting/posting_store.h"

#include <algorithm>
#include <cstdlib>

namespace velmora {
namespace {

// The columns: heading, width in twips, alignment, and the characters a
// rule draws under each.
constexpr ColumnSpec kColumns[kSheetColumns] = {
    {ColumnId::Date, {"Datum", "Date", "Date"}, 600, ListingAlign::Right, 10},
    {ColumnId::Text, {"Buchungstext", "Description", "Libell\xE9"}, 2950, ListingAlign::Left, 30},
    {ColumnId::Memo, {"Memo", "Memo", "M\xE9mo"}, 200, ListingAlign::Left, 2},
    {ColumnId::CounterAccount, {"GKto", "C.-Acc.", "C2"}, 700, ListingAlign::Right, 10},
    {ColumnId::Debit, {"Soll", "Debit", "D\xE9" "bit"}, 1360, ListingAlign::Right, 20},
    {ColumnId::Credit, {"Haben", "Credit", "Cr\xE9" "dit"}, 1360, ListingAlign::Right, 20},
    {ColumnId::Balance, {"Saldo", "Balance", "Solde"}, 1440, ListingAlign::Right, 20},
    {ColumnId::Record, {"Nr.", "No.", "No."}, 600, ListingAlign::Right, 0},
};

constexpr Text3 kWindowCaption{"Kontoblatt", "Account sheet", "Feuille de compte"};
constexpr Text3 kCaptionAccount{": Konto ", ": Acc.  ", ": Compte"};
constexpr Text3 kCaptionMonth{",  Monat ", ",  Month ", ",  Mois  "};
constexpr Text3 kCaptionPeriod{", Periode ", ", Period  ", ", P\xE9riode "};
constexpr Text3 kCaptionOpenItems{", OP ", ", OI ", ", AN "};
constexpr Text3 kCaptionBalance{",  Kontostand", ",  Current balance", ",  balance courante"};

constexpr Text3 kPreparing{"Kontoblatt Nr.", "Preparing account sheet no.", "Feuille de compte no."};
constexpr Text3 kPreparingEnd{" in Vorbereitung...", "", " en pr\xE9paration..."};

constexpr Text3 kTotalLabel{"T o t a l :", "T o t a l :", "T o t a l :"};
constexpr Text3 kMonthTurnoverLabel{"Umsatztotal Monat:", "Turnover in month:", "Chiffre d'affaires du mois:"};
constexpr Text3 kBalanceForwardLabel{"Saldovortrag:", "Balance forward:", "Solde report\xE9:"};
constexpr Text3 kRangeTurnoverLabel{"Umsatztotal Periode:", "Turnover in period:",
                                    "Chiffre d'affaires de la p\xE9riode:"};
constexpr Text3 kOpenItemsTurnoverLabel{"Total Offene Posten Periode:", "Total open items in period:",
                                        "Total articles non-r\xE9gl\xE9s:"};

// Month, Period and OpenItems need a range inside the account's block; Whole and CurrentBalance
// walk the entire block.
bool IsRanged(ReportKey key) { return key == ReportKey::Month || key == ReportKey::Period || key == ReportKey::OpenItems; }

// Fills the rows of one sheet, entry by entry.
class SheetBuilder {
public:
    SheetBuilder(Session& session, const Bookkeeping& bk, const SheetSelection& selection, Listing& sheet,
                 int screenRowLimit)
        : session_(session), bk_(bk), sel_(selection), sheet_(sheet), lang_(session.Language),
          screenRowLimit_(screenRowLimit) {}

    // A ranged sheet ends with two totals: first the whole accumulation from the block's start,
    // then the turnover of the range alone, whose balance is its debit minus its credit. Other
    // sheets end with one total of everything accumulated.
    void Build(const AccountBlock& block, const EntryRange& range) {
        const bool ranged = IsRanged(sel_.ReportKey);
        progressTotal_ = ranged ? range.RangeLast - range.RangeFirst : block.BlockLast - block.BlockFirst;
        // A stopped walk has already set the listing status, so no totals follow.
        bool stopped = ranged ? WalkRange(block, range) : WalkWhole(block);
        if (stopped) return;
        int kind = kSheetTotal;
        if (ranged) {
            AppendRule(sheet_, ListingRowKind::Underline);
            AppendTotal(kSheetTotal);
            // The accumulators are overwritten here because the first total has already been
            // pushed, so the second total shows only the range's figures.
            acc_.DebitTotal = turnover_.Debit;
            acc_.CreditTotal = turnover_.Credit;
            acc_.RunningBalance = turnover_.Debit - turnover_.Credit;
            kind = sel_.ReportKey == ReportKey::Month ? kMonthTurnover : kRangeTurnover;
        }
        AppendRule(sheet_, ListingRowKind::Underline);
        AppendTotal(kind);
    }

private:
    // The whole sheet and the current balance: every entry of the account. True when listing stopped early.
    bool WalkWhole(const AccountBlock& block) {
        // Both block ends are inclusive, so a block whose first and last entries are equal still
        // yields one row.
        for (std::int32_t e = block.BlockFirst; e <= block.BlockLast; ++e) {
            if (!ReadFully(e)) return true;
            acc_.AccumulateEntry(amount_);
            AppendPosting(e);
            // The step counts entries from the block start, so it matches progressTotal_ as the
            // last entry is reached.
            if (AfterPostingRow(e - block.BlockFirst + 1)) return true;
        }
        return false;
    }

    // A month, a date range, open items: the entries before the range only count into
    // the balance carried forward; the last one before it opens that line.
    bool WalkRange(const AccountBlock& block, const EntryRange& range) {
        const bool openItems = sel_.ReportKey == ReportKey::OpenItems;
        // The walk ends at the range's last entry. Entries after it are never visited, so they
        // affect neither the balance nor the totals. Example: block 10..20 and range 14..17 give
        // sums only for 10..12, the balance-forward line at 13, rows 14..17, and nothing for
        // 18..20.
        for (std::int32_t e = block.BlockFirst; e <= range.RangeLast; ++e) {
            // Entries well before the range take only their amount from EntryAmount, which skips
            // reading text and flag.
            if (e < range.RangeFirst - 1) {
                acc_.AccumulateEntry(EntryAmount(session_, Entry(e).IndexRecord));
                continue;
            }
            if (!ReadFully(e)) return true;
            acc_.AccumulateEntry(amount_);
            // When the range starts at the block's first entry, this index lies before the block,
            // so no balance-forward line is written.
            if (e == range.RangeFirst - 1) {
                acc_.OpenBalanceForward();
                AppendTotal(kBalanceForward);
                continue;
            }
            // The turnover counts every posting of the range that is not an
            // opening posting, the account's first posting included.
            AccumulateTurnover(bk_, openItems, current_.FlagA, date_.DayCode, amount_,
                               turnover_);
            AppendPosting(e);
            // The range's last posting never triggers the row limit, so a range that reaches its
            // end always gets its totals.
            if (e != range.RangeLast && AfterPostingRow(e - range.RangeFirst + 1)) return true;
        }
        return false;
    }

    const IndexEntry& Entry(std::int32_t e) const { return bk_.PostingIndex[static_cast<std::size_t>(e)]; }

    // On failure the listing status records the error and the caller stops the walk. The figures,
    // amount and date of the previous entry stay in place.
    bool ReadFully(std::int32_t e) {
        const IndexEntry& entry = Entry(e);
        // Figures, text and flag, read without a string per field.
        current_ = ReadShownPosting(session_, bk_, std::abs(entry.IndexRecord), scratch_);
        if (!current_.ok) {
            sheet_.Status = ListingStatus::ReadFailed;
            return false;
        }
        // The index record's sign goes to SignedAmount together with the stored amount; its
        // absolute value is the record number read above.
        amount_ = SignedAmount(current_.Figures.Amount, entry.IndexRecord);
        date_ = EntryDate(bk_, e);
        return true;
    }

    // Advances the progress bar; true when the grid has grown too large.
    bool AfterPostingRow(long step) {
        session_.status.StepProgress(step, progressTotal_);
        // The grid counts its header row and the empty row it starts with.
        if (screenRowLimit_ <= 0 || screenRows_ + 2 <= screenRowLimit_) return false;
        sheet_.Status = ListingStatus::TooLarge;
        return true;
    }

    // The counter-account is the other field of the record than the one
    // this entry books: the side comes from the entry, never from the sign
    // of an amount that may be 0.
    int CounterAccountOf(const IndexEntry& entry) const {
        const RecordFigures& t = current_.Figures;
        const int position = std::abs(IsAccountSide(entry) ? t.CounterAccount : t.Account);
        // A position beyond the chart gives 0, so the row's account number is taken from table
        // slot 0.
        return position <= bk_.AccountCount ? position : 0;
    }

    void AppendPosting(std::int32_t e) {
        // A current-balance sheet lists no posting rows, only its total; the amounts still go into
        // the balance before this point.
        if (sel_.ReportKey == ReportKey::CurrentBalance) return;
        // Open items list only postings flagged 'O', yet every entry of the range still moves the
        // running balance and the turnover.
        if (sel_.ReportKey == ReportKey::OpenItems && current_.FlagA != 'O') return;
        const IndexEntry& entry = Entry(e);
        ListingRow row;
        row.Kind = ListingRowKind::Line;
        row.Record = std::abs(entry.IndexRecord);
        row.CounterPosition = CounterAccountOf(entry);
        row.Position = sel_.SheetAccount;
        const Currency amount = amount_;
        ListingValue values[kSheetColumns] = {
            PeriodDay{date_.DayCode},
            sheet_.AddText(current_.Text),
            MemoMark{current_.FlagA},
            AccountNo{bk_.Accounts[static_cast<std::size_t>(row.CounterPosition)].AccountNumber},
            amount > Currency() ? ListingValue(amount) : ListingValue(),
            amount < Currency() ? ListingValue(-amount) : ListingValue(),
            acc_.RunningBalance,
            RecordNo{row.Record}};
        Push(row, values, true);
    }

    // Kinds not handled below, including kSheetTotal, get the plain total label.
    std::string TotalLabel(int kind) const {
        switch (kind) {
        case kMonthTurnover: return Pick(lang_, kMonthTurnoverLabel);
        case kBalanceForward: return Pick(lang_, kBalanceForwardLabel);
        case kRangeTurnover: return Pick(lang_, sel_.ReportKey == ReportKey::OpenItems ? kOpenItemsTurnoverLabel : kRangeTurnoverLabel);
        default: return Pick(lang_, kTotalLabel);
        }
    }

    ListingValue TotalDate(int kind) const {
        const SheetRange& r = sel_.Range;
        switch (kind) {
        case kMonthTurnover:
        // Turnover totals carry the range's end date and the balance forward carries its start
        // date. The sheet total shows the last entry's date, and only on a current-balance sheet
        // when that date is known.
        case kRangeTurnover: return DayOf(r.RangeToDay, r.RangeToMonth);
        case kBalanceForward: return DayOf(r.RangeFromDay, r.RangeFromMonth);
        default: return sel_.ReportKey == ReportKey::CurrentBalance && date_.DayCode != 0 ? ListingValue(PeriodDay{date_.DayCode})
                                                                        : ListingValue();
        }
    }

    void AppendTotal(int kind) {
        ListingRow row;
        row.Kind = kind == kBalanceForward ? ListingRowKind::BalanceForward : ListingRowKind::Total;
        row.Detail = static_cast<std::uint8_t>(kind);
        // The array has seven values, so the record column of a total row stays empty.
        ListingValue values[] = {TotalDate(kind),  sheet_.AddText(TotalLabel(kind)), {}, {}, acc_.DebitTotal,
                                 acc_.CreditTotal, acc_.RunningBalance};
        // The spacer is told of every total, so its count of five lines follows what has been
        // listed since.
        spacer_.TotalListed();
        Push(row, values, false);
    }

    // Only posting lines ask the spacer whether they close a block of five. Such a line counts as
    // two screen rows because of the empty row the grid inserts after it.
    void Push(ListingRow row, std::span<ListingValue> values, bool line) {
        if (line) row.EndsBlockOfFive = spacer_.LineListed();
        screenRows_ += row.EndsBlockOfFive ? 2 : 1;
        sheet_.Add(row, values);
    }

    Session& session_;
    const Bookkeeping& bk_;
    const SheetSelection& sel_;
    Listing& sheet_;
    UiLanguage lang_;
    int screenRowLimit_;
    // Compared with screenRowLimit_ in AfterPostingRow.
    int screenRows_ = 0; // the rows as the grid shows them, with the empty row after every fifth line
    ShownPosting current_;
    std::string scratch_;  // where a posting's text may lie while it is listed
    Currency amount_;      // the current entry's signed amount
    EntryDay date_;
    Accumulators acc_;
    TurnoverSums turnover_;
    FifthLineSpacer spacer_;
    // The number of entries the walk covers, used as the progress bar's total.
    long progressTotal_ = 0;
};

// An out-of-range position shows number 0 instead of indexing outside the chart.
std::string PreparingCaption(const Bookkeeping& bk, UiLanguage lang, int position) {
    const std::int32_t number = position >= 1 && position <= bk.AccountCount
                                    ? bk.Accounts[static_cast<std::size_t>(position)].AccountNumber
                                    : 0;
    return Pick(lang, kPreparing) + " " + std::to_string(number) + Pick(lang, kPreparingEnd);
}

} // namespace

std::string SheetWindowCaption(UiLanguage lang) { return Pick(lang, kWindowCaption); }

// The caption is the bookkeeping name in capitals, the account as typed and its name, then the
// selection's own part. An unknown position gives an empty name, and a month with no name adds
// nothing.
std::string SheetCaption(const Bookkeeping& bk, UiLanguage lang, const SheetSelection& sel) {
    const int p = sel.SheetAccount;
    const std::string name = p >= 1 && p <= bk.AccountCount ? bk.Accounts[static_cast<std::size_t>(p)].AccountName : "";
    std::string caption = Capitals1252(bk.BookkeepingName) + Pick(lang, kCaptionAccount) + sel.AccountNumberInput + " " + name;
    if (sel.ReportKey == ReportKey::Month) {
        if (auto month = MonthName(lang, sel.SelectedMonth)) caption += Pick(lang, kCaptionMonth) + month->LongName;
    } else if (sel.ReportKey == ReportKey::Period) {
        caption += Pick(lang, kCaptionPeriod) + sel.FromDateText + "-" + sel.ToDateText;
    } else if (sel.ReportKey == ReportKey::OpenItems) {
        caption += Pick(lang, kCaptionOpenItems) + sel.FromDateText + "-" + sel.ToDateText;
    } else if (sel.ReportKey == ReportKey::CurrentBalance) {
        caption += Pick(lang, kCaptionBalance);
    }
    return caption;
}

Listing BuildAccountSheet(Session& session, Bookkeeping& bk, const SheetSelection& selection, int screenRowLimit) {
    Listing sheet;
    sheet.Language = session.Language;
    sheet.Caption = SheetCaption(bk, session.Language, selection);
    sheet.TotalsInBold = true;
    sheet.Columns = ColumnsOf(kColumns, session.Language);
    // Sorting must come before AccountEntries, because the block bounds are positions in the
    // sorted index.
    EnsureAccountOrder(session, bk);
    // The progress window opens before any outcome is known, and the close calls further down run
    // on every path.
    session.status.ShowProgress(PreparingCaption(bk, session.Language, selection.SheetAccount));

    // The account may have lost its last posting since the sheet was opened:
    // then there is nothing to list, rather than another account's entries.
    const AccountBlock block = AccountEntries(bk, selection.SheetAccount);
    EntryRange range;
    if (block.NotFound) {
        sheet.Status = ListingStatus::NoPostings;
    } else if (IsRanged(selection.ReportKey)) {
        const SheetRange& r = selection.Range;
        range = FindRangeInAccount(bk, block, r.RangeFromCode, r.RangeToCode);
        if (range.NotFound) sheet.Status = ListingStatus::NoPostingsInRange;
    }
    // Rows are built only while the status is still Ready. An account without postings, or a range
    // without any, yields an empty listing with its status set.
    if (sheet.Status == ListingStatus::Ready) SheetBuilder(session, bk, selection, sheet, screenRowLimit).Build(block, range);
    session.status.FinishProgress();
    session.status.HideProgress();
    return sheet;
}

} // namespace velmora

namespace velmora {

// No screen limit is passed, so each sheet is complete. A sheet without rows is skipped without
// calling `each`.
void ForEachWholeSheet(Session& session, Bookkeeping& bk,
                       const std::function<bool(const Listing& sheet, int position)>& each) {
    // The walk begins at the first position of class 1 and never below 1, then runs to the chart's
    // end.
    for (int p = std::max<int>(1, bk.ClassBounds[1]); p <= bk.AccountCount; ++p) {
        const AccountRow& a = bk.Accounts[static_cast<std::size_t>(p)];
        if (a.AccountType != 2) continue;
        SheetSelection selection;
        selection.ReportKey = ReportKey::Whole;
        selection.SheetAccount = p;
        selection.AccountNumberInput = std::to_string(a.AccountNumber);
        const Listing sheet = BuildAccountSheet(session, bk, selection);
        if (sheet.Rows.empty()) continue;
        if (!each(sheet, p)) return;
    }
}

} // namespace velmora
