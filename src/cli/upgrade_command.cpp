#include "cli/cli.h"
#include "model/structure_file.h"

#include <ostream>

namespace velmora::cli {

// Reads the structure in whatever layout it has and writes it back whole,
// so that an old file gains every section of the current layout.
int UpgradeCommand(const Options& options, Session& session, std::ostream& out) {
    Bookkeeping bk;
    if (int status = OpenNamedBookkeeping(options, session, bk, OpenMode::ReadWrite); status != kOk) return status;
    if (WriteStructure(session, bk) != 0) return kFileProblem;
    out << BookkeepingFile(session, bk.BookkeepingName, ".VLM").filename().string() << "\n";
    return kOk;
}

} // namespace velmora::cli
