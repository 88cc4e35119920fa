/*
 * Finds a renderer module in two fixed places derived from the running program's own path, loads
 * the first one present with dlopen and looks up the named entry point with dlsym. ModulePlaces
 * gives the candidates in order and RendererEntry stops at the first file that exists, so a module
 * beside the program is used before one under lib/velmora.
 */
#include "cli/renderer_module.h"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>
#include <vector>

namespace velmora::cli {
namespace {

// Beside the program in the build, under lib/velmora once installed.
std::vector<std::filesystem::path> ModulePlaces(const char* name) {
    std::error_code ec;
    // read_symlink of /proc/self/exe gives the executable's real path; if that fails, no place is
    // tried and the caller gets the "is not installed" message.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const std::filesystem::path dir = program.parent_path();
    return {dir / name, dir.parent_path() / "lib" / "velmora" / name};
}

} // namespace

void* RendererEntry(const char* moduleName, const char* entryName, std::string& error) {
    for (const std::filesystem::path& place : ModulePlaces(moduleName)) {
        if (!std::filesystem::exists(place)) continue;
        // A file that exists but fails to load ends the search with dlerror's text; the second
        // place is not tried. RTLD_NOW resolves every symbol at load time.
        void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            error = dlerror();
            return nullptr;
        }
        void* entry = dlsym(module, entryName);
        if (entry == nullptr) error = place.string() + ": no " + entryName;
        return entry;
    }
    error = std::string(moduleName) + " is not installed beside the program";
    return nullptr;
}

} // namespace velmora::cli
