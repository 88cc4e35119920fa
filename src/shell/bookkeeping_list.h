#pragma once
// The bookkeepings of the program directory as the list shows them, and
// opening the one the user chose.
#include "shell/open_bookkeeping.h"

#include <filesystem>
#include <string>
#include <vector>

namespace velmora {

// The structure files (*.VLM in any case) of the folder, sorted without
// regard to case; names that are not valid bookkeeping names are left out.
std::vector<std::string> ListBookkeepings(const std::filesystem::path& programDir);

// The entry that LASTSYS.NAM names, compared exactly; -1 when none.
int PreselectedEntry(const std::vector<std::string>& entries, const std::string& lastFileName);

// Remembers the file in LASTSYS.NAM and opens it.
OpenOutcome OpenFromList(Session& session, Bookkeeping& bk, const std::string& fileName,
                         const PasswordEntry& askPassword);

} // namespace velmora
