// velmora-cli view sheet: the account sheet as the window shows it, built
// by the same selection dialog and the same rows. The caption comes first,
// then the header row and every row of the grid, cells separated by tabs.
#include "cli/cli.h"
#include "evaluations/account_sheet.h"
#include "evaluations/sheet_selection.h"
#include "model/windows1252.h"

#include <charconv>
#include <ostream>

namespace velmora::cli {
namespace {

constexpr const char* kViewUsage =
    "velmora-cli: view takes: sheet NAME --account NUMBER (--whole | --month M | --from DATE --to DATE |"
    " --open-items --from DATE --to DATE | --balance)\n";

std::string Line(const SheetCells& cells) {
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

} // namespace

int ViewCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err) {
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
