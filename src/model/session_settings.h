#pragma once
// A second session with the folders and settings of the first: it talks
// through another prompter, or reads another bookkeeping while the first
// stays open.
#include "model/session.h"

namespace velmora {

// Nothing may be open in `session` yet.
inline void TakeSettings(const Session& configured, Session& session) {
    session.Language = configured.Language;
    session.ProgramDir = configured.ProgramDir;
    session.ConfigDir = configured.ConfigDir;
    session.TempDir = configured.TempDir;
    session.Dates = configured.Dates;
    session.Numbers = configured.Numbers;
    session.Filler = configured.Filler;
    session.PasswordCost = configured.PasswordCost;
}

} // namespace velmora
