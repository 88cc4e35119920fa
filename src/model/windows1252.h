#pragma once
// Texts of the books are Windows-1252 bytes. These convert them to and from
// UTF-8 at the edges where another encoding is needed (JSON, terminals).
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Unicode code point of one Windows-1252 byte; the five bytes the code page
// leaves undefined map to the C1 control of the same value.
char32_t CodePointOf1252(unsigned char byte);
// The Windows-1252 byte of a code point, or nothing when it has none.
std::optional<unsigned char> ByteOf1252(char32_t codePoint);

std::string Utf8From1252(std::string_view text);
// The same, added to `out`: a listing converted line by line into one buffer.
void AppendUtf8From1252(std::string& out, std::string_view text);
// Nothing when the text holds a character Windows-1252 cannot hold or is not UTF-8.
std::optional<std::string> Utf8To1252(std::string_view utf8);

} // namespace velmora
