// velmora-cli print: a printout as a PDF file, drawn by the program's own
// print surface through the PDF renderer module: the evaluations with the
// options of their views, every account's sheet, the chart of accounts and
// the memos.
#include "cli/cli.h"
#include "cli/renderer_module.h"
#include "model/posting_index.h"
#include "output/chart_printout.h"
#include "output/listing_printout.h"
#include "output/memo_printout.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>

namespace velmora::cli {
namespace {

// Printed to err when --pdf or its value is missing, when fewer than a kind and a name remain, or
// when a kind that prints the books is given more than its name.
constexpr const char* kPrintUsage =
    "velmora-cli: print takes KIND NAME [the options of the view of that kind] --pdf FILE,\n"
    "  KIND one of sheet, sheets, journal, balance, sums, monthly, year-overview, month-overview,\n"
    "  chart, posting-memos, planning-memos, vat\n";

using Report = std::function<void(PrintSurface& surface)>;

// The report drawn into FILE.part by the renderer and renamed: a PDF is
// whole or not there.
int WritePdf(const std::string& path, bool landscape, const Report& report, std::ostream& err) {
    using Render = int (*)(const char*, int, void*);
    // Holds RendererEntry's reason when the module or its entry point cannot be found.
    std::string error;
    // The entry is looked up again on each call. It takes the target path, a landscape flag of 1
    // or 0, and the Report passed as an opaque pointer.
    auto render = reinterpret_cast<Render>(RendererEntry("velmora_print_pdf.so", "VelmoraPrintPdf", error));
    // A missing module or entry is reported as a file problem rather than a usage error.
    if (render == nullptr) {
        err << "velmora-cli: " << error << "\n";
        return kFileProblem;
    }
    // The renderer draws into FILE.part, so an existing FILE is replaced only after the renderer
    // returns 0 and the rename succeeds.
    const std::string part = path + ".part";
    const int status = render(part.c_str(), landscape ? 1 : 0, const_cast<Report*>(&report));
    std::error_code ec;
    // The rename runs only on a zero status, and ec then records whether it worked.
    if (status == 0) std::filesystem::rename(part, path, ec);
    if (status == 0 && !ec) return kOk;
    // A nonzero status or a failed rename both lead here. The partial file is removed through the
    // error_code overload, so a failing remove throws nothing and the message below is still
    // printed.
    std::filesystem::remove(part, ec);
    err << "velmora-cli: Error writing file " << path << "\n";
    return kFileProblem;
}

// The printouts of the bookkeeping itself (no view's options).
int PrintBooks(const Options& options, Session& session, const std::string& kind, const std::string& pdf,
               std::ostream& err) {
    // The copy keeps every option but leaves only the bookkeeping name, the word after the kind,
    // for OpenNamedBookkeeping. PrintCommand has already checked that exactly these two words
    // remain.
    Options named = options;
    named.Arguments = {options.Arguments[1]};
    Bookkeeping bk;
    if (int status = OpenNamedBookkeeping(named, session, bk, OpenMode::ReadOnly); status != kOk) return status;
    // Only the sheets kind needs the account order set up, and this happens before the renderer
    // starts.
    if (kind == "sheets") EnsureAccountOrder(session, bk);
    bool ok = true;
    // Always portrait. The lambda runs inside the renderer. ok records only the result of the two
    // memo printouts; the chart and the sheets return nothing to check.
    const int status = WritePdf(pdf, false, [&](PrintSurface& surface) {
        PrintJob job(session, bk, surface);
        if (kind == "chart") PrintChartOfAccounts(job);
        if (kind == "posting-memos") ok = PrintPostingMemos(job);
        if (kind == "planning-memos") ok = PrintPlanningMemos(job);
        if (kind == "sheets") PrintAllAccountSheets(job, session, bk);
    }, err);
    // The books are closed after the renderer returns, whatever its status.
    CloseBookkeeping(session, bk);
    // A whole PDF whose memo printout failed still ends as kFileProblem. A failed write keeps its
    // own status.
    return status == kOk && !ok ? kFileProblem : status;
}

// The value after an option, or "".
std::string OptionValue(const std::vector<std::string>& args, const std::string& option) {
    // The i + 1 bound keeps the look-ahead in range, so an option given last with no value yields
    // "" just like an absent one. The first occurrence wins; {"--month","3"} asked for "--month"
    // gives "3".
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == option) return args[i + 1];
    return "";
}

// What the title line names besides the report, from the view's choices:
// the key date, the month, the journal's order; else the caption's detail.
std::string TitleDetail(const std::vector<std::string>& args, Evaluation evaluation, UiLanguage lang,
                        const Listing& listing) {
    switch (evaluation) {
    // The balance sheet names its key date as typed after --date.
    case Evaluation::BalanceSheet: return OptionValue(args, "--date");
    case Evaluation::SumsBalances:
    case Evaluation::MonthlyFigures:
    // atoi turns a missing or non-numeric --month into 0 before MonthDetail formats it.
    case Evaluation::MonthOverview: return MonthDetail(lang, std::atoi(OptionValue(args, "--month").c_str()));
    // The year overview adds nothing to the title.
    case Evaluation::YearOverview: return "";
    case Evaluation::Journal: {
        // --by-number wins when both order flags appear. With neither, the order is by account.
        const JournalOrder order = std::find(args.begin(), args.end(), "--by-number") != args.end() ? JournalOrder::ByNumber
                                   : std::find(args.begin(), args.end(), "--by-date") != args.end()
                                       ? JournalOrder::ByDate
                                       : JournalOrder::ByAccount;
        const std::string title = JournalPrintTitle(order, lang);
        // An empty print title from JournalPrintTitle falls back to the caption's detail.
        return title.empty() ? CaptionDetail(listing) : title;
    }
    // Every other evaluation, such as the account sheet, uses the caption's detail.
    default: return CaptionDetail(listing);
    }
}

// "   Periode: 1.1 - 31.3" when the range was given, else the caption's detail.
std::string VatPeriodDetail(const std::vector<std::string>& args, UiLanguage lang, const Listing& listing) {
    // The period label in the three interface languages, chosen by Pick.
    static constexpr Text3 kPeriod{"   Periode: ", "   Period: ", "   P\xE9riode: "};
    const std::string from = OptionValue(args, "--from"), to = OptionValue(args, "--to");
    // Only --from is tested. With from "1.1" and to "31.3", English gives "   Period: 1.1 - 31.3".
    return from.empty() ? CaptionDetail(listing) : Pick(lang, kPeriod) + from + " - " + to;
}

} // namespace

// The out stream is unused: the result is the PDF file, and every message goes to err.
int PrintCommand(const Options& options, Session& session, std::ostream&, std::ostream& err) {
    // --pdf FILE is the print command's own; the rest is the view's.
    Options view = options;
    // The first --pdf that has a value after it is taken, and both words are erased from the copy
    // so the view's parser never sees them. A --pdf given last with no value stays in place and
    // leaves pdf empty, which leads to the usage text.
    std::string pdf;
    for (std::size_t i = 0; i < view.Arguments.size(); ++i)
        if (view.Arguments[i] == "--pdf" && i + 1 < view.Arguments.size()) {
            pdf = view.Arguments[i + 1];
            view.Arguments.erase(view.Arguments.begin() + static_cast<std::ptrdiff_t>(i),
                                 view.Arguments.begin() + static_cast<std::ptrdiff_t>(i) + 2);
            break;
        }
    // After --pdf is removed, at least the kind and a name must remain.
    if (pdf.empty() || view.Arguments.size() < 2) {
        err << kPrintUsage;
        return kUsage;
    }
    // kind refers into view.Arguments, which is not modified after this point.
    const std::string& kind = view.Arguments[0];
    // These four kinds print the books themselves and take no view options, so exactly the kind
    // and the name must be given.
    if (kind == "chart" || kind == "posting-memos" || kind == "planning-memos" || kind == "sheets") {
        if (view.Arguments.size() != 2) {
            err << kPrintUsage;
            return kUsage;
        }
        return PrintBooks(view, session, kind, pdf, err);
    }
    // vat prints the values VatValuesOf collects, in portrait, with the period as the title
    // detail.
    if (kind == "vat") {
        Bookkeeping bk;
        VatValues values;
        // A failure from VatValuesOf is returned unchanged, with no PDF written.
        if (const int status = VatValuesOf(view, session, bk, values, err); status != kOk) return status;
        return WritePdf(pdf, false, [&](PrintSurface& surface) {
            PrintJob job(session, bk, surface);
            PrintListing(job, values.Shown, VatValuesPrintLayout(), VatPeriodDetail(view.Arguments, session.Language, values.Shown));
        }, err);
    }
    // Every other kind builds the same listing the view command shows, with ForOutput set before
    // building.
    Bookkeeping bk;
    ViewOutput built;
    built.ForOutput = true;
    int status = BuildViewListing(view, session, bk, built, err);
    const Listing& listing = built.Shown;
    const Evaluation evaluation = built.Evaluation;
    // A refusal or usage status is returned as it is. A listing with no columns returns that
    // status, turning kOk into kUsage because there is nothing to print.
    if (listing.Columns.empty() || status == kRefused || status == kUsage) return status == kOk ? kUsage : status;
    // The title detail is worked out before the renderer starts, so the lambda only draws.
    const std::string detail = TitleDetail(view.Arguments, evaluation, session.Language, listing);
    // Only the sums-and-balances report is printed in landscape.
    status = WritePdf(pdf, evaluation == Evaluation::SumsBalances, [&](PrintSurface& surface) {
        PrintJob job(session, bk, surface);
        PrintListing(job, listing, PrintLayoutOf(evaluation), detail);
    }, err);
    CloseBookkeeping(session, bk);
    return status;
}

} // namespace velmora::cli
