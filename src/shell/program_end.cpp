#include "shell/program_end.h"

#include "model/settings_files.h"
#include "model/structure_file.h"
#include "shell/startup.h"

namespace velmora {
namespace {

constexpr Text3 kExitQuestion{"Velmora beenden?", "Do you want to exit from Velmora?", "Voulez vous quitter Velmora?"};

} // namespace

bool EndProgram(Session& session, Bookkeeping& bk) {
    if (!bk.BookkeepingName.empty() && SaveStructureIfDirty(session, bk) != 0) return false;
    if (!session.SpoolerWasOn) {
        ProfileStore profile = ProfileOf(session);
        // A failed write has been reported; ending goes on, as nothing of the books depends on it.
        PutIniString(profile, session.prompter, "windows", "spooler", "no");
    }
    CloseAllFiles(session);
    return true;
}

bool ConfirmCloseBox(Session& session) {
    const Message question{session.Text(kExitQuestion), session.Text(kQuestionTitle), MessageIcon::Question,
                           MessageButtons::OkCancel};
    return session.prompter.Show(question) == MessageAnswer::Ok;
}

void CloseAllFiles(Session& session) { session.StructureLock.Release(); }

} // namespace velmora
