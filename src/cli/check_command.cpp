#include "cli/cli.h"
#include "model/windows1252.h"
#include "shell/books_check.h"

#include <ostream>

namespace velmora::cli {

// Opens the books without writing anything and lists every inconsistency.
int CheckCommand(const Options& options, Session& session, std::ostream& out) {
    Bookkeeping bk;
    OpenOutcome opened;
    if (int status = OpenNamedBookkeeping(options, session, bk, OpenMode::ReadOnly, &opened); status != kOk)
        return status;
    const auto problems = CheckBooks(session, bk, opened.Load);
    for (const auto& p : problems) out << Utf8From1252(p) << "\n";
    return problems.empty() ? kOk : kRefused;
}

} // namespace velmora::cli
