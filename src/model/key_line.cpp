// The random parts of a key line and its layout.
#include "model/key_line.h"
#include "model/session.h"
#include "model/sodium_ready.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace velmora {
namespace {

constexpr std::string_view kLayoutMark = "vlm1";
constexpr int kBase64 = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

template <std::size_t N>
std::string Base64(const std::array<unsigned char, N>& bytes) {
    char out[sodium_base64_ENCODED_LEN(N, kBase64)];
    sodium_bin2base64(out, sizeof out, bytes.data(), N, kBase64);
    return out;
}

template <std::size_t N>
bool FromBase64(std::string_view text, std::array<unsigned char, N>& bytes) {
    std::size_t length = 0;
    const char* end = nullptr;
    return sodium_base642bin(bytes.data(), N, text.data(), text.size(), nullptr, &length, &end, kBase64) == 0 &&
           length == N && end == text.data() + text.size();
}

// A whole field of decimal digits, nothing before or after them.
template <typename Number>
bool DecimalField(std::string_view text, std::string_view name, Number& value) {
    if (text.substr(0, name.size()) != name) return false;
    text.remove_prefix(name.size());
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() && text[0] != '-';
}

std::vector<std::string_view> Fields(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    for (std::size_t from = 0;;) {
        const std::size_t to = line.find(separator, from);
        fields.push_back(line.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from));
        if (to == std::string_view::npos) return fields;
        from = to + 1;
    }
}

} // namespace

// Filler characters run from '0' to 'Z': digits, a little punctuation and
// the capital letters, never a double quote.
FillerSource ClockSeededFiller() {
    auto rng = std::make_shared<std::mt19937>(
        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return [rng](std::size_t count) {
        std::uniform_int_distribution<int> pick('0', 'Z');
        std::string s(count, ' ');
        for (auto& c : s) c = static_cast<char>(pick(*rng));
        return s;
    };
}

// A salt must never repeat and a books id never be guessed: the system's
// random bytes, not the filler's clock-seeded ones.
RandomBytes SystemRandomBytes() {
    return [](unsigned char* out, std::size_t count) {
        if (!SodiumReady()) std::abort(); // no salt is better than a predictable one
        randombytes_buf(out, count);
    };
}

bool CostAccepted(const KeyLineParts& parts) {
    return parts.OpsLimit >= crypto_pwhash_OPSLIMIT_MIN && parts.OpsLimit <= crypto_pwhash_OPSLIMIT_SENSITIVE &&
           parts.MemoryKiB >= crypto_pwhash_MEMLIMIT_MIN / 1024 &&
           parts.MemoryKiB <= crypto_pwhash_MEMLIMIT_SENSITIVE / 1024;
}

std::string KeyLineText(const KeyLineParts& parts) {
    return "$" + std::string(kLayoutMark) + "$m=" + std::to_string(parts.MemoryKiB) +
           ",t=" + std::to_string(parts.OpsLimit) + "$" + Base64(parts.Salt) + "$" + Base64(parts.BooksId) + "$" +
           Base64(parts.Check);
}

std::optional<KeyLineParts> ParseKeyLine(std::string_view line) {
    const std::vector<std::string_view> fields = Fields(line, '$');
    if (fields.size() != 6 || !fields[0].empty() || fields[1] != kLayoutMark) return std::nullopt;
    const std::vector<std::string_view> cost = Fields(fields[2], ',');
    KeyLineParts parts;
    if (cost.size() != 2 || !DecimalField(cost[0], "m=", parts.MemoryKiB) ||
        !DecimalField(cost[1], "t=", parts.OpsLimit) || !CostAccepted(parts))
        return std::nullopt;
    if (!FromBase64(fields[3], parts.Salt) || !FromBase64(fields[4], parts.BooksId) ||
        !FromBase64(fields[5], parts.Check))
        return std::nullopt;
    return parts;
}

} // namespace velmora
