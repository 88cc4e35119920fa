#include "model/scrambling.h"
#include "model/windows1252.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Scrambling, RestoresEveryByteAndNeverWritesAQuote) {
    std::string all;
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    for (std::string key : {"A", "ABC12", "ZZZZZZZZ", "0", "\x7F\xFE"}) {
        const std::string scrambled = ScrambleText(ScrambleMode::Scramble, all, key);
        EXPECT_EQ(scrambled.size(), all.size());
        EXPECT_EQ(ScrambleText(ScrambleMode::Unscramble, scrambled, key), all) << key;
        // A quote or a line end in a name would break the structure file;
        // only the bytes below '0' are left as they are, and they stay put.
        for (size_t i = 0; i < all.size(); ++i) {
            const unsigned char in = static_cast<unsigned char>(all[i]);
            const unsigned char out = static_cast<unsigned char>(scrambled[i]);
            if (in < '0') EXPECT_EQ(out, in);
            else EXPECT_GE(out, '0');
        }
    }
}

TEST(Scrambling, ChangesTextsOnlyWithAKey) {
    EXPECT_EQ(ScrambleText(ScrambleMode::Scramble, "Kasse", ""), "Kasse");
    EXPECT_EQ(ScrambleText(ScrambleMode::Scramble, "", "KEY"), "");
    EXPECT_NE(ScrambleText(ScrambleMode::Scramble, "Kasse", "KEY"), "Kasse");
    EXPECT_NE(ScrambleText(ScrambleMode::Scramble, "Kasse", "KEY"), ScrambleText(ScrambleMode::Scramble, "Kasse", "KEA"));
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
