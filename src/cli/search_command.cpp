// velmora-cli search: the search window's result list, printed like the
// views: caption, header, rows and (with --add-up) the totals.
#include "cli/cli.h"
#include "evaluations/period_months.h"
#include "evaluations/search_form.h"
#include "model/posting_index.h"
#include "model/windows1252.h"
#include "output/listing_text.h"

#include <optional>
#include <ostream>

namespace velmora::cli {
namespace {

// Printed after the splitter's error, if any, when the arguments do not fit, and on its own when a
// range is given without --account in a mode other than open items.
constexpr const char* kSearchUsage =
    "velmora-cli: search takes NAME (--text WORDS | --memo WORDS | --amount A | --open-items)\n"
    "             [--from DATE --to DATE] [--account N] [--whole-words] [--observe-case] [--add-up]\n";

// The mode and its input; false for none or more than one.
bool ModeOf(const CommandArguments& split, SearchRequest& request) {
    // Every mode option present is counted. The last one seen sets request.Mode, but any count
    // other than one returns false, so that choice is never used. For example, --text a --amount 5
    // counts 2.
    int modes = 0;
    for (const auto& [option, mode] : {std::pair{"--text", SearchMode::Text}, std::pair{"--memo", SearchMode::MemoText},
                                       std::pair{"--amount", SearchMode::Amount}}) {
        if (!split.Values.count(option)) continue;
        ++modes;
        // An amount keeps its input in request.Amount; text and memo searches keep theirs in
        // request.Text.
        request.Mode = mode;
        (mode == SearchMode::Amount ? request.Amount : request.Text) = split.Values.at(option);
    }
    // --open-items is a flag with no input, so it is counted apart from the options that take a
    // value.
    if (split.Flags.count("--open-items")) {
        ++modes;
        request.Mode = SearchMode::OpenItems;
    }
    // No mode at all also fails, because the count is 0.
    return modes == 1;
}

// The account's sheet the search looks within: the whole period, or the
// range given as a sheet of that period would show it.
bool SheetOf(Session& session, const Bookkeeping& bk, const CommandArguments& split, SheetSelection& sheet) {
    // Without --from the search covers the whole period. The caller has already required --to to
    // be present exactly when --from is.
    sheet.ReportKey = ReportKey::Whole;
    if (!split.Values.count("--from")) return true;
    // Both dates are read as short dates against the bookkeeping's period months, with the
    // session's date settings, language and prompter in the check.
    const DateCheck check{session.Dates, PeriodMonthsOf(bk), session.Language, session.prompter};
    const ShortDate from = ParseShortDate(split.Values.at("--from"), false, check);
    // A date error makes the command a refusal. The day codes are stored only after both dates
    // have parsed.
    if (from.ErrorField != 0) return false;
    const ShortDate to = ParseShortDate(split.Values.at("--to"), false, check);
    if (to.ErrorField != 0) return false;
    sheet.ReportKey = ReportKey::Period;
    sheet.Range.RangeFromCode = from.DayCode;
    sheet.Range.RangeToCode = to.DayCode;
    return true;
}

} // namespace

int SearchCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err) {
    CommandArguments split;
    std::string error;
    const std::set<std::string> allowed{"--text", "--memo", "--amount", "--open-items", "--from", "--to",
                                        "--account", "--whole-words", "--observe-case", "--add-up"};
    SearchRequest request;
    // One condition covers every usage failure: an unknown option, anything but exactly one name,
    // zero or several modes, or only one of --from and --to.
    if (!SplitCommandArguments(options.Arguments, allowed, split, error) || split.Positional.size() != 1 ||
        !ModeOf(split, request) || split.Values.count("--from") != split.Values.count("--to")) {
        err << (error.empty() ? "" : "velmora-cli: " + error + "\n") << kSearchUsage;
        return kUsage;
    }
    // Both inputs are converted to the books' character set, including an empty one. A character
    // the books cannot hold is a refusal, not a usage error.
    for (std::string* text : {&request.Text, &request.Amount}) {
        std::optional<std::string> converted = Utf8To1252(*text);
        if (!converted) {
            err << "velmora-cli: the search holds a character the books cannot keep\n";
            return kRefused;
        }
        *text = std::move(*converted);
    }
    SearchValues values;
    values.Text = request.Text;
    values.Amount = request.Amount;
    // The comma sets both range texts together, and only when --from is present.
    if (split.Values.count("--from")) values.FromText = split.Values.at("--from"), values.ToText = split.Values.at("--to");
    values.WholeWords = split.Flags.count("--whole-words") != 0;
    values.ObserveCase = split.Flags.count("--observe-case") != 0;
    values.AddUp = split.Flags.count("--add-up") != 0;

    Options named = options;
    named.Arguments = {split.Positional[0]};
    Bookkeeping bk;
    // The book is opened only after all argument checks have passed, so a usage error touches no
    // files.
    if (int status = OpenNamedBookkeeping(named, session, bk, OpenMode::ReadOnly); status != kOk) return status;

    SearchOrigin origin;
    // --account makes the search run within that account's sheet. The number goes through
    // NumericValue and FindAccount, and a result of 0 means no such account.
    if (const auto given = split.Values.find("--account"); given != split.Values.end()) {
        origin.FromSheet = true;
        origin.Sheet.SheetAccount = FindAccount(bk, static_cast<std::int32_t>(NumericValue(given->second)));
        if (origin.Sheet.SheetAccount == 0) {
            err << "velmora-cli: there is no account " << given->second << "\n";
            return kRefused;
        }
        // SheetOf returns false only on a date error in the range.
        if (!SheetOf(session, bk, split, origin.Sheet)) return kRefused;
    } else if (request.Mode != SearchMode::OpenItems && split.Values.count("--from")) {
        err << kSearchUsage;
        return kUsage;
    }
    bool sortedByDate = false;
    // sortedByDate is filled by RunSearch but not read here.
    const SearchRun run = RunSearch(session, bk, request.Mode, values, origin, sortedByDate);
    // A focus other than None means the search rejected one of its inputs.
    if (run.Focus != SearchField::None) return kRefused;
    // Nothing found, or an account without postings: told on stderr.
    if (!run.Found()) return kOk;
    const Listing& result = run.Result.Rows;
    // The result is printed with the session's date and number formats, like the views.
    WriteListingText(out, result, {session.Dates, session.Numbers});
    return kOk;
}

} // namespace velmora::cli
