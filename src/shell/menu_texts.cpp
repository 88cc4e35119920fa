/*
 * Holds the main menu bar as one flat table. Each entry carries its design name, its parent's name
 * ("" for a top-level menu) and captions in German, English and French, with "&" marking access
 * keys; a few entries also set a fourth member to true. The functions here walk that table in
 * order and rebuild the tree only by comparing Parent names. LanguageEntryName ties a UiLanguage
 * to one of the three language entries. WithoutAccessKeys turns a caption into plain text.
 */
#include "shell/menu_texts.h"

namespace velmora {
namespace {

// Hex escapes are split ("\xE9" "finition") where the next letter could be
// read as a further hex digit.
const std::vector<MenuEntry> kEntries{
    {"Datei", "", {"&Datei", "&File", "&Fichiers"}},
    {"Datei_Laden", "Datei", {"&Oeffnen", "&Open", "&Ouvrir"}},
    {"Datei_Neu", "Datei", {"&Neu", "&New", "&Nouveau"}},
    {"Datei_Sichern", "Datei", {"&Sicherung auf Diskette", "&Backup to diskette", "&Sauvegarde sur disquette"}},
    {"Datei_Wiederherstellen", "Datei",
     {"&Wiederherstellen...", "Res&tore from backup...", "Res&taurer une sauvegarde..."}},
    {"Datei_Mandanten", "Datei", {"&Mandanten", "&Clients", "&Mandants"}},
    {"Datei_Drucken", "Datei", {"&Drucken", "&Reports", "&Rapports"}, true},
    {"Druck_Konto", "Datei_Drucken", {"&Kontobl\xE4tter", "&Account sheets", "&Feuilles de compte"}},
    {"Drucken_Konto_Einzel", "Druck_Konto", {"&Einzel-Konto", "&Individual account sheet", "&Feuille particuli\xE8re"}},
    {"Drucken_Konto_Alle", "Druck_Konto", {"&Alle Konten", "&All account sheets", "&Toutes les feuilles"}},
    {"Drucken_Bilanz", "Datei_Drucken",
     {"&Bilanz und Erfolgsrechnung", "&Balance sheet and income statement", "&Bilan et compte de r\xE9sultat"}},
    {"Drucken_SumSal", "Datei_Drucken", {"&Summen und Salden", "Account &sums and balances", "&Sommes et soldes"}},
    {"Drucken_Journal", "Datei_Drucken",
     {"&Journal-Darstellungen", "&Journal reports", "&Journal des transactions"}},
    {"Drucken_MonEA", "Datei_Drucken",
     {"Monatliche &Ertr\xE4ge/Aufw\xE4nde", "&Expenditure and revenue of a month ",
      "&D\xE9penses et revenus mensuels"}},
    {"Drucken_JahrUe", "Datei_Drucken",
     {"J&ahres\xFC" "bersicht", "&Yearly planning report", "Rapport &annuel de planification"}},
    {"Drucken_MonUe", "Datei_Drucken",
     {"M&onats\xFC" "bersicht", "&Monthly planning report", "Rapport &mensuel de planification"}},
    {"Drucken_Namenliste", "Datei_Drucken", {"Konten&liste", "&Chart of accounts", "Plan &comptable"}},
    {"Drucken_BuMemos", "Datei_Drucken",
     {"&Memoranda zu Buchungen", "Memos attached to &transactions", "M\xE9mos attach\xE9s aux &transactions"}},
    {"Drucken_PlanMemos", "Datei_Drucken",
     {"&Planungs-Memoranda", "&Memos attached to &planning", "M\xE9mos attach\xE9s \xE0 la &planification"}},
    {"Datei_Einst", "Datei", {"Drucker eins&tellen", "Printer &setup", "&Format d'impression"}},
    {"Datei_Export", "Datei", {"Datene&xport", "&Exporting of data", "&Exportation de donn\xE9" "es"}},
    {"Export_Konto", "Datei_Export", {"&Kontobl\xE4tter", "&Account sheets", "&Feuilles de compte"}},
    {"Export_Konto_Einzel", "Export_Konto",
     {"&Einzel-Konto", "&Individual account sheets", "&Feuille particuli\xE8re"}},
    {"Export_Konto_Alle", "Export_Konto", {"&Alle Konten", "&All account sheets", "&Toutes les feuilles"}},
    {"Export_Bilanz", "Datei_Export",
     {"&Bilanz und Erfolgsrechnung", "&Balance sheet and income statement", "&Bilan et compte de r\xE9sultat"}},
    {"Export_SumSal", "Datei_Export", {"&Summen und Salden", "Account &sums and balances", "&Sommes et soldes"}},
    {"Export_Journal", "Datei_Export",
     {"&Journal-Darstellungen", "&Journal reports", "&Journal des transactions"}},
    {"Export_MonEA", "Datei_Export",
     {"Monatliche &Ertr\xE4ge/Aufw\xE4nde", "&Expenditure and revenue of a month",
      "&D\xE9penses et revenus mensuels"}},
    {"Export_JahrUe", "Datei_Export",
     {"J&ahres\xFC" "bersicht", "&Yearly planning report", "Rapport &annuel de planification"}},
    {"Export_MonUe", "Datei_Export",
     {"M&onats\xFC" "bersicht", "&Monthly planning report", "Rapport &mensuel de planification"}},
    {"Export_Namenliste", "Datei_Export", {"Konten&liste", "&Chart of accounts", "Plan &comptable"}},
    {"Export_BuMemos", "Datei_Export",
     {"&Memoranda zu Buchungen", "Memos attached to &transactions", "M\xE9mos attach\xE9s aux &transactions"}},
    {"Export_PlanMemos", "Datei_Export",
     {"&Planungs-Memoranda", "&Memos attached to &planning", "&M\xE9mos attach\xE9s \xE0 la &planification"}},
    {"Datei_Import", "Datei", {"Daten&import", "&Importing of data", "&Importation de donn\xE9" "es"}},
    {"Datei_Ende", "Datei", {"&Ende", "E&xit", "&Quitter"}, true},

    {"Buchen", "", {"&Buchen", "&Transactions", "&Transactions"}},

    {"Anschauen", "", {"&Anschauen", "&View", "&Voir"}},
    {"Ansch_Konto", "Anschauen", {"&Kontoblatt", "&Account sheet", "&Feuilles de compte"}},
    {"Ansch_Jour", "Anschauen", {"&Journal-Darstellungen", "&Journal views", "&Journal des transactions"}},
    {"Ansch_BilErf", "Anschauen",
     {"&Bilanz und Erfolgsrechnung", "&Balance sheet and income statement", "&Bilan et compte de r\xE9sultat"}},
    {"Ansch_SumSal", "Anschauen", {"Summen und S&alden", "Account s&ums and balances", "S&ommes et soldes"}},
    {"Ansch_MonEA", "Anschauen",
     {"&Monatliche Aufw\xE4nde/Ertr\xE4ge", "&Expenditure and revenue of a month",
      "&D\xE9penses et revenus mensuels"}},
    {"Ansch_Stat", "Anschauen", {"&Statistik", "&Statistics", "&Statistiques"}},
    {"Ansch_UstVoran", "Anschauen", {"&USt.-Voranmeldewerte", "&VAT summary report", "&Rapport sommaire TVA"}},

    {"Planen", "", {"&Planen", "&Plan", "&Planifier"}},
    {"Planen_Konto", "Planen", {"&Konto", "&Account", "&Compte"}},
    {"Planen_JahrUe", "Planen",
     {"&Jahres\xFC" "bersicht", "&Yearly planning report", "Rapport &annuel de planification"}},
    {"Planen_MonUe", "Planen",
     {"&Monats\xFC" "bersicht", "&Monthly planning report", "Rapport &mensuel de planification"}},
    {"Planen_LetztMon", "Planen",
     {"&Letzter vollst\xE4ndiger Monat", "&Last month with complete data", "&Dernier mois complet"}},
    {"Planen_UebernahmeBud", "Planen",
     {"&Uebernahme Budget als Sch\xE4tzung", "&Take over budget as forecast",
      "&Adopter le budget comme estimation"}},

    {"Struktur", "", {"&Struktur", "&Structure", "&Structure"}},
    {"Struktur_Plan", "Struktur", {"&Kontenplan", "&Chart of accounts", "&Plan comptable"}},
    {"Struktur_Buchper", "Struktur", {"&Buchungsperiode", "&Accounting period", "P\xE9riode de l'&exercice"}},

    {"Optionen", "", {"&Optionen", "&Options", "&Options"}},
    {"Optionen_BuchSuch", "Optionen",
     {"&Buchungen suchen", "&Search for transactions", "&Recherche de transactions"}},
    {"Optionen_StandardBuch", "Optionen",
     {"&Standardbuchungen definieren", "&Define standard transactions",
      "&D\xE9" "finition de transactions standard"}},
    {"Optionen_Peribuch", "Optionen",
     {"P&eriod. Automatikbuchungen definieren", "Define periodically &recurring transactions",
      "D\xE9" "finition de transactions &p\xE9riodiques"}},
    {"Optionen_UstVorDef", "Optionen",
     {"&USt.-Voranmeldewerte definieren", "Define &VAT summary report",
      "D\xE9" "finition du rapport sommaire &TVA"}},
    {"Optionen_Sprache", "Optionen", {"&Sprache", "&Language", "&Langue"}, true},
    {"Optionen_Sprache_Deutsch", "Optionen_Sprache", {"&Deutsch", "&German", "&Allemand"}},
    {"Optionen_Sprache_Englisch", "Optionen_Sprache", {"&Englisch", "&English", "A&nglais"}},
    {"Optionen_Sprache_Franz\xF6sisch", "Optionen_Sprache", {"&Franz\xF6sisch", "&French", "&Fran\xE7" "ais"}},
    {"Optionen_Passwort", "Optionen",
     {"&Passwortschutz", "Define &Password", "D\xE9" "finition du &mot de passe"}, true},
    {"Optionen_Buchungsformular", "Optionen",
     {"&Buchungsformular", "&Transaction entry form", "&Formulaire saisie transactions"}},
    {"Optionen_Kontoblatt", "Optionen", {"&Kontoblatt", "&Account sheet", "Feuilles de &compte"}},
    {"Optionen_ProgStart", "Optionen",
     {"Progr&ammstartbildschirm", "&Program start-up screen", "&Ecran d'entr\xE9" "e logiciel"}},
    {"Optionen_Land", "Optionen",
     {"&L\xE4ndereinstellungen", "Re&gional settings", "Param\xE8tres r\xE9&gionaux"}},
    {"Optionen_Taschenrechner", "Optionen", {"&Taschenrechner", "&Calculator", "&Calculatrice"}, true},

    {"Uebertrag", "", {"&Uebertrag", "&Carry_over", "&Exercice_suivant"}},
    {"Uebertrag_Uebertrag", "Uebertrag",
     {"&Uebertrag auf n\xE4" "chste Buchungsperiode", "&Carry over to next accounting period",
      "&Fin d'exercice et exercice suivant"}},

    {"Hilfe", "", {"&Hilfe", "&Help", "&Aide"}},
    {"Hilfe_Inhalt", "Hilfe", {"&Index", "&Index", "&Index"}},
    {"Hilfe_Ueber", "Hilfe", {"&Ueber Velmora", "&About Velmora", "&A propos"}, true},
};

} // namespace

// Each call returns the same const table, so references and pointers into it stay valid for the
// whole run; UpdateMainMenuState enables every entry listed here before it applies its rules.
const std::vector<MenuEntry>& MainMenuEntries() { return kEntries; }

// A linear search that returns the first entry whose Name equals the argument. It gives nullptr
// for a name not in the table, and otherwise a pointer into the constant table that never dangles.
const MenuEntry* FindMenuEntry(std::string_view name) {
    for (const MenuEntry& e : kEntries) {
        if (name == e.Name) return &e;
    }
    return nullptr;
}

// True when at least one entry names this one as its parent. For example, "Druck_Konto" has
// "Drucken_Konto_Einzel" and "Drucken_Konto_Alle", while "Buchen" has none. An empty name matches
// the top-level menus, whose Parent is "".
bool HasSubEntries(std::string_view name) {
    for (const MenuEntry& e : kEntries) {
        if (name == e.Parent) return true;
    }
    return false;
}

// The returned names are compared with the table's entry names. The French name must therefore
// stay byte for byte the same as its entry in kEntries, or no language entry gets checked.
std::string LanguageEntryName(UiLanguage lang) {
    switch (lang) {
    case UiLanguage::English: return "Optionen_Sprache_Englisch";
    case UiLanguage::French: return "Optionen_Sprache_Franz\xF6sisch";
    // German and any value not listed above both fall back to the German entry.
    default: return "Optionen_Sprache_Deutsch";
    }
}

// Removes single "&" markers and turns a doubled "&&" into one literal "&". "Res&tore" becomes
// "Restore", and "A&&B" becomes "A&B". In "&&&x", the first pair gives "&" and the lone third
// marker is dropped, which leaves "&x".
std::string WithoutAccessKeys(std::string_view caption) {
    std::string plain;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // The i + 1 bound keeps a trailing "&" from reading past the end; that lone marker is then
        // dropped.
        const bool doubled = caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] == '&';
        // Stepping onto the second "&" emits it once and keeps it from starting a new pair on the
        // next pass.
        if (doubled) ++i;
        // Any character other than "&" is copied; an "&" is copied only when it closes a doubled
        // pair.
        if (caption[i] != '&' || doubled) plain += caption[i];
    }
    return plain;
}

} // namespace velmora
