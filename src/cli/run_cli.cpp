/*
 * Parses velmora-cli's command line and hands it to one command function. --yes is taken out first
 * and allowed for only four commands; the global options are parsed next, and the session is built
 * with a prompter that writes to err. Several commands have their name counts checked here, before
 * a chain of comparisons calls the first matching command with the shared session and returns its
 * exit status. Usage mistakes found here print the reason and the full usage text and end with
 * kUsage.
 */
#include "cli/cli.h"
#include "cli/cli_prompter.h"
#include "model/structure_file.h"

#include <ostream>

namespace velmora::cli {
namespace {

// The full usage text, printed after parse failures, a misplaced --yes, wrong name counts and
// unknown commands. A session that cannot be configured prints only its error line.
constexpr const char* kUsageText =
    "usage: velmora-cli [--dir DIR] [--lang de|en|fr] [--date-format PATTERN]\n"
    "                   [--decimal C] [--thousands C] [--password-file FILE] COMMAND ...\n"
    "commands:\n"
    "  info NAME [--json]   the bookkeeping's name, period, class bounds and chart\n"
    "  upgrade NAME         rewrite the structure file in the current layout\n"
    "  check NAME           verify balances, index, records and class structure\n"
    "  new NAME --from DATE --to DATE [--header TEXT] [--like OTHER | --template T] [--strict]\n"
    "                       create a bookkeeping (with the chart and definitions of OTHER, or\n"
    "                       from the chart template T: a file, or a template's name)\n"
    "  carry-forward NAME NEWNAME [--update] [--from DATE --to DATE]\n"
    "                       carry NAME forward into the next period's NEWNAME\n"
    "  clients              the clients, a line each: the name, a tab, its bookkeepings\n"
    "                       separated by commas\n"
    "  clients --add NAME [--address TEXT] [--comment TEXT] [--books NAME,NAME,...]\n"
    "                       a new client with the clients window's checks (\\n in TEXT is a\n"
    "                       line end); nothing is written when one is refused\n"
    "  clients --remove NAME\n"
    "                       delete a client (its record blanked)\n"
    "  backup NAME --to DIR copy the bookkeeping's files into a new backup folder under DIR\n"
    "  restore NAME --from BACKUPDIR\n"
    "                       check the backup, keep the present files aside, put the backup's in place\n"
    "  print KIND NAME [the options of the view of that kind] --pdf FILE\n"
    "                       the printout as a PDF file; KIND: sheet, sheets, journal, balance, sums,\n"
    "                       monthly, year-overview, month-overview, chart, posting-memos, planning-memos, vat\n"
    "  export KIND NAME [the options of the view of that kind] [--sep tab|comma|space|semicolon|TEXT]\n"
    "                       [--quote] [--charset ansi|dos] [-o FILE]\n"
    "                       the export file the export window writes; KIND: sheet, sheets, journal,\n"
    "                       balance, sums, monthly, year-overview, month-overview, chart, posting-memos,\n"
    "                       planning-memos; without -o the proposed name in the program folder\n"
    "  import NAME FILE     enter the postings of a tab-separated file (day code, amount, account,\n"
    "                       counter-account, text), the refused lines logged in IMPERR.TXT\n"
    "  post NAME DATE AMOUNT ACCOUNT COUNTER TEXT [--with-sub-posting yes|no]\n"
    "                       enter one posting (and its linked tax sub-posting)\n"
    "  post NAME --standard ROW [DATE] [AMOUNT]\n"
    "                       enter the standard posting of ROW as its hot key does (DATE and\n"
    "                       AMOUNT where it has none); an automatic definition books its\n"
    "                       sub-posting for the posting stored last\n"
    "  delete NAME NUMBER --yes [--with-sub-posting yes|no]\n"
    "                       delete the posting NUMBER (and the sub-postings made from it)\n"
    "  repair NAME --yes   mark the damaged records deleted, keeping a copy of NAME.TRA\n"
    "  chart NAME [--load FILE | --save-template FILE]\n"
    "                       the chart as the editor shows it; with --load, set up a bookkeeping\n"
    "                       without postings from a chart template; with --save-template, write\n"
    "                       its chart, tax definitions and VAT lines as a template\n"
    "  accounts NAME --list AlleAkt|ExklDeb|Debitoren|AllePass|ExklKred|Kreditoren|Aufwand|Ertrag\n"
    "                       one of the account lists as the window shows it, an entry a line\n"
    "  view sheet NAME --account NUMBER (--whole | --month M | --from DATE --to DATE\n"
    "                       | --open-items --from DATE --to DATE | --balance)\n"
    "                       the account sheet as the window shows it: caption, then its rows\n"
    "  view journal NAME (--by-number [--from N --to N] | --by-date [--from DATE --to DATE]\n"
    "                       | --by-account [--from N --to N])\n"
    "                       the journal in one order and range: caption, then its rows\n"
    "  view balance NAME --date DATE --level L [--summarize]\n"
    "                       balance sheet and income statement at the key date: caption, rows\n"
    "  view sums NAME --month M --level L [--summarize]\n"
    "                       totals and balances for a month: caption, two header rows, rows\n"
    "  view monthly NAME --month M --level L\n"
    "                       expenditure and revenue of a month: caption, rows\n"
    "  view statistics NAME (--revenue-expenditure | --liquidity [--accounts N,N,...])\n"
    "                       revenue and expenditure by month with totals and the monthly\n"
    "                       averages, or the liquidity of the chosen accounts by month\n"
    "  view vat NAME [--from DATE --to DATE] [--check]\n"
    "                       the VAT pre-declaration's values for the range (the period's first\n"
    "                       day to the latest posting without one); --check checks the tax\n"
    "                       postings and prints what it found after the rows\n"
    "  search NAME (--text WORDS | --memo WORDS | --amount A | --open-items) [--from DATE --to DATE]\n"
    "              [--account N] [--whole-words] [--observe-case] [--add-up]\n"
    "                       the search window's result list: postings by text, memo text,\n"
    "                       amount (either sign) or open items; within one account's sheet\n"
    "  view memos NAME      every memo: postings in number order, then accounts in chart order\n"
    "  memo NAME (--posting N [--open-item yes|no] | --account NUMBER) [--set TEXT | --clear]\n"
    "                       print a memo, or set it (\\n in TEXT is a line end) or clear it as\n"
    "                       the memo window's OK and delete do\n"
    "  standard NAME        the standard postings and automatic definitions, a row a line\n"
    "  standard NAME --add --date D --amount A --account N --counter N --text T [--key LETTER]\n"
    "  standard NAME --add-auto --kind vat-received|vat-paid|discount-received|discount-given|user-tax\n"
    "                --rate R [--gross|--net] --account NUMBER [--extra TEXT] [--key LETTER]\n"
    "                       define a row (the first empty one, or --row ROW) with the checks of\n"
    "                       the definition windows; prints the row\n"
    "  standard NAME --link ROW --accounts N,N,...   link turnover accounts to a tax definition\n"
    "  standard NAME --remove ROW                    clear a row\n"
    "  periodic NAME        the periodic postings, a row a line\n"
    "  periodic NAME --add --first D --amount A --account N --counter N --text T\n"
    "                --interval CODE|NAME [--slot N]\n"
    "                       define a periodic posting (the first empty slot, or N) with the\n"
    "                       window's checks; prints the slot\n"
    "  periodic NAME --remove SLOT                   delete a periodic posting\n"
    "  due NAME [--today DATE] [--yes]\n"
    "                       the periodic postings due as of today (or DATE, a full date);\n"
    "                       --yes enters them and prints the numbers stored\n"
    "  plan NAME --account N [--fixed yes|no]\n"
    "                       an expense or revenue account's planning: the month table, its\n"
    "                       totals and monthly averages\n"
    "  plan NAME --account N --set last-year|budget|estimate --from MONTH --to MONTH VALUE\n"
    "                       enter a series for months MONTH..MONTH (1-12) as the input bar does\n"
    "  plan NAME --last-complete-month M    the last month with complete postings (0: none)\n"
    "  plan NAME --take-over [--yes]        budgets become estimates (--yes: also where\n"
    "                       an estimate was entered)\n"
    "  vat-lines NAME [--load FILE]\n"
    "                       the lines of the VAT pre-declaration; with --load, set them from\n"
    "                       a UTF-8 file (text, revenue account, tax account, tab-separated)\n"
    "  generate NAME --size demo|full [--seed N]\n"
    "                       make up a bookkeeping in the language of --lang: the demo, or\n"
    "                       the largest the format allows (with NAME.ledger beside it)\n";

} // namespace

// Returns the exit status. out receives a command's results, and err receives messages, questions
// from the prompter and the usage text.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Filled by ParseOptions from the remaining words, except Yes, which is set by the loop below.
    Options options;
    std::string error;
    // --yes confirms the question a command would ask: delete, repair, due
    // and the take-over of budgets.
    std::vector<std::string> rest;
    // --yes is removed wherever it appears, before or after the command word, so ParseOptions
    // never sees it. Giving it twice sets the same flag.
    for (const auto& a : args) {
        if (a == "--yes")
            options.Yes = true;
        else
            rest.push_back(a);
    }
    // A parse error prints the parser's reason followed by the whole usage text.
    if (!ParseOptions(rest, options, error)) {
        err << "velmora-cli: " << error << "\n" << kUsageText;
        return kUsage;
    }
    // Only delete, repair, due and plan accept --yes; for plan, the usage text pairs it with
    // --take-over. Any other command given --yes is a usage error, even when that command asks
    // nothing.
    if (options.Yes && options.Command != "delete" && options.Command != "repair" && options.Command != "due" &&
        options.Command != "plan") {
        err << "velmora-cli: --yes does not go with " << options.Command << "\n" << kUsageText;
        return kUsage;
    }
    // The prompter writes to err, keeping out for results. The prompter and noStatus are locals
    // that outlive every command call below, because each call returns before RunCli does.
    CliPrompter prompter(err);
    StatusWindow noStatus;
    Session session(prompter, noStatus);
    // A session that cannot be configured from the options ends with kUsage and only the error
    // line, without the usage text.
    if (!ConfigureSession(options, session, error)) {
        err << "velmora-cli: " << error << "\n";
        return kUsage;
    }
    // For these four commands every remaining argument is counted, not only the positional ones,
    // so exactly one word must be left after the command.
    const bool namesBooks = options.Command == "info" || options.Command == "upgrade" || options.Command == "check" ||
                            options.Command == "repair";
    if (namesBooks && options.Arguments.size() != 1) {
        err << "velmora-cli: " << options.Command << " takes one bookkeeping name\n" << kUsageText;
        return kUsage;
    }
    // carry-forward needs two names (NAME NEWNAME); new, chart, accounts and generate need one.
    // Every other command gets 0, which skips this check and leaves the counting to the command
    // itself.
    const std::size_t namesWanted = options.Command == "new" || options.Command == "chart" ||
                                            options.Command == "accounts" ||
                                            options.Command == "generate"
                                        ? 1
                                    : options.Command == "carry-forward"                 ? 2
                                                                                         : 0;
    // Here only positional words are counted, because these commands take options beside their
    // names. For example, new NAME --from DATE --to DATE must leave exactly one positional word.
    if (namesWanted > 0 && PositionalCount(options.Arguments) != namesWanted) {
        err << "velmora-cli: " << options.Command << " takes "
            << (namesWanted == 1 ? "one bookkeeping name" : "two bookkeeping names") << "\n"
            << kUsageText;
        return kUsage;
    }
    // The first matching command returns at once. info, upgrade and check get no err stream and
    // write only to out.
    if (options.Command == "info") return InfoCommand(options, session, out);
    if (options.Command == "upgrade") return UpgradeCommand(options, session, out);
    if (options.Command == "check") return CheckCommand(options, session, out);
    if (options.Command == "new") return NewCommand(options, session, out, err);
    if (options.Command == "carry-forward") return CarryForwardCommand(options, session, out, err);
    // post and import change the transaction file.
    if (options.Command == "post") return PostCommand(options, session, out, err);
    if (options.Command == "import") return ImportCommand(options, session, out, err);
    if (options.Command == "print") return PrintCommand(options, session, out, err);
    if (options.Command == "export") return ExportCommand(options, session, out, err);
    if (options.Command == "clients") return ClientsCommand(options, session, out, err);
    if (options.Command == "backup") return BackupCommand(options, session, out, err);
    if (options.Command == "restore") return RestoreCommand(options, session, out, err);
    // delete and repair reach here only after the --yes check above, which let them through with
    // or without the flag.
    if (options.Command == "delete") return DeleteCommand(options, session, out, err);
    if (options.Command == "repair") return RepairCommand(options, session, out, err);
    if (options.Command == "accounts") return AccountsCommand(options, session, out, err);
    if (options.Command == "chart") return ChartCommand(options, session, out, err);
    // memos, statistics and vat have their own functions and are tested before the general
    // ViewCommand, which would otherwise take them. view vat NAME goes to VatView, while view
    // sheet NAME falls through to ViewCommand.
    if (options.Command == "view" && !options.Arguments.empty() && options.Arguments[0] == "memos")
        return MemosView(options, session, out, err);
    if (options.Command == "view" && !options.Arguments.empty() && options.Arguments[0] == "statistics")
        return StatisticsView(options, session, out, err);
    if (options.Command == "view" && !options.Arguments.empty() && options.Arguments[0] == "vat")
        return VatView(options, session, out, err);
    // Every other view kind, such as sheet, journal, balance, sums or monthly, goes to
    // ViewCommand, which checks the kind itself.
    if (options.Command == "view") return ViewCommand(options, session, out, err);
    if (options.Command == "memo") return MemoCommand(options, session, out, err);
    if (options.Command == "standard") return StandardCommand(options, session, out, err);
    if (options.Command == "search") return SearchCommand(options, session, out, err);
    // plan is the only command that can arrive here with Yes set outside delete, repair and due.
    if (options.Command == "plan") return PlanCommand(options, session, out, err);
    if (options.Command == "vat-lines") return VatLinesCommand(options, session, out, err);
    if (options.Command == "periodic") return PeriodicCommand(options, session, out, err);
    if (options.Command == "due") return DueCommand(options, session, out, err);
    // generate has already had its single positional name checked above.
    if (options.Command == "generate") return GenerateCommand(options, session, out, err);
    // A command word that no test above matched is a usage error, printed with the full usage
    // text.
    err << "velmora-cli: unknown command " << options.Command << "\n" << kUsageText;
    return kUsage;
}

} // namespace velmora::cli
