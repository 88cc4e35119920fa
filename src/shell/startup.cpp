#include "shell/startup.h"

#include "model/settings_files.h"
#include "platform/directories.h"
#include "shell/stale_files.h"

namespace velmora {

ProfileStore ProfileOf(const Session& session) { return ProfileStore(session.ConfigDir / "win.ini"); }

void ReadStartupSettings(Session& session) {
    session.ProgramDir = ProgramDirFromEnvironment();
    session.ConfigDir = ConfigDirFromEnvironment();
    session.TempDir = TempDirFromEnvironment();
    RemoveStaleFiles(session);
    // The saved choice holds; before there is one, the desktop's language.
    session.Language = SettingsFileExists(session.ProgramDir)
                           ? LanguageFromNumber(ReadSettings(session.ProgramDir).Language)
                           : LanguageOfLocale();
    // The old system's version check (3.1 or later) always passes here:
    // every Linux desktop this runs on provides what the program needs.
    const ProfileStore profile = ProfileOf(session);
    session.Dates = ReadDateSettingsFrom(profile, session.Dates, session.Language);
    session.Numbers = ReadNumberSettingsFrom(profile, session.Language);
    session.SpoolerWasOn = GetIniString(profile, "windows", "spooler", "Not Found") == "yes";
}

bool SkipsStartScreen(const std::filesystem::path& programDir) {
    return ReadSettings(programDir).SkipsStartScreen();
}

bool StoreStartScreenChoice(const std::filesystem::path& programDir, bool showStartScreen) {
    SettingsRecord record = ReadSettings(programDir);
    record.StartScreenFlag = showStartScreen ? "     " : SettingsRecord::kSkipStartScreen;
    return WriteSettings(programDir, record);
}

bool StoreLanguage(const std::filesystem::path& programDir, UiLanguage lang) {
    SettingsRecord record = ReadSettings(programDir);
    record.Language = static_cast<std::int16_t>(lang);
    return WriteSettings(programDir, record);
}

} // namespace velmora
