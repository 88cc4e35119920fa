#include "cli/cli.h"
#include "model/text_helpers.h"
#include "platform/regular_file.h"
#include "shell/transaction_repair.h"
#include "model/books_commit.h"

#include <algorithm>
#include <sstream>

namespace velmora::cli {
namespace {

constexpr Text3 kNotFound{"Buchhaltung nicht gefunden:", "Bookkeeping not found:", "Comptabilit\xE9 introuvable:"};
constexpr Text3 kBadName{"Unzul\xE4ssiger Name einer Buchhaltung:", "Not a bookkeeping name:",
                         "Nom de comptabilit\xE9 ill\xE9gal:"};
constexpr Text3 kRepairHint{"Mit velmora-cli repair %1 --yes werden sie als gel\xF6scht markiert.",
                            "velmora-cli repair %1 --yes marks them deleted.",
                            "velmora-cli repair %1 --yes les marque comme effac\xE9" "es."};
constexpr Text3 kNoPasswordFile{"Die Passwortdatei kann nicht gelesen werden:", "The password file cannot be read:",
                                "Le fichier du mot de passe ne peut pas \xEAtre lu:"};

// A bookkeeping is named by its base name (the ".VLM" may be given), by
// the rule every maker of books follows.
bool BaseName(std::string name, std::string& base) {
    if (name.size() > 4) {
        std::string ext = name.substr(name.size() - 4);
        std::transform(ext.begin(), ext.end(), ext.begin(), ::toupper);
        if (ext == ".VLM") name.resize(name.size() - 4);
    }
    if (!IsBookName(name)) return false;
    base = name;
    return true;
}

PasswordEntry PasswordFrom(const Options& options, Session& session, bool& unreadable) {
    return [&options, &session, &unreadable](const std::string& keyLine) {
        return KeyFromPasswordFile(options, session, keyLine, kProtectedBooks, &unreadable);
    };
}

} // namespace

// The password is the password file's first line; nobody types it here.
std::optional<ScramblingKey> KeyFromPasswordFile(const Options& options, Session& session, const std::string& keyLine,
                                                 const Text3& noFileGiven, bool* unreadable) {
    if (options.PasswordFile.empty()) {
        ShowError(session.prompter, session.Language, noFileGiven);
        return std::nullopt;
    }
    // A password file is a small regular file: nothing else is waited on or read.
    std::string bytes, problem;
    const bool read = ReadRegularFile(options.PasswordFile, 4096, bytes, problem);
    std::istringstream in(bytes);
    std::string typed;
    if (!read || !std::getline(in, typed)) {
        if (unreadable) *unreadable = true;
        ShowError(session.prompter, session.Language, session.Text(kNoPasswordFile) + " " + options.PasswordFile);
        return std::nullopt;
    }
    if (!typed.empty() && typed.back() == '\r') typed.pop_back();
    auto key = VerifiedKey(keyLine, typed);
    if (!key) ShowError(session.prompter, session.Language, kWrongPassword);
    return key;
}

int OpenNamedBookkeeping(const Options& options, Session& session, Bookkeeping& bk, OpenMode mode,
                         OpenOutcome* outcome) {
    std::string name;
    if (!BaseName(options.Arguments[0], name)) {
        ShowError(session.prompter, session.Language, session.Text(kBadName) + " " + options.Arguments[0]);
        return kRefused;
    }
    const auto file = BookkeepingFile(session, name, ".VLM");
    // A new bookkeeping whose files a crash left waiting opens: opening completes it.
    if (!FileExists(file) && !InterruptedRewrite(session, name)) {
        ShowError(session.prompter, session.Language, session.Text(kNotFound) + " " + file.string());
        return kFileProblem;
    }
    bool passwordFileUnreadable = false;
    OpenOutcome opened =
        OpenBookkeeping(session, bk, file.filename().string(), PasswordFrom(options, session, passwordFileUnreadable), mode);
    if (outcome) *outcome = opened;
    if (opened.ErrorField == 0 && opened.Recovered == Recovery::RolledForward)
        ShowNotice(session.prompter, session.Language, kInterruptedChangeCompleted);
    // The program offers the repair when it opens damaged books; here the
    // way to it is named.
    if (opened.ErrorField == 0 && options.Command != "repair" && NeedsRepair(session, bk))
        session.prompter.Show({FilledIn(session.Text(kRepairHint), {name}), session.Text(kNoticeTitle),
                               MessageIcon::Information, MessageButtons::Ok});
    if (opened.ErrorField == 0) return kOk;
    if (opened.PasswordCancelled) return passwordFileUnreadable ? kFileProblem : kRefused;
    return kFileProblem;
}

} // namespace velmora::cli
