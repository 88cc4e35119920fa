/*
 * Opens the evaluation windows from an EvaluationDesk and connects their hooks back to the desk's
 * functions. OpenEvaluation picks the window for an Evaluation. The class listings share
 * ClassListingHooks, while sheets, journal, overviews, planning, VAT values and search each set
 * their own hooks. A print, export, plan or search hook is set only when the desk has the matching
 * function or data, so a window without it gets an empty hook. Each lambda holds its own copy of
 * the desk.
 */
#include "ui/EvaluationWindows.h"

#include "evaluations/account_sheet.h"
#include "output/listing_export.h"
#include "output/listing_printout.h"
#include "evaluations/listing_status.h"
#include "evaluations/search_form.h"
#include "evaluations/sheet_view.h"
#include "model/bookkeeping.h"
#include "model/posting_index.h"
#include "model/session.h"
#include "posting/memo_editor.h"
#include "posting/stale_views.h"
#include "ui/AccountListOpeners.h"
#include "ui/AnschKontoForm.h"
#include "ui/BilanzForm.h"
#include "ui/BuchSuchForm.h"
#include "ui/JahrUeberForm.h"
#include "ui/JournalForm.h"
#include "ui/Kontoblatt.h"
#include "ui/LAMonInputForm.h"
#include "ui/PlanKtoForm.h"
#include "ui/MemoForm.h"
#include "ui/MonEinAusForm.h"
#include "ui/MonUeberForm.h"
#include "ui/SumSalForm.h"
#include "ui/UstVorShoForm.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace velmora::ui {
namespace {

// The account-sheet dialog; the sheet's postings return to whatever
// opened it (PostingOrigin, set by the caller).
QWidget* OpenAccountSheets(const EvaluationDesk& desk, EvaluationMode mode) {
    // The selection's account list opener is attached only after the selection exists, because the
    // opener is made for that window.
    AnschKontoForm* selection =
        ShowAccountSheetSelection(desk.session, desk.books, desk.views, desk.mainWindow, desk.workspace, mode);
    selection->SetAccountListOpener(AccountListOpener(desk.session, desk.books, desk.mainWindow, *selection));
    // Adding, changing and copying from a sheet go through the posting form.
    QObject::connect(selection, &AnschKontoForm::sheetOpened, selection, [desk](Kontoblatt* sheet) {
        Kontoblatt::Hooks hooks;
        // A new posting refers to no existing posting, so its number is 0.
        hooks.AddPosting = [desk] { desk.OpenPostingForm(PostingCaller::AccountSheet, PostingFormUse::NewPostings, 0); };
        hooks.EditPosting = [desk](std::int32_t n) {
            desk.OpenPostingForm(PostingCaller::AccountSheet, PostingFormUse::EditOne, n);
        };
        hooks.CopyPosting = [desk](std::int32_t n) {
            desk.OpenPostingForm(PostingCaller::AccountSheet, PostingFormUse::CopyOne, n);
        };
        hooks.CancelPostingForm = desk.CancelPostingForm;
        // The search hook is set only when there are search values, because OpenPostingSearch
        // dereferences them.
        if (desk.searchValues != nullptr)
            hooks.Search = [desk, sheet](bool allAccounts) {
                SearchOrigin origin;
                origin.FromSheet = true;
                origin.SearchAll = allAccounts;
                origin.Sheet = sheet->View().Selection();
                OpenPostingSearch(desk, origin, sheet);
            };
        // A memo confirmed from the sheet flags its posting at once, and
        // the sheet's line shows the flag.
        hooks.OpenMemo = [desk, sheet](std::int32_t n) {
            const auto flag = MemoForm::EditPostingMemo(desk.session, desk.books, MemoCaller::AccountSheet, n, sheet);
            // The optional is empty when the memo was not confirmed, and then the sheet's line is
            // left as it was.
            if (flag) sheet->ShowMemoMark(*flag);
        };
        if (desk.PrintListing)
            hooks.Print = [desk, sheet](const Listing& listing) {
                desk.PrintListing(Evaluation::AccountSheet, listing, sheet->PrintDetail());
            };
        sheet->SetHooks(hooks);
    });
    // Chosen for a printout or an export: the sheet goes there without being shown.
    QObject::connect(selection, &AnschKontoForm::outputChosen, selection, [desk, selection] {
        const bool print = selection->Mode() == EvaluationMode::Print && desk.PrintListing;
        const bool export_ = selection->Mode() == EvaluationMode::Export && desk.ExportListing;
        // Nothing is built unless the mode asks for an output the desk can give.
        if (!print && !export_) return;
        // The sheet is built once and serves both the printout and the export.
        const Listing sheet = BuildAccountSheet(desk.session, desk.books, selection->Chosen());
        if (print) desk.PrintListing(Evaluation::AccountSheet, sheet, CaptionDetail(sheet));
        if (!export_) return;
        // An export first reports the listing's status and goes on only when it is Ready. The
        // printout is handed over without that check.
        TellListingStatus(desk.session, sheet.Status);
        if (sheet.Status == ListingStatus::Ready) desk.ExportListing(SubjectOf(selection->Chosen()), &sheet);
    });
    return selection;
}

// A class listing's line opens its account's sheet; the listing has set
// itself as the view postings made there return to.
ListingWindow::Hooks ClassListingHooks(const EvaluationDesk& desk, Evaluation evaluation, ListingWindow* window) {
    ListingWindow::Hooks hooks;
    // The hook takes no line; it always opens the account-sheet selection in View mode.
    hooks.OpenAccountSheet = [desk] { OpenAccountSheets(desk, EvaluationMode::View); };
    if (desk.PrintListing)
        hooks.Print = [desk, evaluation, window](const Listing& listing) {
            desk.PrintListing(evaluation, listing, window->PrintDetail());
        };
    if (desk.ExportListing)
        hooks.Export = [desk, window](const Listing& listing) { desk.ExportListing(window->ExportWhat(), &listing); };
    return hooks;
}

QWidget* OpenJournal(const EvaluationDesk& desk, EvaluationMode mode) {
    auto* journal = new JournalForm(desk.session, desk.books, desk.views, mode);
    JournalForm::Hooks hooks;
    hooks.EditPosting = [desk](std::int32_t n) { desk.OpenPostingForm(PostingCaller::Journal, PostingFormUse::EditOne, n); };
    hooks.CancelPostingForm = desk.CancelPostingForm;
    hooks.OpenMemo = [desk, journal](std::int32_t n) {
        // A memo not confirmed changes nothing. A confirmed one marks the journal stale, and
        // Returned lets it show the change.
        if (!MemoForm::EditPostingMemo(desk.session, desk.books, MemoCaller::Journal, n, journal)) return;
        desk.views.Mark(StaleView::Journal);
        journal->Returned();
    };
    hooks.AccountList = AccountListOpener(desk.session, desk.books, desk.mainWindow, *journal);
    if (desk.PrintListing)
        hooks.Print = [desk, journal](const Listing& listing) {
            desk.PrintListing(Evaluation::Journal, listing, journal->PrintDetail());
        };
    if (desk.ExportListing)
        hooks.Export = [desk, journal](const Listing& listing) { desk.ExportListing(journal->ExportWhat(), &listing); };
    journal->SetHooks(hooks);
    ShowListing(*journal, desk.mainWindow, desk.workspace);
    return journal;
}

// The overviews plan an account through the planning window, and open an
// account's planning memo from their "M" column; a memo added or deleted
// shows at once.
QWidget* OpenPlanOverview(const EvaluationDesk& desk, PlanOverviewWindow* overview, ReturnView view, MemoCaller caller,
                          StaleView stale, Evaluation evaluation) {
    // The overviews get the class listing hooks first; the plan hooks below are added to them.
    overview->SetHooks(ClassListingHooks(desk, evaluation, overview));
    PlanOverviewWindow::PlanHooks hooks;
    if (desk.PlanAccount) hooks.PlanAccount = [desk, view](std::int32_t number) { desk.PlanAccount(view, number); };
    hooks.AskLastCompleteMonth = desk.AskLastCompleteMonth;
    hooks.OpenPlanningMemo = [desk, overview, caller, stale](int position) {
        if (!MemoForm::EditPlanningMemo(desk.session, desk.books, caller, position, overview)) return;
        // The stale mark and Returned make the memo column show the added or deleted memo without
        // reopening the overview.
        desk.views.Mark(stale);
        overview->Returned();
    };
    overview->SetPlanHooks(hooks);
    ShowListing(*overview, desk.mainWindow, desk.workspace);
    // Start runs only after the window is shown and all its hooks are set.
    overview->Start();
    return overview;
}

} // namespace

void AskLastCompleteMonth(const EvaluationDesk& desk, QWidget* parent) {
    LAMonInputForm::AskLastCompleteMonth(desk.session, desk.books, parent);
}

QWidget* OpenAccountPlanning(const EvaluationDesk& desk, bool takeOver, const std::string& accountNumber,
                             QWidget* returnTo) {
    auto* planning = new PlanKtoForm(desk.session, desk.books, desk.views,
                                     takeOver ? PlanKtoForm::Use::TakeOver : PlanKtoForm::Use::Browse, accountNumber);
    PlanKtoForm::Hooks hooks;
    hooks.AccountList = AccountListOpener(desk.session, desk.books, desk.mainWindow, *planning);
    hooks.EditMemo = [desk, planning](int position) {
        return MemoForm::EditPlanningMemo(desk.session, desk.books, MemoCaller::AccountPlanning, position, planning);
    };
    hooks.AccountSheet = [desk](std::int32_t number) {
        // The account number is put in the input and the return view set before the selection
        // opens. The sheet then starts at that account, and postings made there return to the
        // planning window.
        desk.books.Views.AccountNumberInput = std::to_string(number);
        desk.views.Origin.ReturnView = ReturnView::AccountPlanning;
        OpenAccountSheets(desk, EvaluationMode::View);
    };
    hooks.AskLastCompleteMonth = [desk, planning] { AskLastCompleteMonth(desk, planning); };
    planning->SetHooks(hooks);
    // Postings changed on the account's sheet: its actual figures are summed again.
    const int subscription = desk.views.Subscribe([planning](StaleView view) {
        if (view == StaleView::AccountSheet) planning->PostingsChanged();
    });
    // The views object is reached by its address, so it must outlive the planning window.
    QObject::connect(planning, &PlanKtoForm::closed, planning, [views = &desk.views, subscription, returnTo] {
        views->Unsubscribe(subscription);
        if (returnTo == nullptr) return;
        // When there is a returnTo, it is re-enabled, shown and activated again.
        returnTo->setEnabled(true);
        returnTo->show();
        returnTo->activateWindow();
        // An overview beneath counts anew when the input made it stale.
        if (auto* overview = qobject_cast<ListingWindow*>(returnTo)) overview->Returned();
    });
    planning->setAttribute(Qt::WA_DeleteOnClose);
    ShowListingWindow(*planning, desk.workspace);
    return planning;
}

QWidget* OpenVatValues(const EvaluationDesk& desk) {
    auto* values = new UstVorShoForm(desk.session, desk.books, desk.views);
    UstVorShoForm::Hooks hooks;
    hooks.EditPosting = [desk](std::int32_t n) {
        desk.OpenPostingForm(PostingCaller::VatValues, PostingFormUse::EditOne, n);
    };
    hooks.CancelPostingForm = desk.CancelPostingForm;
    if (desk.PrintVatValues)
        hooks.Print = [desk, values](const Listing& listing) { desk.PrintVatValues(listing, values->PrintDetail()); };
    values->SetHooks(hooks);
    ShowListing(*values, desk.mainWindow, desk.workspace);
    return values;
}

QWidget* OpenPostingSearch(const EvaluationDesk& desk, const SearchOrigin& origin, QWidget* returnTo) {
    // Both searchValues and returnTo must be set. The first is dereferenced here, and returnTo's
    // parent is read below.
    auto* search = new BuchSuchForm(desk.session, desk.books, desk.views, *desk.searchValues, origin);
    BuchSuchForm::Hooks hooks;
    hooks.EditPosting = [desk](std::int32_t n) {
        desk.OpenPostingForm(PostingCaller::PostingSearch, PostingFormUse::EditOne, n);
    };
    hooks.CopyPosting = [desk](std::int32_t n) {
        desk.OpenPostingForm(PostingCaller::PostingSearch, PostingFormUse::CopyOne, n);
    };
    hooks.OpenMemo = [desk, search](std::int32_t n) {
        // The hook only tells whether the memo was confirmed.
        return MemoForm::EditPostingMemo(desk.session, desk.books, MemoCaller::PostingSearch, n, search).has_value();
    };
    hooks.CancelPostingForm = desk.CancelPostingForm;
    search->SetHooks(hooks);
    // The sheet makes way for the search and comes back when it closes,
    // showing the hit last selected.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(returnTo->parentWidget()); frame != nullptr && desk.workspace) {
        frame->hide();
        // The connection's context is the frame, so the handler runs only while the frame still
        // exists.
        QObject::connect(search, &ListingWindow::closed, frame, [frame, workspace = desk.workspace, returnTo] {
            frame->showMaximized();
            workspace->setActiveSubWindow(frame);
            // Switching sub-windows is no activation of the window itself.
            if (auto* sheet = qobject_cast<ListingWindow*>(returnTo)) sheet->Returned();
        });
    }
    ShowListing(*search, returnTo, desk.workspace);
    return search;
}

QWidget* OpenEvaluation(const EvaluationDesk& desk, Evaluation evaluation, EvaluationMode mode) {
    // The class listings read the balances by account: the index in account order first.
    EnsureAccountOrder(desk.session, desk.books);
    ListingWindow* window = nullptr;
    switch (evaluation) {
    case Evaluation::AccountSheet:
        // Opened from the main menu, the sheet's return view and posting caller are reset to the
        // main menu.
        desk.views.Origin.ReturnView = ReturnView::MainMenu;
        desk.views.Origin.PostingCaller = PostingCaller::MainMenu;
        return OpenAccountSheets(desk, mode);
    case Evaluation::Journal: return OpenJournal(desk, mode);
    case Evaluation::BalanceSheet: window = new BilanzForm(desk.session, desk.books, desk.views, mode); break;
    case Evaluation::SumsBalances: window = new SumSalForm(desk.session, desk.books, desk.views, mode); break;
    case Evaluation::MonthlyFigures: window = new MonEinAusForm(desk.session, desk.books, desk.views, mode); break;
    case Evaluation::YearOverview:
        return OpenPlanOverview(desk, new JahrUeberForm(desk.session, desk.books, desk.views, mode),
                                ReturnView::YearOverview, MemoCaller::YearOverview, StaleView::YearOverview,
                                Evaluation::YearOverview);
    case Evaluation::MonthOverview:
        return OpenPlanOverview(desk, new MonUeberForm(desk.session, desk.books, desk.views, mode),
                                ReturnView::MonthOverview, MemoCaller::MonthOverview, StaleView::MonthOverview,
                                Evaluation::MonthOverview);
    }
    // Only BalanceSheet, SumsBalances and MonthlyFigures reach this shared wiring. The other cases
    // return above.
    window->SetHooks(ClassListingHooks(desk, evaluation, window));
    ShowListing(*window, desk.mainWindow, desk.workspace);
    return window;
}

} // namespace velmora::ui
