#pragma once
// The regional settings window without its widgets: the date order and
// separator, the decimal and the grouping character, written to our win.ini
// where the program reads them at start, and taken into use at once.
#include "model/bookkeeping.h"
#include "model/session.h"
#include "platform/profile_store.h"

#include <optional>
#include <string>

namespace velmora {

inline constexpr Text3 kRegionalCaption{"L\xE4ndereinstellungen", "Regional settings", "Param\xE8tres r\xE9gionaux"};

struct RegionalSettings {
    std::string DateOrder = "DMY"; // "DMY", "MDY" or "YMD"
    char DateSeparator = '.';
    char Decimal = ',';
    char Grouping = '.';
};

RegionalSettings RegionalSettingsOf(const Session& session);

// The short date pattern win.ini keeps for them: "dd.MM.yy", "MM/dd/yy", "yy-MM-dd".
std::string ShortDatePatternOf(const RegionalSettings& settings);

// A date and an amount as they would be shown: the period's first day (or
// the first of January 2027 without a period) and 1,234,567.89.
std::string DatePreview(const RegionalSettings& settings, const Bookkeeping& bk);
std::string AmountPreview(const RegionalSettings& settings);

// What makes the settings unusable, in the language; nothing when they can
// be taken: separators are no digits, letters or blanks (the grouping may
// be a blank), the decimal character is no grouping character and no date
// separator can be mistaken for a sign.
std::optional<std::string> RegionalSettingsProblem(const RegionalSettings& settings, UiLanguage lang);

// OK: writes the four keys (a failed write is told and nothing changes in
// the session), then takes them into use: the session's settings, and the
// open bookkeeping's dates kept as texts (the period, the periodic
// postings' first and last dates, the standard postings' dates) re-read
// in the old form and written in the new. False when nothing was taken.
bool StoreRegionalSettings(Session& session, ProfileStore& store, Bookkeeping& bk, const RegionalSettings& settings);

// The stored date texts written anew after the date settings changed from
// `before` to the session's.
void RewriteStoredDates(const Session& session, Bookkeeping& bk, const DateSettings& before);

} // namespace velmora
