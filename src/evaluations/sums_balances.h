#pragma once
// The totals-and-balances list ("Summen- und Saldenliste") for one month of
// the period: per account line the opening balance, the month's debit and
// credit turnover, the debit and credit sums up to the month's last day and
// the balance at that day, grouped by class like the balance sheet, with
// its capital, result and net-assets lines and the same consistency check.
// This builds the listing; the window, the printout, the export and
// velmora-cli only present it.
#include "evaluations/class_line_counts.h"
#include "evaluations/listing.h"
#include "model/bookkeeping.h"
#include "model/session.h"

#include <string>
#include <vector>

namespace velmora {

// The columns, by position: number, name, the month of the latest
// posting, then four pairs of debit and credit figures.
enum SumsColumn { kSumsNumber, kSumsName, kSumsLatestMonth, kSumsOpeningDebit, kSumsOpeningCredit, kSumsMonthDebit,
                  kSumsMonthCredit, kSumsCumulativeDebit, kSumsCumulativeCredit, kSumsBalanceDebit,
                  kSumsBalanceCredit, kSumsColumns };

struct SumsRequest {
    int SelectedMonth = 0; // calendar month 1..12
    int DetailLevel = 4;
    int SummarizeDebtorsCreditors = 0; // level 4 only
};

struct SumsSelection {
    int ErrorField = 0; // 1: the month lies outside the period (the user was told)
    int SelectedMonth = 0;
    int FromDayRel = 0;     // the month's first day
    int KeyDayRel = 0;      // the month's last day
    int PeriodStartRel = 0; // the period's first day
    std::string KeyDateText; // the month's last day with the year
    int DetailLevel = 4;
    int SummarizeDebtorsCreditors = 0;
    std::string Caption;
};

// Checks the month against the period (with its messages) and makes the
// caption and the dates the header shows.
SumsSelection PrepareSumsBalances(Session& session, const Bookkeeping& bk, const SumsRequest& request);

// The columns with their two heading rows: row 0 pairs each right-aligned
// text with the next column's so that one heading reads across two columns.
std::vector<ListingColumn> SumsColumns(UiLanguage lang, int month, const std::string& KeyDateText);

struct SumsBalances : Listing {
    Currency BalanceSheetResult; // negative: a profit
    Currency OpeningResult;
    Currency IncomeResult;
    // The balance columns of the balance-sheet part's closing total (assets,
    // liabilities, capital and result): the balance sheet's figures at the
    // month's last day.
    Currency BalanceDebit, BalanceCredit;
    bool Mismatch = false;      // the two results differ (Status ResultsDisagree)
    ClassLineCounts LineCounts; // for the printouts (KeepLineCountsForPrintouts)
};

// Builds the listing, re-sorting the index first if postings changed.
SumsBalances BuildSumsBalances(Session& session, Bookkeeping& bk, const SumsSelection& selection);

} // namespace velmora
