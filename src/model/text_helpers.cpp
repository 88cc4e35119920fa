/*
 * Capital letters for Windows-1252 text and for the C locale, trimming of blanks, and filling of
 * numbered marks in messages. Each function works on a copy or a view and returns a new string,
 * with no shared state.
 */
#include "model/text_helpers.h"

#include <cctype>

namespace velmora {

char UpperCase1252(char c) {
    const auto b = static_cast<unsigned char>(c);
    // ASCII lower case sits 0x20 above its capital, so 'a' (0x61) becomes 'A' (0x41). The accented
    // lower-case letters 0xE0..0xFE follow the same offset, so 0xE9 becomes 0xC9.
    if (b >= 'a' && b <= 'z') return static_cast<char>(b - 0x20);
    // à..þ except the division sign; š, œ, ž and ÿ have their capitals in 0x8A..0x9F.
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 0x20);
    // These three lower-case letters sit 0x10 above their capitals: 0x9A becomes 0x8A.
    if (b == 0x9A || b == 0x9C || b == 0x9E) return static_cast<char>(b - 0x10);
    if (b == 0xFF) return static_cast<char>(0x9F);
    return c;
}

std::string Capitals1252(std::string text) {
    for (char& c : text) c = UpperCase1252(c);
    return text;
}

std::string LocaleCapitals(std::string_view text) {
    std::string s(text);
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string TrimmedBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    // An empty or all-blank text returns here, which also keeps find_last_not_of below from
    // returning npos.
    if (first == std::string_view::npos) return {};
    // For "  ab ", first is 2 and the last non-blank is at 3, so 2 characters are taken from 2,
    // giving "ab".
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string WithoutLeadingBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

std::string FilledIn(std::string text, std::initializer_list<std::string> values) {
    int mark = 1;
    for (const std::string& value : values) {
        const std::string at = "%" + std::to_string(mark++);
        // Only the first occurrence of each mark is replaced.
        if (const auto p = text.find(at); p != std::string::npos) text.replace(p, at.size(), value);
    }
    return text;
}

} // namespace velmora
