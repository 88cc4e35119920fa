#pragma once
// Reading a file that someone names from outside (a chart template, a
// password file): only a regular file is read, without ever waiting on it
// (a FIFO or a device is refused at once), and only up to a bound, so that
// /dev/zero or a huge file cannot fill the memory.
#include <cstddef>
#include <filesystem>
#include <string>

namespace velmora {

// The whole file into `bytes`; false with a reason for the user's message
// in `error` when it is not a regular file, cannot be read or is larger
// than `maxBytes`.
bool ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& bytes, std::string& error);

} // namespace velmora
