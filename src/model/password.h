#pragma once
// Password protection of a bookkeeping. The structure file's key line
// carries a salted, slow hash (Argon2id) of the password, never the
// password itself; the key that scrambles names and posting texts is
// derived from the password as typed and lives only in memory.
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// How costly the hash is: the defaults suit a person typing; tests may
// choose the minimum to stay fast.
struct PasswordHashCost {
    unsigned long long opsLimit;
    std::size_t memLimit;
    static PasswordHashCost Interactive();
    static PasswordHashCost Minimum();
};

// Letters A..Z in either case and digits only.
bool IsAllowedPassword(std::string_view typed);

// The scrambling key of a typed password: capitals, each code raised by a
// small fixed amount, so that case does not matter. "" for "".
std::string ScramblingKeyOf(std::string_view typed);

// The key line for a password: its hash verifier (longer than 40
// characters, without a double quote). Nothing when hashing fails.
std::optional<std::string> PasswordKeyLineFor(std::string_view typed, const PasswordHashCost& cost);

// Whether the typed password (any case) is the one the key line verifies.
bool PasswordMatches(const std::string& keyLine, std::string_view typed);

} // namespace velmora
