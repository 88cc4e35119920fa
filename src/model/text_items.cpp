/*
 * Reads and writes the structure file's items: quoted texts and signed decimal numbers, separated
 * by blanks, line ends and a single comma. The reader keeps a byte position and a line count over
 * one buffer, and every read skips separators first. Bad input is reported through Damaged, so the
 * caller gets the line where it occurred. The writer only appends to a string and returns itself
 * so that calls can be chained.
 */
#include "model/text_items.h"

namespace velmora {

// The comma flag is reset only at a line end, so a second comma before the next item stops the
// skip, and the next Number or Text call then rejects it.
void ItemReader::SkipSeparators() {
    bool commaSeen = false;
    while (pos_ < bytes_.size()) {
        char c = bytes_[pos_];
        if (c == '\n') {
            ++line_;
            commaSeen = false;
        } else if (c == ',' && !commaSeen) {
            commaSeen = true; // one comma may separate two items
        } else if (c != ' ' && c != '\t' && c != '\r') {
            return;
        }
        ++pos_;
    }
}

bool ItemReader::AtEnd() {
    SkipSeparators();
    return pos_ >= bytes_.size();
}

bool ItemReader::NextIsText() {
    SkipSeparators();
    return pos_ < bytes_.size() && bytes_[pos_] == '"';
}

std::int64_t ItemReader::Number(std::int64_t min, std::int64_t max) {
    SkipSeparators();
    if (pos_ >= bytes_.size()) Damaged("file ends where a number is expected");
    bool negative = false;
    if (bytes_[pos_] == '-' || bytes_[pos_] == '+') {
        negative = bytes_[pos_] == '-';
        ++pos_;
    }
    std::int64_t value = 0;
    size_t digits = 0;
    while (pos_ < bytes_.size() && bytes_[pos_] >= '0' && bytes_[pos_] <= '9') {
        // The check comes before each digit is added, so at most 13 digits are accepted (up to
        // 9999999999999), far inside the int64_t range.
        if (value > 999999999999LL) Damaged("number too long");
        value = value * 10 + (bytes_[pos_] - '0');
        ++pos_;
        ++digits;
    }
    if (digits == 0) Damaged("number expected");
    // The number must be followed by a separator, a quote or the end of the buffer. "12a" is
    // refused, and a text may follow a number directly.
    if (pos_ < bytes_.size()) {
        char c = bytes_[pos_];
        if (c != ' ' && c != ',' && c != '\r' && c != '\n' && c != '\t' && c != '"') Damaged("malformed number");
    }
    if (negative) value = -value;
    if (value < min || value > max) Damaged("number out of range");
    return value;
}

std::string ItemReader::Text() {
    SkipSeparators();
    if (pos_ >= bytes_.size()) Damaged("file ends where a text is expected");
    if (bytes_[pos_] != '"') Damaged("text expected");
    // The format has no escape, so the first quote after the opening one closes the text. That is
    // why ItemWriter::Text turns quotes into apostrophes.
    size_t close = bytes_.find('"', pos_ + 1);
    if (close == std::string_view::npos) Damaged("text without its closing quote");
    std::string text(bytes_.substr(pos_ + 1, close - pos_ - 1));
    // A text may span lines, and its line ends are counted so that later damage reports name the
    // right line.
    for (char c : text)
        if (c == '\n') ++line_;
    pos_ = close + 1;
    return text;
}

ItemWriter& ItemWriter::Number(std::int64_t value) {
    // A non-negative number gets a blank in place of the sign, so every number is set off from the
    // item before it.
    out_ += value < 0 ? '-' : ' ';
    // Negating in unsigned arithmetic keeps INT64_MIN from overflowing.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    out_ += std::to_string(magnitude);
    out_ += ' ';
    return *this;
}

ItemWriter& ItemWriter::Text(std::string_view text) {
    out_ += '"';
    for (char c : text) out_ += c == '"' ? '\'' : c; // the format has no escape for a quote
    out_ += '"';
    return *this;
}

ItemWriter& ItemWriter::EndLine() {
    // The reader skips '\r', and the '\n' advances its line count.
    out_ += "\r\n";
    return *this;
}

} // namespace velmora
