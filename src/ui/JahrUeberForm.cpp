/*
 * Sets up the planning's year overview as a PlanOverviewWindow. TextsFor bundles, for the chosen
 * mode, the evaluation, the captions, the stale mark and the return view; the buttons are plan and
 * print, and the window starts at level 4.
 */
#include "ui/JahrUeberForm.h"

#include "model/bookkeeping.h"
#include "model/session.h"
#include "posting/stale_views.h"

namespace velmora::ui {
namespace {

constexpr Text3 kWindowView{"Anschauen Jahres\xFC" "bersicht", "View yearly planning report",
                            "Rapport annuel de planification"};
constexpr Text3 kWindowPrint{"Drucken Jahres\xFC" "bersicht", "Print yearly planning report",
                             "Impression du rapport annuel de planification"};
constexpr Text3 kFrame1{"Detaillierungsgrad", "Degree of detail:", "Degree de d\xE9tail:"};
constexpr Text3 kKontoblatt{"Kontoblatt &sehen/\xE4ndern", "&View/edit account", "&Voir/modifier compte"};
constexpr Text3 kPlanen{"Konto &Planen", "&Plan account", "&Planifier compte"};
constexpr Text3 kDrucken{"Drucken", "&Print", "&Imprimer"};

LevelListingWindow::LevelTexts TextsFor(EvaluationMode mode) {
    const bool print = mode == EvaluationMode::Print;
    // Only the window title and the number after it differ between viewing and printing; every
    // other part of the bundle is the same for both modes.
    return {Evaluation::YearOverview, print ? kWindowPrint : kWindowView, print ? 11 : 22, kFrame1, nullptr, nullptr,
            kKontoblatt, &ViewMarks::YearOverviewStale, ReturnView::YearOverview, 1};
}

} // namespace

JahrUeberForm::JahrUeberForm(Session& session, Bookkeeping& books, StaleViews& views, EvaluationMode mode)
    : PlanOverviewWindow(session, books, views, mode, "JahrUeberForm", TextsFor(mode), {kPlanen, kDrucken, true, false}) {
    StartWithLevel(4);
}

} // namespace velmora::ui
