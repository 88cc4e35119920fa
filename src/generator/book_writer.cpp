/*
 * Fills a Bookkeeping as the program's own editors would. AddAccount, SetPeriod and DefineTax
 * write chart rows, the period and the standard-posting definitions straight into its tables, and
 * CloseChart checks the class structure and then stores it. BookWriter::Post turns each value into
 * the text the posting form holds, then checks capacity, validates, and stores the posting with
 * its linked sub-posting. Delete removes a posting by number.
 */
#include "generator/book_writer.h"
#include "model/amount_entry.h"
#include "chart/chart_classes.h"
#include "model/transaction_record.h"
#include "posting/held_postings.h"
#include "posting/posting_rules.h"
#include "posting/posting_store.h"
#include "posting/sub_posting.h"

#include <algorithm>

namespace velmora::generator {

void AddAccount(Bookkeeping& bk, std::int32_t number, const std::string& name, int level, int kind) {
    // Rows are 1-based: the count is raised first, so the first call fills Accounts[1].
    AccountRow& row = bk.Accounts[static_cast<std::size_t>(++bk.AccountCount)];
    row.AccountNumber = number;
    row.AccountName = name;
    row.AccountLevel = static_cast<std::int16_t>(level);
    // Only level 4 gets type 2; levels 1 to 3 get type 1.
    row.AccountType = static_cast<std::int16_t>(level == 4 ? 2 : 1);
    row.AccountKind = static_cast<std::int16_t>(kind);
}

void SetPeriod(Bookkeeping& bk, int startMonth, const std::string& startYear, int endDay, int endMonth,
               const std::string& endYear) {
    bk.PeriodStartDay = 1;
    bk.PeriodStartMonth = static_cast<std::int16_t>(startMonth);
    bk.PeriodStartCode = bk.PeriodFirstMonthCode = static_cast<std::int16_t>(DayCodeOf(1, startMonth));
    bk.PeriodStartYearText = startYear;
    bk.PeriodEndDay = static_cast<std::int16_t>(endDay);
    bk.PeriodEndMonth = static_cast<std::int16_t>(endMonth);
    bk.PeriodEndCode = static_cast<std::int16_t>(DayCodeOf(endDay, endMonth));
    bk.PeriodEndYearText = endYear;
    bk.LastCompleteMonthText = "0";
    bk.PeriodMissing = 0;
}

void DefineTax(Bookkeeping& bk, const TaxDefinition& d) {
    StandardDefinition& row = bk.Standards[static_cast<std::size_t>(d.Row)];
    row.StandardPosting = {"", "", d.FactorText, std::to_string(d.OwnAccount), "", d.Template};
    row.StandardType = d.StandardType;
    row.TaxAccountOfDef = d.OwnAccount;
    row.LinkedCount = static_cast<std::int16_t>(d.Linked.size());
    // The storage grows first when this definition links more accounts than any before, so the
    // 1-based copy below fits. The full chart's input definition links 160 accounts.
    if (row.LinkedCount > bk.LinkedMax) ResizeLinkedAccounts(bk, row.LinkedCount);
    for (std::size_t j = 0; j < d.Linked.size(); ++j) row.LinkedAccounts[j + 1] = d.Linked[j];
    // This is the highest row defined, not the number of calls: defining row 2 and then row 1
    // leaves it at 2.
    bk.StandardCount = static_cast<std::int16_t>(std::max<int>(bk.StandardCount, d.Row));
}

bool CloseChart(Session& session, Bookkeeping& bk) {
    const ClassRanges ranges = ComputeClassRanges(session, bk, 0, true);
    if (ranges.ErrorField != 0 || !ClassOrderHolds(ranges) || !DebtorBlockHolds(bk, ranges) ||
        !CreditorBlockHolds(bk, ranges))
        return false;
    StoreClassStructure(session, bk, ranges);
    // The structure is stored even when this returns false.
    return bk.CapitalAccount != 0 && bk.InterimAccount != 0;
}

int BookWriter::Post(int day, int month, Currency amount, std::int32_t account, std::int32_t counter,
                     const std::string& text) {
    // A made-up text that a record cannot keep whole is a fault of the
    // generator's, not a text to be cut.
    if (text.size() > kPostingTextSize) return 0;
    PostingEntry entry;
    // Date and amount are formatted with the session's settings, so validation reads them back as
    // typed input.
    entry.PostingDateText = FormatShortDate(day, month, session_.Dates);
    entry.PostingAmountText = AmountEntryText(amount, session_.Numbers);
    entry.PostingAccountText = std::to_string(account);
    entry.PostingCounterText = std::to_string(counter);
    entry.PostingText = text;
    if (CheckPostingCapacity(session_, bk_, 0) != 0) return 0;
    if (ValidatePosting(session_, bk_, entry, 0, 0).ErrorField != 0) return 0;
    const LinkedPostings stored = StoreWithSubPosting(session_, bk_, views_, entry);
    if (stored.Refused.ErrorField != 0 || stored.SubPostingRefused) return 0;
    // 1 for the posting alone, 2 with its sub-posting.
    return static_cast<int>(stored.Numbers.size());
}

bool BookWriter::Delete(std::int32_t number) {
    return DeletePosting(session_, bk_, views_, number, false, SubPostingFollow::No).ErrorField == 0;
}

} // namespace velmora::generator
