#pragma once
// How the chart of accounts editor writes an account row into its grid:
// the column headers, the type and kind texts of the current language
// (reading a row back accepts all three languages) and the blanks that
// indent a name by its level.
#include "model/text_helpers.h"
#include "model/ui_language.h"

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

inline constexpr int kChartGridColumns = 6; // index, number, name, level, type, kind
using ChartGridRow = std::array<std::string, kChartGridColumns>;

// Headers of the chart grid and the column widths of the window's design, in twips.
std::string ChartGridHeader(UiLanguage lang, int column);
int ChartColumnTwips(int column);

// 1 group, 2 detail; "" for anything else.
std::string TypeText(UiLanguage lang, int type);
// Kinds 1..8; "" for anything else.
std::string KindText(UiLanguage lang, int kind);
// The value a text stands for in any of the three languages, 0 for none.
int TypeOfText(const std::string& text);
int KindOfText(const std::string& text);

// Debtor, creditor, interim and capital accounts are always detail accounts.
bool IsDetailOnlyKind(int kind);

// The name as column 2 shows it: level 2 five blanks in, level 3 ten,
// level 4 fifteen; an empty name stays empty.
std::string IndentedName(const std::string& name, int level);

} // namespace velmora
