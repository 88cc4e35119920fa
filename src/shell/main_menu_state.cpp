/*
 * Works out the main window's menu, toolbar, status line and caption from the open bookkeeping.
 * Every menu entry starts enabled, and rules then switch groups on or off by two facts: whether a
 * bookkeeping is open and whether it has postings. A separate rule governs account planning.
 * Toolbar buttons are addressed only by position.
 */
#include "shell/main_menu_state.h"

#include "model/number_format.h"
#include "model/text_helpers.h"
#include "shell/menu_texts.h"

#include <initializer_list>

namespace velmora {
namespace {

// The two labels are joined by StatusLineText; the leading blanks of kAvailable separate the
// second count from the first.
constexpr Text3 kEntered{"Eingegebene Buchungen: ", "Transactions entered: ", "Transactions saisies: "};
constexpr Text3 kAvailable{"    Verf\xFCgbare Buchungen: ", "    Transactions available: ",
                           "    Transactions disponibles: "};

// operator[] sets each named entry, adding the name to the map when it was not there yet.
void SetEnabled(MainMenuState& state, std::initializer_list<const char*> names, bool enabled) {
    for (const char* name : names) state.Enabled[name] = enabled;
}

void SetVisible(MainMenuState& state, std::initializer_list<int> buttons, bool visible) {
    for (int b : buttons) state.ButtonVisible[static_cast<std::size_t>(b)] = visible;
}

} // namespace

// The transparent comparator std::less<> lets find take the string_view directly, with no
// temporary string built.
bool MainMenuState::IsEnabled(std::string_view name) const {
    auto it = Enabled.find(name);
    return it != Enabled.end() && it->second;
}

MainMenuState UpdateMainMenuState(const Bookkeeping& bk, const NumberSettings& numbers, UiLanguage lang) {
    MainMenuState state;
    // Entries no rule names can always be chosen.
    for (const MenuEntry& e : MainMenuEntries()) state.Enabled[e.Name] = true;

    // A bookkeeping counts as open exactly when it has a name.
    const bool open = !bk.BookkeepingName.empty();
    const bool hasPostings = open && bk.IndexCount() > 0;

    // Buttons 0, 8, 9 and 10 are shown whatever is open.
    SetVisible(state, {0, 8, 9, 10}, true);
    SetEnabled(state,
               {"Buchen", "Planen", "Struktur", "Datei_Drucken", "Datei_Export", "Datei_Import", "Datei_Sichern",
                "Optionen_StandardBuch", "Optionen_UstVorDef", "Optionen_Peribuch", "Optionen_Buchungsformular",
                "Optionen_Kontoblatt", "Optionen_Passwort"},
               open);
    // Backup stays available for a bookkeeping without postings: its chart
    // alone is worth a copy.
    SetVisible(state, {1, 2, 6}, open);
    // hasPostings already includes open, so without a bookkeeping these entries are off as well.
    SetEnabled(state, {"Anschauen", "Optionen_BuchSuch", "Uebertrag"}, hasPostings);
    SetVisible(state, {3, 4, 5, 7}, hasPostings);

    // Planning compares expenses with revenues: both classes must exist.
    bool bothResultClasses = true;
    // Classes 5 to 8 must all have non-zero bounds; a single zero among them disables
    // Planen_Konto.
    for (int i = 5; i <= 8; ++i) bothResultClasses = bothResultClasses && bk.ClassBounds[static_cast<std::size_t>(i)] != 0;
    state.Enabled["Planen_Konto"] = bothResultClasses;

    state.CheckedLanguageEntry = LanguageEntryName(lang);
    state.StatusText = StatusLineText(bk.TransactionCount, numbers, lang);
    state.Caption = MainWindowCaption(bk);
    return state;
}

// With 120 transactions entered, the line shows 120 and then kMaxTransactions minus 120, both
// formatted by FormatCount.
std::string StatusLineText(std::int32_t transactionCount, const NumberSettings& numbers, UiLanguage lang) {
    return Pick(lang, kEntered) + FormatCount(transactionCount, numbers) + Pick(lang, kAvailable) +
           FormatCount(kMaxTransactions - transactionCount, numbers);
}

std::string MainWindowCaption(const Bookkeeping& bk) { return Capitals1252(bk.BookkeepingName); }

} // namespace velmora
