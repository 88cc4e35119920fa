#include "ui/MonEinAusForm.h"

#include "evaluations/monthly_figures.h"
#include "evaluations/period_months.h"
#include "model/bookkeeping.h"
#include "model/session.h"
#include "posting/stale_views.h"
#include "ui/HelpDesk.h"
#include "ui/QtText.h"

#include <QHBoxLayout>

namespace velmora::ui {
namespace {

constexpr long kMonthlyHelpTopic = 2;

constexpr Text3 kWindowView{"Anschauen: Aufw\xE4nde und Ertr\xE4ge eines Monats",
                            "View expenditure and revenue of a month", "Voir: D\xE9penses et revenu mensuels"};
constexpr Text3 kLabel1{"&Monat:", "Month:", "Mois:"};
constexpr Text3 kFrame1{"Detaillierungsgrad", "Degree of detail", "Degr\xE9 de d\xE9tail"};
constexpr Text3 kKontoblatt{"&Kontoblatt sehen/\xE4ndern", "&View/edit account sheet", "&Voir/modifier compte"};

const LevelListingWindow::LevelTexts kTexts{kFrame1, nullptr, kKontoblatt,
                                              &ViewMarks::MonEinAusNeedsRebuild, ReturnView::MonthlyFigures};

} // namespace

MonEinAusForm::MonEinAusForm(Session& session, Bookkeeping& books, StaleViews& views, EvaluationMode mode,
                             QWidget* parent)
    : LevelListingWindow(session, books, views, mode, "MonEinAusForm", kTexts, parent),
      selection_(std::make_unique<MonthlySelection>()) {
    LayOutChoices(MonthChoice(kLabel1));
    SetLevelCaptions();
    setWindowTitle(ToQt(session_.Text(kWindowView)));
    // With every group level excluded the window opens ready for level 4;
    // otherwise OK waits for a level.
    StartWithLevel(CheckOnlyDetailLevel(books_) == 1 ? 4 : 0);
    HelpDesk::SetHelpTopic(*this, kMonthlyHelpTopic);
}

MonEinAusForm::~MonEinAusForm() = default;

bool MonEinAusForm::Prepare() {
    *selection_ = PrepareMonthlyFigures(session_, books_, {ChosenMonth(), detailLevel_});
    if (selection_->ErrorField == 0) return true;
    ChoiceFocus()->setFocus();
    return false;
}

Listing MonEinAusForm::Build() { return BuildMonthlyFigures(session_, books_, *selection_); }

MonEinAusForm* ShowMonthlyFigures(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent,
                                  QMdiArea* workspace) {
    auto* form = new MonEinAusForm(session, books, views);
    ShowListing(*form, parent, workspace);
    return form;
}

} // namespace velmora::ui
