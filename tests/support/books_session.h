#pragma once
// A session over a fresh program directory, with a scripted prompter and a
// fixed key-line filler so that written files are reproducible.
#include "model/session.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace velmora::test {

struct BooksSession {
    TempDir dir;
    ScriptedPrompter prompter;
    StatusWindow status;
    Session session{prompter, status};

    explicit BooksSession(const std::string& order = "DMY", const std::string& separator = ".") {
        session.ProgramDir = dir.path();
        session.Dates = DateSettings{order, separator};
        session.Filler = [](std::size_t n) { return std::string(n, 'F'); };
    }
};

inline std::string Golden(const std::string& name) {
    return ReadBytes(std::filesystem::path(VELMORA_GOLDEN_DIR) / name);
}

// Writes the golden file when VELMORA_UPDATE_GOLDEN is set, so that a
// deliberate format change is one command; otherwise compares.
inline bool MatchesGolden(const std::string& name, const std::string& bytes) {
    if (std::getenv("VELMORA_UPDATE_GOLDEN")) WriteBytes(std::filesystem::path(VELMORA_GOLDEN_DIR) / name, bytes);
    return Golden(name) == bytes;
}

} // namespace velmora::test
