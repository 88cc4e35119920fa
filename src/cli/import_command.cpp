// velmora-cli import: postings imported from a tab-separated text file as
// the import window imports them, without its questions: prints how many
// lines were entered and rejected, and where the log of the rejected ones
// is. Exit 0 when every line was entered, 1 when some were not, 3 when the
// file could not be read or the books or the log not written.
#include "cli/posting_command.h"
#include "posting/posting_import.h"

#include <ostream>

namespace velmora::cli {

int ImportCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err) {
    if (options.Arguments.size() != 2) {
        err << "velmora-cli: import takes NAME FILE\n";
        return kUsage;
    }
    Options named = options;
    named.Arguments = {options.Arguments[0]};
    Bookkeeping bk;
    if (int status = OpenNamedBookkeeping(named, session, bk, OpenMode::ReadWrite); status != kOk) return status;
    StaleViews views; // no view is open to be marked
    const ImportOutcome outcome = ImportPostingFile(session, bk, views, nullptr, options.Arguments[1]);
    int status = kOk;
    if (outcome.ReadFailed) {
        status = kFileProblem;
    } else {
        out << "entered " << outcome.Entered << ", rejected " << outcome.Rejected << "\n";
        if (outcome.Rejected > 0 && outcome.LogWritten) out << outcome.Log.string() << "\n";
        status = outcome.WriteFailed || !outcome.LogWritten ? kFileProblem
                 : outcome.Rejected > 0 || outcome.CapacityReached ? kRefused
                                                                   : kOk;
    }
    return EndPostingCommand(session, bk, status);
}

} // namespace velmora::cli
