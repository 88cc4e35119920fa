#include "output/dos_charset.h"

#include <array>

namespace velmora {
namespace {

// What each Windows character from code 128 on is written as. One byte
// where the DOS set has the character; ¶ stands at 227, where the
// programs that read these files have always found it.
constexpr std::array<std::string_view, 128> kFrom128 = {
    // 0x80
    "EUR", "?", "'", "\x9F", "'", "...", "?", "?", "^", "?", "S", "<", "OE", "?", "Z", "?",
    // 0x90
    "?", "'", "'", "'", "'", "\xF9", "-", "-", "~", "TM", "s", ">", "oe", "?", "z", "Y",
    // 0xA0
    "\xFF", "\xAD", "\x9B", "\x9C", "?", "\x9D", "|", "\x15", "?", "(c)", "\xA6", "\xAE", "\xAA", "-", "(R)", "-",
    // 0xB0
    "\xF8", "\xF1", "\xFD", "3", "'", "\xE6", "\xE3", "\xFA", ",", "1", "\xA7", "\xAF", "\xAC", "\xAB", "3/4", "\xA8",
    // 0xC0
    "A", "A", "A", "A", "\x8E", "\x8F", "\x92", "\x80", "E", "\x90", "E", "E", "I", "I", "I", "I",
    // 0xD0
    "D", "\xA5", "O", "O", "O", "O", "\x99", "x", "O", "U", "U", "U", "\x9A", "Y", "Th", "\xE1",
    // 0xE0
    "\x85", "\xA0", "\x83", "a", "\x84", "\x86", "\x91", "\x87", "\x8A", "\x82", "\x88", "\x89", "\x8D", "\xA1", "\x8C", "\x8B",
    // 0xF0
    "d", "\xA4", "\x95", "\xA2", "\x93", "o", "\x94", "\xF6", "o", "\x97", "\xA3", "\x96", "\x81", "y", "th", "\x98",
};

} // namespace

std::string ToDosCharset(std::string_view windows1252) {
    std::string dos;
    dos.reserve(windows1252.size());
    for (const char c : windows1252) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 128) dos += c;
        else dos += kFrom128[code - 128];
    }
    return dos;
}

} // namespace velmora
