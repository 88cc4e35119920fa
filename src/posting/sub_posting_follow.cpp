/*
 * Keeps generated sub-postings in step with their main posting. SubPostingsOf scans the postings
 * after a main posting for flag B "D" and a reference to it, and SubPostingTreeOf repeats that
 * scan depth first for each sub-posting found. FollowChangedMainPosting compares the main posting
 * before and after a change, asks once, and regenerates each sub-posting through Recompute. It
 * then follows each regenerated sub-posting as a main posting in its own right, without asking
 * again. AskDeleteSubPostings uses the same question with the deletion texts.
 */
#include "posting/sub_posting_follow.h"
#include "model/text_helpers.h"
#include "model/posting_index.h"
#include "model/transaction_file.h"
#include "posting/posting_store.h"
#include "posting/sub_posting.h"

#include <cstdlib>

namespace velmora {
namespace {

constexpr Text3 kRecalculateOne{
    "Aus dieser Buchung wurde die Buchung Nr. %1 automatisch erzeugt. Soll sie neu berechnet werden?",
    "Transaction no. %1 was generated automatically from this transaction. Shall it be recalculated?",
    "La transaction no. %1 a \xE9t\xE9 g\xE9n\xE9r\xE9" "e automatiquement \xE0 partir de cette transaction. "
    "Faut-il la recalculer?"};
constexpr Text3 kRecalculateSeveral{
    "Aus dieser Buchung wurden die Buchungen Nr. %1 automatisch erzeugt. Sollen sie neu berechnet werden?",
    "Transactions no. %1 were generated automatically from this transaction. Shall they be recalculated?",
    "Les transactions no. %1 ont \xE9t\xE9 g\xE9n\xE9r\xE9" "es automatiquement \xE0 partir de cette transaction. "
    "Faut-il les recalculer?"};
constexpr Text3 kDeleteOne{
    "Aus dieser Buchung wurde die Buchung Nr. %1 automatisch erzeugt. Soll sie ebenfalls gel\xF6scht werden?",
    "Transaction no. %1 was generated automatically from this transaction. Shall it be deleted as well?",
    "La transaction no. %1 a \xE9t\xE9 g\xE9n\xE9r\xE9" "e automatiquement \xE0 partir de cette transaction. "
    "Faut-il l'effacer aussi?"};
constexpr Text3 kDeleteSeveral{
    "Aus dieser Buchung wurden die Buchungen Nr. %1 automatisch erzeugt. Sollen sie ebenfalls gel\xF6scht werden?",
    "Transactions no. %1 were generated automatically from this transaction. Shall they be deleted as well?",
    "Les transactions no. %1 ont \xE9t\xE9 g\xE9n\xE9r\xE9" "es automatiquement \xE0 partir de cette transaction. "
    "Faut-il les effacer aussi?"};

// Names every number in the tree below the given sub-postings, so the tax on a discount is listed
// too. Returns false without asking when subs is empty.
bool Ask(Session& session, const Bookkeeping& bk, const std::vector<std::int32_t>& subs, const Text3& one,
         const Text3& several) {
    if (subs.empty()) return false;
    std::vector<std::int32_t> all;
    std::string numbers;
    for (std::int32_t n : subs) {
        all.push_back(n);
        const std::vector<std::int32_t> theirs = SubPostingTreeOf(session, bk, n);
        all.insert(all.end(), theirs.begin(), theirs.end());
    }
    for (std::int32_t n : all) numbers += (numbers.empty() ? "" : ", ") + std::to_string(n);
    // With subs 12 and 14, where 14 has its own sub-posting 15, %1 becomes "12, 14, 15" and the
    // plural text is chosen; exactly one number chooses the singular.
    const std::string text = FilledIn(session.Text(all.size() == 1 ? one : several), {numbers});
    return session.prompter.Show({text, session.Text(kQuestionTitle), MessageIcon::Question, MessageButtons::YesNo}) ==
           MessageAnswer::Yes;
}

// Only the date, the amount and the two account positions count, with signs ignored; a change to
// the text or flags alone does not make sub-postings follow.
bool SameBooking(const TransactionRecord& a, const TransactionRecord& b) {
    return a.DayCode == b.DayCode && a.Amount == b.Amount && std::abs(a.Account) == std::abs(b.Account) &&
           std::abs(a.CounterAccount) == std::abs(b.CounterAccount);
}

// Turns a signed account position into its account number, or 0 outside 1..AccountCount.
std::int32_t NumberAt(const Bookkeeping& bk, int position) {
    const int p = std::abs(position);
    return p >= 1 && p <= bk.AccountCount ? bk.Accounts[static_cast<std::size_t>(p)].AccountNumber : 0;
}

// Generates the sub-posting `sub` again from its main posting and stores it
// in its place; true when it was changed.
bool Recompute(Session& session, Bookkeeping& bk, StaleViews& views, std::int32_t sub, std::int32_t main) {
    // Recognises the definition from the old sub-posting's text and account numbers first. If the
    // table has changed so that no definition fits, it tries the one linked to the main posting's
    // counter-account. Any failure returns false and leaves the sub-posting as it was.
    const ReadPosting old = ReadTransaction(session, bk, sub);
    if (!old.ok) return false;
    const TransactionRecord& t = old.CurrentTransaction;
    const MainPosting mainPosting{FindEntryOfRecord(bk, main), main};
    int definition =
        DefinitionOfSubPosting(bk, old.PostingText, NumberAt(bk, t.Account), NumberAt(bk, t.CounterAccount));
    if (definition == 0) definition = FindLinkedDefinition(bk, mainPosting);
    if (definition == 0) return false;
    SubPosting again = GenerateSubPosting(session, bk, definition, mainPosting);
    if (again.ErrorField != 0) return false;
    // Flag A of the old sub-posting is copied over, since the regenerated entry does not carry it.
    again.Entry.CurrentFlagA = old.CurrentFlagA; // its memo stays with it
    return ChangePosting(session, bk, views, sub, again.Entry).ErrorField == 0;
}

} // namespace

// Reads every posting after main, so the cost grows with the number of postings stored later.
// Records that cannot be read, have day code 0 or lack flag B "D" are skipped.
std::vector<std::int32_t> SubPostingsOf(Session& session, const Bookkeeping& bk, std::int32_t main) {
    std::vector<std::int32_t> subs;
    // A sub-posting is stored after the posting it was generated from.
    for (std::int32_t n = main + 1; n <= bk.TransactionCount; ++n) {
        const ReadPosting read = ReadTransaction(session, bk, n);
        if (!read.ok || read.CurrentTransaction.DayCode == 0 || read.CurrentFlagB != "D") continue;
        // A missing or invalid reference counts as 0 and so never matches a real main posting.
        if (ReferencedPosting(read.PostingText).value_or(0) == main) subs.push_back(n);
    }
    return subs;
}

// Pre-order: each sub-posting is followed at once by its own, for example 12, then 13 (the tax on
// discount 12), then 14.
std::vector<std::int32_t> SubPostingTreeOf(Session& session, const Bookkeeping& bk, std::int32_t main) {
    std::vector<std::int32_t> all;
    for (std::int32_t sub : SubPostingsOf(session, bk, main)) {
        all.push_back(sub);
        const std::vector<std::int32_t> theirs = SubPostingTreeOf(session, bk, sub);
        all.insert(all.end(), theirs.begin(), theirs.end());
    }
    return all;
}

bool AskDeleteSubPostings(Session& session, const Bookkeeping& bk, const std::vector<std::int32_t>& subs) {
    return Ask(session, bk, subs, kDeleteOne, kDeleteSeveral);
}

std::vector<std::int32_t> FollowChangedMainPosting(Session& session, Bookkeeping& bk, StaleViews& views,
                                                   std::int32_t main, const TransactionRecord& before,
                                                   SubPostingFollow follow) {
    std::vector<std::int32_t> changed;
    const ReadPosting now = ReadTransaction(session, bk, main);
    // Nothing is done when following is off, when the main posting cannot be read, or when its
    // booking is unchanged.
    if (follow == SubPostingFollow::No || !now.ok || SameBooking(before, now.CurrentTransaction)) return changed;
    const std::vector<std::int32_t> subs = SubPostingsOf(session, bk, main);
    if (subs.empty()) return changed;
    // Under Ask the user's answer decides; Yes goes on without a question.
    if (follow == SubPostingFollow::Ask && !Ask(session, bk, subs, kRecalculateOne, kRecalculateSeveral))
        return changed;
    for (std::int32_t sub : subs) {
        // The old record is read before recomputing because the recursive call needs it as this
        // sub-posting's "before".
        const ReadPosting old = ReadTransaction(session, bk, sub);
        // A sub-posting that cannot be regenerated is left alone, and so are its own sub-postings.
        if (!old.ok || !Recompute(session, bk, views, sub, main)) continue;
        changed.push_back(sub);
        // The tax on a cash discount follows the discount.
        const std::vector<std::int32_t> further =
            FollowChangedMainPosting(session, bk, views, sub, old.CurrentTransaction, SubPostingFollow::Yes);
        changed.insert(changed.end(), further.begin(), further.end());
    }
    return changed;
}

} // namespace velmora
