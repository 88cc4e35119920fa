#include "platform/locale_settings.h"

#include <cctype>
#include <cstdlib>
#include <cstddef>
#include <cwchar>
#include <langinfo.h>
#include <locale.h>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

// The locale's character set decides which byte sequences are one character.
// uselocale changes the calling thread only, and only for as long as the
// object lives, so the process locale is never touched.
class ThreadLocale {
public:
    explicit ThreadLocale(locale_t loc) : old_(::uselocale(loc)) {}
    ~ThreadLocale() { ::uselocale(old_); }
    ThreadLocale(const ThreadLocale&) = delete;
    ThreadLocale& operator=(const ThreadLocale&) = delete;

private:
    locale_t old_;
};

// The text split into its characters in the current thread's locale; a byte
// that starts no valid character counts as one character of its own.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> chars;
    std::mbstate_t state{};
    while (!text.empty()) {
        std::size_t n = std::mbrlen(text.data(), text.size(), &state);
        if (n == 0 || n == static_cast<std::size_t>(-1) || n == static_cast<std::size_t>(-2)) {
            n = 1;
            state = std::mbstate_t{};
        }
        chars.push_back(text.substr(0, n));
        text.remove_prefix(n);
    }
    return chars;
}

// The program's texts are 8-bit; a character the locale spells with several
// bytes (a narrow no-break space, an Arabic decimal sign) cannot be kept.
bool AllSingleByte(std::string_view text) {
    for (std::string_view c : Characters(text)) {
        if (c.size() != 1) return false;
    }
    return true;
}

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// One strftime conversion in the short date pattern's letters; empty for
// conversions a short date pattern has no letters for.
std::string_view PatternFor(char conversion) {
    switch (conversion) {
    case 'd':
    case 'e': return "dd";
    case 'm': return "MM";
    case 'y': return "yy";
    case 'Y': return "yyyy";
    case 'D': return "MM/dd/yy";
    case 'F': return "yyyy-MM-dd";
    case '%': return "%";
    default: return "";
    }
}

// D_FMT is a strftime format ("%d.%m.%Y"); the rest of the program reads a
// short date pattern ("dd.MM.yyyy"). Characters of more than one byte are
// dropped, as the program could not show them.
std::string ShortDatePattern(std::string_view format) {
    std::vector<std::string_view> chars = Characters(format);
    std::string pattern;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        std::string_view c = chars[i];
        if (c.size() != 1) continue;
        if (c[0] != '%') {
            pattern += c;
            continue;
        }
        // glibc allows flags, a width and the E/O modifiers between the
        // percent sign and the conversion ("%-d", "%Ey"); they change
        // nothing about the field's place in the date.
        ++i;
        while (i < chars.size() && chars[i].size() == 1 &&
               std::string_view("_-0^#").find(chars[i][0]) != std::string_view::npos) {
            ++i;
        }
        while (i < chars.size() && chars[i].size() == 1 &&
               std::isdigit(static_cast<unsigned char>(chars[i][0]))) {
            ++i;
        }
        if (i < chars.size() && (chars[i] == "E" || chars[i] == "O")) ++i;
        if (i < chars.size() && chars[i].size() == 1) pattern += PatternFor(chars[i][0]);
    }
    return pattern;
}

LocaleIntl FromLocale(locale_t loc) {
    ThreadLocale scope(loc);
    LocaleIntl intl;

    intl.sShortDate = ShortDatePattern(::nl_langinfo_l(D_FMT, loc));
    // A pattern without any separator ("yyyyMMdd") still needs one for the
    // dates the user types; the C locale's is as good as any.
    intl.sDate = "/";
    for (char c : intl.sShortDate) {
        if (!IsAsciiLetter(c)) {
            intl.sDate = std::string(1, c);
            break;
        }
    }

    std::string radix = ::nl_langinfo_l(RADIXCHAR, loc);
    intl.sDecimal = (!radix.empty() && AllSingleByte(radix)) ? radix : ".";

    std::string thousands = ::nl_langinfo_l(THOUSEP, loc);
    if (thousands.empty()) {
        // Amounts are always shown grouped, so a locale that groups nothing
        // still needs a character that cannot be taken for the decimal one.
        intl.sThousand = intl.sDecimal == "," ? "." : ",";
    } else if (!AllSingleByte(thousands)) {
        intl.sThousand = " ";
    } else {
        intl.sThousand = thousands;
    }
    return intl;
}

} // namespace

namespace {

std::string LocaleNameFor(const char* category) {
    for (const char* name : {"LC_ALL", category, "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return "";
}

} // namespace

bool LocaleNamesRegion(const char* category) {
    const std::string name = LocaleNameFor(category);
    return !name.empty() && name != "C" && name != "POSIX" && name.rfind("C.", 0) != 0;
}

std::string LocaleLanguage(const char* category) {
    if (!LocaleNamesRegion(category)) return "";
    const std::string name = LocaleNameFor(category);
    return name.substr(0, name.find_first_of("_.@"));
}

LocaleIntl ReadLocaleIntl() {
    locale_t loc = ::newlocale(LC_ALL_MASK, "", nullptr);
    if (loc == nullptr) loc = ::newlocale(LC_ALL_MASK, "C", nullptr);
    if (loc == nullptr) return {"MM/dd/yy", "/", ".", ","};
    LocaleIntl intl = FromLocale(loc);
    ::freelocale(loc);
    return intl;
}

} // namespace velmora
