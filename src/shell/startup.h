#pragma once
// Start-up of the desktop program: where its files are, the language and
// start-screen choice from VELMORA.INI, the user's date and number settings
// and the print spooler flag; and the two fields of VELMORA.INI that the
// windows change.
#include "model/session.h"
#include "platform/profile_store.h"

#include <filesystem>

namespace velmora {

// Our win.ini, which stands in for the system's profile strings.
ProfileStore ProfileOf(const Session& session);

// Fills the session as the program starts: ProgramDir (created when
// missing), the configuration and temporary folders from the environment,
// UiLanguage from VELMORA.INI (German unless it holds 1 or 2), date order
// and separator, decimal and grouping characters, SpoolerWasOn.
void ReadStartupSettings(Session& session);

// Whether VELMORA.INI asks to go straight to the main window ("44614").
bool SkipsStartScreen(const std::filesystem::path& programDir);

// Each rewrites the whole settings record, keeping its other field.
// False when VELMORA.INI could not be written.
bool StoreStartScreenChoice(const std::filesystem::path& programDir, bool showStartScreen);
bool StoreLanguage(const std::filesystem::path& programDir, UiLanguage lang);

} // namespace velmora
