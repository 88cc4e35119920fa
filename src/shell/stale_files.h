#pragma once
// What a killed program of ours leaves behind in the program folder and
// the settings folder: temporary files of whole-file rewrites
// (".LASTSYS.NAM.x7Qa2z") and the folders generated books are made in
// (".NAME.making", with their claim file). They are removed when the folder
// is next used. What another program is working with at that moment stays:
// a maker's folder whose claim is held, and a temporary file younger than
// ten minutes (a rewrite takes well under a second). A claim file alone
// blocks nothing and is taken over by the next maker of its name.
#include "model/session.h"

#include <chrono>
#include <filesystem>

namespace velmora {

inline constexpr std::chrono::minutes kStaleAfter{10};

void RemoveStaleFiles(const std::filesystem::path& folder);
void RemoveStaleFiles(const Session& session);

} // namespace velmora
