#pragma once
// The captions of the planning window in the language in use: shared by
// the window and velmora-cli plan, which prints the same table.
#include "model/ui_language.h"

#include <array>
#include <string>

namespace velmora {

struct PlanWindowTexts {
    std::string Caption;        // after the name: ": Planen Konto"
    std::string AccountLabel, AccountList, Ok, Memo, Print, Help, AccountSheet, Back;
    std::string LastYear, Budget, Estimate;             // the three series' buttons
    std::string TypeFrame, Fixed, Variable;
    std::string AveragesFrame;
    std::string AmountLabel, FromLabel, ToLabel, InputOk, Cancel, Calculator;
    std::string FixWarning;
    std::array<std::string, 5> Headers;  // month table: month, last year, budget, actual/forecast, actual
    std::array<std::string, 5> Averages; // last year, budget, actual, forecast, actual + forecast
    std::array<std::string, 3> Totals;   // total actual, total forecast, actual in % of budget
};

PlanWindowTexts PlanTexts(UiLanguage lang);

} // namespace velmora
