// The options that belong to one command, read by that command from the
// arguments after its name.
#include "cli/cli.h"

namespace velmora::cli {

// The table of every option that any command knows, each with whether it takes the next argument
// as its value (true) or stands alone as a flag (false). A word that is missing here is never
// treated as an option, so a new option must be added both here and to the allowed set of its
// command.
const std::map<std::string, bool>& CommandOptions() {
    static const std::map<std::string, bool> options{
        {"--from", true}, {"--to", true},      {"--header", true},
        {"--like", true}, {"--strict", false}, {"--update", false},
        {"--load", true}, {"--save-template", true}, {"--template", true},
        // accounts
        {"--list", true},
        // view sheet
        {"--account", true}, {"--whole", false}, {"--month", true}, {"--open-items", false}, {"--balance", false},
        // view journal, view balance
        {"--by-number", false}, {"--by-date", false}, {"--by-account", false},
        {"--date", true}, {"--level", true}, {"--summarize", false},
        // generate
        {"--size", true}, {"--seed", true},
        // post, delete
        {"--with-sub-posting", true},
        // memo
        {"--posting", true}, {"--set", true}, {"--clear", false}, {"--open-item", true},
        // standard, post --standard
        {"--add", false}, {"--add-auto", false}, {"--link", true}, {"--remove", true}, {"--amount", true},
        {"--counter", true}, {"--text", true}, {"--key", true}, {"--row", true}, {"--kind", true},
        {"--rate", true}, {"--gross", false}, {"--net", false}, {"--extra", true}, {"--accounts", true},
        {"--standard", true},
        // periodic, due
        {"--first", true}, {"--interval", true}, {"--slot", true}, {"--today", true},
        // search
        {"--memo", true}, {"--whole-words", false}, {"--observe-case", false}, {"--add-up", false},
        // plan
        {"--fixed", true}, {"--last-complete-month", true}, {"--take-over", false},
        // view vat
        {"--check", false},
        // view statistics
        {"--revenue-expenditure", false}, {"--liquidity", false}, {"--png", true}, {"--pdf", true},
        // export
        {"--sep", true}, {"--quote", false}, {"--charset", true}, {"-o", true},
        // clients (with --add and --remove above)
        {"--address", true}, {"--comment", true}, {"--books", true}};
    return options;
}

// Reads the arguments from left to right. A word not in the table is positional, even when it
// starts with a dash; a known option outside allowed stops the split with an error; a valued
// option takes the next argument, whatever it is. For example {"Books", "--from", "--to"}, with
// both allowed, gives Positional {"Books"} and Values["--from"] = "--to". split is only added to,
// never cleared.
bool SplitCommandArguments(const std::vector<std::string>& args, const std::set<std::string>& allowed,
                           CommandArguments& split, std::string& error) {
    const auto& known = CommandOptions();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const auto it = known.find(a);
        if (it == known.end()) {
            split.Positional.push_back(a);
            continue;
        }
        // The table is checked before allowed, so a word unknown to every command is passed
        // through as positional instead of being refused here.
        if (!allowed.count(a)) {
            error = a + " does not go with this command";
            return false;
        }
        if (!it->second) {
            split.Flags.insert(a);
        } else if (i + 1 < args.size()) {
            // When an option is repeated, only its last value is kept, because the map entry is
            // overwritten.
            split.Values[a] = args[++i];
        } else {
            error = a + " needs a value";
            return false;
        }
    }
    return true;
}

// Counts the positional words with every known option allowed, so no option is refused for its
// command. The split's result is ignored: a valued option at the very end stops it, and the count
// covers only the words before that option.
std::size_t PositionalCount(const std::vector<std::string>& args) {
    CommandArguments split;
    std::string error;
    std::set<std::string> all;
    for (const auto& [option, takesValue] : CommandOptions()) all.insert(option);
    SplitCommandArguments(args, all, split, error);
    return split.Positional.size();
}

} // namespace velmora::cli
