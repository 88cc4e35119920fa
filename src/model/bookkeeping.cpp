/*
 * Holds the shared routines of the open bookkeeping's model: emptying it, finding accounts and
 * their runs of posting-index entries, converting day codes, and sizing the vectors that are
 * indexed from 1. Day codes pack a month and a day as (month - 1) * 31 + day, so a year spans
 * codes 1..372. The relative-day functions rotate these codes so that the period's first month
 * counts as day 1. The text helpers clean typed or loaded text before it is kept.
 */
#include "model/bookkeeping.h"

#include <algorithm>
#include <cstdlib>

namespace velmora {

void ResetBookkeeping(Bookkeeping& bk) {
    bk.Views.LastValidationError = 0;
    // Keeps the unused entry 0, so IndexCount() is 0 afterwards.
    bk.PostingIndex.assign(1, IndexEntry{});
    bk.DamagedRecords.clear();
    bk.AccountBlocks.clear();
    // -1 marks the account blocks as not built for any index.
    bk.AccountBlocksIndexCount = -1;
    bk.ClassBounds.fill(0);
    bk.LevelExcluded.fill(0);
    bk.AccountCount = 0;
    bk.CapitalAccount = 0;
    bk.InterimAccount = 0;
    bk.NoDebtors = bk.NoCreditors = 0;
    bk.PeriodStartText.clear();
    bk.PeriodEndText.clear();
    bk.PeriodStartYearText.clear();
    bk.PeriodEndYearText.clear();
    bk.PeriodStartCentury.clear();
    bk.PeriodEndCentury.clear();
    bk.LastCompleteMonthText.clear();
    bk.LastCompleteMonth = 0;
    bk.LastMonthAsked = 0;
    std::fill(bk.Accounts.begin(), bk.Accounts.end(), AccountRow{});
    std::fill(bk.Standards.begin(), bk.Standards.end(), StandardDefinition{});
    bk.StandardCount = 0;
    bk.LinkedMax = 0;
    std::fill(bk.Periodics.begin(), bk.Periodics.end(), PeriodicDefinition{});
    bk.PeriodicPostingCount = 0;
    bk.Views.AutoEntryConfirmed = 0;
    bk.VatLineCount = 0;
    // Runs after VatLineCount is set to 0, so the VAT vectors shrink to their unused slot 0.
    ResizeVatLines(bk);
    bk.LiquidityAccount.fill(0);
    bk.LiquidityAccountCount = 0;
    bk.TransactionCount = 0;
    bk.AccountPositionsMoved = false;
    bk.BookkeepingName.clear();
    bk.StructureDirty = 0;
    bk.Views = ViewState{};
    bk.PostingsDirty = 0;
    bk.PeriodMissing = 0;
    bk.PlanFileReady = 0;
    bk.OvertypeMode = 0;
    bk.TextOptional = 0;
    bk.SheetRecalcHintOff = 0;
    bk.PrintHeaderText.clear();
    bk.StrictMode = 0;
    for (auto& row : bk.ClassLineCount) row.fill(0);
    bk.SummarizedLineCount.fill(0);
    bk.ReservedStructItem = 0;
}

int FindAccount(const Bookkeeping& bk, std::int32_t accountNumber) {
    // Positions start at 1, so the 0 returned on no match can never be a real position.
    for (int p = 1; p <= bk.AccountCount; ++p)
        if (bk.Accounts[p].AccountNumber == accountNumber) return p;
    return 0;
}

AccountBlock FindAccountBlock(const Bookkeeping& bk, int position, std::int32_t previousBlockLast) {
    AccountBlock block;
    const std::int32_t count = bk.IndexCount();
    // A negative previousBlockLast is treated as 0, so the search starts at entry 1.
    std::int32_t i = std::max<std::int32_t>(previousBlockLast, 0) + 1;
    while (i <= count && std::abs(bk.PostingIndex[i].IndexAccount) != position) ++i;
    if (i > count) {
        // BlockLast keeps the previous value, so a caller walking block by block keeps its place.
        block.NotFound = 1;
        block.BlockLast = previousBlockLast;
        return block;
    }
    block.BlockFirst = i;
    while (i + 1 <= count && std::abs(bk.PostingIndex[i + 1].IndexAccount) == position) ++i;
    block.BlockLast = i;
    return block;
}

int DayCodeToRelative(const Bookkeeping& bk, int dayCode) {
    const int first = bk.PeriodFirstMonthCode;
    // Codes before the first month wrap to the end of the period. Example: with first 187 (July
    // 1), code 187 gives 1 and code 1 (January 1) gives 1 - 187 + 373 = 187.
    return dayCode >= first ? dayCode - first + 1 : dayCode - first + 373;
}

int RelativeToDayCode(const Bookkeeping& bk, int relativeDay) {
    const int first = bk.PeriodFirstMonthCode;
    // The inverse of DayCodeToRelative. Example: with first 187, relative 186 gives 372 and
    // relative 187 gives 187 - 186 = 1.
    return relativeDay <= 373 - first ? relativeDay + first - 1 : relativeDay + first - 373;
}

MonthDay DecodeDayCode(int dayCode) {
    // Example: code 187 gives month 187 / 31 + 1 = 7 with remainder 0, so day 1.
    return {(dayCode - 1) / 31 + 1, (dayCode - 1) % 31 + 1};
}

MonthDay DecodeEntryDate(const Bookkeeping& bk, const IndexEntry& entry) {
    return DecodeDayCode(RelativeToDayCode(bk, entry.IndexDay));
}

void ResizeVatLines(Bookkeeping& bk) {
    // A negative count is treated as 0, so each vector keeps at least its unused slot 0.
    const size_t n = static_cast<size_t>(std::max<int>(bk.VatLineCount, 0)) + 1;
    bk.VatLineText.resize(n);
    bk.VatLineLong1.resize(n);
    bk.VatLineLong2.resize(n);
}

void ResizeLinkedAccounts(Bookkeeping& bk, int newLinkedMax) {
    bk.LinkedMax = static_cast<std::int16_t>(newLinkedMax);
    // Each definition gets newLinkedMax + 1 slots, so positions 1..newLinkedMax can be used.
    for (auto& def : bk.Standards) def.LinkedAccounts.resize(static_cast<size_t>(newLinkedMax) + 1);
}

PeriodMonths PeriodMonthsOf(const Bookkeeping& bk) {
    return {bk.PeriodStartMonth, bk.PeriodEndMonth, bk.LastCompleteMonth, bk.PeriodStartYearText,
            bk.PeriodEndYearText};
}

std::string PlainText(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return text;
}

std::string KeepableText(std::string text) {
    text = PlainText(std::move(text));
    std::replace(text.begin(), text.end(), '"', '\'');
    return text;
}

} // namespace velmora
