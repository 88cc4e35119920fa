// velmora-cli search: the search window's result list, printed like the
// views: caption, header, rows and (with --add-up) the totals.
#include "cli/cli.h"
#include "evaluations/period_months.h"
#include "evaluations/posting_search.h"
#include "model/posting_index.h"
#include "model/windows1252.h"
#include "output/listing_text.h"

#include <optional>
#include <ostream>

namespace velmora::cli {
namespace {

constexpr const char* kSearchUsage =
    "velmora-cli: search takes NAME (--text WORDS | --memo WORDS | --amount A | --open-items)\n"
    "             [--from DATE --to DATE] [--account N] [--whole-words] [--observe-case] [--add-up]\n";

// The mode and its input; false for none or more than one.
bool ModeOf(const CommandArguments& split, SearchRequest& request) {
    int modes = 0;
    for (const auto& [option, mode] : {std::pair{"--text", SearchMode::Text}, std::pair{"--memo", SearchMode::MemoText},
                                       std::pair{"--amount", SearchMode::Amount}}) {
        if (!split.Values.count(option)) continue;
        ++modes;
        request.Mode = mode;
        (mode == SearchMode::Amount ? request.Amount : request.Text) = split.Values.at(option);
    }
    if (split.Flags.count("--open-items")) {
        ++modes;
        request.Mode = SearchMode::OpenItems;
    }
    return modes == 1;
}

// A date of the range as a period-relative day, the default when not given.
std::optional<int> DayOf(Session& session, const Bookkeeping& bk, const CommandArguments& split, const char* option,
                         int defaultDay) {
    const auto given = split.Values.find(option);
    if (given == split.Values.end()) return defaultDay;
    const DateCheck check{session.Dates, PeriodMonthsOf(bk), session.Language, session.prompter};
    const ShortDate date = ParseShortDate(given->second, false, check);
    if (date.ErrorField != 0) return std::nullopt;
    return DayCodeToRelative(bk, date.DayCode);
}

int LatestDay(const Bookkeeping& bk) {
    int latest = 1;
    for (std::int32_t e = 1; e <= bk.IndexCount(); ++e)
        latest = std::max<int>(latest, bk.PostingIndex[static_cast<std::size_t>(e)].IndexDay);
    return latest;
}

} // namespace

int SearchCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err) {
    CommandArguments split;
    std::string error;
    const std::set<std::string> allowed{"--text", "--memo", "--amount", "--open-items", "--from", "--to",
                                        "--account", "--whole-words", "--observe-case", "--add-up"};
    SearchRequest request;
    if (!SplitCommandArguments(options.Arguments, allowed, split, error) || split.Positional.size() != 1 ||
        !ModeOf(split, request) || split.Values.count("--from") != split.Values.count("--to")) {
        err << (error.empty() ? "" : "velmora-cli: " + error + "\n") << kSearchUsage;
        return kUsage;
    }
    for (std::string* text : {&request.Text, &request.Amount}) {
        std::optional<std::string> converted = Utf8To1252(*text);
        if (!converted) {
            err << "velmora-cli: the search holds a character the books cannot keep\n";
            return kRefused;
        }
        *text = std::move(*converted);
    }
    request.WholeWords = split.Flags.count("--whole-words") != 0;
    request.ObserveCase = split.Flags.count("--observe-case") != 0;
    request.AddUp = split.Flags.count("--add-up") != 0;

    Options named = options;
    named.Arguments = {split.Positional[0]};
    Bookkeeping bk;
    if (int status = OpenNamedBookkeeping(named, session, bk, OpenMode::ReadOnly); status != kOk) return status;
    const std::optional<int> from = DayOf(session, bk, split, "--from", DayCodeToRelative(bk, bk.PeriodStartCode));
    const std::optional<int> to = DayOf(session, bk, split, "--to", LatestDay(bk));
    if (!from || !to) return kRefused;
    request.FromDay = *from;
    request.ToDay = *to;

    SearchScope scope;
    int account = 0;
    if (const auto given = split.Values.find("--account"); given != split.Values.end()) {
        account = FindAccount(bk, static_cast<std::int32_t>(NumericValue(given->second)));
        if (account == 0) {
            err << "velmora-cli: there is no account " << given->second << "\n";
            return kRefused;
        }
        EnsureAccountOrder(session, bk);
        const AccountBlock block = AccountEntries(bk, account);
        if (block.NotFound != 0) {
            ShowNotice(session.prompter, session.Language, kAccountWithoutPostings);
            return kOk;
        }
        scope.SheetRange = true;
        // The sheet of the range given, or of the whole period.
        for (std::int32_t e = block.BlockFirst; e <= block.BlockLast; ++e) {
            const int day = bk.PostingIndex[static_cast<std::size_t>(e)].IndexDay;
            if (!split.Values.count("--from") || (day >= *from && day <= *to)) scope.Entries.push_back(e);
        }
    } else if (request.Mode != SearchMode::OpenItems && split.Values.count("--from")) {
        err << kSearchUsage;
        return kUsage;
    }
    bool sortedByDate = false;
    SearchResult result = SearchPostings(session, bk, request, scope, sortedByDate);
    if (result.AmountUnreadable) {
        err << "velmora-cli: " << request.Amount << " is not an amount\n";
        return kRefused;
    }
    if (result.Hits == 0) {
        err << Utf8From1252(session.Text(kNothingFound)) << "\n";
        return kOk;
    }
    if (result.Rows.Status == ListingStatus::TooLarge) ShowNotice(session.prompter, session.Language, kSearchTooLarge);
    result.Rows.Caption = SearchCaption(bk, account, session.Language);
    WriteListingText(out, result.Rows, {session.Dates, session.Numbers});
    return kOk;
}

} // namespace velmora::cli
