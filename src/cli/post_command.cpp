// velmora-cli post: one posting entered as the posting form enters it,
// followed by its tax sub-posting when the counter-account is linked to an
// automatic definition (unless --with-sub-posting no). Prints the numbers
// of the postings stored. With --standard ROW, the row of the standard
// postings as its hot key calls it up: a standard posting with the date
// and amount given where it has none (or in place of its own), an
// automatic definition's sub-posting for the posting stored last.
#include "cli/posting_command.h"
#include "model/posting_index.h"
#include "model/transaction_record.h"
#include "model/windows1252.h"
#include "posting/held_postings.h"
#include "posting/posting_rules.h"
#include "posting/standard_table.h"

#include <charconv>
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

// The standard posting's fields, the date and amount given taking the
// place of its own.
std::optional<PostingEntry> StandardEntry(const Bookkeeping& bk, int row, const std::vector<std::string>& given) {
    const StandardDefinition& def = bk.Standards[static_cast<std::size_t>(row)];
    PostingEntry entry{def.StandardPosting[1], def.StandardPosting[2], def.StandardPosting[3],
                       def.StandardPosting[4], def.StandardPosting[5], "", ""};
    std::string* const fields[] = {&entry.PostingDateText, &entry.PostingAmountText};
    for (std::size_t i = 1; i < given.size(); ++i) {
        std::optional<std::string> text = Utf8To1252(given[i]);
        if (!text) return std::nullopt;
        *fields[i - 1] = std::move(*text);
    }
    return entry;
}

int PostStandard(const Options& options, Session& session, const CommandArguments& split, std::ostream& out,
                 std::ostream& err) {
    const std::string& rowText = split.Values.at("--standard");
    int row = 0;
    const auto [end, ec] = std::from_chars(rowText.data(), rowText.data() + rowText.size(), row);
    if (ec != std::errc() || end != rowText.data() + rowText.size() || row < 1 || row > kMaxStandardPostings ||
        split.Positional.empty() || split.Positional.size() > 3) {
        err << "velmora-cli: post --standard takes ROW (1-200) and NAME [DATE] [AMOUNT]\n";
        return kUsage;
    }
    Options named = options;
    named.Arguments = {split.Positional[0]};
    Bookkeeping bk;
    if (int status = OpenNamedBookkeeping(named, session, bk, OpenMode::ReadWrite); status != kOk) return status;
    const StandardDefinition& def = bk.Standards[static_cast<std::size_t>(row)];
    int status = kOk;
    if (IsEmptyStandardRow(def)) {
        err << "velmora-cli: row " << row << " of the standard postings is empty\n";
        status = kRefused;
    } else if (IsAutomaticRow(def)) {
        if (split.Positional.size() > 1) {
            err << "velmora-cli: an automatic definition takes no DATE or AMOUNT: it books on the posting stored last\n";
            status = kUsage;
        } else {
            StaleViews views;
            MainPosting main;
            main.MainNumber = bk.TransactionCount;
            main.MainEntry = FindEntryOfRecord(bk, main.MainNumber);
            const LinkedPostings stored = StoreSubPostingOf(session, bk, views, row, main);
            for (const std::int32_t number : stored.Numbers) out << number << "\n";
            status = stored.WriteFailed ? kFileProblem
                     : stored.Refused.ErrorField != 0 ? ExitStatusOf(stored.Refused)
                     : stored.SubPostingRefused ? kRefused : kOk;
        }
    } else if (const std::optional<PostingEntry> entry = StandardEntry(bk, row, split.Positional)) {
        status = Post(session, bk, *entry, true, out);
    } else {
        err << "velmora-cli: the posting holds a character the books cannot keep\n";
        status = kRefused;
    }
    return EndPostingCommand(session, bk, status);
}

} // namespace

int PostCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err) {
    CommandArguments split;
    bool withSubPosting = true;
    if (!SplitPostingArguments(options, split, withSubPosting, err)) return kUsage;
    if (split.Values.count("--standard")) return PostStandard(options, session, split, out, err);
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
