/*
 * Converts Windows-1252 byte strings to Qt strings one byte per character, and back, where the way
 * back fails as a whole on the first character that has no byte.
 */
#include "ui/QtText.h"
#include "model/windows1252.h"

namespace velmora::ui {

QString ToQt(const std::string& text1252) {
    QString out;
    out.reserve(static_cast<qsizetype>(text1252.size()));
    for (unsigned char c : text1252) out.append(QChar(static_cast<char16_t>(CodePointOf1252(c))));
    return out;
}

std::optional<std::string> FromQt(const QString& text) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (QChar ch : text) {
        auto byte = ByteOf1252(ch.unicode());
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

// An unconvertible text thus becomes empty rather than partly converted.
std::string FieldText(const QString& text) { return FromQt(text).value_or(std::string()); }

} // namespace velmora::ui
