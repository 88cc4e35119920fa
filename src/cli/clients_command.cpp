// velmora-cli clients: the clients of the client file with their
// bookkeepings, a client a line; a new client made with its address,
// comment and bookkeepings as the client window makes it, or a client
// deleted. The checks are the window's: a name already listed, a
// bookkeeping assigned twice, a 21st one or one that is not there refuses
// the whole change, and nothing is written.
#include "cli/cli.h"
#include "model/windows1252.h"
#include "shell/client_list.h"

#include <algorithm>
#include <optional>
#include <ostream>

namespace velmora::cli {
namespace {

constexpr const char* kClientsUsage =
    "velmora-cli: clients takes nothing (the list), or one of\n"
    "  --add NAME [--address TEXT] [--comment TEXT] [--books NAME,NAME,...]\n"
    "  --remove NAME\n";

void PrintClients(Session& session, std::ostream& out) {
    ClientList list(session);
    list.LoadClientList();
    for (const std::string& name : list.Clients()) {
        list.SelectClient(name);
        std::string books;
        for (const std::string& book : list.Books()) books += (books.empty() ? "" : ",") + book;
        out << Utf8From1252(name) << "\t" << Utf8From1252(books) << "\n";
    }
}

// A text of the command line in the books' code page; nothing, with the
// message, for a character they cannot keep.
std::optional<std::string> BooksText(const std::string& utf8, const char* what, std::ostream& err) {
    std::optional<std::string> text = Utf8To1252(utf8);
    if (!text) err << "velmora-cli: " << what << " holds a character the books cannot keep\n";
    return text;
}

// Address or comment as given: "\n" (a backslash and an n) or a line end
// is a line end, kept as CR LF; more than the record holds is refused.
bool ClientText(const CommandArguments& split, const char* option, std::string& stored, std::ostream& err) {
    const auto it = split.Values.find(option);
    if (it == split.Values.end()) return true;
    std::string typed;
    const std::string& given = it->second;
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (given[i] == '\\' && i + 1 < given.size() && given[i + 1] == 'n') {
            typed += '\n';
            ++i;
        } else {
            typed += given[i];
        }
    }
    const std::optional<std::string> text = BooksText(typed, option, err);
    if (!text) return false;
    stored = StoredClientText(*text);
    if (ClientTextFits(stored)) return true;
    err << "velmora-cli: " << option << " has " << stored.size() << " characters (a line end counts two); at most "
        << kClientTextSize << " are kept\n";
    return false;
}

std::vector<std::string> CommaSeparated(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        if (comma > start) parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return parts;
}

int AddClient(Session& session, const std::string& typedName, const CommandArguments& split, std::ostream& out,
              std::ostream& err) {
    const std::optional<std::string> name = BooksText(typedName, "the name", err);
    if (!name) return kRefused;
    ClientList list(session);
    list.LoadClientList();
    if (ClientNameOf(*name).empty()) {
        err << "velmora-cli: a client needs a name\n";
        return kRefused;
    }
    if (!list.MayAddClient(*name)) return kRefused;
    std::string address, comment;
    if (!ClientText(split, "--address", address, err) || !ClientText(split, "--comment", comment, err))
        return kRefused;
    list.BeginNewClient(*name);
    list.SetAddress(address);
    list.SetComment(comment);
    const auto books = split.Values.find("--books");
    if (books != split.Values.end()) {
        for (const std::string& book : CommaSeparated(books->second)) {
            const std::optional<std::string> converted = BooksText(book, "--books", err);
            if (!converted || !list.AssignExistingBook(*converted)) return kRefused;
        }
    }
    if (!list.SaveClient(true)) return kFileProblem;
    out << Utf8From1252(list.CurrentClient()) << "\n";
    return kOk;
}

int RemoveClient(Session& session, const std::string& typedName, std::ostream& err) {
    const std::optional<std::string> name = BooksText(typedName, "the name", err);
    if (!name) return kRefused;
    ClientList list(session);
    list.LoadClientList();
    const std::string wanted = ClientNameOf(*name);
    const auto& clients = list.Clients();
    if (wanted.empty() || std::find(clients.begin(), clients.end(), wanted) == clients.end()) {
        err << "velmora-cli: there is no client " << typedName << "\n";
        return kRefused;
    }
    list.SelectClient(wanted);
    return list.DeleteClient() ? kOk : kFileProblem;
}

} // namespace

int ClientsCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err) {
    CommandArguments split;
    std::string error;
    const std::set<std::string> allowed{"--add", "--remove", "--address", "--comment", "--books"};
    if (!SplitCommandArguments(options.Arguments, allowed, split, error)) {
        err << "velmora-cli: " << error << "\n" << kClientsUsage;
        return kUsage;
    }
    const bool add = split.Flags.count("--add") != 0, remove = split.Values.count("--remove") != 0;
    const bool details = split.Values.count("--address") + split.Values.count("--comment") +
                             split.Values.count("--books") != 0;
    const std::size_t wanted = add ? 1 : 0;
    if ((add && remove) || (details && !add) || split.Positional.size() != wanted) {
        err << kClientsUsage;
        return kUsage;
    }
    if (add) return AddClient(session, split.Positional[0], split, out, err);
    if (remove) return RemoveClient(session, split.Values.at("--remove"), err);
    PrintClients(session, out);
    return kOk;
}

} // namespace velmora::cli
