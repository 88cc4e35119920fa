#include "platform/directories.h"

#include <cstdlib>
#include <limits>
#include <optional>
#include <pwd.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace velmora {
namespace {

std::optional<std::filesystem::path> NonEmptyVariable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::filesystem::path(value);
}

// The XDG variables count only when they hold an absolute path; a relative
// one would put the files wherever the program happened to be started.
std::optional<std::filesystem::path> XdgVariable(const char* name) {
    auto value = NonEmptyVariable(name);
    if (!value || !value->is_absolute()) return std::nullopt;
    return value;
}

// $HOME, or the password database when a service manager or sudo started
// us without one.
std::filesystem::path Home() {
    if (auto home = NonEmptyVariable("HOME")) return *home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) {
        return pw->pw_dir;
    }
    return ".";
}

// Failures are left to the first file operation in the folder, which
// reports them with the file's name.
std::filesystem::path Created(std::filesystem::path dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return dir;
}

} // namespace

std::filesystem::path ProgramDirFromEnvironment() {
    if (auto dir = NonEmptyVariable("VELMORA_HOME")) return Created(*dir);
    if (auto data = XdgVariable("XDG_DATA_HOME")) return Created(*data / "velmora");
    return Created(Home() / ".local" / "share" / "velmora");
}

std::filesystem::path ConfigDirFromEnvironment() {
    if (auto dir = NonEmptyVariable("VELMORA_CONFIG_DIR")) return Created(*dir);
    if (auto config = XdgVariable("XDG_CONFIG_HOME")) return Created(*config / "velmora");
    return Created(Home() / ".config" / "velmora");
}

std::filesystem::path UserTemplateDirFromEnvironment() {
    if (auto data = XdgVariable("XDG_DATA_HOME")) return *data / "velmora" / "templates";
    return Home() / ".local" / "share" / "velmora" / "templates";
}

// Found from where the program itself lies, never from the working folder
// or the environment: bin/ and share/ are siblings once installed, and the
// build puts its copy at the top of the build tree.
std::vector<std::filesystem::path> ProgramTemplateDirs() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const std::filesystem::path dir = program.parent_path();
    return {dir.parent_path() / "share" / "velmora" / "templates",
            dir.parent_path().parent_path() / "share" / "velmora" / "templates"};
}

std::filesystem::path TempDirFromEnvironment() {
    if (auto dir = NonEmptyVariable("TMPDIR")) return *dir;
    return "/tmp";
}

std::int64_t FreeDiskSpace(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::space_info info = std::filesystem::space(path, ec);
    if (ec || info.available == static_cast<std::uintmax_t>(-1)) return -1;
    constexpr auto kMax = static_cast<std::uintmax_t>(std::numeric_limits<std::int64_t>::max());
    return info.available > kMax ? std::numeric_limits<std::int64_t>::max()
                                 : static_cast<std::int64_t>(info.available);
}

} // namespace velmora
