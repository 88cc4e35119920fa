#pragma once
// Runs velmora-cli in-process on a test's program directory with fixed
// date and number settings, so that its output can be compared with what
// the core functions give.
#include "cli/cli.h"
#include "support/books_session.h"

#include <sstream>
#include <string>
#include <vector>

namespace velmora::test {

inline int RunCliOn(const BooksSession& s, std::vector<std::string> args, std::ostringstream& out,
                    std::ostringstream& err) {
    out.str("");
    err.str("");
    args.insert(args.begin(), {"--dir", s.dir.path().string(), "--date-format", "dd.MM.yy", "--decimal", ".",
                               "--thousands", ","});
    return cli::RunCli(args, out, err);
}

} // namespace velmora::test
