/*
 * Turns a typed password into a key-line check and a scrambling key with one Argon2id hash, split
 * into two libsodium subkeys. ProtectionFor draws a fresh salt and books id from the given random
 * source, derives both values and writes only the check into the key line. VerifiedKey parses a
 * stored line, hashes again with that line's salt and cost, and compares the checks before
 * returning the key. KeyOfSamePassword and RenewBooksId reuse a known key's secret under another
 * books id without hashing again. Typed text is put through LocaleCapitals before hashing.
 */
#include "model/password.h"
#include "model/sodium_ready.h"
#include "model/text_helpers.h"

#include <cctype>

namespace velmora {
namespace {

// One slow hash serves the check and the key: each is a subkey of the
// hash's output in a context of its own, so the check in the file tells
// nothing of the key, and opening runs the hash once, not twice.
constexpr char kCheckContext[crypto_kdf_CONTEXTBYTES + 1] = "VlmCheck";
// Each context is crypto_kdf_CONTEXTBYTES characters, and the array has one more byte for the
// terminator; subkey ids 1 and 2 below also keep the check and the key apart.
constexpr char kKeyContext[crypto_kdf_CONTEXTBYTES + 1] = "VlmScrmb";

struct Derived {
    std::array<unsigned char, 32> Check{};
    ScramblingKey Key;
};

// Passwords are hashed in capitals: case does not matter.
std::optional<Derived> Derive(std::string_view typed, const KeyLineParts& parts) {
    // Nothing is hashed when the library is not ready or CostAccepted rejects the line's cost.
    if (!SodiumReady() || !CostAccepted(parts)) return std::nullopt;
    const std::string capitals = LocaleCapitals(typed);
    std::array<unsigned char, crypto_kdf_KEYBYTES> hash{};
    // MemoryKiB is multiplied back to bytes; any nonzero return from the hash gives nothing.
    if (crypto_pwhash(hash.data(), hash.size(), capitals.data(), capitals.size(), parts.Salt.data(), parts.OpsLimit,
                      parts.MemoryKiB * 1024, crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::nullopt;
    Derived d;
    ScramblingKey::Secret secret{};
    crypto_kdf_derive_from_key(d.Check.data(), d.Check.size(), 1, kCheckContext, hash.data());
    crypto_kdf_derive_from_key(secret.data(), secret.size(), 2, kKeyContext, hash.data());
    d.Key = ScramblingKey(secret, parts.BooksId);
    // The local secret and hash are wiped before returning.
    sodium_memzero(secret.data(), secret.size());
    sodium_memzero(hash.data(), hash.size());
    return d;
}

} // namespace

PasswordHashCost PasswordHashCost::Interactive() {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordHashCost PasswordHashCost::Minimum() {
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

bool IsAllowedPassword(std::string_view typed) {
    for (unsigned char c : typed) {
        // Each byte is tested after std::toupper, so "a" and "A" both pass; a blank or punctuation
        // rejects the whole text, and an empty text passes.
        const unsigned char u = static_cast<unsigned char>(std::toupper(c));
        if (!((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9'))) return false;
    }
    return true;
}

bool SamePassword(std::string_view a, std::string_view b) { return LocaleCapitals(a) == LocaleCapitals(b); }

std::optional<Protection> ProtectionFor(std::string_view typed, const PasswordHashCost& cost,
                                        const RandomBytes& random) {
    KeyLineParts parts;
    parts.OpsLimit = cost.opsLimit;
    // The limit is stored in KiB: 67108864 bytes become 65536, and Derive multiplies back by 1024.
    parts.MemoryKiB = cost.memLimit / 1024;
    random(parts.Salt.data(), parts.Salt.size());
    random(parts.BooksId.data(), parts.BooksId.size());
    std::optional<Derived> derived = Derive(typed, parts);
    if (!derived) return std::nullopt;
    // Only the check enters the line; the key stays in memory.
    parts.Check = derived->Check;
    return Protection{KeyLineText(parts), derived->Key};
}

std::optional<ScramblingKey> VerifiedKey(const std::string& keyLine, std::string_view typed) {
    const std::optional<KeyLineParts> parts = ParseKeyLine(keyLine);
    if (!parts) return std::nullopt;
    const std::optional<Derived> derived = Derive(typed, *parts);
    // sodium_memcmp compares without stopping at the first differing byte; a wrong password and a
    // failed hash both give nothing.
    if (!derived || sodium_memcmp(derived->Check.data(), parts->Check.data(), parts->Check.size()) != 0)
        return std::nullopt;
    return derived->Key;
}

bool PasswordMatches(const std::string& keyLine, std::string_view typed) {
    return VerifiedKey(keyLine, typed).has_value();
}

std::optional<ScramblingKey> KeyOfSamePassword(const std::string& keyLine, const std::string& knownLine,
                                               const ScramblingKey& known) {
    std::optional<KeyLineParts> line = ParseKeyLine(keyLine);
    const std::optional<KeyLineParts> knownParts = ParseKeyLine(knownLine);
    if (known.IsEmpty() || !line || !knownParts) return std::nullopt;
    // Everything but the books id agrees when the same hash made both.
    const ScramblingKey::BooksId booksId = line->BooksId;
    // Copying the known books id over makes the comparison ignore only that field: salt, cost and
    // check must all match.
    line->BooksId = knownParts->BooksId;
    if (!(*line == *knownParts)) return std::nullopt;
    // The known secret is reused with this line's own books id, so no hash runs.
    return ScramblingKey(known.SecretBytes(), booksId);
}

void RenewBooksId(std::string& keyLine, ScramblingKey& key, const RandomBytes& random) {
    std::optional<KeyLineParts> parts = ParseKeyLine(keyLine);
    // Without a parsable line or with an empty key, both arguments are left unchanged.
    if (!parts || key.IsEmpty()) return;
    random(parts->BooksId.data(), parts->BooksId.size());
    // The line and the key take the same new id, so they stay paired.
    keyLine = KeyLineText(*parts);
    key = ScramblingKey(key.SecretBytes(), parts->BooksId);
}

} // namespace velmora
