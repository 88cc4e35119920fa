/*
 * Builds the planning month overview on PlanOverviewWindow. Its caption and one numeric text field
 * depend on whether it opens to view or to print. The constructor hands the base the texts for the
 * Plan and Print buttons and then picks the starting level.
 */
#include "ui/MonUeberForm.h"

#include "evaluations/period_months.h"
#include "model/bookkeeping.h"
#include "model/session.h"
#include "posting/stale_views.h"

namespace velmora::ui {
namespace {

constexpr Text3 kWindowView{"Anschauen Monats\xFC" "bersicht", "View monthly planning report",
                            "Voir: Rapport mensuel de planification"};
constexpr Text3 kWindowPrint{"Drucken Monats\xFC" "bersicht", "Print monthly planning report",
                             "Imprimer: Rapport mensuel de planification"};
constexpr Text3 kLabel1{"&Monat:", "Month:", "Mois:"};
constexpr Text3 kFrame1{"Detaillierungsgrad", "Degree of detail", "Degr\xE9 de d\xE9tail"};
constexpr Text3 kKontoblatt{"Kontoblatt &sehen/\xE4ndern", "&View/edit account sheet", "&Voir/modifier compte"};
constexpr Text3 kPlanen{"Konto &Planen", "&Plan account", "&Planifier compte"};
constexpr Text3 kDrucken{"&Drucken", "&Print", "&Imprimer"};

// A print-mode window gets kWindowPrint and 11. Every other mode gets kWindowView and 24. All the
// other fields are the same for both.
LevelListingWindow::LevelTexts TextsFor(EvaluationMode mode) {
    const bool print = mode == EvaluationMode::Print;
    return {Evaluation::MonthOverview, print ? kWindowPrint : kWindowView, print ? 11 : 24, kFrame1, nullptr, &kLabel1,
            kKontoblatt, &ViewMarks::MonthOverviewStale, ReturnView::MonthOverview, 1};
}

} // namespace

// TextsFor runs as a base initialiser argument, so the texts exist before PlanOverviewWindow is
// built. The two flags after the button texts are passed as false and true.
MonUeberForm::MonUeberForm(Session& session, Bookkeeping& books, StaleViews& views, EvaluationMode mode)
    : PlanOverviewWindow(session, books, views, mode, "MonUeberForm", TextsFor(mode), {kPlanen, kDrucken, false, true}) {
    // With every group level excluded the window opens ready for level 4;
    // otherwise OK waits for a level.
    StartWithLevel(CheckOnlyDetailLevel(books_) == 1 ? 4 : 0);
}

} // namespace velmora::ui
