#pragma once
// What the main window shows for the open bookkeeping: which menus and
// entries can be chosen, which toolbar buttons are visible, the status line
// and the window caption. Decided here, without widgets, so that the rules
// can be checked on their own; the window only applies the result.
#include "model/bookkeeping.h"
#include "model/number_settings.h"
#include "model/ui_language.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace velmora {

inline constexpr int kToolbarButtonCount = 11;

struct MainMenuState {
    // Every menu and entry of the menu bar by design name.
    std::map<std::string, bool, std::less<>> Enabled;
    // The toolbar's buttons by position, left to right.
    std::array<bool, kToolbarButtonCount> ButtonVisible{};
    std::string CheckedLanguageEntry;
    std::string StatusText; // the status line StatusLabel
    std::string Caption;    // the main window's caption

    // False for a name that is not on the menu bar.
    bool IsEnabled(std::string_view name) const;
};

MainMenuState UpdateMainMenuState(const Bookkeeping& bk, const NumberSettings& numbers, UiLanguage lang);

// "Eingegebene Buchungen: n    Verfügbare Buchungen: m" in the language,
// n and m counted with the user's grouping character.
std::string StatusLineText(std::int32_t transactionCount, const NumberSettings& numbers, UiLanguage lang);

// The bookkeeping's name in capitals, or "" when none is open.
std::string MainWindowCaption(const Bookkeeping& bk);

} // namespace velmora
