#pragma once
// The modules that draw with the toolkit for velmora-cli (a chart as a
// picture, a printout as a PDF file): loaded beside the program, never from
// a path the environment or the command line could name.
#include <string>

namespace velmora::cli {

// The module's entry point, or nullptr with the reason in `error`. The
// module stays loaded: the toolkit it starts lives until the end.
void* RendererEntry(const char* moduleName, const char* entryName, std::string& error);

} // namespace velmora::cli
