#include "platform/profile_store.h"

#include "platform/atomic_file.h"

#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace velmora {
namespace {

// Profile strings have always been limited to this length; callers size
// their fields on it.
constexpr std::size_t kMaxValueLength = 255;

std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::string Cut(std::string s) {
    if (s.size() > kMaxValueLength) s.resize(kMaxValueLength);
    return s;
}

// The file as lines without their line ends; files edited on Windows
// arrive with CR LF, so trailing CRs are dropped: all of them, since Put
// writes the lines back with LF alone and a CR left at the end of a value
// would be taken for a line end at the next reading. nullopt when the file
// exists but cannot be read, so that Put never overwrites what it could
// not see.
std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& file,
                                                  bool& exists) {
    std::error_code ec;
    exists = std::filesystem::exists(file, ec);
    std::vector<std::string> lines;
    if (!exists) return lines;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        while (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// "[name]" (blanks around allowed) gives the section name.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = TrimSpaces(line);
    if (line.size() < 2 || line.front() != '[') return std::nullopt;
    std::size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return TrimSpaces(line.substr(1, close - 1));
}

bool IsComment(std::string_view line) {
    line = TrimSpaces(line);
    return !line.empty() && line.front() == ';';
}

// The key of a "key=value" line, blanks around it removed.
std::optional<std::string_view> KeyName(std::string_view line) {
    if (IsComment(line)) return std::nullopt;
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return TrimSpaces(line.substr(0, eq));
}

struct Location {
    std::optional<std::size_t> sectionLine; // the "[section]" header
    std::optional<std::size_t> keyLine;     // the "key=value" line in it
    std::size_t sectionEnd = 0;             // one past its last non-blank line
};

// The first section of that name, and the first occurrence of the key in it:
// the one a reader would see.
Location Find(const std::vector<std::string>& lines, std::string_view section,
              std::string_view key) {
    Location loc;
    bool inside = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (auto name = SectionName(lines[i])) {
            if (inside) break;
            if (SameProfileName(*name, section)) {
                inside = true;
                loc.sectionLine = i;
                loc.sectionEnd = i + 1;
            }
            continue;
        }
        if (!inside) continue;
        if (!TrimSpaces(lines[i]).empty()) loc.sectionEnd = i + 1;
        if (!loc.keyLine) {
            auto name = KeyName(lines[i]);
            if (name && SameProfileName(*name, key)) loc.keyLine = i;
        }
    }
    return loc;
}

bool HasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

bool SameProfileName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char ca = static_cast<unsigned char>(a[i]);
        unsigned char cb = static_cast<unsigned char>(b[i]);
        if (ca >= 'A' && ca <= 'Z') ca = static_cast<unsigned char>(ca - 'A' + 'a');
        if (cb >= 'A' && cb <= 'Z') cb = static_cast<unsigned char>(cb - 'A' + 'a');
        if (ca != cb) return false;
    }
    return true;
}

ProfileStore::ProfileStore(std::filesystem::path file) : file_(std::move(file)) {}

std::string ProfileStore::Get(const std::string& section, const std::string& key,
                              const std::string& fallback) const {
    bool exists = false;
    auto lines = ReadLines(file_, exists);
    if (!lines) return Cut(fallback);
    Location loc = Find(*lines, TrimSpaces(section), TrimSpaces(key));
    if (!loc.keyLine) return Cut(fallback);
    const std::string& line = (*lines)[*loc.keyLine];
    return Cut(line.substr(line.find('=') + 1));
}

bool ProfileStore::Put(const std::string& section, const std::string& key,
                       const std::string& value) {
    // Such names or values would come back as different lines, or as none.
    std::string_view trimmedKey = TrimSpaces(key);
    if (trimmedKey.empty() || trimmedKey.find('=') != std::string_view::npos ||
        trimmedKey.front() == '[' || trimmedKey.front() == ';' ||
        section.find(']') != std::string::npos || HasLineBreak(section) ||
        HasLineBreak(key) || HasLineBreak(value)) {
        return false;
    }

    bool exists = false;
    auto read = ReadLines(file_, exists);
    if (!read) return false;
    std::vector<std::string> lines = std::move(*read);

    Location loc = Find(lines, TrimSpaces(section), trimmedKey);
    if (loc.keyLine) {
        // Keep the key as it is spelled in the file; only the value changes.
        std::string& line = lines[*loc.keyLine];
        line = line.substr(0, line.find('=') + 1) + value;
    } else if (loc.sectionLine) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(loc.sectionEnd),
                     std::string(trimmedKey) + "=" + value);
    } else {
        lines.push_back("[" + section + "]");
        lines.push_back(std::string(trimmedKey) + "=" + value);
    }

    if (!exists) {
        std::filesystem::path folder = file_.parent_path();
        if (!folder.empty()) {
            std::error_code ec;
            std::filesystem::create_directories(folder, ec);
            if (ec) return false;
        }
    }

    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += '\n';
    }
    return WriteFileAtomically(file_, bytes).ok;
}

} // namespace velmora
