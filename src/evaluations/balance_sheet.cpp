/*
 * Builds the balance sheet and the income statement as one listing. PrepareBalanceSheet first
 * parses the key date and the caption into a BalanceSelection, and BuildBalanceSheet then hands
 * that selection to BalanceBuilder. For each class, BalanceBuilder lets RollUpClass sum the
 * entries up to the key date and write one line per account or summary. Assets, liabilities and
 * the capital line give the result, which balances the first part and then the side of the second
 * part with the smaller total. The free Append functions write the rows, skipping zero amounts,
 * and the built listing's two results are compared afterwards.
 */
#include "evaluations/balance_sheet.h"
#include "evaluations/class_line_counts.h"
#include "evaluations/result_check.h"
#include "evaluations/period_months.h"
#include "evaluations/roll_up.h"
#include "model/number_format.h"
#include "model/text_helpers.h"
#include "model/posting_index.h"
#include "model/transaction_file.h"

namespace velmora {
namespace {

constexpr ColumnSpec kColumns[kBalanceColumns] = {
    {ColumnId::Blank, {"", "", ""}, 300, ListingAlign::Left, 0},
    {ColumnId::AccountNumber, {"Konto", "Account", "Compte"}, 800, ListingAlign::Left, 0},
    {ColumnId::Name, {"Bezeichnung", "Description", "Intitul\xE9 du compte"}, 3500, ListingAlign::Left, 0},
    {ColumnId::Debit, {"Soll", "Debit", "D\xE9" "bit"}, 1360, ListingAlign::Right, 20},
    {ColumnId::Credit, {"Haben", "Credit", "Cr\xE9" "dit"}, 1360, ListingAlign::Right, 20},
    {ColumnId::Blank, {"", "", ""}, 300, ListingAlign::Left, 0},
};

// The headings with the blanks that centre them in the name column.
constexpr ClassHeading kAssets{1, {"A K T I V E N", "A S S E T S", "A C T I F"}, {35, 35, 35}};
constexpr ClassHeading kLiabilities{2, {"P A S S I V E N", "L I A B I L I T I E S", "P A S S I F"}, {35, 29, 29}};
constexpr ClassHeading kExpense{3, {"A U F W A N D", "E X P E N D I T U R E", "D E P E N S E S"}, {35, 24, 24}};
constexpr ClassHeading kRevenue{4, {"E R T R A G", "R E V E N U E", "R E V E N U"}, {35, 33, 33}};

constexpr Text3 kNetAssetsOn{"Reinverm\xF6gen am ", "Net assets on ", "Actif net au "};
constexpr Text3 kProfit{"Reingewinn ", "Net profit ", "Profit net "};
// The balance sheet's loss line in French runs its label into the dates.
// The same label on both sides, with the space before the dates that every
// other language has.
constexpr Text3 kLoss{"Reinverlust ", "Net loss ", "Perte nette "};
constexpr Text3 kPreparing{"Bilanz und Erfolgsrechnung in Vorbereitung...",
                           "Preparing balance sheet and income statement...",
                           "Bilan et compte de r\xE9sultat en pr\xE9paration..."};

constexpr Text3 kCaptionBalance{": Bilanz am ", "Balance sheet per ", "Bilan au "};
constexpr Text3 kCaptionIncome{" und Erfolgsrechnung ", " and income statem. ", " et compte de r\xE9sultat "};

// Debit and credit sums of one class.
struct Sums {
    // A class's lines split into two sums by sign. A balance of -50 adds 50 to Credit; a balance
    // of 0 changes neither sum.
    Currency Debit, Credit;
    void Add(Currency balance) {
        if (balance > Currency()) Debit += balance;
        if (balance < Currency()) Credit -= balance;
    }
};

class BalanceBuilder {
public:
    BalanceBuilder(Session& session, const Bookkeeping& bk, const BalanceSelection& sel, BalanceSheet& out)
        : session_(session), bk_(bk), sel_(sel), out_(out), lang_(session.Language),
          lineCounts_(out.LineCounts) {
        // lineCounts_ refers to the listing's own counts, so these settings and the per-class
        // counts travel with the returned sheet.
        lineCounts_.DetailLevel = sel.DetailLevel;
        lineCounts_.Summarized = sel.SummarizeDebtorsCreditors == 1;
    }

    void Build() {
        const std::string span = bk_.PeriodStartText + "-" + sel_.KeyDateText;
        // Balance sheet.
        const Sums assets = ListClass(kAssets, 1);
        Underline('_');
        Total(assets);
        Empty();
        Sums liabilities = ListClass(kLiabilities, 2);
        Underline('_');
        Total(liabilities);
        Empty();
        // The capital account's line is written with sign 1, so a negative balance lands in the
        // credit column. An amount of 0 writes no line, and the count below skips it to match.
        const Currency capital = CapitalBalance();
        WriteLine(ListingRowKind::Line, NumberAt(bk_.CapitalAccount), session_.Text(kNetAssetsOn) + bk_.PeriodStartText,
                  capital, 1, bk_.CapitalAccount);
        if (capital != Currency()) lineCounts_.CountLineAt(bk_, bk_.CapitalAccount);
        liabilities.Add(capital);
        // Assets debit 1000 against liabilities and capital credit 600 gives 600 - 1000 = -400, a
        // profit. Adding -400 to liabilities raises their credit to 1000, so the combined total
        // balances at 1000 on each side.
        const Currency result = (assets.Credit + liabilities.Credit) - (assets.Debit + liabilities.Debit);
        out_.BalanceSheetResult = result;
        // Resetting the spacer makes each result line start a new block of five, apart from the
        // account lines above it.
        spacer_ = FifthLineSpacer{};
        const Text3& label = result < Currency() ? kProfit : kLoss;
        WriteResult(session_.Text(label) + span, result, 1);
        liabilities.Add(result);
        Underline('_');
        Total({assets.Debit + liabilities.Debit, assets.Credit + liabilities.Credit});
        Underline('=');
        Empty();
        // Sign -1 puts the net assets, capital plus result, on the side opposite to their sign.
        WriteResult(session_.Text(kNetAssetsOn) + sel_.KeyDateText, capital + result, -1);
        Empty();
        Empty();

        // Income statement.
        Sums expense = ListClass(kExpense, 3);
        // A copy taken before any loss line is added, so IncomeResult counts only the expense
        // accounts themselves.
        const Sums expenseListed = expense;
        // A loss goes on the expense side, a profit on the revenue side, and a result of 0 adds no
        // line to either part.
        if (result > Currency()) {
            Underline('_');
            Total(expense);
            spacer_ = FifthLineSpacer{};
            WriteResult(session_.Text(kLoss) + span, result, -1);
            expense.Credit += result;
        }
        Underline('_');
        Total(expense);
        Empty();
        Sums revenue = ListClass(kRevenue, 4);
        out_.IncomeResult = (expenseListed.Debit - expenseListed.Credit) + (revenue.Debit - revenue.Credit);
        if (result < Currency()) {
            Underline('_');
            Total(revenue);
            spacer_ = FifthLineSpacer{};
            WriteResult(session_.Text(kProfit) + span, out_.IncomeResult, -1);
            // The profit's magnitude is added to revenue's debit, so the combined total below
            // shows the revenue side raised by it.
            revenue.Debit += Abs(result);
        }
        Underline('_');
        Total(revenue);
        Underline('_');
        Total({expense.Debit + revenue.Debit, expense.Credit + revenue.Credit});
        Underline('=');
    }

private:
    Sums ListClass(const ClassHeading& heading, int cls) {
        AppendClassHeading(out_, heading);
        spacer_ = FifthLineSpacer{};
        // ClassBounds holds the first and last position of each class in the pairs 1-2, 3-4, 5-6
        // and 7-8. A first position of 0 means an empty class, which keeps its heading but gets
        // zero sums and writes no lines.
        const int first = bk_.ClassBounds[static_cast<std::size_t>(2 * cls - 1)];
        const int last = bk_.ClassBounds[static_cast<std::size_t>(2 * cls)];
        if (first == 0) return {};
        RollUpSetup setup;
        setup.DetailLevel = sel_.DetailLevel;
        setup.SummarizeDebtorsCreditors = sel_.SummarizeDebtorsCreditors;
        setup.Language = lang_;
        setup.Progress = &session_.status;
        // Entries after the key date are passed over.
        setup.Accumulate = [this](PendingLine& line, int, const AccountBlock& block) {
            for (std::int32_t e = block.BlockFirst; e <= block.BlockLast; ++e) {
                const IndexEntry& entry = bk_.PostingIndex[static_cast<std::size_t>(e)];
                if (entry.IndexDay > sel_.KeyDayRel) continue;
                line.RunningBalance += EntryAmount(session_, entry.IndexRecord);
            }
        };
        setup.WriteLine = [this](const PendingLine& line) {
            WriteLine(ListingRowKind::Line, line.ListedNumber(), line.Name, line.RunningBalance, 1,
                      line.Summary() ? 0 : line.Position);
        };
        // progress_ is shared by all four classes, so the progress bar keeps advancing across
        // them.
        const RollUpResult r = RollUpClass(bk_, first, last, setup, progress_);
        lineCounts_.Count[static_cast<std::size_t>(cls)] = r.LineCount;
        return {r.ClassDebitTotal, r.ClassCreditTotal};
    }

    // The start-capital account over all its entries, whatever their date.
    Currency CapitalBalance() {
        // Position 0 means there is no capital account; its balance then counts as 0.
        if (bk_.CapitalAccount == 0) return {};
        const AccountBlock block = AccountEntries(bk_, bk_.CapitalAccount);
        Currency balance;
        if (block.NotFound) return balance;
        for (std::int32_t e = block.BlockFirst; e <= block.BlockLast; ++e)
            balance += EntryAmount(session_, bk_.PostingIndex[static_cast<std::size_t>(e)].IndexRecord);
        return balance;
    }

    AccountNo NumberAt(int position) const {
        // Positions outside the chart yield an empty number.
        if (position < 1 || position > bk_.AccountCount) return {};
        return {bk_.Accounts[static_cast<std::size_t>(position)].AccountNumber};
    }

    void WriteLine(ListingRowKind kind, AccountNo number, std::string name, Currency amount, int sign, int position) {
        AppendBalanceLine(out_, spacer_, kind, number, std::move(name), amount, sign, position);
    }
    // Profit, loss and net assets: lines without an account.
    void WriteResult(std::string label, Currency amount, int sign) {
        WriteLine(ListingRowKind::Result, {}, std::move(label), amount, sign, 0);
    }
    void Underline(char c) { AppendRule(out_, c == '=' ? ListingRowKind::DoubleUnderline : ListingRowKind::Underline); }
    void Total(const Sums& sums) { AppendBalanceTotal(out_, sums.Debit, sums.Credit); }

    void Empty() { AppendEmpty(out_); }

    Session& session_;
    const Bookkeeping& bk_;
    const BalanceSelection& sel_;
    BalanceSheet& out_;
    UiLanguage lang_;
    ClassLineCounts& lineCounts_;
    FifthLineSpacer spacer_;
    long progress_ = 0;
};

} // namespace

std::vector<ListingColumn> BalanceColumns(UiLanguage lang) { return ColumnsOf(kColumns, lang); }

void AppendBalanceLine(Listing& listing, FifthLineSpacer& spacer, ListingRowKind kind, AccountNo number,
                       std::string name, Currency amount, int sign, int position) {
    // Zero lines are never listed, whatever their kind, so the callers' line counts skip them too.
    if (amount.IsZero()) return;
    const Currency sided = sign < 0 ? -amount : amount;
    ListingRow row;
    row.Kind = kind;
    row.Position = position;
    ListingValue values[kBalanceColumns];
    values[kBalanceNumber] = number;
    values[kBalanceName] = listing.AddText(name);
    // Only one amount column is filled: debit when the sided amount is positive, otherwise credit.
    // The figure is shown without its sign.
    values[sided > Currency() ? kBalanceDebit : kBalanceCredit] = Abs(amount);
    AppendLine(listing, row, values, spacer);
}

void AppendBalanceTotal(Listing& listing, Currency debit, Currency credit) {
    ListingRow row;
    row.Kind = ListingRowKind::Total;
    ListingValue values[kBalanceColumns];
    // 35 is passed as AddText's second argument, as the class headings pass their blank counts. A
    // side whose sum is 0 stays empty.
    values[kBalanceName] = listing.AddText("Total", 35);
    if (!debit.IsZero()) values[kBalanceDebit] = Abs(debit);
    if (!credit.IsZero()) values[kBalanceCredit] = Abs(credit);
    listing.Add(row, values);
}

void AppendClassHeading(Listing& listing, const ClassHeading& heading) {
    ListingRow row;
    row.Kind = ListingRowKind::Heading;
    // The class number goes into Detail, and an empty row always follows the heading.
    row.Detail = static_cast<std::uint8_t>(heading.Class);
    ListingValue values[kBalanceColumns];
    values[kBalanceName] =
        listing.AddText(Pick(listing.Language, heading.Text), heading.Blanks[static_cast<int>(listing.Language)]);
    listing.Add(row, values);
    AppendEmpty(listing);
}

// Level 4 can always be chosen. Levels 1 to 3 can be chosen unless LevelExcluded holds -1 for
// them, and any other level cannot.
bool LevelSelectable(const Bookkeeping& bk, int level) {
    if (level == 4) return true;
    return level >= 1 && level <= 3 && bk.LevelExcluded[static_cast<std::size_t>(level)] != -1;
}

// Summarizing is offered unless both NoDebtors and NoCreditors are 1.
bool SummarizeSelectable(const Bookkeeping& bk) { return !(bk.NoDebtors == 1 && bk.NoCreditors == 1); }

std::string DefaultKeyDate(const Bookkeeping& bk, const DateSettings& ds, const std::string& KeyDateInput) {
    const std::string latest = LatestPostingDate(bk, ds);
    // The two dates are compared as strings. An empty input or an earlier-sorting one gives way to
    // the latest posting date.
    return KeyDateInput.empty() || latest > KeyDateInput ? latest : KeyDateInput;
}

BalanceSelection PrepareBalanceSheet(Session& session, const Bookkeeping& bk, const BalanceRequest& request) {
    BalanceSelection sel;
    sel.DetailLevel = request.DetailLevel;
    // Summarizing applies only at detail level 4 and is set to 0 at any other level.
    sel.SummarizeDebtorsCreditors = request.DetailLevel == 4 ? request.SummarizeDebtorsCreditors : 0;
    const std::string typed = request.KeyDateInput.empty() ? DefaultKeyDate(bk, session.Dates, "") : request.KeyDateInput;
    const DateCheck check{session.Dates, PeriodMonthsOf(bk), session.Language, session.prompter};
    const ShortDate key = ParseShortDate(typed, false, check);
    // On a parse error only ErrorField is set. The day, date text and caption stay empty, and this
    // selection must not be built.
    if (key.ErrorField != 0) {
        sel.ErrorField = 1;
        return sel;
    }
    sel.KeyDayRel = DayCodeToRelative(bk, key.DayCode);
    // A key month before the period's start month falls in the period's end year. With a period
    // starting in July, a March key date takes the end year's text.
    const std::string& year = key.Month < bk.PeriodStartMonth ? bk.PeriodEndYearText : bk.PeriodStartYearText;
    sel.KeyDateText = FormatFullDate(key.Day, key.Month, year, session.Dates);
    // Only the German caption names the bookkeeping.
    sel.Caption = (session.Language == UiLanguage::German ? Capitals1252(bk.BookkeepingName) : std::string()) +
                  session.Text(kCaptionBalance) + sel.KeyDateText + session.Text(kCaptionIncome) +
                  bk.PeriodStartText + "-" + sel.KeyDateText;
    return sel;
}

BalanceSheet BuildBalanceSheet(Session& session, Bookkeeping& bk, const BalanceSelection& selection) {
    BalanceSheet sheet;
    sheet.Language = session.Language;
    sheet.Caption = selection.Caption;
    sheet.Columns = BalanceColumns(session.Language);
    EnsureAccountOrder(session, bk);
    session.status.ShowProgress(session.Text(kPreparing));
    BalanceBuilder(session, bk, selection, sheet).Build();
    session.status.FinishProgress();
    session.status.HideProgress();
    // The results compared are the ones computed during the build. A disagreement marks the
    // sheet's status while its rows stay in place.
    sheet.Mismatch = ResultsDisagree(bk, sheet.IncomeResult, sheet.BalanceSheetResult);
    if (sheet.Mismatch) sheet.Status = ListingStatus::ResultsDisagree;
    return sheet;
}

} // namespace velmora
