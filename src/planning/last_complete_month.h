#pragma once
// The last complete month (LAMonInputForm without its widgets): the month
// up to which the postings are complete divides the period into the
// actual figures so far ('Bisher') and the months still estimated. The
// user is asked for it once per opened bookkeeping, by the first planning
// window or overview, and whenever he chooses to set it.
#include "model/bookkeeping.h"
#include "model/session.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct LastMonthTexts {
    std::string Window, Prompt, Ok;
    std::vector<std::string> Months; // "Keiner", then the twelve long names in calendar order
};
LastMonthTexts LastMonthDialogTexts(UiLanguage lang);

// The month a name stands for in any of the three languages, short or
// long: 0 for "Keiner" / "None" / "No month" / "Aucun" and for any text
// that names no month.
int MonthNumberFromName(std::string_view name);

// Sets the last complete month (0 = none) and its text, notes that it has
// been asked, and marks the structure to be saved when it changed. A month
// outside the period would make the whole period 'Bisher': it is refused
// with its message (1), nothing changed.
int SetLastCompleteMonth(Session& session, Bookkeeping& bk, int month);

} // namespace velmora
