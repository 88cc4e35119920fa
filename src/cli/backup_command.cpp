// velmora-cli backup and restore: a bookkeeping's files copied into a new
// backup folder under a target folder, and a backup folder's files put back
// in place after they passed the books check (the present files kept aside
// in backups/ of the program directory).
#include "cli/cli.h"
#include "model/text_helpers.h"
#include "shell/backup.h"

#include <ostream>

namespace velmora::cli {

int BackupCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err) {
    CommandArguments args;
    std::string error;
    if (!SplitCommandArguments(options.Arguments, {"--to"}, args, error) || args.Positional.size() != 1 ||
        !args.Values.count("--to")) {
        err << "velmora-cli: backup takes NAME --to DIR\n";
        return kUsage;
    }
    Options named = options;
    named.Arguments = args.Positional;
    Bookkeeping bk;
    // Opened for writing: its lock keeps every other program out while it is copied.
    if (int status = OpenNamedBookkeeping(named, session, bk, OpenMode::ReadWrite); status != kOk) return status;
    const BackupOutcome outcome = BackupBookkeeping(session, bk, args.Values["--to"], BackupTimeNow());
    CloseBookkeeping(session, bk);
    if (!outcome.Done) return kFileProblem;
    out << outcome.Folder.string() << "\n";
    return kOk;
}

int RestoreCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err) {
    CommandArguments args;
    std::string error;
    if (!SplitCommandArguments(options.Arguments, {"--from"}, args, error) || args.Positional.size() != 1 ||
        !args.Values.count("--from")) {
        err << "velmora-cli: restore takes NAME --from BACKUPDIR\n";
        return kUsage;
    }
    const auto password = [&options, &session](const std::string& keyLine) {
        return KeyFromPasswordFile(options, session, keyLine, kProtectedBooks, nullptr);
    };
    // The name says which bookkeeping is to be replaced: a backup of
    // another one is refused before anything happens.
    const std::string held = BackedUpBookkeeping(args.Values["--from"]);
    if (!held.empty() && Capitals1252(held) != Capitals1252(args.Positional[0])) {
        err << "velmora-cli: " << args.Values["--from"] << " is a backup of " << held << ", not of "
            << args.Positional[0] << "\n";
        return kRefused;
    }
    const RestoreOutcome outcome = RestoreBookkeeping(session, args.Values["--from"], password, BackupTimeNow());
    if (!outcome.Done) return outcome.Damaged ? kFileProblem : outcome.InUse ? kRefused : kFileProblem;
    out << outcome.Name << "\n";
    if (!outcome.KeptAside.empty()) out << outcome.KeptAside.string() << "\n";
    return kOk;
}

} // namespace velmora::cli
