/*
 * Builds the sums-and-balances window as a LevelListingWindow that is set up entirely by the
 * kTexts table: the evaluation, the caption, the optional check-box and label texts, and the
 * rebuild marker it watches. The base class does all of the listing work, and the constructor only
 * sizes the window and picks its starting level.
 */
#include "ui/SumSalForm.h"

#include "evaluations/sums_balances.h"
#include "model/session.h"
#include "posting/stale_views.h"

namespace velmora::ui {
namespace {

constexpr Text3 kWindowView{"Anschauen Summen und Salden", "View account sums and balances",
                            "Voir: Sommes et soldes"};
constexpr Text3 kLabel1{"&Monat:", "&Month:", "&Mois:"};
constexpr Text3 kZusfassBox{"Debitoren/Kreditorenkonten &zusammenfassen (Stufe 4)",
                            "&Summarize accounts receivable/payable (Level 4 only)",
                            "&Totaliser les comptes d\xE9" "biteur/cr\xE9" "ancier (niveau 4 seulement)"};

// The values are positional, so each one lands in the LevelTexts member at the same place;
// reordering them would attach a caption or marker to the wrong member.
const LevelListingWindow::LevelTexts kTexts{Evaluation::SumsBalances, kWindowView, 2, kDegreeOfDetail, &kZusfassBox,
                                            &kLabel1, kViewAccountSheet, &ViewMarks::BilanzNeedsRebuild,
                                            ReturnView::SumsBalances, kSumsOpeningDebit};

} // namespace

SumSalForm::SumSalForm(Session& session, Bookkeeping& books, StaleViews& views, EvaluationMode mode)
    : LevelListingWindow(session, books, views, mode, "SumSalForm", kTexts, nullptr) {
    resize(1100, 600);
    // Opens at level 4, the only level at which the summarising check box applies, as its caption
    // says.
    StartWithLevel(4);
}

} // namespace velmora::ui
