#pragma once
// The postings of a bookkeeping as a plain-text ledger journal, the format
// that ledger and hledger read, so that those tools can be run on the very
// same books. One transaction per dated posting, in date order, with both
// sides written out; deleted postings are left out. Accounts are named by
// class, number and name ("Assets:1000 Cash"); amounts carry the commodity
// EUR.
#include "model/bookkeeping.h"
#include "model/session.h"

#include <filesystem>
#include <string>

namespace velmora::generator {

inline constexpr const char* kLedgerCommodity = "EUR";

// The journal of the open bookkeeping, as UTF-8 text.
std::string LedgerJournal(const Session& session, const Bookkeeping& bk);

// The account name a journal gives the chart row at position p.
std::string LedgerAccountName(const Bookkeeping& bk, int position);

// An amount as the journal writes it: "-1234.50 EUR".
std::string LedgerAmount(Currency amount);

// Writes the journal to `file` (whole-file, atomically); false when it
// could not be written.
bool WriteLedgerJournal(const Session& session, const Bookkeeping& bk, const std::filesystem::path& file);

} // namespace velmora::generator
