// velmora-cli new: the period dialog of a new bookkeeping, filled from the
// command line; with --like, the dialog of an open bookkeeping given a new
// name, which starts a bookkeeping with its chart and definitions; with
// --template, a new bookkeeping set up from a chart template.
#include "cli/cli.h"
#include "cli/dialog_session.h"
#include "model/structure_file.h"
#include "model/text_helpers.h"
#include "model/windows1252.h"
#include "shell/chart_template.h"
#include "shell/period_dialog.h"
#include "shell/template_folders.h"

#include <optional>
#include <ostream>

namespace velmora::cli {
namespace {

// The template --template names, read whole before anything is made.
std::optional<ChartTemplate> NamedTemplate(const Session& session, const std::string& name, std::string& file,
                                           std::ostream& err) {
    const std::optional<std::filesystem::path> found =
        FindTemplate(TemplateFoldersFromEnvironment(), name, session.Language);
    if (!found) {
        err << "velmora-cli: no chart template named " << name << "\n";
        return std::nullopt;
    }
    file = found->string();
    TemplateProblem problem;
    std::optional<ChartTemplate> tpl = ReadChartTemplateFile(*found, problem);
    if (!tpl)
        err << "velmora-cli: " << file << (problem.Line > 0 ? ":" + std::to_string(problem.Line) : "") << ": "
            << problem.What << "\n";
    return tpl;
}

// The new bookkeeping's chart from the template; a refusal is told with
// the template's line, and the bookkeeping stays with the chart it has.
int ApplyTemplate(Session& session, LinePrompter& prompter, Bookkeeping& bk, const ChartTemplate& tpl,
                  const std::string& file, std::ostream& err) {
    const TemplateApplied applied = ApplyChartTemplate(session, bk, tpl, [&](int line) {
        prompter.At(line > 0 ? file + ":" + std::to_string(line) : "");
    });
    if (applied.Applied) return kOk;
    err << "velmora-cli: " << bk.BookkeepingName << " was made, but not from the template: correct it and set the "
        << "chart up with chart " << bk.BookkeepingName << " --load\n";
    return applied.FileProblem ? kFileProblem : kRefused;
}

int ExitStatusOf(const PeriodDialogResult& result) {
    if (result.Closed) return result.FileProblem ? kFileProblem : kOk;
    return result.FileProblem ? kFileProblem : kRefused;
}

} // namespace

int NewCommand(const Options& options, Session& configured, std::ostream& out, std::ostream& err) {
    CommandArguments args;
    std::string error;
    if (!SplitCommandArguments(options.Arguments, {"--from", "--to", "--header", "--like", "--strict", "--template"}, args, error)) {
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
    const bool fromTemplate = args.Values.count("--template") > 0;
    if (like && fromTemplate) {
        err << "velmora-cli: new takes --like or --template, not both\n";
        return kUsage;
    }
    std::string templateFile;
    std::optional<ChartTemplate> tpl;
    if (fromTemplate && !(tpl = NamedTemplate(configured, args.Values["--template"], templateFile, err)))
        return kRefused;
    if (like && Capitals1252(args.Values["--like"]) == Capitals1252(name)) {
        err << "velmora-cli: " << name << " exists; new makes another bookkeeping\n";
        return kRefused;
    }

    // --like is the answer to the question whether to start a bookkeeping
    // with the present chart.
    AnsweringPrompter answering(configured.prompter, like);
    LinePrompter prompter(answering, err);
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
    int status = ExitStatusOf(result);
    if (status == kOk && tpl) status = ApplyTemplate(session, prompter, bk, *tpl, templateFile, err);
    CloseBookkeeping(session, bk);
    return status;
}

} // namespace velmora::cli
