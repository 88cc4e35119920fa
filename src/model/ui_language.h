#pragma once
// The three languages every text of the program exists in, and the way a
// text triple is kept next to the code that shows it.
#include <string>

namespace velmora {

// 0 German, 1 English, 2 French: the number the settings file stores.
enum class UiLanguage : int { German = 0, English = 1, French = 2 };

// One user-visible text in German, English and French (Windows-1252 bytes).
struct Text3 {
    const char* de;
    const char* en;
    const char* fr;
};

inline std::string Pick(UiLanguage lang, const Text3& t) {
    switch (lang) {
    case UiLanguage::English: return t.en;
    case UiLanguage::French: return t.fr;
    default: return t.de;
    }
}

// A stored language number outside 0..2 leaves the program in German.
inline UiLanguage LanguageFromNumber(int n) {
    return (n == 1 || n == 2) ? static_cast<UiLanguage>(n) : UiLanguage::German;
}

} // namespace velmora
