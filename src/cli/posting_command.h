#pragma once
// What the posting commands share: the end of the user's action, when the
// records written become durable and the structure is saved if it changed.
#include "cli/cli.h"
#include "model/structure_file.h"
#include "posting/posting_store.h"

#include <cstring>
#include <ostream>

namespace velmora::cli {

inline constexpr Text3 kNotDurable{"Die Buchungsdatei konnte nicht auf die Platte geschrieben werden:",
                                   "The transaction file could not be written to the disk:",
                                   "Le fichier des transactions n'a pas pu \xEAtre \xE9" "crit sur le disque:"};

// A refused posting is the user's to correct; a file that failed is not.
inline int ExitStatusOf(const StoreOutcome& outcome) {
    if (outcome.ErrorField == 0) return kOk;
    const bool fileProblem =
        outcome.Refusal == PostingRefusal::WriteFailed || outcome.Refusal == PostingRefusal::ReadFailed;
    return fileProblem ? kFileProblem : kRefused;
}

// The arguments of a posting command and its --with-sub-posting yes|no
// (yes when not given); false with the message on `err` on a wrong value.
inline bool SplitPostingArguments(const Options& options, CommandArguments& split, bool& withSubPosting,
                                  std::ostream& err) {
    std::string error;
    if (!SplitCommandArguments(options.Arguments, {"--with-sub-posting", "--standard"}, split, error)) {
        err << "velmora-cli: " << error << "\n";
        return false;
    }
    const auto given = split.Values.find("--with-sub-posting");
    withSubPosting = given == split.Values.end() || given->second == "yes";
    if (given != split.Values.end() && given->second != "yes" && given->second != "no") {
        err << "velmora-cli: --with-sub-posting takes yes or no\n";
        return false;
    }
    return true;
}

// Makes the postings durable, saves the structure if it changed and closes
// the books; a failure turns the exit status into kFileProblem.
inline int EndPostingCommand(Session& session, Bookkeeping& bk, int status) {
    if (!session.Transactions.Sync()) {
        ShowError(session.prompter, session.Language,
                  session.Text(kNotDurable) + "\n" + std::strerror(session.Transactions.LastError()));
        status = kFileProblem;
    }
    if (SaveStructureIfDirty(session, bk) != 0) status = kFileProblem;
    CloseBookkeeping(session, bk);
    return status;
}

} // namespace velmora::cli
