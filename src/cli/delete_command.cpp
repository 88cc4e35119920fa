// velmora-cli delete: deletes one posting as the posting form does. The
// form asks whether the posting should really go; here --yes is that
// answer, and without it nothing is deleted.
#include "cli/posting_command.h"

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
    if (options.Arguments.size() != 2 || !NumberOf(options.Arguments[1], number)) {
        err << "velmora-cli: delete takes NAME NUMBER --yes\n";
        return kUsage;
    }
    if (!options.Yes) {
        err << "velmora-cli: delete asks nothing: --yes confirms the deletion\n";
        return kUsage;
    }
    Bookkeeping bk;
    if (int status = OpenNamedBookkeeping(options, session, bk, OpenMode::ReadWrite); status != kOk) return status;
    StaleViews views; // no view is open to be marked
    const StoreOutcome deleted = DeletePosting(session, bk, views, number, false);
    if (deleted.ErrorField == 0) out << deleted.CurrentNumber << "\n";
    return EndPostingCommand(session, bk, ExitStatusOf(deleted));
}

} // namespace velmora::cli
