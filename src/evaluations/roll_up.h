#pragma once
// The class listings (balance sheet, income statement, totals and balances,
// monthly figures, planning overviews) list one account class at a chosen
// level: each account of that level opens a line, and the detail accounts
// that follow it, up to the next account of the same level, add into it.
// At the detail level (4) debtor and creditor accounts can be summed into
// one line each.
#include "evaluations/listing.h"
#include "model/bookkeeping.h"
#include "model/prompter.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora {

inline constexpr Text3 kSummarizedDebtors{"Zusammengefasste Debitoren-Konten", "Total of accounts receivable",
                                          "Total des comptes du type d\xE9" "biteur"};
inline constexpr Text3 kSummarizedCreditors{"Zusammengefasste Kreditoren-Konten", "Total of accounts payable",
                                            "Total des comptes du type cr\xE9" "ancier"};

// The line being gathered.
struct PendingLine {
    std::string NumberText; // "" = no line; " " = the summarized debtors or creditors
    std::string Name;
    int Position = 0;       // table position of the account that opened the line
    std::vector<Currency> Amounts; // the view's figures
    Currency RunningBalance;
    // The latest posting among the line's detail accounts (views that show
    // its month): its period-relative day and its calendar month.
    int LatestPostingDay = 0;
    int LatestPostingMonth = 0;

    // The line's number as a listing shows it: the account's, or the blank
    // of the summed debtors or creditors.
    AccountNo ListedNumber() const { return {Summary() ? 0 : AccountNumber, Summary()}; }
    bool Summary() const { return NumberText == " "; }
    std::int32_t AccountNumber = 0;
};

struct RollUpSetup {
    int DetailLevel = 4;
    int SummarizeDebtorsCreditors = 0; // 1: debtors and creditors one line each (level 4 only)
    UiLanguage Language = UiLanguage::German;
    std::size_t AmountCount = 0;
    // Adds one detail account's entries into the line: the view's filter and sums.
    std::function<void(PendingLine& line, int position, const AccountBlock& block)> Accumulate;
    // Called for every detail account of a line before its entries, also
    // for one without postings: the planning overviews add its planned values.
    std::function<void(PendingLine& line, int position)> EachDetailAccount;
    // Writes a closed line that has a figure other than 0.
    std::function<void(const PendingLine& line)> WriteLine;
    // The planning overviews list every line that has an account number,
    // also one whose figures are all 0.
    bool WriteEveryLine = false;
    StatusWindow* Progress = nullptr; // stepped once per entry visited, out of IndexCount
};

struct RollUpResult {
    int LineCount = 0;        // lines written (for ClassLineCount or SummarizedLineCount)
    Currency ClassDebitTotal; // the lines' debit balances
    Currency ClassCreditTotal;
};

// Lists the class at table positions first..last. The start-capital account
// is never listed inside a class (the views show it on a line of its own);
// detail accounts before the first account of the chosen level belong to no
// line. progressCounter carries the entries visited from one class to the
// next.
RollUpResult RollUpClass(const Bookkeeping& bk, int first, int last, const RollUpSetup& setup,
                         long& progressCounter);

} // namespace velmora
