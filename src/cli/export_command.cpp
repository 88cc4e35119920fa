// velmora-cli export: the file the export window writes, from the same
// choices: a view's listing with the options of that view, or every
// account's sheet, the chart of accounts, the memos; the separator, the
// quotes and the character set as the window offers them.
#include "cli/cli.h"
#include "model/posting_index.h"
#include "model/windows1252.h"
#include "output/listing_export.h"

#include <ostream>

namespace velmora::cli {
namespace {

constexpr const char* kExportUsage =
    "velmora-cli: export takes KIND NAME [the options of the view of that kind]\n"
    "  [--sep tab|comma|space|semicolon|TEXT] [--quote] [--charset ansi|dos] [-o FILE],\n"
    "  KIND one of sheet, sheets, journal, balance, sums, monthly, year-overview, month-overview,\n"
    "  chart, posting-memos, planning-memos\n";

// The export's own options taken out of the arguments; the rest are the view's.
struct ExportChoice {
    // Starts as a tab separator with both switches at 0, which --sep, --quote and --charset then
    // override.
    ExportOptions Options{"\t", 0, 0};
    // Empty means no -o was given, and the file gets the proposed name in the program directory.
    std::string File;
};

// Takes the export's own options out of args wherever they stand and leaves the view's arguments
// in their order; for example {"journal", "Books", "--sep", "semicolon", "--by-date"} becomes
// {"journal", "Books", "--by-date"} with ";" as the separator. It returns false for a valued
// option at the end, an unknown character set, an empty file name, or a separator that is empty or
// cannot be converted. In that case args is left as it was, although choice may already be partly
// set.
bool TakeExportOptions(std::vector<std::string>& args, ExportChoice& choice) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool valued = a == "--sep" || a == "--charset" || a == "-o";
        // This is checked before any ++i, so a missing value is refused instead of being read from
        // past the end.
        if (valued && i + 1 >= args.size()) return false;
        if (a == "--quote") {
            choice.Options.QuoteStrings = 1;
        } else if (a == "--sep") {
            const std::string& sep = args[++i];
            // The four words take priority: "tab" means the tab character, not those three
            // letters. Any other text is used as typed, in the books' code page.
            const std::optional<std::string> own = Utf8To1252(sep);
            if (sep == "tab") choice.Options.ExportSeparator = "\t";
            else if (sep == "comma") choice.Options.ExportSeparator = ",";
            else if (sep == "space") choice.Options.ExportSeparator = " ";
            else if (sep == "semicolon") choice.Options.ExportSeparator = ";";
            else if (own && !own->empty()) choice.Options.ExportSeparator = *own;
            else return false;
        } else if (a == "--charset") {
            const std::string& set = args[++i];
            if (set != "ansi" && set != "dos") return false;
            choice.Options.DosCharset = set == "dos" ? 1 : 0;
        } else if (a == "-o") {
            choice.File = args[++i];
            if (choice.File.empty()) return false;
        } else {
            rest.push_back(a);
        }
    }
    args = std::move(rest);
    return true;
}

// The exports of the books themselves: no view's options.
bool BooksExport(const std::string& kind, ExportSubject& subject) {
    if (kind == "sheets") subject = AllAccountSheetsSubject();
    else if (kind == "chart") subject = ChartSubject();
    else if (kind == "posting-memos") subject = PostingMemosSubject();
    else if (kind == "planning-memos") subject = PlanningMemosSubject();
    else return false;
    return true;
}

// Builds the text and the path before the books are closed, because the proposed name is made from
// them. The books are closed in every case, including when the text could not be made, so callers
// close nothing after this. The path is printed only when the file was written.
int Written(Session& session, Bookkeeping& bk, const ExportSubject& subject, const Listing* listing,
            const ExportChoice& choice, std::ostream& out) {
    const std::optional<std::string> text = ExportText(session, bk, subject, listing, choice.Options);
    const std::filesystem::path file = choice.File.empty()
                                           ? session.ProgramDir / ProposedExportName(subject, bk, session.Language)
                                           : std::filesystem::path(choice.File);
    CloseBookkeeping(session, bk);
    if (!text) return kFileProblem;
    if (!WriteExportFile(session, file, *text)) return kFileProblem;
    out << file.string() << "\n";
    return kOk;
}

} // namespace

int ExportCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err) {
    Options view = options;
    ExportChoice choice;
    if (!TakeExportOptions(view.Arguments, choice) || view.Arguments.size() < 2) {
        err << kExportUsage;
        return kUsage;
    }
    ExportSubject subject;
    if (BooksExport(view.Arguments[0], subject)) {
        // These exports take only KIND and NAME, so any extra argument, such as a view's option,
        // is refused.
        if (view.Arguments.size() != 2) {
            err << kExportUsage;
            return kUsage;
        }
        Options named = view;
        named.Arguments = {view.Arguments[1]};
        Bookkeeping bk;
        if (int status = OpenNamedBookkeeping(named, session, bk, OpenMode::ReadOnly); status != kOk) return status;
        // The account order is made sure of only for the subject that covers every account.
        if (subject.AllAccounts) EnsureAccountOrder(session, bk);
        return Written(session, bk, subject, nullptr, choice, out);
    }
    // These three view kinds cannot be exported, and they are refused before any books are opened.
    if (view.Arguments[0] == "vat" || view.Arguments[0] == "memos" || view.Arguments[0] == "statistics") {
        err << kExportUsage;
        return kUsage;
    }
    Bookkeeping bk;
    ViewOutput built;
    built.ForOutput = true;
    const int status = BuildViewListing(view, session, bk, built, err);
    // The books are closed here because Written, which would otherwise close them, is not reached.
    if (status != kOk) {
        CloseBookkeeping(session, bk);
        return status;
    }
    // The listing the view built is exported together with the subject that the view chose for it.
    return Written(session, bk, built.Subject, &built.Shown, choice, out);
}

} // namespace velmora::cli
