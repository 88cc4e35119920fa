// velmora-cli accounts: one of the account picker's lists as its window
// shows it, an entry a line: a class list's number, a tab and the name,
// with its empty entries as empty lines; the debtors' or creditors' name,
// three blanks and the number in brackets.
#include "chart/account_list.h"
#include "cli/cli.h"
#include "model/windows1252.h"

#include <ostream>

namespace velmora::cli {
namespace {

constexpr const char* kAccountsUsage =
    "velmora-cli: accounts takes: NAME --list AlleAkt|ExklDeb|Debitoren|AllePass|ExklKred|Kreditoren|Aufwand|Ertrag\n";

void PrintList(const AccountList& list, std::ostream& out) {
    for (const AccountListEntry& entry : list.Entries) {
        if (entry.IsEmpty())
            out << "\n";
        else if (list.ByName)
            out << Utf8From1252(ByNameEntryText(entry)) << "\n";
        else
            out << entry.Number << "\t" << Utf8From1252(entry.Name) << "\n";
    }
}

} // namespace

int AccountsCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err) {
    CommandArguments args;
    std::string error;
    if (!SplitCommandArguments(options.Arguments, {"--list"}, args, error)) {
        err << "velmora-cli: accounts: " << error << "\n" << kAccountsUsage;
        return kUsage;
    }
    const auto named = args.Values.find("--list");
    if (named == args.Values.end()) {
        err << kAccountsUsage;
        return kUsage;
    }
    const std::optional<ListChoice> choice = ListChoiceNamed(named->second);
    if (!choice) {
        err << "velmora-cli: accounts: there is no list " << named->second << "\n" << kAccountsUsage;
        return kUsage;
    }
    Options books = options;
    books.Arguments = args.Positional;
    Bookkeeping bk;
    if (int status = OpenNamedBookkeeping(books, session, bk, OpenMode::ReadOnly); status != kOk) return status;
    PrintList(BuildAccountList(bk, *choice), out);
    CloseBookkeeping(session, bk);
    return kOk;
}

} // namespace velmora::cli
