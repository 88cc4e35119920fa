// The structure file written from the model: always every section, in the
// current layout, whatever layout the file was read from.
#include "model/structure_file.h"
#include "model/scrambling.h"
#include "model/text_items.h"

namespace velmora {
namespace {

// A periodic posting's date field as a day code, independent of the date
// order; 0 for an empty or unreadable field.
int DayCodeOfField(const std::string& field, const DateSettings& dates) {
    // A field with no separator, or a separator setting that is empty, gives 0. Only the number
    // before the separator and the number after it are read, and the date order decides which one
    // is the day. With separator "." and order "DMY", "15.03" gives first 15 and second 3, so day
    // 15 and month 3. With any other order, "03/15" gives the same day and month. Only the ranges
    // 1..31 and 1..12 are checked, not the month's length.
    if (field.empty() || dates.DateSeparator.empty()) return 0;
    size_t p = field.find(dates.DateSeparator);
    if (p == std::string::npos) return 0;
    int first = RoundToInteger(NumericValue(std::string_view(field).substr(0, p)));
    int second = RoundToInteger(NumericValue(std::string_view(field).substr(p + dates.DateSeparator.size())));
    int day = dates.DateOrder == "DMY" ? first : second;
    int month = dates.DateOrder == "DMY" ? second : first;
    if (day < 1 || day > 31 || month < 1 || month > 12) return 0;
    return DayCodeOf(day, month);
}

void WriteHead(ItemWriter& out, const Bookkeeping& bk, std::int64_t passwordLength) {
    out.Text(kStructureMagic).EndLine();
    out.Text(bk.PasswordKeyLine).EndLine();
    out.Number(passwordLength).EndLine();
    out.Number(bk.CapitalAccount).EndLine();
    out.Number(bk.PeriodStartDay).Number(bk.PeriodStartMonth).Number(bk.PeriodStartCode)
        .Number(bk.PeriodFirstMonthCode).EndLine();
    out.Text(bk.PeriodStartYearText).EndLine();
    out.Number(bk.PeriodEndDay).Number(bk.PeriodEndMonth).Number(bk.PeriodEndCode).EndLine();
    out.Text(bk.PeriodEndYearText).EndLine();
    out.Text(bk.LastCompleteMonthText).EndLine();
    out.Number(0).EndLine();
    out.Number(bk.ReservedStructItem).EndLine();
    out.Number(bk.InterimAccount).EndLine();
}

void WriteChart(ItemWriter& out, const Bookkeeping& bk) {
    for (int i = 1; i <= 12; ++i) out.Number(bk.ClassBounds[i]).EndLine();
    out.Number(bk.AccountCount).EndLine();
    for (int p = 1; p <= bk.AccountCount; ++p) {
        const AccountRow& row = bk.Accounts[p];
        // The name is scrambled with its row number p, and ReadChart unscrambles it with the same
        // p. A name written at another row would read back wrong.
        out.Text(ScrambleText(ScrambleMode::Scramble, row.AccountName, bk.BookPassword, TextDomain::AccountName,
                              static_cast<std::uint32_t>(p)));
        out.Number(row.AccountNumber).Number(row.AccountMemoFlag).Number(row.AccountCarryFlag);
        out.Number(row.AccountLevel).Number(row.AccountType).Number(row.AccountKind);
    }
    out.Number(bk.LiquidityAccountCount).EndLine();
    for (int i = 1; i <= bk.LiquidityAccountCount; ++i) out.Number(bk.LiquidityAccount[i]).EndLine();
    // The loop bounds match ReadChart's loop exactly. A plan type more or less here would shift
    // every item after it, starting with StandardCount.
    for (int p = bk.ClassBounds[5]; p <= bk.ClassBounds[8]; ++p) out.Number(bk.Accounts[p].AccountPlanFixed);
    out.Number(bk.StandardCount).EndLine();
    for (int d = 1; d <= bk.StandardCount; ++d) {
        const StandardDefinition& def = bk.Standards[d];
        for (int f = 1; f <= 5; ++f) out.Text(def.StandardPosting[f]).EndLine();
        out.Number(def.StandardHotKey).EndLine();
        out.Number(def.StandardType).EndLine();
    }
}

void WriteOptions(ItemWriter& out, const Bookkeeping& bk, const DateSettings& dates) {
    // ReadOptionsAndLevels accepts only -1 or 0 for these four values.
    for (int l = 1; l <= 4; ++l) out.Number(bk.LevelExcluded[l]);
    out.Number(bk.PlanFileReady).EndLine();
    out.Number(bk.NoDebtors).Number(bk.NoCreditors).EndLine();
    // All optional sections are written, even though ReadOptionalSections may stop after any of
    // them. Their order here must stay the same as the reader's.
    for (int level = 1; level <= 4; ++level) {
        for (int cls = 1; cls <= 4; ++cls) out.Number(bk.ClassLineCount[cls][level]);
        out.EndLine();
    }
    out.Number(bk.SummarizedLineCount[1]).Number(bk.SummarizedLineCount[2]).Number(bk.OvertypeMode)
        .Number(bk.TextOptional).EndLine();
    out.Number(bk.PeriodicPostingCount).EndLine();
    for (int i = 1; i <= bk.PeriodicPostingCount; ++i) {
        for (int f = 1; f <= 6; ++f) out.Text(bk.Periodics[i].PeriodicPostingTable[f]).EndLine();
        out.Number(bk.Periodics[i].Interval).EndLine();
    }
    out.Number(bk.SheetRecalcHintOff).EndLine();
    for (int d = 1; d <= bk.StandardCount; ++d) {
        const StandardDefinition& def = bk.Standards[d];
        out.Number(def.TaxAccountOfDef).Number(def.LinkedCount);
        for (int k = 1; k <= def.LinkedCount; ++k)
            out.Number(k < static_cast<int>(def.LinkedAccounts.size()) ? def.LinkedAccounts[k] : 0);
    }
    out.Number(bk.VatLineCount).EndLine();
    for (int v = 1; v <= bk.VatLineCount; ++v) {
        out.Text(bk.VatLineText[v]).EndLine();
        out.Number(bk.VatLineLong1[v]).EndLine();
    }
    out.Text(bk.PrintHeaderText).EndLine();
    // These day codes come after the print header. The reader gives them precedence over fields 1
    // and 6 written above, so that a file saved under one date order reads back correctly under
    // another. A code of 0 reads back as an empty field.
    for (int i = 1; i <= bk.PeriodicPostingCount; ++i) {
        out.Number(DayCodeOfField(bk.Periodics[i].PeriodicPostingTable[1], dates));
        out.Number(DayCodeOfField(bk.Periodics[i].PeriodicPostingTable[6], dates)).EndLine();
    }
    for (int v = 1; v <= bk.VatLineCount; ++v) out.Number(bk.VatLineLong2[v]).EndLine();
    out.Number(bk.StrictMode).EndLine();
}

} // namespace

std::string StructureBytes(const Session& session, const Bookkeeping& bk) {
    ItemWriter out;
    // Line 3 only says whether there is a password: the password's length
    // would tell an attacker more than the format needs.
    const bool protectedBooks = !bk.BookPassword.IsEmpty() && bk.PasswordKeyLine.size() > kKeyLineFillerLength;
    // A 1 also satisfies CheckHead's rule that a key line longer than the filler needs a nonzero
    // length. Without a password, WriteStructure has already reset the key line to the filler, so
    // 0 is written.
    WriteHead(out, bk, protectedBooks ? 1 : 0);
    WriteChart(out, bk);
    WriteOptions(out, bk, session.Dates);
    return out.Bytes();
}

} // namespace velmora
