#pragma once
// Where the program keeps its files on Linux.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace velmora {

// The bookkeepings and the program's own files: $VELMORA_HOME, else
// $XDG_DATA_HOME/velmora, else ~/.local/share/velmora. Created when missing.
std::filesystem::path ProgramDirFromEnvironment();
// The configuration folder holding our win.ini: $VELMORA_CONFIG_DIR, else
// $XDG_CONFIG_HOME/velmora, else ~/.config/velmora. Created when missing.
std::filesystem::path ConfigDirFromEnvironment();
// The user's own chart templates: $XDG_DATA_HOME/velmora/templates, else
// ~/.local/share/velmora/templates. Not created: only read when present.
std::filesystem::path UserTemplateDirFromEnvironment();
// The templates that come with the program: share/velmora/templates above
// the program's own folder (installed), or above its build folder.
std::vector<std::filesystem::path> ProgramTemplateDirs();
// $TMPDIR, else /tmp.
std::filesystem::path TempDirFromEnvironment();
// Free bytes on the file system holding path; -1 when it cannot be told.
std::int64_t FreeDiskSpace(const std::filesystem::path& path);

} // namespace velmora
