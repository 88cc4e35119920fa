#pragma once
// What a program directory holds, file by file, and `velmora-cli check`
// run on one of its bookkeepings: the two things a test of a failed or
// interrupted rewrite looks at afterwards.
#include "cli/cli.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace velmora::test {

// File name -> bytes, every file of the folder (leftovers included).
using FolderState = std::map<std::string, std::string>;

inline FolderState StateOf(const std::filesystem::path& dir) {
    FolderState state;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        state[entry.path().filename().string()] = entry.is_regular_file() ? ReadBytes(entry.path()) : "<folder>";
    return state;
}

// The names only, for a readable failure message.
inline std::string NamesOf(const FolderState& state) {
    std::string names;
    for (const auto& [name, bytes] : state) names += name + "(" + std::to_string(bytes.size()) + ") ";
    return names;
}

struct CheckRun {
    int status = -1;
    std::string out, err;
};

// `velmora-cli check NAME` on the folder, with the first of the passwords
// that opens it (none for an unprotected bookkeeping). Opening settles an
// interrupted rewrite first, as it does for the windows.
inline CheckRun CheckWithCli(const std::filesystem::path& dir, const std::string& name,
                             const std::vector<std::string>& passwords = {""}) {
    TempDir keys;
    CheckRun run;
    for (const std::string& password : passwords) {
        std::vector<std::string> args = {"--dir", dir.string(), "--date-format", "dd.MM.yy", "--decimal", ".",
                                         "--thousands", ","};
        if (!password.empty()) {
            WriteBytes(keys / "password.txt", password + "\n");
            args.insert(args.end(), {"--password-file", (keys / "password.txt").string()});
        }
        args.insert(args.end(), {"check", name});
        std::ostringstream out, err;
        run.status = cli::RunCli(args, out, err);
        run.out = out.str();
        run.err = err.str();
        if (run.status == cli::kOk) break;
    }
    return run;
}

} // namespace velmora::test
