// velmora-cli generate: a bookkeeping made up for trying the program out
// (the demo) or for measuring it at the format's limits (full, with the
// same postings as a ledger journal NAME.ledger beside it). The texts are
// in the language of --lang; the same seed gives the same files.
#include "cli/cli.h"
#include "generator/generate_books.h"

#include <charconv>
#include <ostream>

namespace velmora::cli {
namespace {

constexpr const char* kGenerateUsage = "velmora-cli: generate takes NAME --size demo|full [--seed N]\n";

bool SeedOf(const std::string& text, std::uint64_t& seed) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

int GenerateCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err) {
    CommandArguments split;
    std::string error;
    if (!SplitCommandArguments(options.Arguments, {"--size", "--seed"}, split, error)) {
        err << "velmora-cli: generate: " << error << "\n" << kGenerateUsage;
        return kUsage;
    }
    generator::GenerateRequest request;
    const std::string size = split.Values.count("--size") ? split.Values.at("--size") : "";
    if (split.Positional.size() != 1 || (size != "demo" && size != "full") ||
        (split.Values.count("--seed") && !SeedOf(split.Values.at("--seed"), request.Seed))) {
        err << kGenerateUsage;
        return kUsage;
    }
    request.Name = split.Positional[0];
    request.Size = size == "full" ? generator::BooksSize::Full : generator::BooksSize::Demo;
    request.Language = session.Language;
    const generator::GenerateOutcome made = generator::GenerateBooks(session, request);
    if (made.ErrorField != 0) return made.ErrorField == 2 ? kFileProblem : kRefused; // the message is on stderr
    out << made.TransactionCount << " postings (" << made.DeletedCount << " deleted)\n";
    if (!made.LedgerFile.empty()) out << made.LedgerFile.string() << "\n";
    return kOk;
}

} // namespace velmora::cli
