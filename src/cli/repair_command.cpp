// velmora-cli repair: takes the damaged records out of a bookkeeping's
// transaction file, as the program offers when opening it: lists each,
// keeps a copy of the file beside it and marks them deleted. --yes is the
// answer to the question the program asks; without it nothing changes.
#include "cli/cli.h"
#include "model/windows1252.h"
#include "shell/transaction_repair.h"

#include <ostream>

namespace velmora::cli {

int RepairCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err) {
    if (options.Arguments.size() != 1) {
        err << "velmora-cli: repair takes NAME --yes\n";
        return kUsage;
    }
    if (!options.Yes) {
        err << "velmora-cli: repair asks nothing: --yes confirms it\n";
        return kUsage;
    }
    Bookkeeping bk;
    if (int status = OpenNamedBookkeeping(options, session, bk, OpenMode::ReadWrite); status != kOk) return status;
    if (!NeedsRepair(session, bk)) {
        out << "nothing to repair\n";
        CloseBookkeeping(session, bk);
        return kOk;
    }
    for (const std::string& line : DescribeDamagedRecords(session, bk)) out << Utf8From1252(line) << "\n";
    const RepairOutcome outcome = RepairTransactions(session, bk);
    if (outcome.Repaired) out << "kept a copy as " << outcome.CopyName << "\n";
    CloseBookkeeping(session, bk);
    return outcome.Repaired ? kOk : kFileProblem;
}

} // namespace velmora::cli
