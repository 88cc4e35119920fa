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

} // namespace velmora
