// velmora-cli post: one posting entered as the posting form enters it,
// followed by its tax sub-posting when the counter-account is linked to an
// automatic definition (unless --with-sub-posting no). Prints the numbers
// of the postings stored.
#include "cli/posting_command.h"
#include "model/transaction_record.h"
#include "model/windows1252.h"
#include "posting/held_postings.h"
#include "posting/posting_rules.h"

#include <iterator>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

namespace velmora::cli {
namespace {

constexpr std::size_t kPostArguments = 6; // NAME DATE AMOUNT ACCOUNT COUNTER TEXT

// The texts of the posting form's fields, in the books' code page.
std::optional<PostingEntry> EntryOf(const std::vector<std::string>& args) {
    PostingEntry entry;
    std::string* const fields[] = {&entry.PostingDateText, &entry.PostingAmountText, &entry.PostingAccountText,
                                   &entry.PostingCounterText, &entry.PostingText};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        std::optional<std::string> text = Utf8To1252(args[i + 1]);
        if (!text) return std::nullopt;
        *fields[i] = std::move(*text);
    }
    return entry;
}

// The posting and its sub-posting reach the file together; their numbers
// are printed once they are there.
int Post(Session& session, Bookkeeping& bk, PostingEntry entry, bool withSubPosting, std::ostream& out) {
    StaleViews views; // no view is open to be marked
    if (CheckPostingCapacity(session, bk, 0) != 0) return kRefused;
    if (ValidatePosting(session, bk, entry, 0, 0).ErrorField != 0) return kRefused;
    const LinkedPostings stored = StoreWithSubPosting(session, bk, views, entry, withSubPosting);
    for (const std::int32_t number : stored.Numbers) out << number << "\n";
    if (stored.WriteFailed) return kFileProblem;
    if (stored.Refused.ErrorField != 0) return ExitStatusOf(stored.Refused);
    return stored.SubPostingRefused ? kRefused : kOk;
}

} // namespace

int PostCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err) {
    CommandArguments split;
    bool withSubPosting = true;
    if (!SplitPostingArguments(options, split, withSubPosting, err)) return kUsage;
    if (split.Positional.size() != kPostArguments) {
        err << "velmora-cli: post takes NAME DATE AMOUNT ACCOUNT COUNTER TEXT [--with-sub-posting yes|no]\n";
        return kUsage;
    }
    const std::optional<PostingEntry> entry = EntryOf(split.Positional);
    if (!entry) {
        err << "velmora-cli: the posting holds a character the books cannot keep\n";
        return kRefused;
    }
    // The form's text field takes no more than a record keeps; a longer
    // text is refused here too rather than stored cut.
    if (entry->PostingText.size() > kPostingTextSize) {
        err << "velmora-cli: the posting text has " << entry->PostingText.size() << " characters; at most "
            << kPostingTextSize << " are kept\n";
        return kRefused;
    }
    Options named = options;
    named.Arguments = {split.Positional[0]};
    Bookkeeping bk;
    if (int status = OpenNamedBookkeeping(named, session, bk, OpenMode::ReadWrite); status != kOk) return status;
    return EndPostingCommand(session, bk, Post(session, bk, *entry, withSubPosting, out));
}

} // namespace velmora::cli
