#pragma once
// Our own win.ini: the profile strings the program reads and writes
// (sections "intl" and "windows"). A plain INI file; section and key names
// match without regard to case, as profile strings always have.
#include <filesystem>
#include <string>
#include <string_view>

namespace velmora {

class ProfileStore {
public:
    explicit ProfileStore(std::filesystem::path file);

    const std::filesystem::path& File() const { return file_; }
    // The stored value, or fallback when the file, section or key is missing.
    // At most 255 characters are returned.
    std::string Get(const std::string& section, const std::string& key,
                    const std::string& fallback) const;
    // Sets the key, creating file and section when missing; rewrites the
    // file atomically. False (file untouched) when it cannot be written.
    bool Put(const std::string& section, const std::string& key, const std::string& value);

private:
    std::filesystem::path file_;
};

// Whether two section or key names are the same without regard to case.
bool SameProfileName(std::string_view a, std::string_view b);

} // namespace velmora
