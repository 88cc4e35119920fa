#pragma once
// The very first start of the program: a new user meets an empty list of
// bookkeepings, so the program offers to create the demo bookkeeping to
// look around in first.
//
// The rule: it is the first start when the program directory holds neither
// the program's settings file VELMORA.INI nor any bookkeeping. The offer is
// made once: answering no writes VELMORA.INI (with the language in use), and
// answering yes leaves a bookkeeping in the folder.
#include "model/session.h"

#include <filesystem>
#include <functional>

namespace velmora {

bool IsFirstStart(const std::filesystem::path& programDir);

enum class FirstStartChoice { Demo, EmptyList, DemoFailed };

// Asks, in the session's language, whether to create the demo; on yes runs
// createDemo (which tells the user itself when it fails).
FirstStartChoice OfferDemoBookkeeping(Session& session, const std::function<bool(Session&)>& createDemo);

} // namespace velmora
