/*
 * Walks one account class position by position and gathers the lines of the class listings,
 * handing each closed line to the setup's callbacks. Run visits first..last, skipping the capital
 * account, and closes everything pending after the last position. Visit decides per position
 * whether it opens a new line, joins the summed debtor or creditor line, or only adds into the
 * line already open; pending_ and summary_ can be open at once. Accumulate calls the setup's hooks
 * and steps the progress per entry, and Close writes a line and adds its balance to the class
 * totals.
 */
#include "evaluations/roll_up.h"
#include "model/posting_index.h"

#include <algorithm>

namespace velmora {
namespace {

class RollUp {
public:
    RollUp(const Bookkeeping& bk, const RollUpSetup& setup, long& progressCounter)
        : bk_(bk), setup_(setup), progressCounter_(progressCounter) {}

    RollUpResult Run(int first, int last) {
        // The loop runs to last + 1 so the closing of both lines happens once, after every
        // position of the class.
        for (int j = first; j <= last + 1; ++j) {
            // The row after the class always closes what is pending, even
            // when it is the capital account standing first in the next class.
            if (j == last + 1) {
                Close(pending_);
                Close(summary_);
                break;
            }
            if (j == bk_.CapitalAccount) continue;
            Visit(j);
        }
        return result_;
    }

private:
    const AccountRow& Row(int j) const { return bk_.Accounts[static_cast<std::size_t>(j)]; }

    // Which summarized block (kDebtor or kCreditor) position j belongs to, 0 for none.
    int SummaryBlockOf(int j) const {
        // Summing debtors and creditors applies only at detail level 4 with the option set to 1.
        if (setup_.DetailLevel != 4 || setup_.SummarizeDebtorsCreditors != 1) return 0;
        const auto& cb = bk_.ClassBounds;
        // A block counts only when its start bound is positive and the bookkeeping does not mark
        // it as absent with 1.
        if (bk_.NoDebtors != 1 && cb[9] > 0 && cb[9] <= j && j <= cb[10]) return kDebtor;
        if (bk_.NoCreditors != 1 && cb[11] > 0 && cb[11] <= j && j <= cb[12]) return kCreditor;
        return 0;
    }

    void Visit(int j) {
        const int block = SummaryBlockOf(j);
        // Leaving a summed block closes its line together with any account line opened beside it.
        if (summaryBlock_ != 0 && block != summaryBlock_) {
            Close(pending_);
            Close(summary_);
            summaryBlock_ = 0;
        }
        PendingLine* target = &pending_;
        // Only accounts whose kind equals the block's join the summed line; the first one closes
        // the open line and opens the summary.
        if (block != 0 && Row(j).AccountKind == block) {
            if (summaryBlock_ == 0) {
                Close(pending_);
                summaryBlock_ = block;
                Start(summary_, " ", Pick(setup_.Language, block == kDebtor ? kSummarizedDebtors : kSummarizedCreditors), j);
            }
            target = &summary_;
        } else if (Row(j).AccountLevel == setup_.DetailLevel) {
            // An account of another kind inside the debtor or creditor block
            // gets a line of its own; the summed line goes on beside it.
            Close(pending_);
            Start(pending_, Row(j).AccountNumber != 0 ? std::to_string(Row(j).AccountNumber) : std::string(),
                  Row(j).AccountName, j);
        }
        // Only named level-4 accounts add figures; a summary account adds into summary_, any other
        // into pending_.
        if (!Row(j).AccountName.empty() && Row(j).AccountLevel == 4) Accumulate(*target, j);
    }

    void Start(PendingLine& line, std::string numberText, std::string name, int position) {
        line.NumberText = std::move(numberText);
        line.Name = std::move(name);
        line.Position = position;
        // The summed line gets account number 0, every other line its opening account's number.
        line.AccountNumber = line.NumberText == " " ? 0 : Row(position).AccountNumber;
        line.Amounts.assign(setup_.AmountCount, Currency());
        line.RunningBalance = Currency();
        line.LatestPostingDay = 0;
        line.LatestPostingMonth = 0;
    }

    void Accumulate(PendingLine& line, int j) {
        // An account before the first line of the level belongs to no line.
        const bool inLine = !line.NumberText.empty();
        if (setup_.EachDetailAccount && inLine) setup_.EachDetailAccount(line, j);
        const AccountBlock block = AccountEntries(bk_, j);
        if (block.NotFound) return;
        if (setup_.Accumulate && inLine) setup_.Accumulate(line, j, block);
        if (setup_.Progress == nullptr) return;
        // progressCounter_ carries on across classes, so the status window advances over the whole
        // index.
        for (std::int32_t e = block.BlockFirst; e <= block.BlockLast; ++e)
            setup_.Progress->StepProgress(++progressCounter_, bk_.IndexCount());
    }

    void Close(PendingLine& line) {
        if (line.NumberText.empty()) return;
        // A line is all zero only when its balance and every one of its figures are zero;
        // WriteEveryLine lists it anyway.
        const bool allZero = line.RunningBalance.IsZero() &&
                             std::all_of(line.Amounts.begin(), line.Amounts.end(), [](Currency c) { return c.IsZero(); });
        if (!allZero || setup_.WriteEveryLine) {
            if (setup_.WriteLine) setup_.WriteLine(line);
            ++result_.LineCount;
            if (line.RunningBalance > Currency()) result_.ClassDebitTotal += line.RunningBalance;
            // A balance of -30 adds 30 to the credit total, so both totals stay non-negative.
            if (line.RunningBalance < Currency()) result_.ClassCreditTotal -= line.RunningBalance;
        }
        // Resetting to an empty NumberText makes a second Close of the same line do nothing.
        line = PendingLine{};
    }

    const Bookkeeping& bk_;
    const RollUpSetup& setup_;
    long& progressCounter_;
    PendingLine pending_;
    PendingLine summary_;
    int summaryBlock_ = 0;
    RollUpResult result_;
};

} // namespace

RollUpResult RollUpClass(const Bookkeeping& bk, int first, int last, const RollUpSetup& setup,
                         long& progressCounter) {
    return RollUp(bk, setup, progressCounter).Run(first, last);
}

} // namespace velmora
