/*
 * Copies each planned account's budget into its estimate after opening or first initialising the
 * planning file. A status message is shown during the run. For each account whose estimate has any
 * nonzero month, the account is first shown through the callback, the message is hidden, and the
 * user answers Yes, No or Cancel. The result counts copied and kept accounts. It notes a cancel or
 * a failed open or write, and either one ends the loop.
 */
#include "planning/budget_take_over.h"

#include "planning/plan_file.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr Text3 kProgress{"Uebernehme Budgets als Zukunftssch\xE4tzungen...", "Taking over budgets as forecasts...",
                          "Adoptation des budgets comme des estimations..."};
constexpr Text3 kReplaceQuestion{
    "F\xFCr dieses Konto wurde eine Zukunftssch\xE4tzung eingegeben. Wollen Sie diese wirklich mit den Budgetwerten "
    "\xFC" "berschreiben?",
    "A forecast has been entered for this account. Do you really want to replace that with the budget?",
    "Une estimation a \xE9t\xE9 entr\xE9" "e pour ce compte. Voulez vous la remplacer par le budget?"};

bool HasEstimate(const PlanRecord& record) {
    // Slot 0 of a series is not a month, so only months 1..12 are checked.
    return std::any_of(record.Estimate.begin() + 1, record.Estimate.end(), [](std::int32_t v) { return v != 0; });
}

} // namespace

TakeOverResult TakeOverBudgets(Session& session, Bookkeeping& bk, const std::function<void(int)>& showAccount) {
    TakeOverResult result;
    const bool opened = bk.PlanFileReady == 0 ? InitialisePlanFile(session, bk) == 0
                                              : OpenPlanFile(session, bk.BookkeepingName);
    if (!opened) {
        result.Failed = true;
        return result;
    }
    session.status.ShowMessage(session.Text(kProgress));
    // The positions run from ClassBounds[5] through ClassBounds[8]. If the first bound is below 1,
    // the loop does not run at all.
    for (int p = bk.ClassBounds[5]; p >= 1 && p <= bk.ClassBounds[8]; ++p) {
        // Only level-4 accounts carry plan records that are taken over.
        if (bk.Accounts[static_cast<std::size_t>(p)].AccountLevel != 4) continue;
        PlanRecord record = ReadPlanRecord(session, bk, p);
        if (HasEstimate(record)) {
            if (showAccount) showAccount(p);
            session.status.HideMessage();
            const MessageAnswer answer = session.prompter.Show({session.Text(kReplaceQuestion), session.Text(kWarningTitle),
                                                                MessageIcon::Stop, MessageButtons::YesNoCancel});
            // Cancel stops at this account, and accounts already copied stay copied.
            if (answer == MessageAnswer::Cancel) {
                result.Cancelled = true;
                break;
            }
            // Only Yes replaces an entered estimate. No counts the account as kept. Accounts
            // without an estimate are copied without asking.
            if (answer != MessageAnswer::Yes) {
                ++result.Kept;
                continue;
            }
        }
        record.Estimate = record.Budget;
        if (!WritePlanRecord(session, p, record)) {
            result.Failed = true;
            break;
        }
        ++result.Copied;
    }
    // The message is hidden again here because a loop that ends without any question still shows
    // it.
    session.status.HideMessage();
    return result;
}

} // namespace velmora
