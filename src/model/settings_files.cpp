/*
 * Reads and writes the program directory's three fixed-record files, and the profile strings and
 * regional settings drawn from a ProfileStore. Records are read up to their length, padded and,
 * for texts, trimmed; writes build the whole record and replace the file atomically. GetIniString
 * supplies locale values for the four intl keys the store lacks. The regional readers add a
 * language default when the locale names no region.
 */
#include "model/settings_files.h"

#include "platform/atomic_file.h"
#include "platform/locale_settings.h"

#include <cstddef>
#include <fstream>
#include <string_view>

namespace velmora {
namespace {

// The file names are upper case, exactly as the program has always
// written them; Linux file names are case-sensitive.
constexpr const char* kSettingsFile = "VELMORA.INI";
constexpr const char* kLastFileFile = "LASTSYS.NAM";
constexpr const char* kLastClientFile = "LASTMAN.NAM";

constexpr std::size_t kFlagLength = 5;
// The flag, followed by the two language bytes.
constexpr std::size_t kSettingsLength = kFlagLength + 2;
constexpr std::size_t kLastFileLength = 12;
constexpr std::size_t kLastClientLength = 50;

// GetIniString cuts every value it returns to this many bytes.
constexpr std::size_t kMaxProfileLength = 255;

// The bytes the file holds of the record: fewer, or none, when it is short
// or missing (the caller reads the rest as spaces and zeros); anything
// beyond the record is not ours to read.
std::string ReadRecord(const std::filesystem::path& file, std::size_t length) {
    std::ifstream in(file, std::ios::binary);
    // A missing or unreadable file yields no bytes, which callers then pad.
    if (!in) return {};
    std::string bytes(length, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(length));
    // Only the bytes actually read are kept: a 3-byte file read for a 7-byte record gives those 3
    // bytes.
    bytes.resize(in.gcount() > 0 ? static_cast<std::size_t>(in.gcount()) : 0);
    return bytes;
}

// The text cut or padded with spaces to exactly the field's length.
std::string Field(std::string_view text, std::size_t length) {
    std::string field(text.substr(0, length));
    field.resize(length, ' ');
    return field;
}

std::string WithoutTrailingSpaces(std::string text) {
    std::size_t end = text.find_last_not_of(' ');
    // A text of spaces only finds npos and becomes empty.
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

std::string ReadTextRecord(const std::filesystem::path& file, std::size_t length) {
    // Padding before trimming turns a short or missing file into its text without the trailing
    // spaces, or into an empty string.
    return WithoutTrailingSpaces(Field(ReadRecord(file, length), length));
}

bool WriteRecord(const std::filesystem::path& file, std::string_view bytes) {
    return WriteFileAtomically(file, bytes).ok;
}

// Lines never contain a line break, so no stored value can be this.
constexpr const char* kMissing = "\n";

std::string FromLocale(const std::string& key) {
    LocaleIntl intl = ReadLocaleIntl();
    // Any key not matched here returns the thousands separator; GetIniString calls this only for
    // the four intl keys.
    if (SameProfileName(key, "sDate")) return intl.sDate;
    if (SameProfileName(key, "sShortDate")) return intl.sShortDate;
    if (SameProfileName(key, "sDecimal")) return intl.sDecimal;
    return intl.sThousand;
}

bool IsLocaleKey(const std::string& section, const std::string& key) {
    if (!SameProfileName(section, "intl")) return false;
    for (std::string_view k : {"sDate", "sShortDate", "sDecimal", "sThousand"}) {
        if (SameProfileName(key, k)) return true;
    }
    return false;
}

// What a user of the language expects when nothing says otherwise.
std::string LanguageDefault(const std::string& key, UiLanguage lang) {
    const bool german = lang == UiLanguage::German, french = lang == UiLanguage::French;
    if (SameProfileName(key, "sShortDate")) return german ? "dd.MM.yy" : "dd/MM/yy";
    if (SameProfileName(key, "sDate")) return german ? "." : "/";
    if (SameProfileName(key, "sDecimal")) return german || french ? "," : ".";
    // The remaining key, sThousand: "." for German, " " for French, "," for English.
    return german ? "." : french ? " " : ",";
}

std::string RegionalValue(const ProfileStore& store, const std::string& key, const char* category, UiLanguage lang) {
    // The language default applies only when the store lacks the key and the locale names no
    // region; otherwise GetIniString gives the store's value or, failing that, the locale's.
    if (store.Get("intl", key, kMissing) == kMissing && !LocaleNamesRegion(category)) return LanguageDefault(key, lang);
    return GetIniString(store, "intl", key, "Not Found");
}

} // namespace

UiLanguage LanguageOfLocale() {
    const std::string language = LocaleLanguage("LC_MESSAGES");
    // Only the codes "de" and "fr" are recognised; any other answer gives English.
    if (language == "de") return UiLanguage::German;
    if (language == "fr") return UiLanguage::French;
    return UiLanguage::English;
}

bool SettingsFileExists(const std::filesystem::path& programDir) {
    std::error_code ec;
    // The error code keeps an inaccessible directory from throwing; it then counts as no file.
    return std::filesystem::exists(programDir / kSettingsFile, ec);
}

SettingsRecord ReadSettings(const std::filesystem::path& programDir) {
    std::string bytes = ReadRecord(programDir / kSettingsFile, kSettingsLength);
    SettingsRecord record;
    // The flag is taken before the zero padding below, so a short or missing flag is padded with
    // spaces.
    record.StartScreenFlag = Field(std::string_view(bytes).substr(0, kFlagLength), kFlagLength);
    // Missing language bytes read as zero, that is German.
    bytes.resize(kSettingsLength, '\0');
    auto low = static_cast<unsigned char>(bytes[kFlagLength]);
    auto high = static_cast<unsigned char>(bytes[kFlagLength + 1]);
    // Little-endian, reinterpreted as signed: bytes 01 00 give 1, FF FF give -1.
    record.Language = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
    return record;
}

bool WriteSettings(const std::filesystem::path& programDir, const SettingsRecord& record) {
    std::string bytes = Field(record.StartScreenFlag, kFlagLength);
    auto language = static_cast<std::uint16_t>(record.Language);
    bytes += static_cast<char>(language & 0xFF);
    bytes += static_cast<char>(language >> 8);
    return WriteRecord(programDir / kSettingsFile, bytes);
}

std::string ReadLastFile(const std::filesystem::path& programDir) {
    return ReadTextRecord(programDir / kLastFileFile, kLastFileLength);
}

bool WriteLastFile(const std::filesystem::path& programDir, const std::string& fileName) {
    return WriteRecord(programDir / kLastFileFile, Field(fileName, kLastFileLength));
}

std::string ReadLastClient(const std::filesystem::path& programDir) {
    return ReadTextRecord(programDir / kLastClientFile, kLastClientLength);
}

bool WriteLastClient(const std::filesystem::path& programDir, const std::string& clientName) {
    return WriteRecord(programDir / kLastClientFile, Field(clientName, kLastClientLength));
}

std::string GetIniString(const ProfileStore& store, const std::string& section,
                         const std::string& key, const std::string& fallback) {
    if (SameProfileName(section, "windows") && SameProfileName(key, "spooler")) {
        // Only "yes" or "Yes" count as yes; a missing key or any other value, "YES" included,
        // reads as "no".
        std::string value = store.Get(section, key, "");
        return value == "yes" || value == "Yes" ? "yes" : "no";
    }
    std::string value = store.Get(section, key, kMissing);
    // A key absent from the store is taken from the locale for the four intl keys, else from the
    // fallback.
    if (value == kMissing) value = IsLocaleKey(section, key) ? FromLocale(key) : fallback;
    // The cut applies to locale and fallback values too.
    if (value.size() > kMaxProfileLength) value.resize(kMaxProfileLength);
    return value;
}

bool PutIniString(ProfileStore& store, Prompter& prompter, const std::string& section,
                  const std::string& key, const std::string& value) {
    if (store.Put(section, key, value)) return true;
    // Deliberately not translated: this is the one message the program has
    // always shown in English whatever the user's language.
    prompter.Show({"Error updating INI file!", "ERROR!", MessageIcon::Stop, MessageButtons::Ok});
    return false;
}

DateSettings ReadDateSettingsFrom(const ProfileStore& store, const DateSettings& previous, UiLanguage lang) {
    return ReadDateSettings(RegionalValue(store, "sDate", "LC_TIME", lang),
                            RegionalValue(store, "sShortDate", "LC_TIME", lang), previous);
}

NumberSettings ReadNumberSettingsFrom(const ProfileStore& store, UiLanguage lang) {
    NumberSettings settings;
    std::string decimal = RegionalValue(store, "sDecimal", "LC_NUMERIC", lang);
    std::string thousands = RegionalValue(store, "sThousand", "LC_NUMERIC", lang);
    // Only the first character of each setting counts; an empty one leaves the NumberSettings
    // default in place.
    if (!decimal.empty()) settings.Decimal = decimal[0];
    if (!thousands.empty()) settings.Thousands = thousands[0];
    return settings;
}

} // namespace velmora
