/*
 * Builds a complete bookkeeping in memory for tests and returns it unsaved. AddAccount appends
 * chart rows in call order, so the thirteen accounts take positions 1 to 13, and the later fields
 * refer to those positions: class bounds, capital and interim account, and the plan, memo and
 * carry flags. ResizeLinkedAccounts and ResizeVatLines are called before the arrays they size are
 * written.
 */
#pragma once
// A small but complete bookkeeping for tests: a chart with all four classes,
// debtors, creditors, interim and capital accounts, liquidity accounts,
// standard postings with linked accounts, VAT lines and periodic postings.
#include "model/bookkeeping.h"

#include <string>

namespace velmora::test {

inline void AddAccount(Bookkeeping& bk, std::int32_t number, const std::string& name, int level, int kind) {
    // Pre-incrementing the count puts the first account at position 1, so positions are 1-based
    // and match AccountCount afterwards.
    const int p = ++bk.AccountCount;
    AccountRow& a = bk.Accounts[p];
    a.AccountNumber = number;
    a.AccountName = name;
    a.AccountLevel = static_cast<std::int16_t>(level);
    // Level 4 rows get type 2 and group levels 1 to 3 get type 1; for example, Kasse at level 4
    // gets 2 and Aktiven at level 1 gets 1.
    a.AccountType = static_cast<std::int16_t>(level == 4 ? 2 : 1);
    a.AccountKind = static_cast<std::int16_t>(kind);
}

// Period 1.7.26 to 30.6.27 with a last complete month of 9.
inline Bookkeeping SampleBooks() {
    Bookkeeping bk;
    bk.BookkeepingName = "DEMO";
    bk.PasswordKeyLine = std::string(40, 'K');
    bk.PeriodStartDay = 1;
    bk.PeriodStartMonth = 7;
    bk.PeriodStartCode = 187;
    bk.PeriodFirstMonthCode = 187;
    bk.PeriodStartYearText = "26";
    bk.PeriodEndDay = 30;
    bk.PeriodEndMonth = 6;
    bk.PeriodEndCode = 185;
    bk.PeriodEndYearText = "27";
    bk.LastCompleteMonthText = "9";
    bk.ReservedStructItem = 3;

    AddAccount(bk, 1, "Aktiven", 1, kAsset);
    AddAccount(bk, 1000, "Kasse", 4, kAsset);
    AddAccount(bk, 1020, "Bank \xC4rzte", 4, kAsset); // Windows-1252 umlaut
    AddAccount(bk, 1100, "Debitor M\xFCller", 4, kDebtor);
    AddAccount(bk, 2, "Passiven", 1, kLiability);
    AddAccount(bk, 2000, "Kreditor Dupont", 4, kCreditor);
    AddAccount(bk, 2100, "Sammelkonto", 4, kInterim);
    AddAccount(bk, 2800, "Eigenkapital", 4, kCapital);
    AddAccount(bk, 3, "Aufwand", 1, kExpense);
    AddAccount(bk, 4000, "Material", 4, kExpense);
    AddAccount(bk, 4, "Ertrag", 1, kRevenue);
    AddAccount(bk, 3000, "Verkauf", 4, kRevenue);
    AddAccount(bk, 3200, "Dienstleistung", 4, kRevenue);
    // Entries 1 to 8 pair up as the first and last position of each class: 1–4 Aktiven to Debitor,
    // 5–8 Passiven to Eigenkapital, 9–10 Aufwand to Material, 11–13 Ertrag to Dienstleistung.
    const std::int16_t bounds[13] = {0, 1, 4, 5, 8, 9, 10, 11, 13, 4, 4, 6, 6};
    for (int i = 1; i <= 12; ++i) bk.ClassBounds[i] = bounds[i];
    // Position 8 is Eigenkapital and position 7 is Sammelkonto.
    bk.CapitalAccount = 8;
    bk.InterimAccount = 7;
    // Positions 10 Material and 12 Verkauf are plan-fixed, 2 Kasse carries the memo flag and 3
    // Bank carries the carry flag.
    bk.Accounts[10].AccountPlanFixed = 1;
    bk.Accounts[12].AccountPlanFixed = 1;
    bk.Accounts[2].AccountMemoFlag = 1;
    bk.Accounts[3].AccountCarryFlag = 1;
    bk.LevelExcluded = {0, 0, -1, -1, 0};
    bk.PlanFileReady = 1;

    bk.LiquidityAccountCount = 2;
    bk.LiquidityAccount[1] = 1000;
    bk.LiquidityAccount[2] = 1020;

    bk.StandardCount = 2;
    bk.Standards[1].StandardPosting = {"", "", "", "1000", "3000", "Barverkauf"};
    bk.Standards[1].StandardHotKey = 'V';
    bk.Standards[1].StandardType = 2;
    bk.Standards[1].TaxAccountOfDef = 2000;
    bk.Standards[1].LinkedCount = 2;
    bk.Standards[2].StandardPosting = {"", "1.7", "100,00", "4000", "1020", "Material"};
    // Sized before standard 1's two linked accounts are written below.
    ResizeLinkedAccounts(bk, 2);
    bk.Standards[1].LinkedAccounts[1] = 3000;
    bk.Standards[1].LinkedAccounts[2] = 3200;

    bk.ClassLineCount[1][1] = 1;
    bk.ClassLineCount[2][4] = 3;
    bk.ClassLineCount[4][4] = 2;
    bk.SummarizedLineCount[1] = 2;
    bk.SummarizedLineCount[2] = 1;
    bk.OvertypeMode = 1;
    bk.TextOptional = 1;

    bk.PeriodicPostingCount = 1;
    bk.Periodics[1].PeriodicPostingTable = {"", "5.3", "1200.00", "4000", "1020", "Miete", "31.12"};
    bk.Periodics[1].Interval = 3;
    bk.SheetRecalcHintOff = 1;

    bk.VatLineCount = 3;
    // Sized from VatLineCount, so it follows the count of three.
    ResizeVatLines(bk);
    bk.VatLineText[1] = "Umsatz 8.1%";
    bk.VatLineLong1[1] = 2000;
    bk.VatLineLong2[1] = 3000;
    bk.VatLineText[2] = "Umsatz 2.6%";
    bk.VatLineText[3] = "=1+2";
    bk.PrintHeaderText = "Muster AG, Z\xFCrich";
    bk.StrictMode = 1;
    return bk;
}

} // namespace velmora::test
