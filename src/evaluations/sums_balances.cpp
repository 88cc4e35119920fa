/*
 * Builds the sums-and-balances listing for one month. PrepareSumsBalances checks the month and
 * turns it into day bounds and date texts. BuildSumsBalances puts the posting index into account
 * order and runs SumsBuilder, which lists the four classes through RollUpClass. Assets and
 * liabilities come first, then the capital line, the balance-sheet result and the closing totals;
 * expense and revenue follow, each with the result on the side that balances it. The builder
 * records a result from each part, and a disagreement between them sets the listing's status.
 */
#include "evaluations/sums_balances.h"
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

constexpr Text3 kAccount{"Konto", "Account", "Compte"};
constexpr Text3 kDescription{"Bezeichnung", "Description", "Intitul\xE9 du compte"};
constexpr Text3 kLatestMonth{"LB", "LM", "DM"};
// Each heading is split across the debit and credit columns of its pair and reads as one phrase;
// kSumFor and kSumOn likewise precede the month name and the key date in the credit column.
constexpr Text3 kOpeningLeft{"Er\xF6" "ffnungs", "Start ba", "Bilan au d\xE9" "but"};
constexpr Text3 kOpeningRight{"bilanzwerte", "lance sheet", "de l'exercice"};
constexpr Text3 kSumFor{"Summe f\xFC" "r ", "Sum in ", "Somme en "};
constexpr Text3 kSumOn{"Summe per ", "Sum on ", "Somme au "};
constexpr Text3 kBalanceOn{"Saldo per ", "Balance on ", "Solde au "};
constexpr Text3 kDebit{"Soll", "Debit", "D\xE9" "bit"};
constexpr Text3 kCredit{"Haben", "Credit", "Cr\xE9" "dit"};

// Column 1 carries the headings without the blanks the balance sheet
// centres them with: the name column is narrower here.
constexpr Text3 kAssets{"A K T I V E N", "A S S E T S", "A C T I F"};
constexpr Text3 kLiabilities{"P A S S I V E N", "L I A B I L I T I E S", "P A S S I F"};
constexpr Text3 kExpense{"A U F W A N D", "E X P E N D I T U R E", "D E P E N S E S"};
constexpr Text3 kRevenue{"E R T R A G", "R E V E N U E", "R E V E N U"};

constexpr Text3 kNetAssetsOn{"Reinverm\xF6gen am ", "Net assets on ", "Actif net au "};
constexpr Text3 kProfit{"Reingewinn ", "Net profit ", "Profit net "};
constexpr Text3 kLoss{"Reinverlust ", "Net loss ", "Perte nette "};
constexpr Text3 kPreparing{"Summen- und Saldenliste in Vorbereitung...", "Preparing sums and balances list...",
                           "Liste des sommes et soldes en pr\xE9paration..."};
constexpr Text3 kCaption{": Summen und Salden f\xFC" "r ", ": Sums and balances for ", ": Sommes et soldes pour "};

// The figures a line gathers besides its balance (PendingLine::Amounts).
enum Figure : std::size_t { kOpening, kMonthDebit, kMonthCredit, kCumDebit, kCumCredit, kFigureCount };

// Add puts a positive amount on the debit side, the magnitude of a negative one on the credit
// side, and zero on neither.
struct Pair {
    Currency Debit, Credit;
    void Add(Currency amount) {
        if (amount > Currency()) Debit += amount;
        if (amount < Currency()) Credit -= amount;
    }
    // Adds side by side without netting debit against credit.
    Pair operator+(const Pair& o) const { return {Debit + o.Debit, Credit + o.Credit}; }
};

// A row while it is filled in, its values by column.
struct SumsLine {
    ListingRow Row;
    // Indexed by the kSums column constants; values never set stay default and show as empty
    // cells.
    std::array<ListingValue, kSumsColumns> Values{};
};

// The eight figures of a class total.
struct ClassSums {
    // Opening stays zero for a class listed with keepsOpening false.
    Pair Opening, Month, Cumulative, Balance;
};

// Writes every row into out_ in one Build call. spacer_ is reset at the start of each class and
// before each result line, and every Push passes it to AppendLine. lineCounts_ refers to
// out.LineCounts, so the counts land in the output.
class SumsBuilder {
public:
    SumsBuilder(Session& session, const Bookkeeping& bk, const SumsSelection& sel, SumsBalances& out)
        : session_(session), bk_(bk), sel_(sel), out_(out), lang_(session.Language),
          lineCounts_(out.LineCounts) {
        lineCounts_.DetailLevel = sel.DetailLevel;
        // Only the value 1 counts as summarizing.
        lineCounts_.Summarized = sel.SummarizeDebtorsCreditors == 1;
    }

    void Build() {
        const std::string span = bk_.PeriodStartText + "-" + sel_.KeyDateText;
        // Balance-sheet part.
        const ClassSums assets = ListClass(kAssets, 1, true);
        Underline('_');
        Total(assets);
        Empty();
        ClassSums liabilities = ListClass(kLiabilities, 2, true);
        Underline('_');
        Total(liabilities);
        Empty();
        // Capital joins the liabilities below through Add, so its sign picks the side.
        const auto [capitalOpening, capital] = CapitalFigures();
        if (!capitalOpening.IsZero() || !capital.IsZero()) {
            SumsLine row = FigureRow(ListingRowKind::Line, NumberAt(bk_.CapitalAccount),
                                     session_.Text(kNetAssetsOn) + bk_.PeriodStartText);
            // The row carries the capital account's position, as detail rows carry theirs.
            row.Row.Position = bk_.CapitalAccount;
            Sided(row, kSumsOpeningDebit, capitalOpening, 1);
            Sided(row, kSumsBalanceDebit, capital, 1);
            Push(row);
            lineCounts_.CountLineAt(bk_, bk_.CapitalAccount);
        }
        liabilities.Balance.Add(capital);
        liabilities.Opening.Add(capitalOpening);
        const Pair balance = assets.Balance + liabilities.Balance;
        const Pair opening = assets.Opening + liabilities.Opening;
        // Example: assets with a debit balance of 1000 and liabilities plus capital with a credit
        // balance of 800 give a result of −200. It is labelled net profit and shown as 200 in the
        // credit column. Adding it to the liabilities' credit makes both closing sides 1000.
        const Currency result = balance.Credit - balance.Debit;
        const Currency openingResult = opening.Credit - opening.Debit;
        out_.BalanceSheetResult = result;
        out_.OpeningResult = openingResult;
        spacer_ = FifthLineSpacer{};
        ResultLine(session_.Text(result < Currency() ? kProfit : kLoss) + span, result, 1);
        liabilities.Balance.Add(result);
        liabilities.Opening.Add(openingResult);
        Underline('_');
        ClassSums closing;
        closing.Opening = assets.Opening + liabilities.Opening;
        closing.Balance = assets.Balance + liabilities.Balance;
        out_.BalanceDebit = closing.Balance.Debit;
        out_.BalanceCredit = closing.Balance.Credit;
        Total(closing);
        Underline('=');
        Empty();
        // With sign −1 a negative sum shows in the debit column and a positive one in the credit
        // column.
        ResultLine(session_.Text(kNetAssetsOn) + sel_.KeyDateText, capital + result, -1);
        Empty();
        Empty();

        // Income-statement part.
        ClassSums expense = ListClass(kExpense, 3, true);
        // Kept before the result is added, for IncomeResult below.
        const Pair expenseListed = expense.Balance;
        // A positive result is a loss. It goes below expense with a first total, then onto the
        // expense credit side before the second total.
        if (result > Currency()) {
            Underline('_');
            Total(expense);
            spacer_ = FifthLineSpacer{};
            ResultLine(session_.Text(kLoss) + span, result, -1);
            expense.Balance.Credit += result;
        }
        Underline('_');
        Total(expense);
        Empty();
        ClassSums revenue = ListClass(kRevenue, 4, false);
        // Both classes are netted as debit minus credit; the sum is compared with
        // BalanceSheetResult after the build.
        out_.IncomeResult =
            (expenseListed.Debit - expenseListed.Credit) + (revenue.Balance.Debit - revenue.Balance.Credit);
        if (result < Currency()) {
            Underline('_');
            Total(revenue);
            spacer_ = FifthLineSpacer{};
            ResultLine(session_.Text(kProfit) + span, out_.IncomeResult, -1);
            // Abs is needed because the result is negative in this branch.
            revenue.Balance.Debit += Abs(result);
        }
        Underline('_');
        Total(revenue);
        Underline('_');
        // Only balances are set, so the other six columns of this total stay empty.
        ClassSums income;
        income.Balance = expense.Balance + revenue.Balance;
        Total(income);
        Underline('=');
    }

private:
    // Every column of a line sums over its detail accounts (group lines
    // included), so that the lines add up to the class totals; the month
    // shown is that of the latest posting among them.
    void Accumulate(PendingLine& line, const AccountBlock& block) {
        // The block's last index entry counts as its latest posting; the transaction is read only
        // when that day is later than any seen for the line.
        const IndexEntry& last = bk_.PostingIndex[static_cast<std::size_t>(block.BlockLast)];
        if (last.IndexDay > line.LatestPostingDay) {
            line.LatestPostingDay = last.IndexDay;
            const ReadPosting read = ReadEntryAmount(session_, last.IndexRecord);
            line.LatestPostingMonth = DecodeDayCode(read.CurrentTransaction.DayCode).Month;
        }
        for (std::int32_t e = block.BlockFirst; e <= block.BlockLast; ++e) {
            const IndexEntry& entry = bk_.PostingIndex[static_cast<std::size_t>(e)];
            // Entries after the key date count nowhere.
            if (entry.IndexDay > sel_.KeyDayRel) continue;
            const Currency amount = EntryAmount(session_, entry.IndexRecord);
            line.RunningBalance += amount;
            // Entries up to the period's first day make the opening and also count in the
            // cumulative sums and the balance.
            if (entry.IndexDay <= sel_.PeriodStartRel) line.Amounts[kOpening] += amount;
            // Example: −250 on a day from FromDayRel to the key date adds 250 to both month credit
            // and cumulative credit.
            const bool inMonth = entry.IndexDay >= sel_.FromDayRel;
            if (amount > Currency()) {
                if (inMonth) line.Amounts[kMonthDebit] += amount;
                line.Amounts[kCumDebit] += amount;
            } else if (amount < Currency()) {
                if (inMonth) line.Amounts[kMonthCredit] -= amount;
                line.Amounts[kCumCredit] -= amount;
            }
        }
    }

    ClassSums ListClass(const Text3& heading, int cls, bool keepsOpening) {
        SumsLine title;
        title.Row.Kind = ListingRowKind::Heading;
        title.Row.Detail = static_cast<std::uint8_t>(cls);
        title.Values[kSumsName] = out_.AddText(Pick(lang_, heading));
        out_.Add(title.Row, title.Values);
        Empty();
        spacer_ = FifthLineSpacer{};
        ClassSums sums;
        // Class bounds sit in pairs: class 3 reads ClassBounds[5] and [6]. A first bound of 0
        // means the class has no accounts, and only its heading is written.
        const int first = bk_.ClassBounds[static_cast<std::size_t>(2 * cls - 1)];
        const int last = bk_.ClassBounds[static_cast<std::size_t>(2 * cls)];
        if (first == 0) return sums;
        RollUpSetup setup;
        setup.DetailLevel = sel_.DetailLevel;
        setup.SummarizeDebtorsCreditors = sel_.SummarizeDebtorsCreditors;
        setup.Language = lang_;
        setup.AmountCount = kFigureCount;
        setup.Progress = &session_.status;
        // RollUpClass calls Accumulate for each account block and WriteLine for each listed line.
        setup.Accumulate = [this](PendingLine& line, int, const AccountBlock& block) { Accumulate(line, block); };
        setup.WriteLine = [this, &sums, keepsOpening](const PendingLine& line) {
            const Currency opening = line.Amounts[kOpening];
            // The class total leaves out the opening when keepsOpening is false, but each row
            // still shows its own opening.
            if (keepsOpening) sums.Opening.Add(opening);
            sums.Month.Debit += line.Amounts[kMonthDebit];
            sums.Month.Credit += line.Amounts[kMonthCredit];
            sums.Cumulative.Debit += line.Amounts[kCumDebit];
            sums.Cumulative.Credit += line.Amounts[kCumCredit];
            SumsLine r = FigureRow(ListingRowKind::Line, line.ListedNumber(), line.Name);
            // Summary lines get position 0 instead of an account's.
            r.Row.Position = line.Summary() ? 0 : line.Position;
            r.Values[kSumsLatestMonth] = MonthNo{line.LatestPostingMonth};
            Sided(r, kSumsOpeningDebit, opening, 1);
            Unsided(r, kSumsMonthDebit, line.Amounts[kMonthDebit]);
            Unsided(r, kSumsMonthCredit, line.Amounts[kMonthCredit]);
            Unsided(r, kSumsCumulativeDebit, line.Amounts[kCumDebit]);
            Unsided(r, kSumsCumulativeCredit, line.Amounts[kCumCredit]);
            Sided(r, kSumsBalanceDebit, line.RunningBalance, 1);
            Push(r);
        };
        const RollUpResult r = RollUpClass(bk_, first, last, setup, progress_);
        lineCounts_.Count[static_cast<std::size_t>(cls)] = r.LineCount;
        // Class balance totals come from RollUpClass, not from the rows written here.
        sums.Balance = {r.ClassDebitTotal, r.ClassCreditTotal};
        return sums;
    }

    // The capital's opening through the period's first day, like every
    // other line's, and its balance over all its entries, whatever their date.
    std::pair<Currency, Currency> CapitalFigures() {
        // Example: entries of +100 up to the period start and −30 later give an opening of 100 and
        // a balance of 70.
        Currency opening, balance;
        // With no capital account, or one without entries, both figures stay zero and Build skips
        // the capital line.
        if (bk_.CapitalAccount == 0) return {opening, balance};
        const AccountBlock block = AccountEntries(bk_, bk_.CapitalAccount);
        if (block.NotFound) return {opening, balance};
        for (std::int32_t e = block.BlockFirst; e <= block.BlockLast; ++e) {
            const IndexEntry& entry = bk_.PostingIndex[static_cast<std::size_t>(e)];
            balance += EntryAmount(session_, entry.IndexRecord);
            if (entry.IndexDay <= sel_.PeriodStartRel) opening = balance;
        }
        return {opening, balance};
    }

    AccountNo NumberAt(int position) const {
        // Accounts are indexed from 1; any other position gives an empty number.
        if (position < 1 || position > bk_.AccountCount) return {};
        return {bk_.Accounts[static_cast<std::size_t>(position)].AccountNumber};
    }

    SumsLine FigureRow(ListingRowKind kind, AccountNo number, std::string_view name) {
        SumsLine line;
        line.Row.Kind = kind;
        line.Values[kSumsNumber] = number;
        line.Values[kSumsName] = out_.AddText(name);
        return line;
    }

    // A figure in the debit column when sign x amount is positive, in the
    // credit column next to it when negative, in neither when 0.
    static void Sided(SumsLine& row, int debitColumn, Currency amount, int sign) {
        // Example: −200 with sign 1 goes to the credit column as 200; with sign −1 it goes to the
        // debit column.
        const Currency sided = sign < 0 ? -amount : amount;
        if (sided > Currency()) row.Values[static_cast<std::size_t>(debitColumn)] = Abs(amount);
        if (sided < Currency()) row.Values[static_cast<std::size_t>(debitColumn + 1)] = Abs(amount);
    }

    static void Unsided(SumsLine& row, int column, Currency amount) {
        // Zero leaves the cell empty.
        if (!amount.IsZero()) row.Values[static_cast<std::size_t>(column)] = Abs(amount);
    }

    // Result and net-assets lines show only the balance; a line of 0 is
    // left out.
    void ResultLine(const std::string& label, Currency amount, int sign) {
        if (amount.IsZero()) return;
        SumsLine row = FigureRow(ListingRowKind::Result, {}, label);
        Sided(row, kSumsBalanceDebit, amount, sign);
        Push(row);
    }

    void Push(SumsLine& line) { AppendLine(out_, line.Row, line.Values, spacer_); }

    // Any character other than '=' gives a single underline.
    void Underline(char c) { AppendRule(out_, c == '=' ? ListingRowKind::DoubleUnderline : ListingRowKind::Underline); }

    void Total(const ClassSums& sums) {
        SumsLine row;
        row.Row.Kind = ListingRowKind::Total;
        row.Values[kSumsName] = out_.AddText("Total", 35);
        // The order follows the columns from kSumsOpeningDebit: opening, month, cumulative and
        // balance, debit before credit.
        const Currency figures[8] = {sums.Opening.Debit,    sums.Opening.Credit,    sums.Month.Debit,
                                     sums.Month.Credit,     sums.Cumulative.Debit,  sums.Cumulative.Credit,
                                     sums.Balance.Debit,    sums.Balance.Credit};
        for (int i = 0; i < 8; ++i) Unsided(row, kSumsOpeningDebit + i, figures[i]);
        // Added directly rather than through Push, so spacer_ takes no part.
        out_.Add(row.Row, row.Values);
    }

    void Empty() { AppendEmpty(out_); }

    Session& session_;
    const Bookkeeping& bk_;
    const SumsSelection& sel_;
    SumsBalances& out_;
    UiLanguage lang_;
    ClassLineCounts& lineCounts_;
    FifthLineSpacer spacer_;
    long progress_ = 0;
};

} // namespace

// Eleven columns, widths in twips. From kSumsOpeningDebit on they come in debit/credit pairs with
// a second title row. The first title is right-aligned and the second left-aligned, so a pair
// reads as one heading, e.g. "Sum in " then the month's name.
std::vector<ListingColumn> SumsColumns(UiLanguage lang, int month, const std::string& KeyDateText) {
    constexpr int kTwips[kSumsColumns] = {760, 3300, 300, 1360, 1360, 1360, 1360, 1360, 1360, 1360, 1360};
    constexpr ColumnId kIds[kSumsColumns] = {
        ColumnId::AccountNumber,   ColumnId::Name,           ColumnId::LatestMonth,     ColumnId::OpeningDebit,
        ColumnId::OpeningCredit,   ColumnId::MonthDebit,     ColumnId::MonthCredit,     ColumnId::CumulativeDebit,
        ColumnId::CumulativeCredit, ColumnId::BalanceDebit,  ColumnId::BalanceCredit};
    // For a month without a name the credit title stays empty.
    const auto names = MonthName(lang, month);
    const std::string titles[kSumsColumns] = {
        Pick(lang, kAccount),     Pick(lang, kDescription), Pick(lang, kLatestMonth),
        Pick(lang, kOpeningLeft), Pick(lang, kOpeningRight), Pick(lang, kSumFor),
        names ? names->LongName : std::string(), Pick(lang, kSumOn), KeyDateText,
        Pick(lang, kBalanceOn),   KeyDateText};
    std::vector<ListingColumn> columns;
    for (int c = 0; c < kSumsColumns; ++c) {
        ListingColumn column;
        column.Id = kIds[c];
        column.Title = titles[c];
        column.Twips = kTwips[c];
        if (c >= kSumsOpeningDebit) {
            column.Title2 = Pick(lang, (c - kSumsOpeningDebit) % 2 == 0 ? kDebit : kCredit);
            column.Align = ListingAlign::Right;
            column.TitleAlign = (c - kSumsOpeningDebit) % 2 == 0 ? ListingAlign::Right : ListingAlign::Left;
            column.RuleWidth = 20;
        }
        columns.push_back(std::move(column));
    }
    return columns;
}

SumsSelection PrepareSumsBalances(Session& session, const Bookkeeping& bk, const SumsRequest& request) {
    SumsSelection sel;
    sel.SelectedMonth = request.SelectedMonth;
    sel.DetailLevel = request.DetailLevel;
    // The summarizing choice is kept only at detail level 4.
    sel.SummarizeDebtorsCreditors = request.DetailLevel == 4 ? request.SummarizeDebtorsCreditors : 0;
    const std::optional<MonthDays> range = CheckedMonthDays(session, bk, request.SelectedMonth);
    // An invalid month sets only ErrorField 1; the day bounds and texts stay unset.
    if (!range) {
        sel.ErrorField = 1;
        return sel;
    }
    const int month = request.SelectedMonth;
    const int days = DaysInMonth(bk, month);
    sel.FromDayRel = range->FromDayRel;
    sel.KeyDayRel = range->ToDayRel;
    sel.PeriodStartRel = DayCodeToRelative(bk, bk.PeriodStartCode);
    // Months before the period's start month fall in its end year: a period starting in month 7
    // dates month 3 in the end year.
    const std::string& year = month < bk.PeriodStartMonth ? bk.PeriodEndYearText : bk.PeriodStartYearText;
    // The key date is the month's last day.
    sel.KeyDateText = FormatFullDate(days, month, year, session.Dates);
    sel.Caption = MonthViewCaption(session, bk, kCaption, month);
    return sel;
}

SumsBalances BuildSumsBalances(Session& session, Bookkeeping& bk, const SumsSelection& selection) {
    SumsBalances sums;
    sums.Language = session.Language;
    sums.Caption = selection.Caption;
    sums.Columns = SumsColumns(session.Language, selection.SelectedMonth, selection.KeyDateText);
    sums.HeaderRows = 2;
    // Must precede the build, because the builder walks each account's entries as one block of the
    // index.
    EnsureAccountOrder(session, bk);
    session.status.ShowProgress(session.Text(kPreparing));
    SumsBuilder(session, bk, selection, sums).Build();
    session.status.FinishProgress();
    session.status.HideProgress();
    // Compares the income-statement and balance-sheet results that Build recorded.
    sums.Mismatch = ResultsDisagree(bk, sums.IncomeResult, sums.BalanceSheetResult);
    if (sums.Mismatch) sums.Status = ListingStatus::ResultsDisagree;
    return sums;
}

} // namespace velmora
