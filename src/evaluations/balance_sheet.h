#pragma once
// The balance sheet ("Bilanz") at a key date and the income statement
// ("Erfolgsrechnung") from the period start to that date, in one listing,
// at a level of detail: the account groups of level 1, 2 or 3 or the
// detail accounts of level 4, at level 4 optionally with the debtors and
// the creditors summed into one line each. The profit or loss is derived
// twice, from each side, and the user is warned when the two differ.
// This builds the listing; the window, the printout, the export and
// velmora-cli only present it.
#include "evaluations/class_line_counts.h"
#include "evaluations/listing.h"
#include "model/bookkeeping.h"
#include "model/session.h"

#include <string>
#include <vector>

namespace velmora {

// The columns of the balance sheet and of the monthly figures, by position.
enum BalanceColumn { kBalanceMargin, kBalanceNumber, kBalanceName, kBalanceDebit, kBalanceCredit, kBalanceEnd,
                     kBalanceColumns };
std::vector<ListingColumn> BalanceColumns(UiLanguage lang);

// A group level whose LevelExcluded is -1 cannot structure the listing.
bool LevelSelectable(const Bookkeeping& bk, int level);
// Summing debtors and creditors needs at least one of the two.
bool SummarizeSelectable(const Bookkeeping& bk);

// The key date offered when the window opens: the latest posting's date
// replaces the kept one when it sorts after it as text (an empty one
// always).
std::string DefaultKeyDate(const Bookkeeping& bk, const DateSettings& ds, const std::string& KeyDateInput);

struct BalanceRequest {
    std::string KeyDateInput; // day and month as typed; empty = the default
    int DetailLevel = 4;
    int SummarizeDebtorsCreditors = 0; // level 4 only
};

struct BalanceSelection {
    int ErrorField = 0; // 1: the key date was refused (the user was told)
    int KeyDayRel = 0;
    std::string KeyDateText; // with the year
    int DetailLevel = 4;
    int SummarizeDebtorsCreditors = 0;
    std::string Caption;
};

// Parses the key date with the date parser's messages and makes the caption.
BalanceSelection PrepareBalanceSheet(Session& session, const Bookkeeping& bk, const BalanceRequest& request);

// Rows of a debit/credit listing, shared by the balance sheet and the
// monthly figures. A line goes to the debit column when sign x amount is
// positive, to the credit column when negative, with its absolute value; a
// line of 0 is left out.
void AppendBalanceLine(Listing& listing, FifthLineSpacer& spacer, ListingRowKind kind, AccountNo number,
                       std::string name, Currency amount, int sign, int position);
// A class heading ("A K T I V E N"), centred in the name column by the
// blanks each language needs, and the empty row under it.
struct ClassHeading {
    int Class;
    Text3 Text;
    int Blanks[3];
};
void AppendClassHeading(Listing& listing, const ClassHeading& heading);
// "Total" and the sums that are not 0.
void AppendBalanceTotal(Listing& listing, Currency debit, Currency credit);

struct BalanceSheet : Listing {
    Currency BalanceSheetResult; // negative: a profit
    Currency IncomeResult;
    bool Mismatch = false;       // the two results differ (Status ResultsDisagree)
    ClassLineCounts LineCounts;  // for the printouts (KeepLineCountsForPrintouts)
};

// Builds the listing, re-sorting the index first if postings changed.
BalanceSheet BuildBalanceSheet(Session& session, Bookkeeping& bk, const BalanceSelection& selection);

} // namespace velmora
