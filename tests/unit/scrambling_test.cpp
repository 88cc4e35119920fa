#include "model/scrambling.h"
#include "model/windows1252.h"
#include "support/test_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace velmora {
namespace {

using test::KeyOfSeed;

constexpr TextDomain kDomains[] = {TextDomain::AccountName, TextDomain::PostingText, TextDomain::MemoText};
constexpr int kRangeSize = 256 - '0';

std::string Scrambled(std::string_view text, const ScramblingKey& key, std::uint32_t index,
                      TextDomain domain = TextDomain::PostingText) {
    return ScrambleText(ScrambleMode::Scramble, text, key, domain, index);
}

// The shift each position of a scrambled text got, read off a plain text
// without bytes below '0' as someone who knows that text would.
std::vector<int> ShiftsOf(std::string_view plain, std::string_view scrambled) {
    std::vector<int> shifts;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const int p = static_cast<unsigned char>(plain[i]), s = static_cast<unsigned char>(scrambled[i]);
        shifts.push_back(((s - p) % kRangeSize + kRangeSize) % kRangeSize);
    }
    return shifts;
}

// Every byte value at every position of texts of 0 to 40 characters, in
// every domain: unscrambling gives back each byte; a byte below '0' (the
// quote, CR, LF among them) stays where it is and none is ever made.
TEST(Scrambling, RestoresEveryByteAndNeverMakesAQuoteOrLineEnd) {
    const ScramblingKey key = KeyOfSeed(7);
    for (TextDomain domain : kDomains) {
        for (std::size_t length = 0; length <= 40; ++length) {
            for (int first = 0; first < 256; ++first) {
                std::string text(length, ' ');
                for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>((first + 97 * i) % 256);
                const std::string scrambled = ScrambleText(ScrambleMode::Scramble, text, key, domain, 3);
                ASSERT_EQ(scrambled.size(), text.size());
                ASSERT_EQ(ScrambleText(ScrambleMode::Unscramble, scrambled, key, domain, 3), text);
                for (std::size_t i = 0; i < length; ++i) {
                    const unsigned char in = static_cast<unsigned char>(text[i]);
                    const unsigned char out = static_cast<unsigned char>(scrambled[i]);
                    if (in < '0') ASSERT_EQ(out, in);
                    else ASSERT_GE(out, '0') << "a quote or line end where the text had none";
                }
            }
        }
    }
}

TEST(Scrambling, ChangesTextsOnlyWithAKey) {
    EXPECT_EQ(Scrambled("Kasse", ScramblingKey(), 1), "Kasse");
    EXPECT_EQ(Scrambled("", KeyOfSeed(1), 1), "");
    EXPECT_NE(Scrambled("Kasse", KeyOfSeed(1), 1), "Kasse");
    EXPECT_NE(Scrambled("Kasse", KeyOfSeed(1), 1), Scrambled("Kasse", KeyOfSeed(2), 1));
}

// Equal texts in two records, at two rows or in two domains never look
// alike in the files: each text has shifts of its own.
TEST(Scrambling, EqualTextsScrambleDifferentlyWhereverTheyStand) {
    const ScramblingKey key = KeyOfSeed(9);
    const std::string text = "Vorsteuer 19% auf Rechnung 12";
    std::set<std::string> seen;
    for (TextDomain domain : kDomains)
        for (std::uint32_t index : {1u, 2u, 3u, 256u, 65536u, 0xFFFFFFFFu})
            EXPECT_TRUE(seen.insert(Scrambled(text, key, index, domain)).second);
    EXPECT_NE(Scrambled(text, key, 1), Scrambled(text, KeyOfSeed(10), 1)) << "another key";
}

// Someone who knows record 1's text (a generated VAT posting's, say) reads
// its shifts off the file; they say nothing about record 2's, and applied
// to record 2 they do not give its text.
TEST(Scrambling, OneKnownTextTellsNothingOfAnother) {
    const ScramblingKey key = KeyOfSeed(11);
    const std::string known = "Vorsteuer 19% auf Rechnung 17", secret = "Abfindung Meier wegen Streit";
    const std::vector<int> shifts = ShiftsOf(known, Scrambled(known, key, 1));
    const std::string stored = Scrambled(secret, key, 2);
    std::string guess = stored;
    for (std::size_t i = 0; i < guess.size(); ++i) {
        const int c = static_cast<unsigned char>(stored[i]);
        if (c >= '0') guess[i] = static_cast<char>('0' + (c - '0' - shifts[i] + kRangeSize) % kRangeSize);
    }
    int same = 0;
    for (std::size_t i = 0; i < secret.size(); ++i) same += guess[i] == secret[i] && secret[i] >= '0';
    EXPECT_LE(same, 3) << guess;

    // Between records the difference of the shifts is no constant either.
    const std::string letters(30, 'A');
    const std::vector<int> first = ShiftsOf(letters, Scrambled(letters, key, 1));
    for (std::uint32_t n = 2; n <= 20; ++n) {
        const std::vector<int> other = ShiftsOf(letters, Scrambled(letters, key, n));
        std::set<int> differences;
        for (std::size_t i = 0; i < letters.size(); ++i)
            differences.insert((other[i] - first[i] + kRangeSize) % kRangeSize);
        EXPECT_GT(differences.size(), 15u) << "record " << n;
    }
}

// The shifts are spread over all 208 rotations alike: none is favoured,
// as folding 256 keystream values onto 208 would favour the small ones.
TEST(Scrambling, EveryShiftIsEquallyLikely) {
    const ScramblingKey key = KeyOfSeed(13);
    const std::string letters(40, 'A');
    std::vector<int> count(kRangeSize, 0);
    constexpr int kTexts = 2600; // 500 shifts per rotation expected
    for (std::uint32_t n = 1; n <= kTexts; ++n)
        for (int shift : ShiftsOf(letters, Scrambled(letters, key, n))) ++count[static_cast<std::size_t>(shift)];
    // Folding would give each of the 48 smallest shifts about 810.
    for (int s = 0; s < kRangeSize; ++s) {
        EXPECT_GT(count[static_cast<std::size_t>(s)], 380) << s;
        EXPECT_LT(count[static_cast<std::size_t>(s)], 620) << s;
    }
}

TEST(Windows1252, ConvertsToAndFromUtf8) {
    struct Case { std::string cp1252, utf8; };
    for (const Case& c : {Case{"Kasse", "Kasse"}, Case{"Gr\xFC\xDF" "e", "Grüße"}, Case{"\x80 5", "€ 5"},
                          Case{"D\xE9" "bit \x9C", "Débit œ"}, Case{"\x81", "\xC2\x81"}}) {
        EXPECT_EQ(Utf8From1252(c.cp1252), c.utf8);
        EXPECT_EQ(Utf8To1252(c.utf8).value_or("?"), c.cp1252);
    }
    EXPECT_FALSE(Utf8To1252("日本").has_value()) << "no Windows-1252 byte for it";
    EXPECT_FALSE(Utf8To1252("\xC3").has_value()) << "cut-off UTF-8";
}

} // namespace
} // namespace velmora
