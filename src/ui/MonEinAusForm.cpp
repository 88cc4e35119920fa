/*
 * Builds the monthly income and expenses window on LevelListingWindow from one constant set of
 * texts. The base class does the listing and the level handling, so the constructor only picks the
 * level the window starts at.
 */
#include "ui/MonEinAusForm.h"

#include "evaluations/period_months.h"
#include "model/bookkeeping.h"
#include "model/session.h"
#include "posting/stale_views.h"

namespace velmora::ui {
namespace {

constexpr Text3 kWindowView{"Anschauen: Aufw\xE4nde und Ertr\xE4ge eines Monats",
                            "View expenditure and revenue of a month", "Voir: D\xE9penses et revenu mensuels"};
constexpr Text3 kLabel1{"&Monat:", "Month:", "Mois:"};
constexpr Text3 kFrame1{"Detaillierungsgrad", "Degree of detail", "Degr\xE9 de d\xE9tail"};
constexpr Text3 kKontoblatt{"&Kontoblatt sehen/\xE4ndern", "&View/edit account sheet", "&Voir/modifier compte"};

// The fields follow the order of LevelListingWindow::LevelTexts. Here one caption serves every
// mode, whereas the month overview picks its texts by mode.
const LevelListingWindow::LevelTexts kTexts{Evaluation::MonthlyFigures, kWindowView, 2, kFrame1, nullptr,
                                            &kLabel1, kKontoblatt, &ViewMarks::MonEinAusNeedsRebuild,
                                            ReturnView::MonthlyFigures, 1};

} // namespace

// The mode defaults to View in the header. The last base argument is null.
MonEinAusForm::MonEinAusForm(Session& session, Bookkeeping& books, StaleViews& views, EvaluationMode mode)
    : LevelListingWindow(session, books, views, mode, "MonEinAusForm", kTexts, nullptr) {
    // With every group level excluded the window opens ready for level 4;
    // otherwise OK waits for a level.
    StartWithLevel(CheckOnlyDetailLevel(books_) == 1 ? 4 : 0);
}

} // namespace velmora::ui
