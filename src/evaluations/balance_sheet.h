#pragma once
// The balance sheet ("Bilanz") at a key date and the income statement
// ("Erfolgsrechnung") from the period start to that date, in one listing,
// at a level of detail: the account groups of level 1, 2 or 3 or the
// detail accounts of level 4, at level 4 optionally with the debtors and
// the creditors summed into one line each. The profit or loss is derived
// twice, from each side, and the user is warned when the two differ.
// This builds the grid's rows; the window, the printout and velmora-cli
// only show them.
#include "evaluations/listing_rows.h"
#include "model/bookkeeping.h"
#include "model/session.h"

#include <array>
#include <string>
#include <vector>

namespace velmora {

inline constexpr int kBalanceColumns = 6;
using BalanceCells = std::array<std::string, kBalanceColumns>;

inline constexpr std::array<int, kBalanceColumns> kBalanceColumnTwips{300, 800, 3500, 1360, 1360, 300};
inline constexpr std::array<bool, kBalanceColumns> kBalanceColumnRight{false, false, false, true, true, false};

BalanceCells BalanceHeader(UiLanguage lang);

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

enum class BalanceRowKind { Empty, Heading, Line, Underline, Total };

struct BalanceRow {
    BalanceRowKind Kind = BalanceRowKind::Empty;
    BalanceCells Cells;
    int Position = 0; // account lines: the table position (0 for summed and computed lines)
    std::string Text() const;
};

// Rows of a debit/credit listing, shared by the balance sheet and the
// monthly figures. A line goes to the debit column when sign x amount is
// positive, to the credit column when negative; a line of 0 is left out;
// the spacer adds the empty row after every fifth line.
void WriteBalanceLine(std::vector<BalanceRow>& rows, FifthLineSpacer& spacer, const NumberSettings& numbers,
                      const std::string& number, const std::string& name, Currency amount, int sign, int position);
// A class heading ("A K T I V E N"), centred in the name column by the
// blanks each language needs, and the empty row under it.
struct ClassHeading {
    Text3 Text;
    int Blanks[3];
};
void WriteClassHeading(std::vector<BalanceRow>& rows, const ClassHeading& heading, UiLanguage lang);
void WriteBalanceUnderline(std::vector<BalanceRow>& rows, char c);
void WriteBalanceTotal(std::vector<BalanceRow>& rows, const NumberSettings& numbers, Currency debit, Currency credit);

struct BalanceSheet {
    BalanceCells Header;
    std::vector<BalanceRow> Rows;
    Currency BalanceSheetResult; // negative: a profit
    Currency IncomeResult;
    bool Mismatch = false;       // the two results differ (the user was told)
};

// Builds the listing, re-sorting the index first if postings changed, and
// keeps the line counts of the chosen level in the structure
// (ClassLineCount, SummarizedLineCount) for the printouts.
BalanceSheet BuildBalanceSheet(Session& session, Bookkeeping& bk, const BalanceSelection& selection);

} // namespace velmora
