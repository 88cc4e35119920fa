#pragma once
// What the printouts and the export files write about the chart: the four
// class titles, the class each begins at, and the notes of the special kinds.
#include "model/bookkeeping.h"
#include "model/ui_language.h"

#include <string>

namespace velmora {

inline constexpr Text3 kClassTitles[4] = {{"AKTIVEN", "ASSETS", "ACTIF"},
                                          {"PASSIVEN", "LIABILITIES", "PASSIF"},
                                          {"AUFWAND", "EXPENDITURE", "DEPENSES"},
                                          {"ERTRAG", "REVENUE", "REVENU"}};

// The title of class 1 (assets) to 4 (revenue); "" for another number.
inline std::string ClassTitle(int cls, UiLanguage lang) {
    return cls >= 1 && cls <= 4 ? Pick(lang, kClassTitles[cls - 1]) : std::string();
}

// The class (1 assets .. 4 revenue) whose first row this is, or 0.
inline int ClassStartingAt(const Bookkeeping& bk, int row) {
    for (int c = 1; c <= 4; ++c)
        if (bk.ClassBounds[static_cast<std::size_t>(2 * c - 1)] == row) return c;
    return 0;
}

// "(Debitor)", "(Kreditor)", "(Sammelkonto)", "(Startkapitalkonto)" for the
// kinds debtor, creditor, interim and capital; "" for the others.
inline std::string KindNote(int kind, UiLanguage lang) {
    switch (kind) {
    case 2: return Pick(lang, {"(Debitor)", "(Account receivable)", "(D\xE9" "biteur)"});
    case 4: return Pick(lang, {"(Kreditor)", "(Account payable)", "(Cr\xE9" "ancier)"});
    case 7: return Pick(lang, {"(Sammelkonto)", "(Interim account)", "(Compte int\xE9rime)"});
    case 8: return Pick(lang, {"(Startkapitalkonto)", "(Capital account)", "(Compte capital)"});
    default: return {};
    }
}

} // namespace velmora
