/*
 * Maps Windows-1252 bytes to Unicode code points and back, and converts whole texts between that
 * code page and UTF-8. Bytes below 0x80 and from 0xA0 up equal their code point, so only
 * 0x80..0x9F go through the table. Conversion to UTF-8 copies runs of ASCII at once and encodes
 * only the high bytes. Conversion from UTF-8 checks each sequence and refuses the whole text at
 * the first malformed sequence or at the first character that has no byte.
 */
#include "model/windows1252.h"

#include <array>

namespace velmora {
namespace {

// 0x80..0x9F; 0 marks the undefined bytes.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Code points from CodePointOf1252 never exceed 0xFFFF, so at most three bytes are needed: 0xE9
// gives C3 A9, and 0x20AC gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

char32_t CodePointOf1252(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        char32_t cp = kHighControls[byte - 0x80];
        // An undefined byte such as 0x81 stands for the code point of the same value.
        return cp ? cp : byte;
    }
    return byte;
}

std::optional<unsigned char> ByteOf1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        // An empty slot counts as its own byte value, so the undefined bytes round-trip: U+0081
        // gives 0x81, while U+0080 finds no slot and gives nothing.
        char32_t mapped = kHighControls[i] ? kHighControls[i] : static_cast<char32_t>(0x80 + i);
        if (mapped == cp) return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

void AppendUtf8From1252(std::string& out, std::string_view text) {
    std::size_t plain = 0; // the start of a run of ASCII, copied at once
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) continue;
        // Each high byte first flushes the pending ASCII run, then appends its own encoding.
        out.append(text.data() + plain, i - plain);
        AppendUtf8(out, CodePointOf1252(c));
        plain = i + 1;
    }
    out.append(text.data() + plain, text.size() - plain);
}

std::string Utf8From1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendUtf8From1252(out, text);
    return out;
}

std::optional<std::string> Utf8To1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the number of continuation bytes; a stray continuation byte
        // (0x80..0xBF) or a byte from 0xF8 up gives -1.
        int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        // A sequence that would run past the end of the text is refused.
        if (extra < 0 || i + static_cast<size_t>(extra) >= utf8.size()) return std::nullopt;
        // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(utf8[i + k]);
            if ((cc & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Only the shortest form of a character is UTF-8: an overlong form
        // ("\xC1\x81" for "A") would pass what a check of the text let by.
        constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kShortest[extra] || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        // A four-byte character lies above 0xFFFF, where ByteOf1252 finds no byte, so it fails
        // here.
        auto byte = ByteOf1252(cp);
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

} // namespace velmora
