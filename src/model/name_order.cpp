#include "model/name_order.h"

#include "model/text_helpers.h"

#include <algorithm>

namespace velmora {
namespace {

// The plain capitals of one Windows-1252 capital (a letter already put
// through UpperCase1252); "" for a byte that is no accented letter.
const char* PlainOfCapital(unsigned char b) {
    if (b >= 0xC0 && b <= 0xC5) return "A";
    if (b >= 0xC8 && b <= 0xCB) return "E";
    if (b >= 0xCC && b <= 0xCF) return "I";
    if ((b >= 0xD2 && b <= 0xD6) || b == 0xD8) return "O";
    if (b >= 0xD9 && b <= 0xDC) return "U";
    switch (b) {
    case 0x8A: return "S";
    case 0x8C: return "OE";
    case 0x8E: return "Z";
    case 0x9F:
    case 0xDD: return "Y";
    case 0xC6: return "AE";
    case 0xC7: return "C";
    case 0xD0: return "D";
    case 0xD1: return "N";
    case 0xDE: return "TH";
    case 0xDF: return "SS"; // ß has no capital of its own
    default: return "";
    }
}

} // namespace

std::string PlainLetters1252(std::string_view name) {
    std::string plain;
    plain.reserve(name.size());
    for (char c : name) {
        const char capital = UpperCase1252(c);
        const char* spelled = PlainOfCapital(static_cast<unsigned char>(capital));
        if (*spelled != '\0')
            plain += spelled;
        else
            plain += capital;
    }
    return plain;
}

namespace {

// Bytes compare unsigned: where the plain letters tie, a plain letter
// comes before its accented forms, a capital before its small letter.
int CompareBytes(std::string_view a, std::string_view b) {
    const auto n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

bool NameBefore1252(std::string_view a, std::string_view b) {
    if (const int plain = CompareBytes(PlainLetters1252(a), PlainLetters1252(b)); plain != 0) return plain < 0;
    const std::string capitalsA = Capitals1252(std::string(a)), capitalsB = Capitals1252(std::string(b));
    if (const int accents = CompareBytes(capitalsA, capitalsB); accents != 0) return accents < 0;
    return CompareBytes(a, b) < 0;
}

} // namespace velmora
