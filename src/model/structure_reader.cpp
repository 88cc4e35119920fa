// Reading lines 4 to 35 of the structure file into the model. Every count
// and position is checked against what the model can hold before it is
// used; a file that breaks a rule is refused as damaged, never half loaded.
#include "model/structure_file.h"
#include "model/scrambling.h"
#include "model/text_items.h"

namespace velmora {
namespace {

constexpr Text3 kLoadingStructure{"Lade Struktur...", "Loading structure...", "La structure est charg\xE9" "e..."};

// The period's day codes repeat its dates, and the posting index counts
// its days from the first month's code: codes that disagree with the dates
// would put postings on days the period does not have.
void CheckPeriodCodes(const ItemReader& in, const Bookkeeping& bk) {
    const int first = bk.PeriodFirstMonthCode;
    if (first != 0 && (first - 1) % 31 != 0) in.Damaged("first month code not at a month's start");
    if (bk.PeriodStartMonth == 0 || bk.PeriodEndMonth == 0) return; // no period yet
    if (bk.PeriodStartDay == 0 || bk.PeriodEndDay == 0 ||
        bk.PeriodStartCode != DayCodeOf(bk.PeriodStartDay, bk.PeriodStartMonth) ||
        bk.PeriodEndCode != DayCodeOf(bk.PeriodEndDay, bk.PeriodEndMonth) ||
        first != DayCodeOf(1, bk.PeriodStartMonth))
        in.Damaged("period codes disagree with the period's dates");
}

void ReadPeriod(ItemReader& in, Bookkeeping& bk) {
    bk.CapitalAccount = in.Integer(0, kMaxAccounts);
    bk.PeriodStartDay = in.Integer(0, 31);
    bk.PeriodStartMonth = in.Integer(0, 12);
    bk.PeriodStartCode = in.Integer(0, 372);
    bk.PeriodFirstMonthCode = in.Integer(0, 342);
    bk.PeriodStartYearText = in.Text();
    bk.PeriodEndDay = in.Integer(0, 31);
    bk.PeriodEndMonth = in.Integer(0, 12);
    bk.PeriodEndCode = in.Integer(0, 372);
    CheckPeriodCodes(in, bk);
    bk.PeriodEndYearText = in.Text();
    bk.LastCompleteMonthText = in.Text();
    bk.PeriodMissing = (bk.PeriodStartMonth == 0 || bk.PeriodEndMonth == 0) ? 1 : 0;
    in.Integer(); // line 10: always 0
    bk.ReservedStructItem = in.Integer();
    bk.InterimAccount = in.Integer(0, kMaxAccounts);
}

void ReadChart(ItemReader& in, Bookkeeping& bk) {
    for (int i = 1; i <= 12; ++i) bk.ClassBounds[i] = in.Integer(0, kMaxAccounts);
    bk.AccountCount = in.Integer(0, kMaxAccounts);
    for (int i = 1; i <= 12; ++i)
        if (bk.ClassBounds[i] > bk.AccountCount) in.Damaged("class bound beyond the chart");
    if (bk.CapitalAccount > bk.AccountCount || bk.InterimAccount > bk.AccountCount)
        in.Damaged("account position beyond the chart");
    for (int p = 1; p <= bk.AccountCount; ++p) {
        AccountRow& row = bk.Accounts[p];
        // A name is scrambled for its row: a row moved by the chart editor
        // is written anew from the plain name at its new row.
        row.AccountName = ScrambleText(ScrambleMode::Unscramble, in.Text(), bk.BookPassword, TextDomain::AccountName,
                                       static_cast<std::uint32_t>(p));
        row.AccountNumber = in.Long(0, kMaxAccountNumber);
        row.AccountMemoFlag = in.Integer();
        row.AccountCarryFlag = in.Integer();
        row.AccountLevel = in.Integer(0, 4);
        row.AccountType = in.Integer(0, 2);
        row.AccountKind = in.Integer(0, 8);
    }
    bk.LiquidityAccountCount = in.Integer(0, kMaxLiquidityAccounts);
    for (int i = 1; i <= bk.LiquidityAccountCount; ++i) bk.LiquidityAccount[i] = in.Long(0, kMaxAccountNumber);
    // Both reader and writer take the plan types of the rows between the
    // expense class's first and the revenue class's last bound.
    for (int p = bk.ClassBounds[5]; p <= bk.ClassBounds[8]; ++p) bk.Accounts[p].AccountPlanFixed = in.Integer();
}

void ReadStandards(ItemReader& in, Bookkeeping& bk) {
    bk.StandardCount = in.Integer(0, kMaxStandardPostings);
    for (int d = 1; d <= bk.StandardCount; ++d) {
        StandardDefinition& def = bk.Standards[d];
        for (int f = 1; f <= 5; ++f) def.StandardPosting[f] = in.Text();
        def.StandardHotKey = in.Integer(0, 255);
        def.StandardType = in.Integer();
        if (def.StandardType == 1) def.StandardType = 0; // an old type that no longer exists
    }
}

void ReadOptionsAndLevels(ItemReader& in, Bookkeeping& bk) {
    for (int l = 1; l <= 4; ++l) bk.LevelExcluded[l] = in.Integer(-1, 0);
    bk.PlanFileReady = in.Integer();
    bk.NoDebtors = in.Integer(0, 1);
    bk.NoCreditors = in.Integer(0, 1);
}

// Section 24 and everything after it; the file may end at any of the
// points where older versions of the format stopped.
void ReadOptionalSections(ItemReader& in, Bookkeeping& bk, const DateSettings& dates) {
    for (int level = 1; level <= 4; ++level) {
        for (int cls = 1; cls <= 4; ++cls) bk.ClassLineCount[cls][level] = in.Integer(0, kMaxAccounts);
        if (in.AtEnd()) return;
    }
    bk.SummarizedLineCount[1] = in.Integer(0, kMaxAccounts);
    bk.SummarizedLineCount[2] = in.Integer(0, kMaxAccounts);
    if (in.AtEnd()) return;
    bk.OvertypeMode = in.Integer(0, 1);
    if (in.AtEnd()) return;
    bk.TextOptional = in.Integer(0, 1);
    if (in.AtEnd()) return;

    bk.PeriodicPostingCount = in.Integer(0, kMaxPeriodicPostings);
    for (int i = 1; i <= bk.PeriodicPostingCount; ++i) {
        for (int f = 1; f <= 6; ++f) bk.Periodics[i].PeriodicPostingTable[f] = in.Text();
        bk.Periodics[i].Interval = in.Integer();
    }
    if (in.AtEnd()) return;
    bk.SheetRecalcHintOff = in.Integer(0, 1);
    if (in.AtEnd()) return;

    ResizeLinkedAccounts(bk, 0);
    for (int d = 1; d <= bk.StandardCount; ++d) {
        StandardDefinition& def = bk.Standards[d];
        def.TaxAccountOfDef = in.Long(0, kMaxAccountNumber);
        def.LinkedCount = in.Integer(0, kMaxAccounts);
        if (def.LinkedCount > bk.LinkedMax) ResizeLinkedAccounts(bk, def.LinkedCount);
        for (int k = 1; k <= def.LinkedCount; ++k) def.LinkedAccounts[k] = in.Long(0, kMaxAccountNumber);
    }
    if (in.AtEnd()) return;

    bk.VatLineCount = in.Integer(0, INT16_MAX);
    ResizeVatLines(bk);
    for (int v = 1; v <= bk.VatLineCount; ++v) {
        bk.VatLineText[v] = in.Text();
        bk.VatLineLong1[v] = in.Long(0, kMaxAccountNumber);
    }
    if (in.AtEnd()) return;
    bk.PrintHeaderText = in.Text();
    if (in.AtEnd()) return;

    // The dates of the periodic postings as day codes: these win over the
    // texts above, which are in the date order of whoever saved the file.
    for (int i = 1; i <= bk.PeriodicPostingCount; ++i) {
        for (int f : {1, 6}) {
            int code = in.Integer(0, 372);
            MonthDay md = DecodeDayCode(code);
            bk.Periodics[i].PeriodicPostingTable[f] = code == 0 ? "" : FormatShortDate(md.Day, md.Month, dates);
        }
    }
    if (in.AtEnd()) return;
    for (int v = 1; v <= bk.VatLineCount; ++v) bk.VatLineLong2[v] = in.Long(0, kMaxAccountNumber);
    if (in.AtEnd()) return;
    bk.StrictMode = in.Integer(0, 1);
}

void FinishPeriod(Bookkeeping& bk, const DateSettings& dates) {
    if (bk.VatLineCount < 2) {
        bk.VatLineCount = 2;
        ResizeVatLines(bk);
    }
    if (bk.PeriodMissing == 0) {
        bk.PeriodStartText = FormatFullDate(bk.PeriodStartDay, bk.PeriodStartMonth, bk.PeriodStartYearText, dates);
        bk.PeriodEndText = FormatFullDate(bk.PeriodEndDay, bk.PeriodEndMonth, bk.PeriodEndYearText, dates);
        bk.PeriodStartCentury = CenturyOf(bk.PeriodStartYearText);
        bk.PeriodEndCentury = CenturyOf(bk.PeriodEndYearText);
    }
    bk.LastCompleteMonth = static_cast<std::int16_t>(RoundToInteger(NumericValue(bk.LastCompleteMonthText)));
}

} // namespace

std::string DamagedStructureText(const Session& s, const std::string& file, int line) {
    switch (s.Language) {
    case UiLanguage::English: return "Damaged structure file: " + file + " (line " + std::to_string(line) + ").";
    case UiLanguage::French:
        return "Fichier de structure endommag\xE9: " + file + " (ligne " + std::to_string(line) + ").";
    default: return "Besch\xE4" "digte Strukturdatei: " + file + " (Zeile " + std::to_string(line) + ").";
    }
}

void ReportDamagedStructure(Session& session, Bookkeeping& bk, int line) {
    std::string file = BookkeepingFile(session, bk.BookkeepingName, ".VLM").filename().string();
    session.StructureLock.Release();
    ResetBookkeeping(bk);
    ShowError(session.prompter, session.Language, DamagedStructureText(session, file, line));
}

int ParseStructure(const std::string& bytes, Bookkeeping& bk, const DateSettings& dates) {
    ItemReader in(bytes);
    try {
        in.Text();   // magic word, checked when the file was opened
        in.Text();   // key line
        in.Number(0, INT32_MAX); // password length
        ReadPeriod(in, bk);
        ReadChart(in, bk);
        ReadStandards(in, bk);
        ReadOptionsAndLevels(in, bk);
        ReadOptionalSections(in, bk, dates);
    } catch (const ItemDamage& damage) {
        return damage.line > 0 ? damage.line : 1;
    }
    FinishPeriod(bk, dates);
    return 0;
}

int ReadStructure(Session& session, Bookkeeping& bk, const OpenedStructure& opened) {
    session.status.ShowMessage(session.Text(kLoadingStructure));
    const int damagedLine = ParseStructure(opened.Bytes, bk, session.Dates);
    session.status.HideMessage();
    if (damagedLine != 0) {
        ReportDamagedStructure(session, bk, damagedLine);
        return 1;
    }
    return 0;
}

} // namespace velmora
