/*
 * Checks the main window state worked out from a bookkeeping: which menu entries are enabled and
 * which toolbar buttons are shown in each bookkeeping state, that every menu entry gets a ruling,
 * how the status line formats its counts, the upper-case caption and the checked language entry.
 * MakeBooks builds the states from the sample books, and kRules is the table every state is
 * compared against.
 */
#include "shell/main_menu_state.h"

#include "shell/menu_texts.h"
#include "support/sample_books.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

// The states compared: nothing loaded, sample books without postings, sample books with one
// transaction, and that transaction with zeroed class bounds at indexes 7 and 8.
enum class Books { None, NoPostings, WithPostings, NoRevenueClass };

Bookkeeping MakeBooks(Books kind) {
    // None is a default-constructed Bookkeeping; the other three start from the sample books.
    if (kind == Books::None) return Bookkeeping{};
    Bookkeeping bk = test::SampleBooks();
    if (kind == Books::WithPostings || kind == Books::NoRevenueClass) {
        // Two index entries are added, with 1 and -1 in their last field, and TransactionCount is
        // set to 1 to match them.
        bk.PostingIndex.push_back(IndexEntry{1, 2, 12, 1});
        bk.PostingIndex.push_back(IndexEntry{1, 12, 2, -1});
        bk.TransactionCount = 1;
    }
    // Zeroing both bounds is all that separates NoRevenueClass from WithPostings; in kRules only
    // Planen_Konto reacts to it.
    if (kind == Books::NoRevenueClass) bk.ClassBounds[7] = bk.ClassBounds[8] = 0;
    return bk;
}

// One kRules row: the entry name and its expected enabled state for None, NoPostings, WithPostings
// and NoRevenueClass, in that order.
struct RuleRow {
    const char* entry;
    bool none, noPostings, withPostings, noRevenue;
};

// What each bookkeeping state allows; entries not named here are always
// available.
const std::vector<RuleRow> kRules{
    {"Buchen", false, true, true, true},
    {"Anschauen", false, false, true, true},
    {"Datei_Drucken", false, true, true, true},
    {"Datei_Export", false, true, true, true},
    {"Datei_Import", false, true, true, true},
    {"Datei_Sichern", false, true, true, true},
    {"Planen", false, true, true, true},
    {"Struktur", false, true, true, true},
    {"Uebertrag", false, false, true, true},
    {"Optionen_BuchSuch", false, false, true, true},
    {"Optionen_StandardBuch", false, true, true, true},
    {"Optionen_UstVorDef", false, true, true, true},
    {"Optionen_Peribuch", false, true, true, true},
    {"Optionen_Passwort", false, true, true, true},
    {"Optionen_Buchungsformular", false, true, true, true},
    {"Optionen_Kontoblatt", false, true, true, true},
    {"Planen_Konto", false, true, true, false},
    {"Datei_Laden", true, true, true, true},
    {"Datei_Neu", true, true, true, true},
    {"Datei_Mandanten", true, true, true, true},
    {"Datei_Ende", true, true, true, true},
    {"Optionen_Sprache", true, true, true, true},
    {"Optionen_ProgStart", true, true, true, true},
    {"Optionen_Taschenrechner", true, true, true, true},
    {"Hilfe_Inhalt", true, true, true, true},
    {"Hilfe_Ueber", true, true, true, true},
};

// Each state is computed once with default number settings, then every table row is checked
// against all four; SCOPED_TRACE names the entry of a failing check.
TEST(MainMenuState, EnablingRulesPerBookkeepingState) {
    const NumberSettings numbers;
    const MainMenuState none = UpdateMainMenuState(MakeBooks(Books::None), numbers, UiLanguage::German);
    const MainMenuState empty = UpdateMainMenuState(MakeBooks(Books::NoPostings), numbers, UiLanguage::German);
    const MainMenuState posted = UpdateMainMenuState(MakeBooks(Books::WithPostings), numbers, UiLanguage::German);
    const MainMenuState noRevenue = UpdateMainMenuState(MakeBooks(Books::NoRevenueClass), numbers, UiLanguage::German);
    for (const RuleRow& r : kRules) {
        SCOPED_TRACE(r.entry);
        EXPECT_EQ(none.IsEnabled(r.entry), r.none);
        EXPECT_EQ(empty.IsEnabled(r.entry), r.noPostings);
        EXPECT_EQ(posted.IsEnabled(r.entry), r.withPostings);
        EXPECT_EQ(noRevenue.IsEnabled(r.entry), r.noRevenue);
    }
}

TEST(MainMenuState, ToolbarButtonsPerBookkeepingState) {
    struct Row {
        Books books;
        const char* visible; // buttons 0..10
    };
    // Each character stands for one button in ButtonVisible order, '1' meaning shown;
    // NoRevenueClass is not among the rows checked here.
    for (const Row& r : {Row{Books::None, "10000000111"}, Row{Books::NoPostings, "11100010111"},
                         Row{Books::WithPostings, "11111111111"}}) {
        const MainMenuState state = UpdateMainMenuState(MakeBooks(r.books), NumberSettings{}, UiLanguage::German);
        std::string shown;
        for (bool v : state.ButtonVisible) shown += v ? '1' : '0';
        EXPECT_EQ(shown, r.visible);
    }
}

TEST(MainMenuState, EveryEntryOfTheMenuBarHasARuling) {
    const MainMenuState state = UpdateMainMenuState(Bookkeeping{}, NumberSettings{}, UiLanguage::German);
    // Enabled holds one ruling per menu entry, and an unknown name reads as disabled instead of
    // failing.
    EXPECT_EQ(state.Enabled.size(), MainMenuEntries().size());
    EXPECT_FALSE(state.IsEnabled("NoSuchEntry"));
}

TEST(MainMenuState, StatusLineCountsWithTheUsersGroupingCharacter) {
    struct Row {
        char thousands;
        UiLanguage lang;
        const char* expected;
    };
    for (const Row& r : {
             Row{',', UiLanguage::German, "Eingegebene Buchungen: 1,234    Verf\xFCgbare Buchungen: 31,466"},
             Row{'\'', UiLanguage::German, "Eingegebene Buchungen: 1'234    Verf\xFCgbare Buchungen: 31'466"},
             Row{',', UiLanguage::English, "Transactions entered: 1,234    Transactions available: 31,466"},
             Row{'.', UiLanguage::French, "Transactions saisies: 1.234    Transactions disponibles: 31.466"},
         }) {
        NumberSettings numbers;
        numbers.Thousands = r.thousands;
        // Decimal becomes a comma only when the grouping character is a dot, so the two characters
        // never coincide.
        numbers.Decimal = r.thousands == '.' ? ',' : '.';
        EXPECT_EQ(StatusLineText(1234, numbers, r.lang), r.expected);
    }
    // With none entered, 32,700 are available, so the second number is 32,700 minus the first:
    // 1234 entered leaves 31,466.
    EXPECT_EQ(StatusLineText(0, NumberSettings{}, UiLanguage::English),
              "Transactions entered: 0    Transactions available: 32,700");
}

TEST(MainMenuState, CaptionIsTheBookkeepingNameInCapitals) {
    Bookkeeping bk;
    // An empty name gives an empty caption; the last pair checks the upper-casing on bytes above
    // ASCII, including one that stays unchanged.
    EXPECT_EQ(MainWindowCaption(bk), "");
    bk.BookkeepingName = "m\xFCller 2026";
    EXPECT_EQ(MainWindowCaption(bk), "M\xDCLLER 2026");
    bk.BookkeepingName = "\xE6\xF7\xFF\x9C";
    EXPECT_EQ(MainWindowCaption(bk), "\xC6\xF7\x9F\x8C");
}

TEST(MainMenuState, ChecksTheCurrentLanguage) {
    // For each language the checked entry is the one LanguageEntryName gives, even with no
    // bookkeeping loaded.
    for (UiLanguage lang : {UiLanguage::German, UiLanguage::English, UiLanguage::French}) {
        const MainMenuState state = UpdateMainMenuState(Bookkeeping{}, NumberSettings{}, lang);
        EXPECT_EQ(state.CheckedLanguageEntry, LanguageEntryName(lang));
    }
}

} // namespace
} // namespace velmora
