#pragma once
// The demo bookkeeping a new user is offered at the first start: a small
// trading and service business over one calendar year, with a chart of
// some fifty accounts, value-added tax on sales and purchases, customers
// and suppliers, wages, rent and the year's depreciation, and a budget for
// every expense and revenue account. Texts in the language chosen.
#include "generator/book_writer.h"
#include "generator/seeded_random.h"
#include "model/bookkeeping.h"
#include "model/session.h"
#include "model/ui_language.h"

namespace velmora::generator {

// The name the first start gives it.
inline constexpr const char* kDemoName = "DEMO";

void BuildDemoChart(Bookkeeping& bk, UiLanguage lang);

// The year's postings; false when one was refused (the reason has been shown).
bool FillDemoYear(BookWriter& writer, SeededRandom& rng, UiLanguage lang);

// A budget and last year's figures for every expense and revenue account,
// near what the year's postings give, in whole units; the planning file is
// initialised first. 0, or 1 after a reported failure.
int WriteDemoPlans(Session& session, Bookkeeping& bk);

} // namespace velmora::generator
