/*
 * Maps the chart grid's column numbers and the numeric account type and kind codes to their
 * German, English or French texts, and maps those texts back to codes. Each table row holds one
 * value's three spellings. The text functions pick one spelling for the language through Pick,
 * while TypeOfText and KindOfText compare against every spelling through ValueOf, so a row written
 * in one language reads back in any. A column, type or kind outside its table gives an empty text
 * or a width of 0 instead of an index into the table.
 */
#include "chart/chart_texts.h"

#include <cstddef>

namespace velmora {
namespace {

constexpr Text3 kHeaders[kChartGridColumns] = {
    {"Index", "Index", "Index"},
    {"Kto.-Nr.", "Account no.", "Num\xE9ro"},
    {"Bezeichnung", "Account name", "Intitul\xE9 du compte"},
    {"Stufe", "Level", "Niveau"},
    {"Konto-Typ", "Type", "Type"},
    {"Konto-Art", "Class", "Classe"},
};
// Widths follow the order of kHeaders, so the name column (column 2) is the widest at 4200.
constexpr int kTwips[kChartGridColumns] = {600, 1200, 4200, 750, 850, 1000};

constexpr Text3 kTypes[] = {
    {"Gruppe", "Group", "Groupe"},
    {"Detail", "Detail", "D\xE9" "tail"},
};

constexpr Text3 kKinds[] = {
    {"Aktivum", "Asset", "Actif"},
    {"Debitor", "Receivab.", "D\xE9" "biteur"},
    {"Passivum", "Liability", "Passif"},
    {"Kreditor", "Payable", "Cr\xE9" "ancier"},
    {"Aufwand", "Expense", "D\xE9" "pense"},
    {"Ertrag", "Revenue", "Revenu"},
    {"Sammel", "Interim", "Int\xE9" "rim"},
    {"Startkap.", "Capital", "Capital"},
};

// Scans the rows in order and returns the 1-based position of the first row with a spelling
// exactly equal to text, case included; 0 when no row matches. For example, "Payable" is found in
// row index 3, so the result is 4.
int ValueOf(const std::string& text, const Text3* table, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (text == table[i].de || text == table[i].en || text == table[i].fr) return static_cast<int>(i) + 1;
    return 0;
}

} // namespace

std::string ChartGridHeader(UiLanguage lang, int column) {
    return column >= 0 && column < kChartGridColumns ? Pick(lang, kHeaders[column]) : std::string();
}

int ChartColumnTwips(int column) { return column >= 0 && column < kChartGridColumns ? kTwips[column] : 0; }

// Type 1 reads kTypes[0] and type 2 reads kTypes[1]; 0, which TypeOfText gives for an unknown
// text, yields "".
std::string TypeText(UiLanguage lang, int type) { return type == 1 || type == 2 ? Pick(lang, kTypes[type - 1]) : ""; }

std::string KindText(UiLanguage lang, int kind) { return kind >= 1 && kind <= 8 ? Pick(lang, kKinds[kind - 1]) : ""; }

int TypeOfText(const std::string& text) { return ValueOf(text, kTypes, std::size(kTypes)); }

// The French interim button has always written the English "Interim", so
// that spelling is read as well; ValueOf finds it among the English texts.
int KindOfText(const std::string& text) { return ValueOf(text, kKinds, std::size(kKinds)); }

// Kinds are 1-based positions in kKinds: 2, 4, 7 and 8 are the Debitor, Kreditor, Sammel and
// Startkap. rows.
bool IsDetailOnlyKind(int kind) { return kind == 2 || kind == 4 || kind == 7 || kind == 8; }

std::string IndentedName(const std::string& name, int level) {
    // Level 1, and any level outside 2..4, leaves the name unindented.
    if (name.empty() || level < 2 || level > 4) return name;
    // Five blanks for each level above 1: level 3 gives 5 * 2 = 10 blanks.
    return std::string(static_cast<std::size_t>(5 * (level - 1)), ' ') + name;
}

} // namespace velmora
