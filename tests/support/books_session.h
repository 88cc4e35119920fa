#pragma once
// A session over a fresh program directory, with a scripted prompter and a
// fixed key-line filler and random source so that written files are
// reproducible.
#include "model/session.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

#include <memory>

namespace velmora::test {

// Salts and books ids that differ from one key line to the next, and are
// the same in every run that makes its key lines in the same order.
inline RandomBytes CountingBytes() {
    auto calls = std::make_shared<unsigned>(0);
    return [calls](unsigned char* out, std::size_t count) {
        ++*calls;
        for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<unsigned char>(*calls * 101 + i * 17);
    };
}

struct BooksSession {
    TempDir dir;
    ScriptedPrompter prompter;
    StatusWindow status;
    Session session{prompter, status};

    explicit BooksSession(const std::string& order = "DMY", const std::string& separator = ".") {
        session.ProgramDir = dir.path();
        session.Dates = DateSettings{order, separator};
        session.Filler = [](std::size_t n) { return std::string(n, 'F'); };
        session.KeyLineRandom = CountingBytes();
    }
};

// A bookkeeping's files as a program finds them: beside a structure file
// written by a test, its transaction file (empty when the test wrote none).
inline void AddEmptyTransactionFile(const BooksSession& s, const std::string& name = "DEMO") {
    const std::filesystem::path file = s.dir / (name + ".TRA");
    if (!std::filesystem::exists(file)) WriteBytes(file, "");
}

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
