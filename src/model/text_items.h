#pragma once
// The item form of the structure file: number items (" 7 ", "-3 ") and
// text items ("\"Kasse\""), lines ending in CR LF. The reader takes items in
// sequence regardless of line structure and refuses anything malformed.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora {

// Thrown inside the reader only; the structure reader turns it into a
// message. Carries the line where the damage was found.
struct ItemDamage : std::runtime_error {
    ItemDamage(int line, const std::string& what) : std::runtime_error(what), line(line) {}
    int line;
};

class ItemReader {
public:
    explicit ItemReader(std::string_view bytes) : bytes_(bytes) {}

    // A number item within [min, max].
    std::int64_t Number(std::int64_t min, std::int64_t max);
    std::int16_t Integer(std::int64_t min = INT16_MIN, std::int64_t max = INT16_MAX) {
        return static_cast<std::int16_t>(Number(min, max));
    }
    std::int32_t Long(std::int64_t min = INT32_MIN, std::int64_t max = INT32_MAX) {
        return static_cast<std::int32_t>(Number(min, max));
    }
    std::string Text();
    // True when only separators remain.
    bool AtEnd();
    // True when the next item is a text item (does not consume it).
    bool NextIsText();
    int Line() const { return line_; }
    [[noreturn]] void Damaged(const std::string& what) const { throw ItemDamage(line_, what); }

private:
    void SkipSeparators();
    std::string_view bytes_;
    size_t pos_ = 0;
    int line_ = 1;
};

class ItemWriter {
public:
    ItemWriter& Number(std::int64_t value);
    ItemWriter& Text(std::string_view text);
    ItemWriter& EndLine();
    const std::string& Bytes() const { return out_; }

private:
    std::string out_;
};

} // namespace velmora
