#pragma once
// Where the program keeps its files on Linux.
#include <cstdint>
#include <filesystem>

namespace velmora {

// The bookkeepings and the program's own files: $VELMORA_HOME, else
// $XDG_DATA_HOME/velmora, else ~/.local/share/velmora. Created when missing.
std::filesystem::path ProgramDirFromEnvironment();
// The configuration folder holding our win.ini: $VELMORA_CONFIG_DIR, else
// $XDG_CONFIG_HOME/velmora, else ~/.config/velmora. Created when missing.
std::filesystem::path ConfigDirFromEnvironment();
// $TMPDIR, else /tmp.
std::filesystem::path TempDirFromEnvironment();
// Free bytes on the file system holding path; -1 when it cannot be told.
std::int64_t FreeDiskSpace(const std::filesystem::path& path);

} // namespace velmora
