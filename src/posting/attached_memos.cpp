/*
 * Reads every memo record into two maps keyed by owner, posting numbers for postings and chart
 * positions for accounts. It then keeps a posting memo only when its transaction reads back with a
 * positive day code and a flag A, and an account memo only when that account's memo flag is set.
 * Because the maps are ordered, postings come out in ascending number and accounts in ascending
 * position, postings first.
 */
#include "posting/attached_memos.h"
#include "model/memo_store.h"
#include "model/transaction_file.h"

#include <algorithm>
#include <map>

namespace velmora {

std::vector<AttachedMemo> AttachedMemos(Session& session, const Bookkeeping& bk, bool& ok) {
    ok = true;
    std::map<std::int32_t, std::string> ofPostings; // the first record of each owner counts
    std::map<int, std::string> ofAccounts;
    for (const StoredMemo& memo : ReadMemos(session, bk, ok)) {
        if (IsAccountMemo(memo.Owner))
            ofAccounts.emplace(MemoAccountOf(memo.Owner), memo.Text);
        else
            ofPostings.emplace(memo.Owner, memo.Text);
    }
    std::vector<AttachedMemo> memos;
    for (const auto& [number, text] : ofPostings) {
        // An owner beyond the stored transactions is dropped without a read, and it leaves ok
        // unchanged.
        if (number > bk.TransactionCount) continue;
        const ReadPosting posting = ReadTransaction(session, bk, number);
        // A failed read marks ok false, but the remaining memos are still collected.
        if (!posting.ok) {
            ok = false;
            continue;
        }
        if (posting.CurrentTransaction.DayCode <= 0 || posting.CurrentFlagA.empty()) continue;
        memos.push_back({number, posting.CurrentFlagA, 0, text});
    }
    for (const auto& [position, text] : ofAccounts) {
        if (position > bk.AccountCount || bk.Accounts[static_cast<std::size_t>(position)].AccountMemoFlag == 0) continue;
        memos.push_back({0, "", position, text});
    }
    return memos;
}

} // namespace velmora
