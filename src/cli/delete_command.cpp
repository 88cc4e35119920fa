// velmora-cli delete: deletes one posting as the posting form does. The
// form asks whether the posting should really go; here --yes is that
// answer, and without it nothing is deleted. The form also asks whether
// the tax or discount sub-postings generated from it go with it:
// --with-sub-posting yes (the default) or no.
#include "cli/posting_command.h"
#include "posting/sub_posting_follow.h"

#include <charconv>
#include <ostream>

namespace velmora::cli {
namespace {

// A transaction number: digits only, 1 or more.
bool NumberOf(const std::string& text, std::int32_t& number) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, number);
    return ec == std::errc() && ptr == end && number >= 1;
}

} // namespace

int DeleteCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err) {
    std::int32_t number = 0;
    CommandArguments split;
    bool withSubPostings = true;
    if (!SplitPostingArguments(options, split, withSubPostings, err)) return kUsage;
    if (split.Positional.size() != 2 || !NumberOf(split.Positional[1], number)) {
        err << "velmora-cli: delete takes NAME NUMBER --yes [--with-sub-posting yes|no]\n";
        return kUsage;
    }
    if (!options.Yes) {
        err << "velmora-cli: delete asks nothing: --yes confirms the deletion\n";
        return kUsage;
    }
    Options named = options;
    named.Arguments = {split.Positional[0]};
    Bookkeeping bk;
    if (int status = OpenNamedBookkeeping(named, session, bk, OpenMode::ReadWrite); status != kOk) return status;
    StaleViews views; // no view is open to be marked
    const std::vector<std::int32_t> subs =
        withSubPostings ? SubPostingTreeOf(session, bk, number) : std::vector<std::int32_t>{};
    const StoreOutcome deleted = DeletePosting(session, bk, views, number, false,
                                               withSubPostings ? SubPostingFollow::Yes : SubPostingFollow::No);
    if (deleted.ErrorField == 0) {
        out << deleted.CurrentNumber << "\n";
        for (std::int32_t sub : subs) out << sub << "\n";
    }
    return EndPostingCommand(session, bk, ExitStatusOf(deleted));
}

} // namespace velmora::cli
