// velmora-cli view: an evaluation as its window shows it, built by the same
// core calls from the same choices. Each kind of view reads its options
// and builds its listing; the rest is shared: the bookkeeping opened
// read-only, what the user is told about the listing, and one printer.
#include "cli/cli.h"
#include "evaluations/account_sheet.h"
#include "evaluations/journal.h"
#include "evaluations/listing_status.h"
#include "evaluations/sheet_selection.h"
#include "model/windows1252.h"
#include "output/listing_export.h"
#include "output/listing_text.h"
#include "planning/class_listing.h"

#include <charconv>
#include <ostream>

namespace velmora::cli {
namespace {

constexpr const char* kViewUsage =
    "velmora-cli: view takes: sheet NAME --account NUMBER (--whole | --month M | --from DATE --to DATE |"
    " --open-items --from DATE --to DATE | --balance)\n"
    "   or: journal NAME (--by-number [--from N --to N] | --by-date [--from DATE --to DATE] |"
    " --by-account [--from N --to N])\n"
    "   or: balance NAME --date DATE --level L [--summarize]\n"
    "   or: sums NAME --month M --level L [--summarize]\n"
    "   or: monthly NAME --month M --level L\n"
    "   or: year-overview NAME --level L\n"
    "   or: month-overview NAME --month M --level L\n";

// A whole number from 1 up, as the month and level options take it.
bool PositiveNumber(const std::string& text, int& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value >= 1;
}

// --level L, 1 to 4; --summarize only with level 4 where the view takes it.
bool LevelOption(const CommandArguments& split, int& level) {
    if (!split.Values.count("--level") || !PositiveNumber(split.Values.at("--level"), level) || level > 4) return false;
    return !split.Flags.count("--summarize") || level == 4;
}

// A view builds its listing into `out` and answers kOk, or refuses its
// choices with kRefused (the message is on standard error) or kUsage.
using Built = int;

// An excluded level cannot structure a class listing.
bool LevelRefused(const Bookkeeping& bk, int level, std::ostream& err) {
    if (LevelSelectable(bk, level)) return false;
    err << "velmora-cli: level " << level << " is excluded in this bookkeeping\n";
    return true;
}

// The account sheet. A date as the date fields take it key by key: a comma
// is the separator.
std::string Typed(const SheetSelectionDialog& dialog, const std::string& text) {
    std::string typed;
    for (char c : text) typed += dialog.DateKey(c);
    return typed;
}

// Exactly one selection, with the values it needs and no others.
bool SheetOptionsValid(const CommandArguments& split) {
    if (!split.Values.count("--account") || !Utf8To1252(split.Values.at("--account"))) return false;
    const bool whole = split.Flags.count("--whole") > 0;
    const bool balance = split.Flags.count("--balance") > 0;
    const bool openItems = split.Flags.count("--open-items") > 0;
    const bool month = split.Values.count("--month") > 0;
    const bool from = split.Values.count("--from") > 0, to = split.Values.count("--to") > 0;
    if (int(whole) + int(balance) + int(month) + int(from || to) != 1) return false;
    if ((openItems || from || to) && !(from && to)) return false;
    // 13 and beyond are refused with the month message.
    int m = 0;
    return !month || PositiveNumber(split.Values.at("--month"), m);
}

void ChooseSelection(const CommandArguments& split, SheetSelectionDialog& dialog) {
    if (split.Flags.count("--whole")) dialog.ChooseWhole();
    if (split.Flags.count("--balance")) dialog.ChooseBalance();
    if (split.Values.count("--month")) {
        const int m = std::stoi(split.Values.at("--month"));
        dialog.ChooseMonth();
        if (m <= 12) dialog.MonthPicked(m - 1);
    }
    if (split.Values.count("--from")) {
        dialog.OpenItemsClicked(split.Flags.count("--open-items") > 0);
        dialog.FromChanged(Typed(dialog, split.Values.at("--from")));
        dialog.ToChanged(Typed(dialog, split.Values.at("--to")));
    }
}

Built SheetListing(Session& session, Bookkeeping& bk, const CommandArguments& split, ViewOutput& out, std::ostream& err) {
    // The month list of the window holds the twelve months only: a month
    // beyond them is refused as the other views refuse it.
    if (split.Values.count("--month") && std::stoi(split.Values.at("--month")) > 12) {
        ShowError(session.prompter, session.Language, kIllegalMonth);
        return kRefused;
    }
    SheetSelectionDialog dialog(session, bk);
    dialog.Load();
    dialog.AccountChanged(*Utf8To1252(split.Values.at("--account")));
    ChooseSelection(split, dialog);
    if (!dialog.OkEnabled()) {
        err << kViewUsage;
        return kUsage;
    }
    const SheetDialogResult chosen = dialog.Ok();
    if (!chosen.Closed) return kRefused;
    out.Subject = SubjectOf(chosen.Selection);
    out.Shown = BuildAccountSheet(session, bk, chosen.Selection, out.ForOutput ? 0 : kSheetRowLimit);
    return kOk;
}

// The journal in one of its three orders.
bool JournalOptionsValid(const CommandArguments& split) {
    const int orders = int(split.Flags.count("--by-number")) + int(split.Flags.count("--by-date")) +
                       int(split.Flags.count("--by-account"));
    const bool from = split.Values.count("--from") > 0, to = split.Values.count("--to") > 0;
    if (orders != 1 || from != to) return false;
    return !from || (Utf8To1252(split.Values.at("--from")) && Utf8To1252(split.Values.at("--to")));
}

Built JournalListing(Session& session, Bookkeeping& bk, const CommandArguments& split, ViewOutput& out, std::ostream&) {
    JournalRequest request;
    request.JournalSort = split.Flags.count("--by-number")  ? JournalOrder::ByNumber
                          : split.Flags.count("--by-date") ? JournalOrder::ByDate
                                                           : JournalOrder::ByAccount;
    if (split.Values.count("--from")) {
        request.FromText = *Utf8To1252(split.Values.at("--from"));
        request.ToText = *Utf8To1252(split.Values.at("--to"));
    }
    JournalMarks marks;
    marks.Load(bk);
    const JournalSelection selection = PrepareJournal(session, bk, marks, request);
    if (selection.Focus != JournalField::None) return kRefused;
    out.Subject = SubjectOf(selection);
    out.Shown = BuildJournal(session, bk, selection);
    return kOk;
}

// The class listings: the balance sheet and income statement at a key
// date, the totals and balances and the monthly figures of a month, the
// planning's year overview and its overview of a month.
bool BalanceOptionsValid(const CommandArguments& split) {
    int level = 0;
    return split.Values.count("--date") && Utf8To1252(split.Values.at("--date")) && LevelOption(split, level);
}

bool LevelOptionValid(const CommandArguments& split) {
    int level = 0;
    return LevelOption(split, level);
}

bool MonthLevelOptionsValid(const CommandArguments& split) {
    int month = 0, level = 0;
    // Months beyond 12 reach the month check and its message, as in the window.
    return split.Values.count("--month") && PositiveNumber(split.Values.at("--month"), month) && LevelOption(split, level);
}

Built ClassListingOf(Evaluation kind, Session& session, Bookkeeping& bk, const CommandArguments& split,
                     ViewOutput& out, std::ostream& err) {
    ClassListingChoice choice;
    choice.Kind = kind;
    LevelOption(split, choice.DetailLevel);
    choice.SummarizeDebtorsCreditors = split.Flags.count("--summarize") ? 1 : 0;
    if (split.Values.count("--month")) PositiveNumber(split.Values.at("--month"), choice.Month);
    if (split.Values.count("--date")) choice.KeyDateInput = *Utf8To1252(split.Values.at("--date"));
    // The books are open for reading only: so is their planning file.
    choice.PlanFileReadOnly = true;
    if (LevelRefused(bk, choice.DetailLevel, err)) return kRefused;
    const std::optional<ClassListingSelection> selection = PrepareClassListing(session, bk, choice);
    if (!selection) return kRefused; // the date or month check's message is on standard error
    out.Subject = SubjectOf(*selection);
    out.Shown = BuildClassListing(session, bk, *selection).Shown;
    return kOk;
}

template <Evaluation Kind>
Built ClassListingView(Session& session, Bookkeeping& bk, const CommandArguments& split, ViewOutput& out,
                       std::ostream& err) {
    return ClassListingOf(Kind, session, bk, split, out, err);
}

struct ViewKind {
    const char* Name;
    Evaluation Eval;
    std::set<std::string> Options;
    bool (*OptionsValid)(const CommandArguments& split);
    Built (*Build)(Session& session, Bookkeeping& bk, const CommandArguments& split, ViewOutput& out, std::ostream& err);
};

const ViewKind kViews[] = {
    {"sheet", Evaluation::AccountSheet, {"--account", "--whole", "--month", "--from", "--to", "--open-items", "--balance"}, SheetOptionsValid,
     SheetListing},
    {"journal", Evaluation::Journal, {"--by-number", "--by-date", "--by-account", "--from", "--to"}, JournalOptionsValid, JournalListing},
    {"balance", Evaluation::BalanceSheet, {"--date", "--level", "--summarize"}, BalanceOptionsValid, ClassListingView<Evaluation::BalanceSheet>},
    {"sums", Evaluation::SumsBalances, {"--month", "--level", "--summarize"}, MonthLevelOptionsValid, ClassListingView<Evaluation::SumsBalances>},
    {"monthly", Evaluation::MonthlyFigures, {"--month", "--level"}, MonthLevelOptionsValid, ClassListingView<Evaluation::MonthlyFigures>},
    {"year-overview", Evaluation::YearOverview, {"--level"}, LevelOptionValid, ClassListingView<Evaluation::YearOverview>},
    {"month-overview", Evaluation::MonthOverview, {"--month", "--level"}, MonthLevelOptionsValid, ClassListingView<Evaluation::MonthOverview>},
};

// The kind named first; the account sheet also when its name follows its options.
const ViewKind& KindOf(const Options& options) {
    for (const ViewKind& kind : kViews)
        if (!options.Arguments.empty() && options.Arguments[0] == kind.Name) return kind;
    return kViews[0];
}

// Nothing to show, or the listing stopped at a posting that could not be read.
int ExitStatusOf(ListingStatus status) {
    switch (status) {
    case ListingStatus::NoPostings:
    case ListingStatus::NoPostingsInRange: return kRefused;
    case ListingStatus::ReadFailed: return kFileProblem;
    default: return kOk;
    }
}

} // namespace

int BuildViewListing(const Options& options, Session& session, Bookkeeping& bk, ViewOutput& out, std::ostream& err) {
    const ViewKind& kind = KindOf(options);
    CommandArguments split;
    std::string error;
    if (!SplitCommandArguments(options.Arguments, kind.Options, split, error)) {
        err << "velmora-cli: " << error << "\n" << kViewUsage;
        return kUsage;
    }
    if (split.Positional.size() != 2 || split.Positional[0] != kind.Name || !kind.OptionsValid(split)) {
        err << kViewUsage;
        return kUsage;
    }
    Options named = options;
    named.Arguments = {split.Positional[1]};
    if (int status = OpenNamedBookkeeping(named, session, bk, OpenMode::ReadOnly); status != kOk) return status;
    out.Evaluation = kind.Eval;
    if (const Built built = kind.Build(session, bk, split, out, err); built != kOk) return built;
    TellListingStatus(session, out.Shown.Status);
    return ExitStatusOf(out.Shown.Status);
}

int ViewCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err) {
    Bookkeeping bk;
    ViewOutput view;
    const int status = BuildViewListing(options, session, bk, view, err);
    // A listing stopped at a posting that could not be read is shown as far as it goes.
    const bool built = !view.Shown.Columns.empty();
    if (built && (status == kOk || status == kFileProblem)) WriteListingText(out, view.Shown, {session.Dates, session.Numbers});
    return status;
}

} // namespace velmora::cli
