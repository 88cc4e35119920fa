/*
 * Supplies the texts of the last-complete-month dialog, maps a month name typed or chosen in any
 * of the three languages to its number, and stores the chosen month in the bookkeeping.
 * SetLastCompleteMonth checks a nonzero month against the period before changing anything.
 */
#include "planning/last_complete_month.h"

#include "evaluations/period_months.h"
#include "model/text_helpers.h"

#include <array>

namespace velmora {
namespace {

constexpr Text3 kWindow{"Letzter vollst\xE4ndiger Monat", "Last complete month", "Dernier mois complet"};
constexpr Text3 kPrompt{"Geben Sie den letzten Monat mit vollst\xE4ndigen Buchungen an:",
                        "Enter the last month with complete transactions:",
                        "Entrez le dernier mois avec des transactions compl\xE8tes:"};
constexpr Text3 kNoMonth{"Keiner", "None", "Aucun"};

// French forms the month names of the views do not use, by month.
struct ExtraName {
    const char* Name;
    int Month;
};
// The names are matched exactly and case-sensitively after the names from MonthName, so they only
// add forms that those names do not contain.
constexpr std::array<ExtraName, 8> kFrenchForms{{{"F\xE9v", 2},
                                                 {"Avr", 4},
                                                 {"Jui", 6},
                                                 {"Ao\xFB", 8},
                                                 {"D\xE9" "c", 12},
                                                 {"F\xE9vrier", 2},
                                                 {"Ao\xFBt", 8},
                                                 {"D\xE9" "cembre", 12}}};

} // namespace

LastMonthTexts LastMonthDialogTexts(UiLanguage lang) {
    // The first list entry is the "none" text, so the index of a month name in Months equals its
    // calendar month.
    LastMonthTexts texts{Pick(lang, kWindow), Pick(lang, kPrompt), "OK", {Pick(lang, kNoMonth)}};
    for (std::string& name : MonthList(lang)) texts.Months.push_back(std::move(name));
    return texts;
}

int MonthNumberFromName(std::string_view name) {
    // The languages are tried in order, and the first exact short or long name match wins.
    for (UiLanguage lang : {UiLanguage::German, UiLanguage::English, UiLanguage::French})
        for (int m = 1; m <= 12; ++m) {
            const std::optional<MonthNames> names = MonthName(lang, m);
            if (names && (name == names->ShortName || name == names->LongName)) return m;
        }
    for (const ExtraName& extra : kFrenchForms)
        if (name == extra.Name) return extra.Month;
    return 0; // "Keiner", "None", "No month", "Aucun" and anything else
}

int SetLastCompleteMonth(Session& session, Bookkeeping& bk, int month) {
    if (month != 0) {
        const DateCheck check{session.Dates, PeriodMonthsOf(bk), session.Language, session.prompter};
        // Zero needs no check. A month outside the period is refused, and then even LastMonthAsked
        // stays unset.
        if (CheckMonthInPeriod(month, 1, 1, false, check) != 0) return 1;
    }
    // Having been asked is noted even when the month stays the same, so the question is not
    // repeated.
    bk.LastMonthAsked = 1;
    if (bk.LastCompleteMonth == month) return 0;
    bk.LastCompleteMonth = static_cast<std::int16_t>(month);
    // The text is the number with a leading space. For example, 7 gives " 7".
    bk.LastCompleteMonthText = " " + std::to_string(month);
    bk.StructureDirty = 1;
    return 0;
}

} // namespace velmora
