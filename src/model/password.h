#pragma once
// Password protection of a bookkeeping. The structure file's key line
// carries a salt and a check of the password made with a slow hash
// (Argon2id), never the password itself; the scrambling key comes from the
// same hash and lives only in memory.
#include "model/key_line.h"
#include "model/scrambling_key.h"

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

// Whether two typed passwords are one: case does not matter.
bool SamePassword(std::string_view a, std::string_view b);

// A new password's key line (fresh salt and books id) and the key it
// gives; nothing when hashing fails.
struct Protection {
    std::string KeyLine;
    ScramblingKey Key;
};
std::optional<Protection> ProtectionFor(std::string_view typed, const PasswordHashCost& cost,
                                        const RandomBytes& random);

// The scrambling key of a typed password (any case) that the key line
// verifies; else nothing.
std::optional<ScramblingKey> VerifiedKey(const std::string& keyLine, std::string_view typed);
bool PasswordMatches(const std::string& keyLine, std::string_view typed);

// The key for another key line of the same password (the same salt, cost
// and check, another books id), given the key of the first: the next
// period carried forward from the open one opens without the password
// being typed again. Nothing when the lines are of different passwords.
std::optional<ScramblingKey> KeyOfSamePassword(const std::string& keyLine, const std::string& knownLine,
                                               const ScramblingKey& known);

// A new books id in a protected key line and in its key, for books made
// from another's structure (the carry forward into a new name), whose
// texts must not share the other's shifts. Unprotected books stay as they
// are.
void RenewBooksId(std::string& keyLine, ScramblingKey& key, const RandomBytes& random);

} // namespace velmora
