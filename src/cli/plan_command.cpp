// velmora-cli plan: the planning window's month table of one account, its
// totals and averages; the input bar's entry of a series over a range of
// months, the account's type, the last complete month and the take-over
// of budgets as estimates, each with the window's checks and messages.
#include "cli/cli.h"
#include "cli/dialog_session.h"
#include "evaluations/period_months.h"
#include "model/number_format.h"
#include "model/structure_file.h"
#include "model/text_helpers.h"
#include "model/windows1252.h"
#include "planning/account_plan.h"
#include "planning/budget_take_over.h"
#include "planning/last_complete_month.h"
#include "planning/plan_window_texts.h"
#include "shell/menu_texts.h"

#include <charconv>
#include <ostream>

namespace velmora::cli {
namespace {

// Printed after every usage error of plan, after the split's own error text when there is one.
constexpr const char* kPlanUsage =
    "velmora-cli: plan takes NAME and one of\n"
    "  --account N [--fixed yes|no]\n"
    "  --account N --set last-year|budget|estimate --from MONTH --to MONTH VALUE   (MONTH 1-12)\n"
    "  --last-complete-month M   (0 = none)\n"
    "  --take-over [--yes]       (--yes: replace estimates already entered too)\n";

// Answers the take-over's question for every account with an estimate.
class YesPrompter : public Prompter {
public:
    // Holds a reference, so the wrapped prompter must outlive this object.
    explicit YesPrompter(Prompter& shown) : shown_(shown) {}
    MessageAnswer Show(const Message& message) override {
        // Every Yes/No/Cancel question this command asks is answered Yes; errors and notices still
        // reach the wrapped prompter.
        if (message.buttons == MessageButtons::YesNoCancel) return MessageAnswer::Yes;
        return shown_.Show(message);
    }

private:
    Prompter& shown_;
};

// Checks only that the whole text is an integer: "13" passes, and the range is left to ApplyInput
// and SetLastCompleteMonth.
bool MonthOf(const std::string& text, int& month) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), month);
    return ec == std::errc() && end == text.data() + text.size();
}

// Prints the caption, account line, header, one line per month, a Total line, the averages, three
// totals and the account's type, with the fix warning when the table carries one.
void PrintTable(const Session& session, const Bookkeeping& bk, const AccountPlanning& plan, std::ostream& out) {
    const PlanWindowTexts texts = PlanTexts(session.Language);
    const NumberSettings& ns = session.Numbers;
    const AccountRow& account = bk.Accounts[static_cast<std::size_t>(plan.Position())];
    const auto whole = [&ns](std::int64_t v) { return FormatWholeAmount(Currency::FromUnits(v), ns); };
    out << Utf8From1252(Capitals1252(bk.BookkeepingName) + texts.Caption) << "\n"
        << Utf8From1252(account.AccountName) << "  " << account.AccountNumber << "\n";
    for (std::size_t c = 0; c < texts.Headers.size(); ++c)
        out << (c == 4 ? "\t\t" : c == 0 ? "" : "\t") << Utf8From1252(WithoutLeadingBlanks(texts.Headers[c]));
    out << "\n";
    const PlanTable& t = plan.Table();
    for (const PlanMonthLine& m : t.Months) {
        // Last year and budget print as whole amounts, the actual or estimate with decimals; "*"
        // marks a Bisher month, and actual so far appears only where the table shows it.
        out << Utf8From1252(MonthName(session.Language, m.Month)->ShortName) << "\t" << whole(m.LastYear) << "\t"
            << whole(m.Budget) << "\t" << FormatAmount(m.ActualOrEstimate, ns) << "\t" << (m.Bisher ? "*" : "")
            << "\t" << (m.ShowsActualSoFar ? FormatAmount(m.ActualSoFar, ns) : "") << "\n";
    }
    // The "Total" label is the same in every language.
    out << "Total\t" << whole(t.LastYearTotal) << "\t" << whole(t.BudgetTotal) << "\t"
        << FormatAmount(t.ActualPlusEstimateTotal, ns) << "\n\n";
    for (std::size_t a = 0; a < t.Averages.size(); ++a)
        out << Utf8From1252(texts.Averages[a]) << "\t" << FormatWholeAmount(t.Averages[a], ns) << "\n";
    // The second total is the estimated part: a total of 1200 with 900 actual prints 300; the
    // percentage stays empty when the table has none.
    out << Utf8From1252(texts.Totals[0]) << "\t" << FormatWholeAmount(t.ActualTotal, ns) << "\n"
        << Utf8From1252(texts.Totals[1]) << "\t" << FormatWholeAmount(t.ActualPlusEstimateTotal - t.ActualTotal, ns)
        << "\n"
        << Utf8From1252(texts.Totals[2]) << "\t" << (t.PercentOfBudget ? std::to_string(*t.PercentOfBudget) : "")
        << "\n"
        << Utf8From1252(WithoutAccessKeys(texts.TypeFrame)) << " "
        << Utf8From1252(WithoutAccessKeys(account.AccountPlanFixed == 1 ? texts.Fixed : texts.Variable)) << "\n";
    if (t.FixWarning) out << Utf8From1252(texts.FixWarning) << "\n";
}

// The series' entry as the input bar takes it: with its checks; nothing
// is written on a refusal.
int SetSeries(AccountPlanning& plan, const CommandArguments& split, std::ostream& err) {
    // Safe to use at() here because SetSeries is called only when --set is present.
    const std::string& name = split.Values.at("--set");
    const PlanSeriesKind series = name == "last-year" ? PlanSeriesKind::LastYear
                                  : name == "budget"  ? PlanSeriesKind::Budget
                                  : name == "estimate" ? PlanSeriesKind::Estimate
                                                       : PlanSeriesKind::None;
    int from = 0, to = 0;
    // The positionals must be exactly NAME and VALUE, and both months must parse.
    if (series == PlanSeriesKind::None || !split.Values.count("--from") || !split.Values.count("--to") ||
        split.Positional.size() != 2 || !MonthOf(split.Values.at("--from"), from) ||
        !MonthOf(split.Values.at("--to"), to)) {
        err << kPlanUsage;
        return kUsage;
    }
    // ApplyInput returns None when it accepts the input; any field it names is a refusal.
    return plan.ApplyInput(series, split.Positional[1], from, to) == PlanInputField::None ? kOk : kRefused;
}

} // namespace

// Exactly one mode runs: the account table (with --fixed or --set), the last complete month, or
// the take-over of budgets.
int PlanCommand(const Options& options, Session& configured, std::ostream& out, std::ostream& err) {
    CommandArguments split;
    std::string error;
    const std::set<std::string> allowed{"--account", "--set", "--from", "--to", "--fixed", "--last-complete-month",
                                        "--take-over"};
    if (!SplitCommandArguments(options.Arguments, allowed, split, error) || split.Positional.empty()) {
        err << (error.empty() ? "" : "velmora-cli: " + error + "\n") << kPlanUsage;
        return kUsage;
    }
    const bool forAccount = split.Values.count("--account") != 0;
    // Counts the modes given: --account with --take-over gives 2 and is a usage error, as is
    // giving none.
    const int modes = (forAccount ? 1 : 0) + static_cast<int>(split.Values.count("--last-complete-month")) +
                      static_cast<int>(split.Flags.count("--take-over"));
    // --set and --fixed belong to --account, and a second positional is allowed only as the value
    // of --set.
    if (modes != 1 || (!forAccount && (split.Values.count("--set") || split.Values.count("--fixed"))) ||
        (split.Positional.size() > 1 && !split.Values.count("--set"))) {
        err << kPlanUsage;
        return kUsage;
    }
    YesPrompter yes(configured.prompter);
    // With --yes the session asks through YesPrompter, so every Yes/No/Cancel question in this
    // run, not only the take-over's, is answered Yes.
    Session session(options.Yes ? static_cast<Prompter&>(yes) : configured.prompter, configured.status);
    TakeSettings(configured, session);
    Options named = options;
    named.Arguments = {split.Positional[0]};
    Bookkeeping bk;
    // Every mode opens the books for writing, the table alone included.
    if (int status = OpenNamedBookkeeping(named, session, bk, OpenMode::ReadWrite); status != kOk) return status;

    int status = kOk;
    if (split.Flags.count("--take-over")) {
        const TakeOverResult result = TakeOverBudgets(session, bk, {});
        if (result.Failed) status = kFileProblem;
        // The counts are printed even after a failure or a cancel.
        out << "copied " << result.Copied << ", kept " << result.Kept << (result.Cancelled ? ", cancelled" : "") << "\n";
    } else if (split.Values.count("--last-complete-month")) {
        int month = -1;
        // An unparsable month becomes -1 and is left for SetLastCompleteMonth to refuse; 0 means
        // none.
        if (!MonthOf(split.Values.at("--last-complete-month"), month)) month = -1;
        status = SetLastCompleteMonth(session, bk, month) == 0 ? kOk : kRefused;
    } else {
        AccountPlanning plan(session, bk);
        // These early returns skip the structure save at the end.
        if (!plan.OpenPlanFile()) return kFileProblem;
        const int position = plan.Lookup(split.Values.at("--account"));
        if (!plan.Show(position)) return kRefused;
        if (split.Values.count("--fixed")) {
            const std::string& fixed = split.Values.at("--fixed");
            // --fixed is checked only after the account has been shown, so a wrong account is
            // reported before a wrong --fixed value.
            if (fixed != "yes" && fixed != "no") {
                err << kPlanUsage;
                return kUsage;
            }
            plan.SetFixed(fixed == "yes");
        }
        // The type is set before the series, and the table printed shows the values after both.
        if (split.Values.count("--set")) status = SetSeries(plan, split, err);
        if (status == kOk) PrintTable(session, bk, plan, out);
    }
    // Only a fully successful run saves the structure; a failed save turns the result into
    // kFileProblem.
    if (status == kOk && SaveStructureIfDirty(session, bk) != 0) status = kFileProblem;
    return status;
}

} // namespace velmora::cli
