/*
 * Builds an export file in one string. Before each field, NextField puts the separator unless the
 * field is the first on its line, and EndLine closes the line with CR LF and resets the field
 * count. A text goes into the DOS set in one of two ways: Converted converts it before it is
 * quoted, and ConvertFrom converts it after it has been appended in place. PlainNumber writes an
 * amount's ticks as digits with the chosen decimal sign.
 */
#include "output/export_fields.h"

#include "output/dos_charset.h"

namespace velmora {

ExportFields::ExportFields(const ExportOptions& options, const NumberSettings& numbers)
    : q_(options.Quote()), s_(options.ExportSeparator), dos_(options.DosCharset == 1), decimal_(numbers.Decimal) {}

void ExportFields::NextField() {
    // The count is tested before it is raised, so the first field of a line gets no separator
    // before it.
    if (fieldsOnLine_++ > 0) out_ += s_;
}

void ExportFields::Text(std::string_view text) {
    NextField();
    out_ += q_;
    out_ += text;
    out_ += q_;
}

void ExportFields::Converted(std::string_view text) { Text(InCharset(text)); }

void ExportFields::ConvertFrom(std::size_t start) {
    // Only the bytes appended since start are converted, and they are put back in place. The
    // result may be longer than the input, since the euro sign becomes "EUR".
    const std::string dos = ToDosCharset(std::string_view(out_).substr(start));
    out_.replace(start, std::string::npos, dos);
}

void ExportFields::Nothing() { NextField(); }

void ExportFields::Unquoted(std::string_view text) {
    NextField();
    out_ += text;
}

void ExportFields::Plain(Currency amount) { Unquoted(PlainNumber(amount, decimal_)); }

void ExportFields::Plain(std::int64_t whole) { Unquoted(PlainNumber(Currency::FromUnits(whole), decimal_)); }

void ExportFields::EndLine() {
    // This is taken before CR LF is added: a line with no bytes since lineStart_ counts as empty,
    // and BlockBreak reads that.
    lastLineEmpty_ = out_.size() == lineStart_;
    out_ += "\r\n";
    lineStart_ = out_.size();
    fieldsOnLine_ = 0;
}

std::string ExportFields::InCharset(std::string_view text) const {
    return dos_ ? ToDosCharset(text) : std::string(text);
}

std::string PlainNumber(Currency amount, char decimal) {
    const std::int64_t ticks = amount.Ticks();
    // The magnitude as unsigned: the most negative amount has no positive twin.
    const std::uint64_t magnitude = ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    const auto perUnit = static_cast<std::uint64_t>(Currency::kTicksPerUnit);
    std::string text = ticks < 0 ? "-" : " ";
    text += std::to_string(magnitude / perUnit);
    std::uint64_t fraction = magnitude % perUnit;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        // The fraction is padded to four digits, then its trailing zeros are dropped. For example,
        // 2500 gives "2500" and then "25", while 50 gives "0050" and then "005".
        digits.insert(0, 4 - digits.size(), '0');
        digits.erase(digits.find_last_not_of('0') + 1);
        text += decimal;
        text += digits;
    }
    return text + " ";
}

} // namespace velmora
