// velmora-cli carry-forward: the period dialog in carry-forward mode, with
// the next period one year after the present one unless given.
#include "cli/cli.h"
#include "cli/dialog_session.h"
#include "model/structure_file.h"
#include "shell/period_dialog.h"
#include "shell/transaction_repair.h"

#include <chrono>
#include <ostream>

namespace velmora::cli {
namespace {

constexpr Text3 kNoPasswordFile{"Die n\xE4" "chste Buchungsperiode ist mit einem Passwort gesch\xFCtzt (--password-file).",
                                "The next period is protected by a password (--password-file).",
                                "La p\xE9riode suivante est prot\xE9g\xE9" "e par un mot de passe (--password-file)."};

// The default next period starts the day after the present one ends and
// runs one year, so that no day falls between the two (a year from the
// 29th of February runs to the 28th).
void NextPeriodTexts(const Session& session, const Bookkeeping& bk, std::string& start, std::string& end) {
    using namespace std::chrono;
    const int endYear = RoundToInteger(NumericValue(bk.PeriodEndCentury + bk.PeriodEndYearText));
    const year_month_day first{sys_days{year_month_day{year{endYear}, month{static_cast<unsigned>(bk.PeriodEndMonth)},
                                                       day{static_cast<unsigned>(bk.PeriodEndDay)}}} +
                               days{1}};
    const year_month_day last{sys_days{first + years{1}} - days{1}};
    auto text = [&session](const year_month_day& d) {
        const int y = static_cast<int>(d.year()) % 100;
        const std::string yy{static_cast<char>('0' + y / 10), static_cast<char>('0' + y % 10)};
        return FormatFullDate(static_cast<int>(static_cast<unsigned>(d.day())),
                              static_cast<int>(static_cast<unsigned>(d.month())), yy, session.Dates);
    };
    start = text(first);
    end = text(last);
}

// A next period under another password than the open one: the password of
// the password file must fit it as well.
PasswordEntry NextPassword(const Options& options, Session& session) {
    return [&options, &session](const std::string& keyLine) {
        return KeyFromPasswordFile(options, session, keyLine, kNoPasswordFile);
    };
}

} // namespace

int CarryForwardCommand(const Options& options, Session& configured, std::ostream& out, std::ostream& err) {
    CommandArguments args;
    std::string error;
    if (!SplitCommandArguments(options.Arguments, {"--update", "--from", "--to"}, args, error)) {
        err << "velmora-cli: carry-forward: " << error << "\n";
        return kUsage;
    }
    if (args.Values.count("--from") != args.Values.count("--to")) {
        err << "velmora-cli: carry-forward takes --from and --to together\n";
        return kUsage;
    }
    const std::string& newName = args.Positional[1];
    if (newName.size() > kBookNameMaxLength) {
        err << "velmora-cli: a bookkeeping name has at most " << kBookNameMaxLength << " characters: " << newName
            << "\n";
        return kRefused;
    }
    // --update answers the question whether the existing next period is to be updated.
    AnsweringPrompter prompter(configured.prompter, args.Flags.count("--update") > 0);
    Session session(prompter, configured.status);
    TakeSettings(configured, session);
    Bookkeeping bk;
    Options old = options;
    old.Arguments = {args.Positional[0]};
    if (int status = OpenNamedBookkeeping(old, session, bk, OpenMode::ReadWrite); status != kOk) return status;
    if (RefuseDamagedBooks(session, bk)) {
        CloseBookkeeping(session, bk);
        return kFileProblem;
    }

    PeriodDialog::Setup setup;
    setup.CarryForwardMode = true;
    setup.NextPassword = NextPassword(options, session);
    PeriodDialog dialog(session, bk, std::move(setup));
    dialog.Activate();
    dialog.NameChanged(newName);
    std::string start, end;
    NextPeriodTexts(session, bk, start, end);
    dialog.StartChanged(args.Values.count("--from") ? args.Values["--from"] : start);
    dialog.EndChanged(args.Values.count("--to") ? args.Values["--to"] : end);
    const PeriodDialogResult result = dialog.Ok();
    int status = kOk;
    if (!result.Closed)
        status = result.FileProblem ? kFileProblem : kRefused;
    else if (result.Next != AfterPeriodDialog::MainWindow)
        status = kFileProblem; // written, but the new bookkeeping could not be opened
    else
        out << BookkeepingFile(session, bk.BookkeepingName, ".VLM").filename().string() << "\n";
    CloseBookkeeping(session, bk);
    return status;
}

} // namespace velmora::cli
