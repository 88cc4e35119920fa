// velmora-cli new: the period dialog of a new bookkeeping, filled from the
// command line; with --like, the dialog of an open bookkeeping given a new
// name, which starts a bookkeeping with its chart and definitions.
#include "cli/cli.h"
#include "cli/dialog_session.h"
#include "model/structure_file.h"
#include "model/text_helpers.h"
#include "model/windows1252.h"
#include "shell/period_dialog.h"

#include <optional>
#include <ostream>

namespace velmora::cli {
namespace {

int ExitStatusOf(const PeriodDialogResult& result) {
    if (result.Closed) return result.FileProblem ? kFileProblem : kOk;
    return result.FileProblem ? kFileProblem : kRefused;
}

} // namespace

int NewCommand(const Options& options, Session& configured, std::ostream& out, std::ostream& err) {
    CommandArguments args;
    std::string error;
    if (!SplitCommandArguments(options.Arguments, {"--from", "--to", "--header", "--like", "--strict"}, args, error)) {
        err << "velmora-cli: new: " << error << "\n";
        return kUsage;
    }
    if (!args.Values.count("--from") || !args.Values.count("--to")) {
        err << "velmora-cli: new needs --from DATE and --to DATE\n";
        return kUsage;
    }
    const std::string& name = args.Positional[0];
    if (name.size() > kBookNameMaxLength) {
        err << "velmora-cli: a bookkeeping name has at most " << kBookNameMaxLength << " characters: " << name << "\n";
        return kRefused;
    }
    std::optional<std::string> header;
    if (args.Values.count("--header")) {
        header = Utf8To1252(args.Values["--header"]);
        if (!header) {
            err << "velmora-cli: the header line holds a character the books cannot keep\n";
            return kRefused;
        }
    }
    const bool like = args.Values.count("--like") > 0;
    if (like && Capitals1252(args.Values["--like"]) == Capitals1252(name)) {
        err << "velmora-cli: " << name << " exists; new makes another bookkeeping\n";
        return kRefused;
    }

    // --like is the answer to the question whether to start a bookkeeping
    // with the present chart.
    AnsweringPrompter prompter(configured.prompter, like);
    Session session(prompter, configured.status);
    TakeSettings(configured, session);
    Bookkeeping bk;
    if (like) {
        Options other = options;
        other.Arguments = {args.Values["--like"]};
        if (int status = OpenNamedBookkeeping(other, session, bk, OpenMode::ReadOnly); status != kOk) return status;
    } else {
        ResetBookkeeping(bk);
        bk.PeriodMissing = 1;
    }

    PeriodDialog dialog(session, bk, {});
    dialog.Activate();
    dialog.NameChanged(name);
    dialog.StartChanged(args.Values["--from"]);
    dialog.EndChanged(args.Values["--to"]);
    if (header) dialog.HeaderChanged(*header);
    if (args.Flags.count("--strict") && !dialog.StrictChecked()) dialog.StrictClicked();
    const PeriodDialogResult result = dialog.Ok();
    if (result.Closed) out << BookkeepingFile(session, bk.BookkeepingName, ".VLM").filename().string() << "\n";
    CloseBookkeeping(session, bk);
    return ExitStatusOf(result);
}

} // namespace velmora::cli
