// velmora-cli view sheet: the account sheet as the window shows it, built
// by the same selection dialog and the same rows. The caption comes first,
// then the header row and every row of the grid, cells separated by tabs.
#include "cli/cli.h"
#include "evaluations/account_sheet.h"
#include "evaluations/balance_sheet.h"
#include "evaluations/journal.h"
#include "evaluations/monthly_figures.h"
#include "evaluations/sheet_selection.h"
#include "evaluations/sums_balances.h"
#include "model/windows1252.h"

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
    "   or: monthly NAME --month M --level L\n";

template <typename Cells>
std::string Line(const Cells& cells) {
    std::string line;
    for (std::size_t c = 0; c < cells.size(); ++c) line += (c > 0 ? "\t" : "") + Utf8From1252(cells[c]);
    return line;
}

// A date as the date fields take it key by key: a comma is the separator.
std::string Typed(const SheetSelectionDialog& dialog, const std::string& text) {
    std::string typed;
    for (char c : text) typed += dialog.DateKey(c);
    return typed;
}

// Exactly one selection, with the values it needs and no others.
bool SelectionIsComplete(const CommandArguments& split) {
    const bool whole = split.Flags.count("--whole") > 0;
    const bool balance = split.Flags.count("--balance") > 0;
    const bool openItems = split.Flags.count("--open-items") > 0;
    const bool month = split.Values.count("--month") > 0;
    const bool from = split.Values.count("--from") > 0, to = split.Values.count("--to") > 0;
    if (int(whole) + int(balance) + int(month) + int(from || to) != 1) return false;
    if ((openItems || from || to) && !(from && to)) return false;
    if (!month) return true;
    // 13 and beyond reach the month check and its message, as in the window.
    const std::string& text = split.Values.at("--month");
    int m = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), m);
    return ec == std::errc() && end == text.data() + text.size() && m >= 1;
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

// Opens the bookkeeping named by the second positional argument.
int OpenNamed(const Options& options, Session& session, const CommandArguments& split, Bookkeeping& bk) {
    Options named = options;
    named.Arguments = {split.Positional[1]};
    return OpenNamedBookkeeping(named, session, bk, OpenMode::ReadOnly);
}

int JournalView(const Options& options, Session& session, std::ostream& out, std::ostream& err) {
    CommandArguments split;
    std::string error;
    const std::set<std::string> allowed{"--by-number", "--by-date", "--by-account", "--from", "--to"};
    if (!SplitCommandArguments(options.Arguments, allowed, split, error)) {
        err << "velmora-cli: " << error << "\n" << kViewUsage;
        return kUsage;
    }
    const int orders = int(split.Flags.count("--by-number")) + int(split.Flags.count("--by-date")) +
                       int(split.Flags.count("--by-account"));
    const bool from = split.Values.count("--from") > 0, to = split.Values.count("--to") > 0;
    if (split.Positional.size() != 2 || orders != 1 || from != to) {
        err << kViewUsage;
        return kUsage;
    }
    JournalRequest request;
    request.JournalSort = split.Flags.count("--by-number")  ? "NACHNR"
                          : split.Flags.count("--by-date") ? "NACHDATNR"
                                                           : "NACHKTODATNR";
    if (from) {
        const auto f = Utf8To1252(split.Values.at("--from")), t = Utf8To1252(split.Values.at("--to"));
        if (!f || !t) {
            err << kViewUsage;
            return kUsage;
        }
        request.FromText = *f;
        request.ToText = *t;
    }
    Bookkeeping bk;
    if (int status = OpenNamed(options, session, split, bk); status != kOk) return status;
    JournalMarks marks;
    marks.Load(bk);
    const JournalSelection selection = PrepareJournal(session, bk, marks, request);
    if (selection.Focus != JournalField::None) return kRefused; // the message is on stderr
    const Journal journal = BuildJournal(session, bk, selection);
    out << Utf8From1252(selection.Caption) << "\n" << Line(journal.Header) << "\n";
    for (const JournalRow& row : journal.Rows) out << Line(row.Cells) << "\n";
    return kOk;
}

int BalanceView(const Options& options, Session& session, std::ostream& out, std::ostream& err) {
    CommandArguments split;
    std::string error;
    const std::set<std::string> allowed{"--date", "--level", "--summarize"};
    if (!SplitCommandArguments(options.Arguments, allowed, split, error)) {
        err << "velmora-cli: " << error << "\n" << kViewUsage;
        return kUsage;
    }
    if (split.Positional.size() != 2 || !split.Values.count("--date") || !split.Values.count("--level")) {
        err << kViewUsage;
        return kUsage;
    }
    const std::string& levelText = split.Values.at("--level");
    int level = 0;
    const auto [end, ec] = std::from_chars(levelText.data(), levelText.data() + levelText.size(), level);
    const auto date = Utf8To1252(split.Values.at("--date"));
    const bool summarize = split.Flags.count("--summarize") > 0;
    if (ec != std::errc() || end != levelText.data() + levelText.size() || level < 1 || level > 4 || !date ||
        (summarize && level != 4)) {
        err << kViewUsage;
        return kUsage;
    }
    Bookkeeping bk;
    if (int status = OpenNamed(options, session, split, bk); status != kOk) return status;
    if (!LevelSelectable(bk, level)) {
        err << "velmora-cli: level " << level << " is excluded in this bookkeeping\n";
        return kRefused;
    }
    const BalanceSelection selection = PrepareBalanceSheet(session, bk, {*date, level, summarize ? 1 : 0});
    if (selection.ErrorField != 0) return kRefused; // the date parser's message is on stderr
    const BalanceSheet sheet = BuildBalanceSheet(session, bk, selection);
    out << Utf8From1252(selection.Caption) << "\n" << Line(sheet.Header) << "\n";
    for (const BalanceRow& row : sheet.Rows) out << Line(row.Cells) << "\n";
    return kOk;
}

// A whole number from 1 up, as the month and level options take it.
bool PositiveNumber(const std::string& text, int& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value >= 1;
}

int SumsView(const Options& options, Session& session, std::ostream& out, std::ostream& err) {
    CommandArguments split;
    std::string error;
    const std::set<std::string> allowed{"--month", "--level", "--summarize"};
    if (!SplitCommandArguments(options.Arguments, allowed, split, error)) {
        err << "velmora-cli: " << error << "\n" << kViewUsage;
        return kUsage;
    }
    int month = 0, level = 0;
    const bool summarize = split.Flags.count("--summarize") > 0;
    // Months beyond 12 reach the month check and its message, as in the window.
    if (split.Positional.size() != 2 || !split.Values.count("--month") || !split.Values.count("--level") ||
        !PositiveNumber(split.Values.at("--month"), month) || !PositiveNumber(split.Values.at("--level"), level) ||
        level > 4 || (summarize && level != 4)) {
        err << kViewUsage;
        return kUsage;
    }
    Bookkeeping bk;
    if (int status = OpenNamed(options, session, split, bk); status != kOk) return status;
    if (!LevelSelectable(bk, level)) {
        err << "velmora-cli: level " << level << " is excluded in this bookkeeping\n";
        return kRefused;
    }
    const SumsSelection selection = PrepareSumsBalances(session, bk, {month, level, summarize ? 1 : 0});
    if (selection.ErrorField != 0) return kRefused; // the month check's message is on stderr
    const SumsBalances sums = BuildSumsBalances(session, bk, selection);
    out << Utf8From1252(selection.Caption) << "\n" << Line(sums.Header[0]) << "\n" << Line(sums.Header[1]) << "\n";
    for (const SumsRow& row : sums.Rows) out << Line(row.Cells) << "\n";
    return kOk;
}

int MonthlyView(const Options& options, Session& session, std::ostream& out, std::ostream& err) {
    CommandArguments split;
    std::string error;
    const std::set<std::string> allowed{"--month", "--level"};
    if (!SplitCommandArguments(options.Arguments, allowed, split, error)) {
        err << "velmora-cli: " << error << "\n" << kViewUsage;
        return kUsage;
    }
    int month = 0, level = 0;
    if (split.Positional.size() != 2 || !split.Values.count("--month") || !split.Values.count("--level") ||
        !PositiveNumber(split.Values.at("--month"), month) || !PositiveNumber(split.Values.at("--level"), level) ||
        level > 4) {
        err << kViewUsage;
        return kUsage;
    }
    Bookkeeping bk;
    if (int status = OpenNamed(options, session, split, bk); status != kOk) return status;
    if (!LevelSelectable(bk, level)) {
        err << "velmora-cli: level " << level << " is excluded in this bookkeeping\n";
        return kRefused;
    }
    const MonthlySelection selection = PrepareMonthlyFigures(session, bk, {month, level});
    if (selection.ErrorField != 0) return kRefused; // the month check's message is on stderr
    const MonthlyFigures figures = BuildMonthlyFigures(session, bk, selection);
    out << Utf8From1252(selection.Caption) << "\n" << Line(figures.Header) << "\n";
    for (const BalanceRow& row : figures.Rows) out << Line(row.Cells) << "\n";
    return kOk;
}

} // namespace

int ViewCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err) {
    if (!options.Arguments.empty() && options.Arguments[0] == "journal") return JournalView(options, session, out, err);
    if (!options.Arguments.empty() && options.Arguments[0] == "balance") return BalanceView(options, session, out, err);
    if (!options.Arguments.empty() && options.Arguments[0] == "sums") return SumsView(options, session, out, err);
    if (!options.Arguments.empty() && options.Arguments[0] == "monthly") return MonthlyView(options, session, out, err);
    CommandArguments split;
    std::string error;
    const std::set<std::string> allowed{"--account", "--whole",      "--month", "--from",
                                        "--to",      "--open-items", "--balance"};
    if (!SplitCommandArguments(options.Arguments, allowed, split, error)) {
        err << "velmora-cli: " << error << "\n" << kViewUsage;
        return kUsage;
    }
    if (split.Positional.size() != 2 || split.Positional[0] != "sheet" || !split.Values.count("--account")) {
        err << kViewUsage;
        return kUsage;
    }
    const auto account = Utf8To1252(split.Values.at("--account"));
    if (!account || !SelectionIsComplete(split)) {
        err << kViewUsage;
        return kUsage;
    }
    Options named = options;
    named.Arguments = {split.Positional[1]};
    Bookkeeping bk;
    if (int status = OpenNamedBookkeeping(named, session, bk, OpenMode::ReadOnly); status != kOk) return status;

    SheetSelectionDialog dialog(session, bk);
    dialog.Load();
    dialog.AccountChanged(*account);
    ChooseSelection(split, dialog);
    if (!dialog.OkEnabled()) {
        err << kViewUsage;
        return kUsage;
    }
    const SheetDialogResult chosen = dialog.Ok();
    if (!chosen.Closed) return kRefused; // the dialog's message is on stderr
    const AccountSheet sheet = BuildAccountSheet(session, bk, chosen.Selection);
    if (sheet.NotFound) return kRefused;
    out << Utf8From1252(chosen.Caption) << "\n" << Line(sheet.Header) << "\n";
    for (const SheetRow& row : sheet.Rows) out << Line(row.Cells) << "\n";
    return kOk;
}

} // namespace velmora::cli
