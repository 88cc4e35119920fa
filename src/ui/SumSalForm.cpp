#include "ui/SumSalForm.h"

#include "evaluations/sums_balances.h"
#include "model/bookkeeping.h"
#include "model/session.h"
#include "posting/stale_views.h"
#include "ui/HelpDesk.h"
#include "ui/QtText.h"

#include <QHBoxLayout>

namespace velmora::ui {
namespace {

constexpr long kSumsHelpTopic = 2;

constexpr Text3 kWindowView{"Anschauen Summen und Salden", "View account sums and balances",
                            "Voir: Sommes et soldes"};
constexpr Text3 kLabel1{"&Monat:", "&Month:", "&Mois:"};
constexpr Text3 kFrame1{"Detaillierungsgrad", "Degree of detail:", "Degr\xE9 de d\xE9tail:"};
constexpr Text3 kZusfassBox{"Debitoren/Kreditorenkonten &zusammenfassen (Stufe 4)",
                            "&Summarize accounts receivable/payable (Level 4 only)",
                            "&Totaliser les comptes d\xE9" "biteur/cr\xE9" "ancier (niveau 4 seulement)"};
constexpr Text3 kKontoblatt{"&Kontoblatt sehen/\xE4ndern", "&View account sheet", "&Voir feuille de compte"};

const LevelListingWindow::LevelTexts kTexts{kFrame1, &kZusfassBox, kKontoblatt,
                                              &ViewMarks::BilanzNeedsRebuild, ReturnView::SumsBalances};

} // namespace

SumSalForm::SumSalForm(Session& session, Bookkeeping& books, StaleViews& views, EvaluationMode mode, QWidget* parent)
    : LevelListingWindow(session, books, views, mode, "SumSalForm", kTexts, parent),
      selection_(std::make_unique<SumsSelection>()) {
    LayOutChoices(MonthChoice(kLabel1));
    SetLevelCaptions();
    setWindowTitle(ToQt(session_.Text(kWindowView)));
    resize(1100, 600);
    StartWithLevel(4);
    HelpDesk::SetHelpTopic(*this, kSumsHelpTopic);
}

SumSalForm::~SumSalForm() = default;

bool SumSalForm::Prepare() {
    *selection_ = PrepareSumsBalances(session_, books_, {ChosenMonth(), detailLevel_, summarize_});
    if (selection_->ErrorField == 0) return true;
    ChoiceFocus()->setFocus();
    return false;
}

Listing SumSalForm::Build() {
    SumsBalances sums = BuildSumsBalances(session_, books_, *selection_);
    // The structure keeps the line counts of the listing for the printouts.
    KeepLineCountsForPrintouts(books_, sums.LineCounts);
    return sums;
}

// The first figures are in view, not the names alone.
int SumSalForm::FirstCurrentColumn() const { return kSumsOpeningDebit; }

SumSalForm* ShowSumsBalances(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent,
                             QMdiArea* workspace) {
    auto* form = new SumSalForm(session, books, views);
    ShowListing(*form, parent, workspace);
    return form;
}

} // namespace velmora::ui
