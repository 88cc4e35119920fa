#pragma once
// What every fuzz target shares: a prompter that answers without a screen,
// a scratch program directory per process, and the check that stops the
// run when a reader hands back something its own rules forbid.
#include "model/prompter.h"
#include "model/scrambling_key.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>

namespace velmora::fuzz {

// Sums of amounts checked without any chance of overflow in the check itself.
__extension__ typedef __int128 WideTicks;

// A broken invariant is a finding like a crash: libFuzzer keeps the input.
[[noreturn]] inline void Broken(const char* what) {
    std::fprintf(stderr, "velmora fuzz: invariant broken: %s\n", what);
    std::abort();
}
#define VELMORA_REQUIRE(condition) \
    do {                           \
        if (!(condition)) ::velmora::fuzz::Broken(#condition); \
    } while (false)

// The key the password entry would give for a protected file: any fixed
// key sends the texts through the unscrambling.
inline ScramblingKey FuzzKey() {
    ScramblingKey::Secret secret;
    secret.fill('F');
    return ScramblingKey(secret, ScramblingKey::BooksId{});
}

// Counts what the reader told the user and answers like a user who clicks
// the first button, so that no message waits for anyone.
class QuietPrompter : public Prompter {
public:
    int shown = 0;
    MessageAnswer Show(const Message& message) override {
        ++shown;
        return message.buttons == MessageButtons::YesNo || message.buttons == MessageButtons::YesNoCancel
                   ? MessageAnswer::Yes
                   : MessageAnswer::Ok;
    }
};

// One folder per process, in memory when the machine offers /dev/shm, so
// that millions of small files cost no disk writes. Emptied before each
// input, removed when the process ends normally.
class ScratchFolder {
public:
    static const std::filesystem::path& Fresh() {
        static ScratchFolder folder;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path_, ec))
            std::filesystem::remove_all(entry.path(), ec);
        return folder.path_;
    }

private:
    ScratchFolder() {
        std::error_code ec;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, ec) || ::access(base.c_str(), W_OK) != 0)
            base = std::filesystem::temp_directory_path(ec);
        std::string pattern = (base / "velmora-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) Broken("no scratch folder");
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::filesystem::path path_;
};

inline void WriteFileBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) Broken("cannot write the input file");
}

inline std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first byte of an input chooses among a target's variants; the rest
// is what the reader gets.
struct Selected {
    unsigned selector = 0;
    std::string_view rest;
};
inline Selected Select(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return {};
    return {data[0], std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)};
}

} // namespace velmora::fuzz
