// velmora-cli chart: the chart of accounts as the editor's grid shows it;
// with --load, a bookkeeping without postings set up from a chart template
// (its rows typed into the editor, its tax definitions and VAT lines into
// their windows, so that everything passes exactly their checks); with
// --save-template, the bookkeeping written out as a template.
#include "chart/chart_editor.h"
#include "cli/cli.h"
#include "cli/dialog_session.h"
#include "model/windows1252.h"
#include "platform/atomic_file.h"
#include "shell/chart_template.h"
#include "shell/template_folders.h"

#include <ostream>

namespace velmora::cli {
namespace {

// Prints rows + 1 lines, grid rows 0 through rows inclusive, with the cells separated by tabs and
// each cell converted from Windows-1252 to UTF-8.
void PrintGrid(const ChartEditor& editor, int rows, std::ostream& out) {
    for (int r = 0; r <= rows; ++r) {
        const ChartGridRow& g = editor.GridRow(r);
        for (int c = 0; c < kChartGridColumns; ++c)
            out << (c ? "\t" : "") << Utf8From1252(g[static_cast<std::size_t>(c)]);
        out << "\n";
    }
}

// Reads the template before any bookkeeping is opened, so a bad template never touches the books.
// If the file cannot be read, the result is a file problem. If it reads but does not parse, it is
// refused, with file:line shown when the line is known.
int Load(const Options& options, Session& configured, const std::string& file, std::ostream& err) {
    TemplateProblem problem;
    const std::optional<ChartTemplate> tpl = ReadChartTemplateFile(file, problem);
    if (!tpl && problem.Unreadable) {
        err << "velmora-cli: chart: cannot read " << problem.What << "\n";
        return kFileProblem;
    }
    if (!tpl) {
        err << "velmora-cli: " << file << (problem.Line > 0 ? ":" + std::to_string(problem.Line) : "") << ": "
            << problem.What << "\n";
        return kRefused;
    }
    // The callback passed to ApplyChartTemplate hands this prompter the template line being
    // applied, as file:line, or an empty text when the line is 0 or less.
    LinePrompter prompter(configured.prompter, err);
    Session session(prompter, configured.status);
    TakeSettings(configured, session);
    Bookkeeping bk;
    if (int status = OpenNamedBookkeeping(options, session, bk, OpenMode::ReadWrite); status != kOk) return status;
    // A template only sets up books without postings. If the books hold any posting, they are
    // closed again and the load is refused.
    if (bk.TransactionCount > 0) {
        err << "velmora-cli: chart: " << options.Arguments[0]
            << " has postings; its chart is changed in the editor, account by account\n";
        CloseBookkeeping(session, bk);
        return kRefused;
    }
    const TemplateApplied applied = ApplyChartTemplate(session, bk, *tpl, [&](int line) {
        prompter.At(line > 0 ? file + ":" + std::to_string(line) : "");
    });
    CloseBookkeeping(session, bk);
    // Exit status 0 when the template was applied, 3 on a file problem, otherwise 1.
    return applied.Applied ? kOk : applied.FileProblem ? kFileProblem : kRefused;
}

int SaveTemplate(const Options& options, Session& session, const std::string& file, std::ostream& err) {
    Bookkeeping bk;
    if (int status = OpenNamedBookkeeping(options, session, bk, OpenMode::ReadOnly); status != kOk) return status;
    // The template's title is the print header, unless the header is empty or all blanks; then the
    // bookkeeping's name is used.
    const std::string title = bk.PrintHeaderText.find_first_not_of(' ') != std::string::npos ? bk.PrintHeaderText
                                                                                        : bk.BookkeepingName;
    const std::string text = ChartTemplateText(TemplateOfBookkeeping(bk, title));
    // The books are closed before the file is written, so they are closed whatever the write's
    // outcome.
    CloseBookkeeping(session, bk);
    if (!WriteFileAtomically(file, text).ok) {
        err << "velmora-cli: cannot write " << file << "\n";
        return kFileProblem;
    }
    return kOk;
}

} // namespace

int ChartCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err) {
    CommandArguments args;
    std::string error;
    // At most one value option is accepted. If the split itself failed, its message is kept;
    // otherwise the message that explains the conflict is set.
    if (!SplitCommandArguments(options.Arguments, {"--load", "--save-template"}, args, error) ||
        args.Values.size() > 1) {
        if (error.empty()) error = "--load and --save-template go one at a time";
        err << "velmora-cli: chart: " << error << "\n";
        return kUsage;
    }
    Options named = options;
    named.Arguments = args.Positional;
    // Both --load and --save-template act on the positional name. Without either of them, the grid
    // is printed.
    if (args.Values.count("--load")) return Load(named, session, args.Values["--load"], err);
    if (args.Values.count("--save-template")) return SaveTemplate(named, session, args.Values["--save-template"], err);

    Bookkeeping bk;
    if (int status = OpenNamedBookkeeping(named, session, bk, OpenMode::ReadOnly); status != kOk) return status;
    const ChartEditor editor(session, bk);
    // The grid is printed from row 0 through the bookkeeping's account count.
    PrintGrid(editor, bk.AccountCount, out);
    CloseBookkeeping(session, bk);
    return kOk;
}

} // namespace velmora::cli
