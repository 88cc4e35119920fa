#pragma once
// Opening an evaluation's window for an output: to show, print or export
// it. The main menu's entries and toolbar buttons come here, each naming
// the evaluation and the output it wants; the windows get their hooks to
// the account sheet and the posting form here too.
#include "model/callers.h"
#include "model/report_key.h"
#include "posting/posting_form_request.h"

#include <cstdint>
#include <functional>
#include <string>

class QMdiArea;
class QWidget;

namespace velmora {
struct Bookkeeping;
struct ExportSubject;
struct Listing;
struct SearchOrigin;
struct SearchValues;
struct Session;
class StaleViews;
}

namespace velmora::ui {

struct EvaluationDesk {
    Session& session;
    Bookkeeping& books;
    StaleViews& views;
    QWidget* mainWindow;  // shown again when an evaluation window closes
    QMdiArea* workspace;  // where the windows go; nullptr: windows of their own
    // The posting form for one of the evaluation's postings, handing
    // control back to the evaluation's window.
    std::function<void(PostingCaller caller, PostingFormUse use, std::int32_t number)> OpenPostingForm;
    std::function<void()> CancelPostingForm;
    // What the search window was given last, kept while the program runs.
    SearchValues* searchValues = nullptr;
    // The planning window for an account, opened from an overview (`overview`
    // says which, to be shown again when it closes); unset, the overviews'
    // PlanenCtrl stays disabled.
    std::function<void(ReturnView overview, std::int32_t accountNumber)> PlanAccount = {};
    // The dialog of the last complete month, shown modally; unset, the
    // overviews open without asking.
    std::function<void()> AskLastCompleteMonth = {};
    // A listing printed as the evaluation's printout, previewed first;
    // unset, the windows' Drucken stays disabled.
    // `detail`: what the title line names besides the report.
    std::function<void(Evaluation evaluation, const Listing& listing, const std::string& detail)> PrintListing = {};
    // The export window for a report: the listing a window built for it
    // (nullptr for the reports of the books themselves); unset, OK in
    // export mode does nothing.
    std::function<void(const ExportSubject& subject, const Listing* listing)> ExportListing = {};
    // The VAT pre-declaration's values printed.
    std::function<void(const Listing& listing, const std::string& detail)> PrintVatValues = {};
};

// The window opened: the listing window, or the account sheet's selection dialog.
QWidget* OpenEvaluation(const EvaluationDesk& desk, Evaluation evaluation, EvaluationMode mode);

// The planning window of one account (`accountNumber`, "" for none), or
// for the take-over of budgets as estimates; `returnTo` shows again when
// it closes.
QWidget* OpenAccountPlanning(const EvaluationDesk& desk, bool takeOver, const std::string& accountNumber,
                             QWidget* returnTo);
// The question for the last complete month, the structure saved after it.
void AskLastCompleteMonth(const EvaluationDesk& desk, QWidget* parent);

// The VAT pre-declaration's values; a tax posting to correct opens in the
// posting form, which hands control back to the values.
QWidget* OpenVatValues(const EvaluationDesk& desk);

// The search window, over all postings from the main window, or from an
// account sheet (`returnTo`, shown again when the search closes).
QWidget* OpenPostingSearch(const EvaluationDesk& desk, const SearchOrigin& origin, QWidget* returnTo);

} // namespace velmora::ui
