#pragma once
// Starting a bookkeeping: from nothing, or from the open one's chart of
// accounts and definitions without its postings; and creating its files.
#include "model/bookkeeping.h"
#include "model/session.h"
#include "platform/claim_file.h"

#include <string>

namespace velmora {

// Whether NAME.VLM, .TRA, .MEM or .PLA exists: files left over from an
// earlier bookkeeping of that name would be mixed into a new one.
bool AnyBookkeepingFileExists(const Session& session, const std::string& name);

// LastFileName of a bookkeeping: its name in small letters + ".vlm".
std::string LastFileNameOf(const std::string& name);

// The model keeps its chart and definitions but becomes a bookkeeping
// without postings: no transactions or index entries, all balances 0, no
// last complete month, no planning file, no periodic postings, the views'
// date ranges and the due-postings confirmation cleared. Planning memo
// flags are cleared as well: the new bookkeeping has no memo file.
void MakeNewBookkeepingWithPresentChart(Bookkeeping& bk);

// Making a bookkeeping of `name` is one program's at a time: takes the
// claim on the name, settles what a killed earlier maker left, and
// refuses when any file of the name exists. 0, or 1 after telling the user.
int ClaimNewBookkeeping(Session& session, const std::string& name, ClaimFile& claim);

// Creates an empty transaction file NAME.TRA and the structure file from
// the model (locked, as every save), both put in place by one commit, and
// makes the new transaction file the session's. 0, or 1 after a reported
// failure, with nothing left behind.
int CreateBookkeepingFiles(Session& session, Bookkeeping& bk);

} // namespace velmora
