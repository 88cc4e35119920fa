/*
 * Plans one account. Show checks an account position and calls Rebuild, which reads the account's
 * plan record from the planning file. When needsRecalc_ is set, Rebuild also sums the posted
 * amounts per calendar month into actual_. BuildTable then turns the record and those sums into
 * table_: the month lines, totals, averages and percentage of budget. ApplyInput checks an amount
 * or copy letter and a month range, writes a changed copy of the record and rebuilds. Lookup, a
 * change of position and PostingsChanged set needsRecalc_, and only Rebuild clears it.
 * OpenPlanFile must succeed before any record is read or written.
 */
#include "planning/account_plan.h"

#include "evaluations/period_months.h"
#include "model/amount_entry.h"
#include "model/posting_index.h"
#include "model/transaction_file.h"
#include "posting/posting_rules.h"

#include <cctype>
#include <cstdlib>

namespace velmora {
namespace {

constexpr Text3 kErrorTitle{"Fehler", "Error", "Erreur"};
constexpr Text3 kWrongOrder{"Falsche Reihenfolge 'Von:'- 'Bis:'!", "Wrong sequence of 'From:'- 'To:'!",
                            "Mauvaise s\xE9quence 'Du:'- 'Au:'!"};
// A planning value is kept in 32 bits and read back only up to this limit.
constexpr Text3 kPlanValueTooLarge{"Planungswerte k\xF6nnen h\xF6" "chstens 175'000'000 betragen!",
                                   "Planning values cannot exceed 175,000,000!",
                                   "Les valeurs de planification ne peuvent pas d\xE9passer 175'000'000!"};

// Every refusal in this file uses the same error box: the text in the session's language, the
// error title, an exclamation icon and an OK button.
void Refuse(Session& session, const Text3& text) {
    session.prompter.Show({session.Text(text), session.Text(kErrorTitle), MessageIcon::Exclamation, MessageButtons::Ok});
}

// The calendar months of the period in period order.
std::vector<int> MonthsOfPeriod(const Bookkeeping& bk) {
    std::vector<int> months;
    // The month wraps with m % 12 + 1, so 12 is followed by 1. For a period starting in July with
    // 12 months, this gives 7..12 and then 1..6.
    for (int m = bk.PeriodStartMonth, n = 0; n < PeriodMonthCount(bk); ++n, m = m % 12 + 1) months.push_back(m);
    return months;
}

// The reference points into the record passed in, so the caller's assignment changes that record.
// Any kind other than LastYear or Budget selects Estimate.
std::int32_t& ValueOf(PlanRecord& record, PlanSeriesKind series, int month) {
    PlanSeries& s = series == PlanSeriesKind::LastYear ? record.LastYear
                    : series == PlanSeriesKind::Budget ? record.Budget
                                                       : record.Estimate;
    return s[static_cast<std::size_t>(month)];
}

// With no months (zero or fewer), the average is zero and nothing is divided. Otherwise the ticks
// are divided as integers, which truncates toward zero.
Currency Average(Currency total, int months) {
    return months <= 0 ? Currency() : Currency::FromTicks(total.Ticks() / months);
}

} // namespace

int PeriodMonthCount(const Bookkeeping& bk) {
    if (bk.PeriodStartMonth < 1 || bk.PeriodEndMonth < 1) return 0;
    // A period that crosses the year end gives a count of zero or less, and 12 is added. For
    // example, October to March gives 3 - 10 + 1 = -6, then 6. Start 4 and end 3 gives 0, then 12.
    // An unset month (below 1) gives 0.
    const int count = bk.PeriodEndMonth - bk.PeriodStartMonth + 1;
    return count <= 0 ? count + 12 : count;
}

int BisherMonthCount(const Bookkeeping& bk) {
    // No last complete month means no 'Bisher' months. Otherwise the count wraps past December
    // like PeriodMonthCount. For example, start 10 and last month 1 gives -8 + 12 = 4.
    if (bk.LastCompleteMonth == 0) return 0;
    const int count = bk.LastCompleteMonth - bk.PeriodStartMonth + 1;
    return count <= 0 ? count + 12 : count;
}

AccountPlanning::AccountPlanning(Session& session, Bookkeeping& bk) : session_(session), bk_(bk) {}

bool AccountPlanning::OpenPlanFile() {
    // Books without a planning file first get one with a zero record for every account.
    // InitialisePlanFile returns 0 on success.
    if (bk_.PlanFileReady == 0) return InitialisePlanFile(session_, bk_) == 0;
    return velmora::OpenPlanFile(session_, bk_.BookkeepingName);
}

int AccountPlanning::Lookup(std::string_view numberText) {
    // Any typed number forces the actual figures to be summed again on the next Rebuild, even if
    // it names the account already shown.
    needsRecalc_ = true;
    return AccountPositionOf(bk_, std::string(numberText));
}

bool AccountPlanning::Show(int position) {
    if (CheckDetailAccount(session_, bk_, position, 0).ErrorField != 0) return false;
    // Positions from ClassBounds[1] through ClassBounds[4] are refused, so only the remaining
    // classes can be planned.
    if (position >= bk_.ClassBounds[1] && position <= bk_.ClassBounds[4]) {
        Refuse(session_, kOnlyExpenseAndRevenue);
        return false;
    }
    // The postings are summed again only for a new account or when a caller has already set the
    // flag.
    if (position != position_) needsRecalc_ = true;
    position_ = position;
    Rebuild();
    return true;
}

void AccountPlanning::SetFixed(bool fixed) {
    // Only the fixed flag changes, so the table is rebuilt from the current record and sums
    // without rereading. This updates FixWarning. StructureDirty makes the flag part of the saved
    // structure.
    bk_.Accounts[static_cast<std::size_t>(position_)].AccountPlanFixed = fixed ? 1 : 0;
    bk_.StructureDirty = 1;
    BuildTable();
}

void AccountPlanning::Rebuild() {
    // The record is reread from the file each time, so record_ always reflects what the file holds
    // after a write.
    record_ = ReadPlanRecord(session_, bk_, position_);
    if (needsRecalc_) SumActualFigures();
    needsRecalc_ = false;
    BuildTable();
}

// The balance of each month's postings, on the side the class is read:
// an expense as debited, a revenue as credited.
void AccountPlanning::SumActualFigures() {
    actual_.fill(Currency());
    // The account's entries are looked up as one block of the posting index, which
    // EnsureAccountOrder prepares first. If the account has no block, every month stays zero.
    EnsureAccountOrder(session_, bk_);
    const AccountBlock block = AccountEntries(bk_, position_);
    if (block.NotFound != 0) return;
    // Positions from ClassBounds[7] on are read as revenue, so their credits, which are negative
    // amounts, are summed as positive figures.
    const bool revenue = position_ >= bk_.ClassBounds[7];
    for (std::int32_t e = block.BlockFirst; e <= block.BlockLast; ++e) {
        const IndexEntry& entry = bk_.PostingIndex[static_cast<std::size_t>(e)];
        // The relative day code is read as 31 days per month: codes 1..31 give month 1, and 32..62
        // give month 2. Codes outside the twelve months are skipped, as are entries whose amount
        // cannot be read.
        const int month = (RelativeToDayCode(bk_, entry.IndexDay) - 1) / 31 + 1;
        if (month < 1 || month > 12) continue;
        const ReadPosting read = ReadEntryAmount(session_, entry.IndexRecord);
        if (!read.ok) continue;
        actual_[static_cast<std::size_t>(month)] += revenue ? -read.CurrentAmount : read.CurrentAmount;
    }
}

void AccountPlanning::BuildTable() {
    PlanTable t;
    for (const int m : MonthsOfPeriod(bk_)) {
        PlanMonthLine line;
        line.Month = m;
        line.LastYear = record_.LastYear[static_cast<std::size_t>(m)];
        line.Budget = record_.Budget[static_cast<std::size_t>(m)];
        // Months inside the 'Bisher' range show the posted sum and count toward ActualTotal. The
        // other months show the stored estimate, with the posted sum beside it.
        line.Bisher = ClassifyMonth(bk_, m).inActual != 0;
        const Currency actual = actual_[static_cast<std::size_t>(m)];
        if (line.Bisher) {
            line.ActualOrEstimate = actual;
            t.ActualTotal += actual;
        } else {
            line.ActualOrEstimate = Currency::FromUnits(record_.Estimate[static_cast<std::size_t>(m)]);
            line.ShowsActualSoFar = true;
            line.ActualSoFar = actual;
        }
        t.LastYearTotal += line.LastYear;
        t.BudgetTotal += line.Budget;
        t.ActualPlusEstimateTotal += line.ActualOrEstimate;
        t.Months.push_back(line);
    }
    // c is the period's month count and f its 'Bisher' part. The estimate average therefore
    // divides only the non-'Bisher' months' estimates by c - f. For example, 12 months with 4
    // 'Bisher' months gives 8.
    const int c = PeriodMonthCount(bk_), f = BisherMonthCount(bk_);
    const Currency estimates = t.ActualPlusEstimateTotal - t.ActualTotal;
    t.Averages = {Average(Currency::FromUnits(t.LastYearTotal), c), Average(Currency::FromUnits(t.BudgetTotal), c),
                  Average(t.ActualTotal, f), Average(estimates, c - f), Average(t.ActualPlusEstimateTotal, c)};
    if (t.BudgetTotal != 0) {
        // The ticks of the actual total divided by the whole-unit budget, times 100, give the
        // actual as a percentage of the budget in units. For example, actual 1500 against budget
        // 2000 gives 75. Results of zero or less, or of 999 and more, leave PercentOfBudget empty.
        const std::int64_t percent =
            WholeUnits(Currency::FromTicks(t.ActualTotal.Ticks() * 100 / t.BudgetTotal));
        if (percent > 0 && percent < 999) t.PercentOfBudget = percent;
    }
    // The warning is shown only for a fixed account whose budget total exceeds its actual plus
    // estimate total.
    t.FixWarning = bk_.Accounts[static_cast<std::size_t>(position_)].AccountPlanFixed == 1 &&
                   Currency::FromUnits(t.BudgetTotal) > t.ActualPlusEstimateTotal;
    table_ = std::move(t);
}

// The amount as a whole number, a half to the even neighbour; refused
// when it cannot be read or kept.
std::optional<std::int64_t> AccountPlanning::ReadPlanValue(std::string_view text) {
    const std::optional<Currency> amount = ReadAmount(text, session_.Numbers);
    if (!amount) {
        Refuse(session_, kIllegalAmount);
        return std::nullopt;
    }
    const std::int64_t whole = WholeUnits(*amount);
    // The limit check comes before narrowing, so the value later stored as 32 bits always fits.
    if (std::llabs(whole) > kPlanValueLimit) {
        Refuse(session_, kPlanValueTooLarge);
        return std::nullopt;
    }
    return whole;
}

PlanInputField AccountPlanning::ApplyInput(PlanSeriesKind series, std::string_view amountText, int fromMonth,
                                           int toMonth) {
    // A letter copies another series: last year's figures for "V", "L" or
    // "P" (budget and estimate), the budget for "B" (estimate).
    std::string letter(amountText);
    // Only a single character is upper-cased, so "v" copies like "V". Longer text is read as an
    // amount.
    if (letter.size() == 1) letter[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
    const bool fromLastYear = series != PlanSeriesKind::LastYear && (letter == "V" || letter == "L" || letter == "P");
    const bool fromBudget = series == PlanSeriesKind::Estimate && letter == "B";
    std::optional<std::int64_t> value;
    // The value is read only when the input is not a copy letter. A letter that does not apply to
    // the series, such as "B" for the budget, is read as an amount and refused with the
    // illegal-amount message.
    if (!fromLastYear && !fromBudget && !(value = ReadPlanValue(amountText))) return PlanInputField::Amount;

    const DateCheck check{session_.Dates, PeriodMonthsOf(bk_), session_.Language, session_.prompter};
    const int mode = static_cast<int>(series);
    if (CheckMonthInPeriod(fromMonth, 1, mode, false, check) != 0) return PlanInputField::From;
    if (CheckMonthInPeriod(toMonth, 1, mode, false, check) != 0) return PlanInputField::To;
    // Both months are compared by their place in the period, not their calendar number. In a
    // period from October, November to February is accepted, but February to November is refused.
    if (PeriodMonthOrder(bk_, toMonth) < PeriodMonthOrder(bk_, fromMonth)) {
        Refuse(session_, kWrongOrder);
        return PlanInputField::From;
    }
    // The change is made on a copy, so record_ stays as it was if the write fails.
    PlanRecord changed = record_;
    // The loop wraps past December and ends after writing toMonth. For example, 11 to 2 writes 11,
    // 12, 1 and 2. Equal months write one month.
    for (int m = fromMonth;; m = m % 12 + 1) {
        const std::size_t i = static_cast<std::size_t>(m);
        ValueOf(changed, series, m) = fromLastYear ? changed.LastYear[i]
                                      : fromBudget ? changed.Budget[i]
                                                   : static_cast<std::int32_t>(*value);
        if (m == toMonth) break;
    }
    // A failed write has already been reported by WritePlanRecord. The focus goes back to the
    // amount.
    if (!WritePlanRecord(session_, position_, changed)) return PlanInputField::Amount;
    Rebuild();
    return PlanInputField::None;
}

} // namespace velmora
