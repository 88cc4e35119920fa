#include "model/password.h"
#include "model/text_helpers.h"

#include <cctype>
#include <sodium.h>

namespace velmora {
namespace {

constexpr int kKeyRaise = 3;

bool SodiumReady() {
    static const bool ready = sodium_init() >= 0; // idempotent library set-up
    return ready;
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
        const unsigned char u = static_cast<unsigned char>(std::toupper(c));
        if (!((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9'))) return false;
    }
    return true;
}

std::string ScramblingKeyOf(std::string_view typed) {
    std::string key = LocaleCapitals(typed);
    for (auto& c : key) c = static_cast<char>(c + kKeyRaise);
    return key;
}

std::optional<std::string> PasswordKeyLineFor(std::string_view typed, const PasswordHashCost& cost) {
    if (!SodiumReady()) return std::nullopt;
    const std::string capitals = LocaleCapitals(typed);
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, capitals.data(), capitals.size(), cost.opsLimit, cost.memLimit) != 0)
        return std::nullopt;
    return std::string(out);
}

bool PasswordMatches(const std::string& keyLine, std::string_view typed) {
    if (!SodiumReady() || keyLine.size() >= crypto_pwhash_STRBYTES) return false;
    const std::string capitals = LocaleCapitals(typed);
    return crypto_pwhash_str_verify(keyLine.c_str(), capitals.data(), capitals.size()) == 0;
}

} // namespace velmora
