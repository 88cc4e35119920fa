#pragma once
// A read-only audit of an opened bookkeeping: do the balances, the posting
// index, the records and the chart's class structure agree with each other?
#include "model/bookkeeping.h"
#include "model/session.h"
#include "model/transaction_file.h"

#include <string>
#include <vector>

namespace velmora {

// Every problem found, one text each in the session's language; empty
// when the books are sound.
std::vector<std::string> CheckBooks(const Session& session, const Bookkeeping& bk, const LoadReport& load);

} // namespace velmora
