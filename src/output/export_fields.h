#pragma once
// The lines of an export file as its fields are written: a text field in
// the quote text Q (a double quote, or nothing), the separator S between
// two fields of a line, every line ended by CR LF. A field is one of:
// a text (quoted), a text in the DOS character set when that was chosen
// (the names, posting texts, labels and memos the reader sees), an empty
// field Q + Q, an empty field written as nothing, or a value written as it
// stands (the plain numbers of the totals-and-balances list, the years).
#include "model/currency.h"
#include "model/number_settings.h"
#include "output/export_options.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

class ExportFields {
public:
    ExportFields(const ExportOptions& options, const NumberSettings& numbers);

    void Text(std::string_view text);
    // A text field whose text `fill` appends to the line in place; in the
    // DOS set if `converted` and that was chosen.
    template <typename Fill> void TextMadeBy(Fill fill, bool converted) {
        NextField();
        out_ += q_;
        const std::size_t start = out_.size();
        fill(out_);
        if (converted && dos_) ConvertFrom(start);
        out_ += q_;
    }
    void Converted(std::string_view text);
    void Empty() { Text({}); }
    void Nothing();
    void Unquoted(std::string_view text);
    // A plain number: a blank, the digits with the decimal sign, no
    // grouping and no trailing zeros after the decimal sign, a blank.
    void Plain(Currency amount);
    void Plain(std::int64_t whole);
    // Appended to the line as it stands, without a separator before it.
    void Append(std::string_view bytes) { out_ += bytes; }
    void EndLine();
    void EmptyLine() { EndLine(); }
    void Reserve(std::size_t bytes) { out_.reserve(bytes); }
    // An empty line that sets a block apart: none when the line before is empty.
    void BlockBreak() {
        if (!lastLineEmpty_) EmptyLine();
    }

    // The text in the character set chosen.
    std::string InCharset(std::string_view text) const;
    const std::string& Bytes() const { return out_; }
    std::string Take() { return std::move(out_); }

private:
    void NextField();
    void ConvertFrom(std::size_t start);

    std::string q_;
    std::string s_;
    bool dos_;
    char decimal_;
    int fieldsOnLine_ = 0;
    std::size_t lineStart_ = 0;
    bool lastLineEmpty_ = false;
    std::string out_;
};

// " 1500 ", " 150.25 ": the plain number of an amount with `decimal` as its sign.
std::string PlainNumber(Currency amount, char decimal);

} // namespace velmora
