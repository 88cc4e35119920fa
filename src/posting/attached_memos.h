#pragma once
// The memos a bookkeeping holds, as a reader of them (the memo view, the
// memo printouts and exports) lists them: the memos of postings in number
// order, then the planning memos of accounts in chart order. A memo
// counts when its owner carries the mark: a posting with flag A "M" or
// "O", an account with its memo flag. Records left without a mark (a memo
// written in the posting form for a posting that was then not stored) are
// not the books' memos.
#include "model/bookkeeping.h"
#include "model/session.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

struct AttachedMemo {
    std::int32_t Posting = 0;       // the transaction number, or 0 for an account's memo
    std::string FlagA;              // "M" or "O" for a posting
    int AccountPosition = 0;        // the account's chart position, for a planning memo
    std::string Text;               // as typed, line ends CR LF
};

// False in `ok` when a file could not be read (the user has been told).
std::vector<AttachedMemo> AttachedMemos(Session& session, const Bookkeeping& bk, bool& ok);

} // namespace velmora
