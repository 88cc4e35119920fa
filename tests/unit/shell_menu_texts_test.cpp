/*
 * Checks the menu table from MainMenuEntries: unique names, each parent listed before its
 * children, an access key in every language's caption, sample captions after conversion from
 * Windows-1252, which entries open submenus, and how access-key markers are removed.
 */
#include "shell/menu_texts.h"

#include "model/windows1252.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace velmora {
namespace {

TEST(MenuTexts, EveryEntryHangsBelowAnEarlierMenuAndHasAnAccessKeyInEachLanguage) {
    std::set<std::string> seen;
    for (const MenuEntry& e : MainMenuEntries()) {
        SCOPED_TRACE(e.Name);
        // set::insert reports false in .second for a name already seen.
        EXPECT_TRUE(seen.insert(e.Name).second) << "name used twice";
        // An empty Parent marks a top-level entry; any other parent must already be in seen, so
        // the table lists parents before their entries.
        if (*e.Parent != '\0') EXPECT_TRUE(seen.count(e.Parent)) << "parent not before it";
        for (UiLanguage lang : {UiLanguage::German, UiLanguage::English, UiLanguage::French}) {
            EXPECT_NE(Pick(lang, e.Caption).find('&'), std::string::npos);
        }
    }
    // The table holds 73 distinct entries.
    EXPECT_EQ(seen.size(), 73u);
}

TEST(MenuTexts, CaptionsInEachLanguage) {
    struct Row {
        const char* entry;
        UiLanguage lang;
        const char* utf8;
    };
    for (const Row& r : {
             Row{"Datei_Laden", UiLanguage::German, "&Oeffnen"},
             Row{"Drucken_PlanMemos", UiLanguage::English, "&Memos attached to &planning"},
             Row{"Export_PlanMemos", UiLanguage::French, "&Mémos attachés à la &planification"},
             Row{"Optionen_Peribuch", UiLanguage::French, "Définition de transactions &périodiques"},
             Row{"Planen_JahrUe", UiLanguage::German, "&Jahresübersicht"},
             Row{"Uebertrag_Uebertrag", UiLanguage::German, "&Uebertrag auf nächste Buchungsperiode"},
             Row{"Optionen_ProgStart", UiLanguage::French, "&Ecran d'entrée logiciel"},
         }) {
        SCOPED_TRACE(r.entry);
        const MenuEntry* e = FindMenuEntry(r.entry);
        // FindMenuEntry gives null for an unknown name, so ASSERT stops the row before it is
        // dereferenced.
        ASSERT_NE(e, nullptr);
        // Captions are kept in Windows-1252 and converted to UTF-8 before comparing, so the
        // expected strings can carry accented letters directly.
        EXPECT_EQ(Utf8From1252(Pick(r.lang, e->Caption)), r.utf8);
    }
    const MenuEntry* french = FindMenuEntry(LanguageEntryName(UiLanguage::French));
    ASSERT_NE(french, nullptr);
    // The French language entry's own name holds a non-ASCII letter, so it is converted too.
    EXPECT_EQ(Utf8From1252(french->Name), "Optionen_Sprache_Französisch");
    EXPECT_EQ(Utf8From1252(Pick(UiLanguage::French, french->Caption)), "&Français");
}

TEST(MenuTexts, OnlyMenusWithEntriesOpenSubmenus) {
    EXPECT_TRUE(HasSubEntries("Datei_Drucken"));
    EXPECT_TRUE(HasSubEntries("Druck_Konto"));
    // Choosing "Buchen" acts at once: it has no entries.
    EXPECT_FALSE(HasSubEntries("Buchen"));
    EXPECT_FALSE(HasSubEntries("Datei_Ende"));
}

TEST(MenuTexts, PlainCaptionDropsAccessKeys) {
    EXPECT_EQ(WithoutAccessKeys("&Memos attached to &planning"), "Memos attached to planning");
    EXPECT_EQ(WithoutAccessKeys("Daten&import"), "Datenimport");
    // A doubled && stands for one literal ampersand, and a trailing lone & is dropped.
    EXPECT_EQ(WithoutAccessKeys("A && B&"), "A & B");
}

} // namespace
} // namespace velmora
