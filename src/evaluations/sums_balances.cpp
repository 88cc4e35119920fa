#include "evaluations/sums_balances.h"
#include "evaluations/class_line_counts.h"
#include "evaluations/result_check.h"
#include "evaluations/listing_rows.h"
#include "evaluations/period_months.h"
#include "evaluations/roll_up.h"
#include "model/number_format.h"
#include "model/posting_index.h"
#include "model/transaction_file.h"

#include <cctype>

namespace velmora {
namespace {

constexpr Text3 kAccount{"Konto", "Account", "Compte"};
constexpr Text3 kDescription{"Bezeichnung", "Description", "Intitul\xE9 du compte"};
constexpr Text3 kLatestMonth{"LB", "LM", "DM"};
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

Currency Abs(Currency c) { return c < Currency() ? -c : c; }

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

struct Pair {
    Currency Debit, Credit;
    void Add(Currency amount) {
        if (amount > Currency()) Debit += amount;
        if (amount < Currency()) Credit -= amount;
    }
    Pair operator+(const Pair& o) const { return {Debit + o.Debit, Credit + o.Credit}; }
};

// The eight figures of a class total.
struct ClassSums {
    Pair Opening, Month, Cumulative, Balance;
};

class SumsBuilder {
public:
    SumsBuilder(Session& session, Bookkeeping& bk, const SumsSelection& sel, SumsBalances& out)
        : session_(session), bk_(bk), sel_(sel), out_(out), lang_(session.Language),
          lineCounts_(bk, sel.DetailLevel, sel.SummarizeDebtorsCreditors) {}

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
        const auto [capitalOpening, capital] = CapitalFigures();
        if (!capitalOpening.IsZero() || !capital.IsZero()) {
            SumsRow row = FigureRow(NumberText(bk_.CapitalAccount), session_.Text(kNetAssetsOn) + bk_.PeriodStartText);
            row.Position = bk_.CapitalAccount;
            Sided(row, 3, capitalOpening, 1);
            Sided(row, 9, capital, 1);
            Push(std::move(row));
            lineCounts_.CountLineAt(bk_.CapitalAccount);
        }
        liabilities.Balance.Add(capital);
        liabilities.Opening.Add(capitalOpening);
        const Pair balance = assets.Balance + liabilities.Balance;
        const Pair opening = assets.Opening + liabilities.Opening;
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
        ResultLine(session_.Text(kNetAssetsOn) + sel_.KeyDateText, capital + result, -1);
        Empty();
        Empty();

        // Income-statement part.
        ClassSums expense = ListClass(kExpense, 3, true);
        const Pair expenseListed = expense.Balance;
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
        out_.IncomeResult =
            (expenseListed.Debit - expenseListed.Credit) + (revenue.Balance.Debit - revenue.Balance.Credit);
        if (result < Currency()) {
            Underline('_');
            Total(revenue);
            spacer_ = FifthLineSpacer{};
            ResultLine(session_.Text(kProfit) + span, out_.IncomeResult, -1);
            revenue.Balance.Debit += Abs(result);
        }
        Underline('_');
        Total(revenue);
        Underline('_');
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
        const IndexEntry& last = bk_.PostingIndex[static_cast<std::size_t>(block.BlockLast)];
        if (last.IndexDay > line.LatestPostingDay) {
            line.LatestPostingDay = last.IndexDay;
            const ReadPosting read = ReadEntryAmount(session_, last.IndexRecord);
            line.LatestPostingMonth = DecodeDayCode(read.CurrentTransaction.DayCode).Month;
        }
        for (std::int32_t e = block.BlockFirst; e <= block.BlockLast; ++e) {
            const IndexEntry& entry = bk_.PostingIndex[static_cast<std::size_t>(e)];
            if (entry.IndexDay > sel_.KeyDayRel) continue;
            const Currency amount = ReadEntryAmount(session_, entry.IndexRecord).CurrentAmount;
            line.RunningBalance += amount;
            if (entry.IndexDay <= sel_.PeriodStartRel) line.Amounts[kOpening] += amount;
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
        SumsRow row;
        row.Kind = SumsRowKind::Heading;
        row.Cells[1] = Pick(lang_, heading);
        out_.Rows.push_back(std::move(row));
        Empty();
        spacer_ = FifthLineSpacer{};
        ClassSums sums;
        const int first = bk_.ClassBounds[static_cast<std::size_t>(2 * cls - 1)];
        const int last = bk_.ClassBounds[static_cast<std::size_t>(2 * cls)];
        if (first == 0) return sums;
        RollUpSetup setup;
        setup.DetailLevel = sel_.DetailLevel;
        setup.SummarizeDebtorsCreditors = sel_.SummarizeDebtorsCreditors;
        setup.Language = lang_;
        setup.AmountCount = kFigureCount;
        setup.Progress = &session_.status;
        setup.Accumulate = [this](PendingLine& line, int, const AccountBlock& block) { Accumulate(line, block); };
        setup.WriteLine = [this, &sums, keepsOpening](const PendingLine& line) {
            const Currency opening = line.Amounts[kOpening];
            if (keepsOpening) sums.Opening.Add(opening);
            sums.Month.Debit += line.Amounts[kMonthDebit];
            sums.Month.Credit += line.Amounts[kMonthCredit];
            sums.Cumulative.Debit += line.Amounts[kCumDebit];
            sums.Cumulative.Credit += line.Amounts[kCumCredit];
            SumsRow r = FigureRow(line.NumberText, line.Name);
            r.Position = line.NumberText == " " ? 0 : line.Position;
            if (line.LatestPostingMonth != 0) r.Cells[2] = std::to_string(line.LatestPostingMonth);
            Sided(r, 3, opening, 1);
            Unsided(r, 5, line.Amounts[kMonthDebit]);
            Unsided(r, 6, line.Amounts[kMonthCredit]);
            Unsided(r, 7, line.Amounts[kCumDebit]);
            Unsided(r, 8, line.Amounts[kCumCredit]);
            Sided(r, 9, line.RunningBalance, 1);
            Push(std::move(r));
        };
        const RollUpResult r = RollUpClass(bk_, first, last, setup, progress_);
        lineCounts_.Of(cls) = static_cast<std::int16_t>(r.LineCount);
        sums.Balance = {r.ClassDebitTotal, r.ClassCreditTotal};
        return sums;
    }

    // The capital's opening through the period's first day, like every
    // other line's, and its balance over all its entries, whatever their date.
    std::pair<Currency, Currency> CapitalFigures() {
        Currency opening, balance;
        if (bk_.CapitalAccount == 0) return {opening, balance};
        const AccountBlock block = AccountEntries(bk_, bk_.CapitalAccount);
        if (block.NotFound) return {opening, balance};
        for (std::int32_t e = block.BlockFirst; e <= block.BlockLast; ++e) {
            const IndexEntry& entry = bk_.PostingIndex[static_cast<std::size_t>(e)];
            balance += ReadEntryAmount(session_, entry.IndexRecord).CurrentAmount;
            if (entry.IndexDay <= sel_.PeriodStartRel) opening = balance;
        }
        return {opening, balance};
    }

    std::string NumberText(int position) const {
        if (position < 1 || position > bk_.AccountCount) return "";
        const std::int32_t n = bk_.Accounts[static_cast<std::size_t>(position)].AccountNumber;
        return n != 0 ? std::to_string(n) : "";
    }

    std::string Amount(Currency c) const { return FormatAmount(Abs(c), session_.Numbers); }

    static SumsRow FigureRow(const std::string& number, const std::string& name) {
        SumsRow row;
        row.Kind = SumsRowKind::Line;
        row.Cells[0] = number;
        row.Cells[1] = name;
        return row;
    }

    // A figure in the debit column when sign x amount is positive, in the
    // credit column next to it when negative, in neither when 0.
    void Sided(SumsRow& row, int debitColumn, Currency amount, int sign) const {
        const Currency sided = sign < 0 ? -amount : amount;
        if (sided > Currency()) row.Cells[static_cast<std::size_t>(debitColumn)] = Amount(amount);
        if (sided < Currency()) row.Cells[static_cast<std::size_t>(debitColumn + 1)] = Amount(amount);
    }

    void Unsided(SumsRow& row, int column, Currency amount) const {
        if (!amount.IsZero()) row.Cells[static_cast<std::size_t>(column)] = Amount(amount);
    }

    // Result and net-assets lines show only the balance; a line of 0 is
    // left out.
    void ResultLine(const std::string& label, Currency amount, int sign) {
        if (amount.IsZero()) return;
        SumsRow row = FigureRow("", label);
        Sided(row, 9, amount, sign);
        Push(std::move(row));
    }

    void Push(SumsRow row) {
        out_.Rows.push_back(std::move(row));
        if (spacer_.LineListed()) Empty();
    }

    void Underline(char c) {
        SumsRow row;
        row.Kind = SumsRowKind::Underline;
        for (int col = kSumsFirstFigure; col <= kSumsLastFigure; ++col)
            row.Cells[static_cast<std::size_t>(col)] = std::string(20, c);
        out_.Rows.push_back(std::move(row));
    }

    void Total(const ClassSums& sums) {
        SumsRow row;
        row.Kind = SumsRowKind::Total;
        row.Cells[1] = std::string(35, ' ') + "Total";
        const Currency figures[8] = {sums.Opening.Debit,    sums.Opening.Credit,    sums.Month.Debit,
                                     sums.Month.Credit,     sums.Cumulative.Debit,  sums.Cumulative.Credit,
                                     sums.Balance.Debit,    sums.Balance.Credit};
        for (int i = 0; i < 8; ++i) Unsided(row, kSumsFirstFigure + i, figures[i]);
        out_.Rows.push_back(std::move(row));
    }

    void Empty() { out_.Rows.push_back(SumsRow{}); }

    Session& session_;
    Bookkeeping& bk_;
    const SumsSelection& sel_;
    SumsBalances& out_;
    UiLanguage lang_;
    ClassLineCounts lineCounts_;
    FifthLineSpacer spacer_;
    long progress_ = 0;
};

} // namespace

std::string SumsRow::Text() const { return TabJoined(std::vector<std::string>(Cells.begin(), Cells.end())); }

std::array<SumsCells, 2> SumsHeader(UiLanguage lang, int month, const std::string& KeyDateText) {
    std::array<SumsCells, 2> h;
    h[0][0] = Pick(lang, kAccount);
    h[0][1] = Pick(lang, kDescription);
    h[0][2] = Pick(lang, kLatestMonth);
    h[0][3] = Pick(lang, kOpeningLeft);
    h[0][4] = Pick(lang, kOpeningRight);
    h[0][5] = Pick(lang, kSumFor);
    if (const auto names = MonthName(lang, month)) h[0][6] = names->LongName;
    h[0][7] = Pick(lang, kSumOn);
    h[0][8] = KeyDateText;
    h[0][9] = Pick(lang, kBalanceOn);
    h[0][10] = KeyDateText;
    for (int col = kSumsFirstFigure; col <= kSumsLastFigure; ++col)
        h[1][static_cast<std::size_t>(col)] = Pick(lang, col % 2 == 1 ? kDebit : kCredit);
    return h;
}

SumsSelection PrepareSumsBalances(Session& session, const Bookkeeping& bk, const SumsRequest& request) {
    SumsSelection sel;
    sel.SelectedMonth = request.SelectedMonth;
    sel.DetailLevel = request.DetailLevel;
    sel.SummarizeDebtorsCreditors = request.DetailLevel == 4 ? request.SummarizeDebtorsCreditors : 0;
    const DateCheck check{session.Dates, PeriodMonthsOf(bk), session.Language, session.prompter};
    if (CheckMonthInPeriod(request.SelectedMonth, 1, 1, false, check) != 0) {
        sel.ErrorField = 1;
        return sel;
    }
    const int month = request.SelectedMonth;
    const int days = DaysInMonth(bk, month);
    sel.FromDayRel = DayCodeToRelative(bk, month * 31 - 30);
    sel.KeyDayRel = DayCodeToRelative(bk, month * 31 + days - 31);
    sel.PeriodStartRel = DayCodeToRelative(bk, bk.PeriodStartCode);
    const std::string& year = month < bk.PeriodStartMonth ? bk.PeriodEndYearText : bk.PeriodStartYearText;
    sel.KeyDateText = FormatFullDate(days, month, year, session.Dates);
    const auto names = MonthName(session.Language, month);
    sel.Caption = Upper(bk.BookkeepingName) + session.Text(kCaption) + (names ? names->LongName : std::string());
    return sel;
}

SumsBalances BuildSumsBalances(Session& session, Bookkeeping& bk, const SumsSelection& selection) {
    SumsBalances sums;
    sums.Header = SumsHeader(session.Language, selection.SelectedMonth, selection.KeyDateText);
    EnsureAccountOrder(session, bk, bk.PostingsDirty);
    session.status.ShowProgress(session.Text(kPreparing));
    SumsBuilder(session, bk, selection, sums).Build();
    session.status.FinishProgress();
    session.status.HideProgress();
    sums.Mismatch = ResultsDisagree(session, bk, sums.IncomeResult, sums.BalanceSheetResult);
    return sums;
}

} // namespace velmora
