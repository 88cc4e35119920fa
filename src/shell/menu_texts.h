#pragma once
// The main window's menu bar: every menu and entry under its design name,
// in the order it is shown, with its caption in the three languages ("&"
// marks the access key). The windows build their menus from this table, so
// the names and captions live in one place.
#include "model/ui_language.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct MenuEntry {
    const char* Name;    // design name; Windows-1252 like every text
    const char* Parent;  // "" for a menu of the menu bar
    Text3 Caption;
    bool SeparatorBefore = false; // a dividing line above the entry
};

// In display order: a menu precedes its entries.
const std::vector<MenuEntry>& MainMenuEntries();
// Nothing when the name is not an entry of the menu bar.
const MenuEntry* FindMenuEntry(std::string_view name);
// Whether any entry hangs below this one.
bool HasSubEntries(std::string_view name);

// The three entries of the language menu, by language.
std::string LanguageEntryName(UiLanguage lang);

// A caption as a tooltip or plain label shows it: access-key marks removed,
// "&&" kept as one "&".
std::string WithoutAccessKeys(std::string_view caption);

} // namespace velmora
