#pragma once
// The program's own small files in the program directory, each holding one
// fixed record at offset 0 (VELMORA.INI, LASTSYS.NAM, LASTMAN.NAM), and the
// profile strings read through our win.ini.
#include "model/number_settings.h"
#include "model/dates.h"
#include "model/prompter.h"
#include "model/ui_language.h"
#include "platform/profile_store.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace velmora {

// VELMORA.INI: 5 bytes start-screen flag, then the language as a signed
// 16-bit little-endian number.
struct SettingsRecord {
    static constexpr const char* kSkipStartScreen = "44614";
    std::string StartScreenFlag = "     "; // exactly 5 bytes
    std::int16_t Language = 0;              // 0 German, 1 English, 2 French

    bool SkipsStartScreen() const { return StartScreenFlag == kSkipStartScreen; }
};

// Whether VELMORA.INI is there: only the very first start finds none.
bool SettingsFileExists(const std::filesystem::path& programDir);
// A missing or short file reads as spaces and zeros.
SettingsRecord ReadSettings(const std::filesystem::path& programDir);
// Whole-record rewrite (atomic); false when the file could not be written.
bool WriteSettings(const std::filesystem::path& programDir, const SettingsRecord& record);

// LASTSYS.NAM: the structure file opened last, 12 bytes padded with spaces.
// Read back with the padding removed.
std::string ReadLastFile(const std::filesystem::path& programDir);
bool WriteLastFile(const std::filesystem::path& programDir, const std::string& fileName);

// LASTMAN.NAM: the client used last, 50 bytes padded with spaces.
std::string ReadLastClient(const std::filesystem::path& programDir);
bool WriteLastClient(const std::filesystem::path& programDir, const std::string& clientName);

// Profile strings. The "intl" keys sDate, sShortDate, sDecimal and sThousand
// fall back to the user's locale when our win.ini does not hold them; the
// "windows" key "spooler" reads as "yes" or "no".
std::string GetIniString(const ProfileStore& store, const std::string& section,
                         const std::string& key, const std::string& fallback);
// On failure shows "Error updating INI file!" (title "ERROR!", stop icon,
// the same English text in every language) and returns false.
bool PutIniString(ProfileStore& store, Prompter& prompter, const std::string& section,
                  const std::string& key, const std::string& value);

// The date and number settings as the program reads them at start. A key
// our win.ini does not hold comes from the locale; when the locale names no
// region (C, POSIX), from the language in use: German dd.MM.yy with "," and
// ".", English dd/MM/yy with "." and ",", French dd/MM/yy with "," and " ".
DateSettings ReadDateSettingsFrom(const ProfileStore& store, const DateSettings& previous, UiLanguage lang);
NumberSettings ReadNumberSettingsFrom(const ProfileStore& store, UiLanguage lang);

// The language the locale's messages are in (LC_MESSAGES): German or French
// when it says so, else English. The very first start speaks it.
UiLanguage LanguageOfLocale();

} // namespace velmora
