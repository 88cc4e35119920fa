#pragma once
// The user's regional settings as the locale gives them, in the form of the
// "intl" profile keys: used wherever our win.ini does not name them.
#include <string>

namespace velmora {

struct LocaleIntl {
    std::string sShortDate; // e.g. "dd.MM.yyyy", "MM/dd/yy"
    std::string sDate;      // the date separator, e.g. "."
    std::string sDecimal;   // e.g. ","
    std::string sThousand;  // e.g. "."
};

// Reads LC_TIME and LC_NUMERIC of the environment's locale without changing
// the process locale. The C locale gives "MM/dd/yy", "/", "." and ",".
LocaleIntl ReadLocaleIntl();

// Whether the environment names a locale of a region for the category
// ("LC_TIME", "LC_NUMERIC", "LC_MESSAGES"): LC_ALL, else the category's
// variable, else LANG; false when that is unset, "C", "POSIX" or "C.<codeset>",
// which say nothing about where the user lives.
bool LocaleNamesRegion(const char* category);
// The language part of that locale name ("de" of "de_CH.UTF-8"); "" for none.
std::string LocaleLanguage(const char* category);

} // namespace velmora
