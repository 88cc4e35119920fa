#pragma once
// The key that scrambles a protected bookkeeping's texts. Its secret comes
// from the password through the slow hash of the key line and is never
// written anywhere; its books id is the key line's, so that two
// bookkeepings under one password (a period and the next one carried
// forward from it) never scramble with the same shifts.
#include <array>
#include <cstddef>

namespace velmora {

class ScramblingKey {
public:
    static constexpr std::size_t kSecretSize = 32;
    static constexpr std::size_t kBooksIdSize = 16;
    using Secret = std::array<unsigned char, kSecretSize>;
    using BooksId = std::array<unsigned char, kBooksIdSize>;

    // No password: texts stay as they are.
    ScramblingKey() = default;
    ScramblingKey(const Secret& secret, const BooksId& booksId);
    ScramblingKey(const ScramblingKey&) = default;
    ScramblingKey& operator=(const ScramblingKey&) = default;
    // The secret is wiped, not just let go, when a copy ends.
    ~ScramblingKey();

    bool IsEmpty() const { return !set_; }
    void Clear();
    const Secret& SecretBytes() const { return secret_; }
    const BooksId& Books() const { return booksId_; }

    bool operator==(const ScramblingKey& other) const = default;

private:
    Secret secret_{};
    BooksId booksId_{};
    bool set_ = false;
};

} // namespace velmora
