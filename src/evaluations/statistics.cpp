/*
 * Builds the revenue and expenditure statistics and the liquidity statistics as listings of
 * monthly sums, computes monthly averages, and keeps the list of liquidity accounts. The compute
 * functions walk each account's block of the index through WalkAccount into MonthlySums arrays
 * indexed by calendar month 1 to 12; BuildStatistics then lays them out in period order from the
 * period's start month to the latest posting's month, cumulating them for liquidity. Every
 * computation first puts the index into account order, because WalkAccount reads contiguous
 * account blocks. The liquidity accounts sit in bk.LiquidityAccount from index 1, kept sorted, and
 * adding or removing one marks the structure changed.
 */
#include "evaluations/statistics.h"

#include "evaluations/balance_walk.h"
#include "evaluations/period_months.h"
#include "model/number_format.h"
#include "model/posting_index.h"
#include "model/transaction_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velmora {
namespace {

constexpr Text3 kFehler{"Fehler", "Error", "Erreur"};
constexpr Text3 kAlreadyListed{"Das Konto geh\xF6rt bereits zur Liste der Liquidit\xE4tskonten.",
                               "This account has already been allocated.", "Ce compte a d\xE9j\xE0 \xE9t\xE9 attribu\xE9"};
// The list has room for fourteen; a fifteenth is refused rather than lost.
constexpr Text3 kListFull{"Es k\xF6nnen h\xF6" "chstens 14 Liquidit\xE4tskonten angegeben werden.",
                          "At most 14 liquidity accounts can be allocated.",
                          "Au maximum 14 comptes liquidit\xE9 peuvent \xEAtre attribu\xE9s."};

constexpr Text3 kMonthTitle{"Monat", "Month", "Mois"};
constexpr Text3 kRevenueTitle{"Ertrag", "Revenue", "Revenu"};
constexpr Text3 kExpenditureTitle{"Aufwand", "Expenditure", "D\xE9penses"};
constexpr Text3 kDifferenceTitle{"Differenz", "Difference", "Diff\xE9rence"};
constexpr Text3 kDebitTitle{"Soll", "Debit", "D\xE9" "bit"};
constexpr Text3 kCreditTitle{"Haben", "Credit", "Cr\xE9" "dit"};
constexpr Text3 kLiquidityTitle{"Liquidit\xE4t", "Liquidity", "Liquidit\xE9"};

constexpr Text3 kTitleRevenueExpenditure{"Aufwand- und Ertragsstatistik:", "Expenditure and revenue statistics:",
                                         "Statistique d\xE9penses et revenu:"};
constexpr Text3 kTitleLiquidity{"Liquidit\xE4tsstatistik:", "Liquidity statistics:", "Statistique liquidit\xE9:"};

constexpr Text3 kPanelHeading{"Monatsdurchschnitte", "Monthly averages:", "Moyennes mensuelles:"};
constexpr Text3 kPanelTitle{"    Monatsdurchschnitte (", "    Monthly averages (", "    Moyennes mensuelles ("};
constexpr Text3 kPanelClosing{" Monate):", " months):", " mois):"};
constexpr Text3 kPanelRevenue{"    Ertrag:        ", "    Revenue:        ", "    Revenu:         "};
constexpr Text3 kPanelExpenditure{"    Aufwand:    ", "    Expenditure:    ", "    D\xE9penses:      "};
constexpr Text3 kPanelBalance{"    Saldo:         ", "    Balance:         ", "    Solde:            "};

// Shows the refusal as an error box with an OK button.
void Refuse(Session& session, const Text3& text) {
    session.prompter.Show({session.Text(text), session.Text(kFehler), MessageIcon::Exclamation, MessageButtons::Ok});
}

// Each entry of the account at `position`: its signed amount and calendar month.
template <typename Add>
bool WalkAccount(Session& session, const Bookkeeping& bk, int position, Add add) {
    // An account that was not found, or has no entries, adds nothing and counts as success; only a
    // failed read returns false, which stops the walk at that entry.
    if (position < 1) return true;
    const AccountBlock block = AccountEntries(bk, position);
    if (block.NotFound) return true;
    for (std::int32_t e = block.BlockFirst; e <= block.BlockLast; ++e) {
        const ReadPosting read = ReadEntryAmount(session, bk.PostingIndex[static_cast<std::size_t>(e)].IndexRecord);
        if (!read.ok) return false;
        // The callback gets the entry's calendar month, 1 to 12, and its signed amount.
        add(EntryDate(bk, e).Month, read.CurrentAmount);
    }
    return true;
}

std::int64_t Units(Currency amount) {
    // Ticks become whole units rounded half away from zero, so 2.5 units give 3 and -2.5 give -3.
    const long double units = static_cast<long double>(amount.Ticks()) / Currency::kTicksPerUnit;
    return static_cast<std::int64_t>(std::round(units));
}

void AddMonthRow(Listing& listing, const std::string& name, Currency a, Currency b) {
    // Each of the four values is rounded on its own, so the difference column can differ by one
    // from the difference of the rounded columns: 1.6 and 0.4 show as 2 and 0, their difference of
    // 1.2 as 1.
    std::array<ListingValue, kStatColumns> values{listing.AddText(name), WholeAmount{Units(a)}, WholeAmount{Units(b)},
                                                  WholeAmount{Units(a - b)}};
    ListingRow row;
    row.Kind = ListingRowKind::Line;
    listing.Add(row, values);
}

void AddTotals(Listing& listing, const MonthlySums& sums) {
    // An underline row separates the months from the total row.
    AppendRule(listing, ListingRowKind::Underline);
    std::array<ListingValue, kStatColumns> values{listing.AddText("Total"), WholeAmount{Units(sums.TotalA)},
                                                  WholeAmount{Units(sums.TotalB)},
                                                  WholeAmount{Units(sums.TotalA - sums.TotalB)}};
    ListingRow row;
    row.Kind = ListingRowKind::Total;
    listing.Add(row, values);
}

ListingColumn Column(ColumnId id, std::string title, ListingAlign align) {
    ListingColumn c;
    c.Id = id;
    c.Title = std::move(title);
    c.Align = c.TitleAlign = align;
    return c;
}

Currency Divided(Currency amount, double months) {
    // The tick count is divided by the fractional number of months and rounded to whole ticks;
    // 1000 ticks over 2.5 months give 400.
    return Currency::FromTicks(static_cast<std::int64_t>(std::llround(static_cast<double>(amount.Ticks()) / months)));
}

} // namespace

MonthlySums ComputeRevenueExpense(Session& session, Bookkeeping& bk) {
    EnsureAccountOrder(session, bk);
    MonthlySums sums;
    // Positions from ClassBounds[5] to ClassBounds[8] are walked; those at or above ClassBounds[7]
    // count as revenue and those at or below ClassBounds[6] as expenditure.
    const int firstRevenue = bk.ClassBounds[7], lastExpense = bk.ClassBounds[6];
    // The loop does not run when ClassBounds[5] is below 1, and it stops after the first failed
    // read.
    for (int j = bk.ClassBounds[5]; j >= 1 && j <= bk.ClassBounds[8] && !sums.ReadFailed; ++j) {
        const bool revenue = j >= firstRevenue, expense = j <= lastExpense;
        sums.ReadFailed = !WalkAccount(session, bk, j, [&](int m, Currency amount) {
            // Revenue enters with its sign reversed, so a revenue entry of -100 adds 100 to A and
            // to TotalA; expenditure is added as it stands to B.
            if (revenue) sums.A[static_cast<std::size_t>(m)] -= amount, sums.TotalA -= amount;
            if (expense) sums.B[static_cast<std::size_t>(m)] += amount, sums.TotalB += amount;
        });
    }
    return sums;
}

MonthlySums ComputeLiquidity(Session& session, Bookkeeping& bk) {
    EnsureAccountOrder(session, bk);
    MonthlySums sums;
    // Liquidity accounts are looked up by number; one that is no longer in the chart gives a
    // position below 1 and adds nothing.
    for (int i = 1; i <= bk.LiquidityAccountCount && !sums.ReadFailed; ++i) {
        const int position = FindAccount(bk, bk.LiquidityAccount[static_cast<std::size_t>(i)]);
        sums.ReadFailed = !WalkAccount(session, bk, position, [&](int m, Currency amount) {
            // Inflows go to A and outflows to B as positive amounts, so an entry of -50 adds 50 to
            // B; zero amounts add nothing.
            if (amount > Currency()) sums.A[static_cast<std::size_t>(m)] += amount;
            if (amount < Currency()) sums.B[static_cast<std::size_t>(m)] -= amount;
        });
    }
    return sums;
}

std::vector<ListingColumn> StatisticsColumns(StatisticsKind kind, UiLanguage lang) {
    const bool liquidity = kind == StatisticsKind::Liquidity;
    // For liquidity the two amount columns are debit and credit; otherwise the revenue column
    // comes before expenditure, under the credit and debit ids.
    const ColumnSpec specs[kStatColumns] = {
        {ColumnId::Text, kMonthTitle, 600, ListingAlign::Left, 10},
        {liquidity ? ColumnId::Debit : ColumnId::Credit, liquidity ? kDebitTitle : kRevenueTitle, 1255, ListingAlign::Right, 16},
        {liquidity ? ColumnId::Credit : ColumnId::Debit, liquidity ? kCreditTitle : kExpenditureTitle, 1255, ListingAlign::Right, 16},
        {ColumnId::Balance, liquidity ? kLiquidityTitle : kDifferenceTitle, 1250, ListingAlign::Right, 17},
    };
    return ColumnsOf(specs, lang);
}

std::string StatisticsTitle(StatisticsKind kind, UiLanguage lang) {
    return Pick(lang, kind == StatisticsKind::Liquidity ? kTitleLiquidity : kTitleRevenueExpenditure);
}

std::optional<double> MonthsElapsed(const Bookkeeping& bk) {
    const LatestDates d = LatestPostingDates(bk);
    // The period's start as months already gone by in the calendar year, counting 30 days to a
    // month: a start on 1 April gives 3.
    const double s = bk.PeriodStartMonth - 1 + (bk.PeriodStartDay - 1) / 30.0;
    std::optional<double> months;
    // Within one calendar year, the months run from the start to the latest posting: a start on 1
    // April and a latest posting on 16 June give 5 + 15/30 - 3 = 2.5.
    if (bk.PeriodEndMonth >= bk.PeriodStartMonth || d.SecondMonth == 0) months = d.Month - 1 + (d.Day - 1) / 30.0 - s;
    // When the second date's month lies before the start month, the months to the year's end are
    // added to those of the following year: a start on 1 October and a second date of 11 February
    // give 12 - 9 + 1 + 10/30, about 4.33.
    if (d.SecondMonth != 0 && d.SecondMonth < bk.PeriodStartMonth)
        months = 12 - s + d.SecondMonth - 1 + (d.SecondDay - 1) / 30.0;
    // Under some two days the averages would mean nothing (and below zero
    // days divide by zero).
    if (!months || *months < 0.08) return std::nullopt;
    return months;
}

std::optional<Statistics> BuildStatistics(Session& session, Bookkeeping& bk, StatisticsKind kind) {
    // A liquidity statistics without liquidity accounts is refused with a message and nothing is
    // built.
    if (kind == StatisticsKind::Liquidity && bk.LiquidityAccountCount == 0) {
        Refuse(session, kNoLiquidityAccounts);
        return std::nullopt;
    }
    const MonthlySums sums =
        kind == StatisticsKind::Liquidity ? ComputeLiquidity(session, bk) : ComputeRevenueExpense(session, bk);
    Statistics out;
    Listing& listing = out.Shown;
    listing.Language = session.Language;
    listing.Caption = StatisticsTitle(kind, session.Language);
    listing.Columns = StatisticsColumns(kind, session.Language);
    // A failed read returns the listing with its caption and columns but no rows, marked
    // ReadFailed.
    if (sums.ReadFailed) {
        listing.Status = ListingStatus::ReadFailed;
        return out;
    }
    Currency cumulatedA, cumulatedB;
    // The months run in period order, so positions past 12 wrap to the calendar month: a start
    // month of 10 and a last position of 14 give October to February.
    const int last = PeriodMonthOrder(bk, LatestPostingMonth(bk));
    for (int i = bk.PeriodStartMonth; i <= last; ++i) {
        const auto m = static_cast<std::size_t>(i > 12 ? i - 12 : i);
        const std::string name = MonthName(session.Language, i).value_or(MonthNames{}).ShortName;
        // Liquidity rows show running totals from the period's start, so their last column is the
        // cumulative liquidity.
        if (kind == StatisticsKind::Liquidity) {
            cumulatedA += sums.A[m];
            cumulatedB += sums.B[m];
            AddMonthRow(listing, name, cumulatedA, cumulatedB);
        } else {
            AddMonthRow(listing, name, sums.A[m], sums.B[m]);
        }
    }
    // Liquidity gets neither a total row nor averages.
    if (kind == StatisticsKind::Liquidity) return out;
    AddTotals(listing, sums);
    // Averages are left out when MonthsElapsed finds too short a time.
    if (const std::optional<double> months = MonthsElapsed(bk))
        out.Averages = MonthlyAverages{*months, Divided(sums.TotalA, *months), Divided(sums.TotalB, *months),
                                       Divided(sums.TotalA - sums.TotalB, *months)};
    return out;
}

Listing LiquidityByAccount(Session& session, Bookkeeping& bk) {
    EnsureAccountOrder(session, bk);
    Listing listing;
    listing.Language = session.Language;
    listing.Caption = StatisticsTitle(StatisticsKind::Liquidity, session.Language);
    listing.Columns.push_back(Column(ColumnId::Text, Pick(session.Language, kMonthTitle), ListingAlign::Left));
    const int first = bk.PeriodStartMonth, last = PeriodMonthOrder(bk, LatestPostingMonth(bk));
    // The month count is kept at zero when the latest posting's position lies before the start
    // month.
    const std::size_t months = static_cast<std::size_t>(std::max(last - first + 1, 0));
    std::vector<std::vector<Currency>> balances;
    for (const LiquidityEntry& account : LiquidityList(bk)) {
        // net is indexed by calendar month 1 to 12; element 0 stays unused.
        std::array<Currency, 13> net{};
        if (!WalkAccount(session, bk, FindAccount(bk, account.Number),
                         [&net](int m, Currency amount) { net[static_cast<std::size_t>(m)] += amount; })) {
            // A failed read returns the listing with the columns added so far, marked ReadFailed.
            listing.Status = ListingStatus::ReadFailed;
            return listing;
        }
        // cumulated[k] holds the account's balance at the end of the k-th month of the period.
        std::vector<Currency> cumulated(months);
        Currency sum;
        for (std::size_t k = 0; k < months; ++k) {
            const int i = first + static_cast<int>(k);
            sum += net[static_cast<std::size_t>(i > 12 ? i - 12 : i)];
            cumulated[k] = sum;
        }
        balances.push_back(std::move(cumulated));
        // Each account gets a column titled with its number and name; the name is empty when the
        // account was not found.
        listing.Columns.push_back(
            Column(ColumnId::Balance, std::to_string(account.Number) + " " + account.Name, ListingAlign::Right));
    }
    listing.Columns.push_back(Column(ColumnId::Balance, Pick(session.Language, kLiquidityTitle), ListingAlign::Right));
    // One row per month: each account's balance is rounded on its own, while the total is the
    // unrounded sum rounded once.
    for (std::size_t k = 0; k < months; ++k) {
        std::vector<ListingValue> values{
            listing.AddText(MonthName(session.Language, first + static_cast<int>(k)).value_or(MonthNames{}).ShortName)};
        Currency sum;
        for (const std::vector<Currency>& account : balances) {
            values.push_back(WholeAmount{Units(account[k])});
            sum += account[k];
        }
        values.push_back(WholeAmount{Units(sum)});
        ListingRow row;
        row.Kind = ListingRowKind::Line;
        listing.Add(row, values);
    }
    return listing;
}

std::string MonthsText(double months) {
    // Adding 0.005 and flooring to hundredths rounds half up to two decimals: 2.4966 becomes 2.50
    // and is shown as 2.5, and 3.0 is shown as 3.
    const double cut = std::floor(100 * (months + 0.005)) / 100;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", cut);
    std::string text = buffer;
    // snprintf follows the C locale the program never changes: a point.
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

std::vector<std::string> AveragesPanelLines(const MonthlyAverages& a, const NumberSettings& ns, UiLanguage lang) {
    // Empty lines separate the title and the three amount lines.
    return {"",
            Pick(lang, kPanelTitle) + MonthsText(a.Months) + Pick(lang, kPanelClosing),
            "",
            Pick(lang, kPanelRevenue) + FormatWholeAmount(a.Revenue, ns),
            "",
            Pick(lang, kPanelExpenditure) + FormatWholeAmount(a.Expenditure, ns),
            "",
            Pick(lang, kPanelBalance) + FormatWholeAmount(a.Balance, ns)};
}

std::string AveragesPanelHeading(UiLanguage lang) { return Pick(lang, kPanelHeading); }

// The list follows bk.LiquidityAccount from index 1; an account missing from the chart keeps its
// number with an empty name.
std::vector<LiquidityEntry> LiquidityList(const Bookkeeping& bk) {
    std::vector<LiquidityEntry> list;
    for (int i = 1; i <= bk.LiquidityAccountCount; ++i) {
        const std::int32_t number = bk.LiquidityAccount[static_cast<std::size_t>(i)];
        const int p = FindAccount(bk, number);
        list.push_back({number, p > 0 ? bk.Accounts[static_cast<std::size_t>(p)].AccountName : std::string()});
    }
    return list;
}

std::vector<LiquidityEntry> LiquidityCandidates(const Bookkeeping& bk) {
    std::vector<LiquidityEntry> list;
    // Candidates are the accounts of level 4 at positions up to ClassBounds[4], never past the
    // number of accounts.
    for (int p = 1; p <= bk.ClassBounds[4] && p <= bk.AccountCount; ++p) {
        const AccountRow& a = bk.Accounts[static_cast<std::size_t>(p)];
        if (a.AccountLevel == 4) list.push_back({a.AccountNumber, a.AccountName});
    }
    return list;
}

bool AddLiquidityAccount(Session& session, Bookkeeping& bk, std::int32_t number) {
    // The accounts are stored from index 1, so first to end covers exactly those listed.
    const auto first = bk.LiquidityAccount.begin() + 1;
    const auto end = first + bk.LiquidityAccountCount;
    // A number already listed is refused before the size check, even when the list is full.
    if (std::find(first, end, number) != end) {
        Refuse(session, kAlreadyListed);
        return false;
    }
    if (bk.LiquidityAccountCount >= kMaxLiquidityAccounts) {
        Refuse(session, kListFull);
        return false;
    }
    // The count is raised first and the number stored at the new last index, then the listed range
    // is sorted in ascending order.
    bk.LiquidityAccount[static_cast<std::size_t>(++bk.LiquidityAccountCount)] = number;
    std::sort(first, first + bk.LiquidityAccountCount);
    bk.StructureDirty = 1;
    return true;
}

void RemoveLiquidityAccount(Bookkeeping& bk, int p) {
    // p is a position in the list from 0, which is element p + 1; any position outside the list
    // changes nothing.
    if (p < 0 || p >= bk.LiquidityAccountCount) return;
    const auto first = bk.LiquidityAccount.begin() + 1;
    // The last account moves into the freed place, the old last slot is zeroed and the shorter
    // list is sorted again: removing position 0 from 10, 20, 30 leaves 20, 30.
    bk.LiquidityAccount[static_cast<std::size_t>(p + 1)] = bk.LiquidityAccount[static_cast<std::size_t>(bk.LiquidityAccountCount)];
    bk.LiquidityAccount[static_cast<std::size_t>(bk.LiquidityAccountCount)] = 0;
    --bk.LiquidityAccountCount;
    std::sort(first, first + bk.LiquidityAccountCount);
    bk.StructureDirty = 1;
}

} // namespace velmora
