#include "ui/EvaluationWindows.h"

#include "model/bookkeeping.h"
#include "model/posting_index.h"
#include "model/session.h"
#include "posting/memo_editor.h"
#include "posting/stale_views.h"
#include "ui/AccountListOpeners.h"
#include "ui/AnschKontoForm.h"
#include "ui/BilanzForm.h"
#include "ui/JahrUeberForm.h"
#include "ui/JournalForm.h"
#include "ui/Kontoblatt.h"
#include "ui/MemoForm.h"
#include "ui/MonEinAusForm.h"
#include "ui/MonUeberForm.h"
#include "ui/SumSalForm.h"

namespace velmora::ui {
namespace {

// The account-sheet dialog; the sheet's postings return to whatever
// opened it (PostingOrigin, set by the caller).
QWidget* OpenAccountSheets(const EvaluationDesk& desk, EvaluationMode mode) {
    AnschKontoForm* selection =
        ShowAccountSheetSelection(desk.session, desk.books, desk.views, desk.mainWindow, desk.workspace, mode);
    selection->SetAccountListOpener(AccountListOpener(desk.session, desk.books, desk.mainWindow, *selection));
    // Adding, changing and copying from a sheet go through the posting form.
    QObject::connect(selection, &AnschKontoForm::sheetOpened, selection, [desk](Kontoblatt* sheet) {
        Kontoblatt::Hooks hooks;
        hooks.AddPosting = [desk] { desk.OpenPostingForm(PostingCaller::AccountSheet, PostingFormUse::NewPostings, 0); };
        hooks.EditPosting = [desk](std::int32_t n) {
            desk.OpenPostingForm(PostingCaller::AccountSheet, PostingFormUse::EditOne, n);
        };
        hooks.CopyPosting = [desk](std::int32_t n) {
            desk.OpenPostingForm(PostingCaller::AccountSheet, PostingFormUse::CopyOne, n);
        };
        hooks.CancelPostingForm = desk.CancelPostingForm;
        // A memo confirmed from the sheet flags its posting at once, and
        // the sheet's line shows the flag.
        hooks.OpenMemo = [desk, sheet](std::int32_t n) {
            const auto flag = MemoForm::EditPostingMemo(desk.session, desk.books, MemoCaller::AccountSheet, n, sheet);
            if (flag) sheet->ShowMemoMark(*flag);
        };
        sheet->SetHooks(hooks);
    });
    return selection;
}

// A class listing's line opens its account's sheet; the listing has set
// itself as the view postings made there return to.
ListingWindow::Hooks ClassListingHooks(const EvaluationDesk& desk) {
    ListingWindow::Hooks hooks;
    hooks.OpenAccountSheet = [desk] { OpenAccountSheets(desk, EvaluationMode::View); };
    return hooks;
}

QWidget* OpenJournal(const EvaluationDesk& desk, EvaluationMode mode) {
    auto* journal = new JournalForm(desk.session, desk.books, desk.views, mode);
    JournalForm::Hooks hooks;
    hooks.EditPosting = [desk](std::int32_t n) { desk.OpenPostingForm(PostingCaller::Journal, PostingFormUse::EditOne, n); };
    hooks.CancelPostingForm = desk.CancelPostingForm;
    hooks.OpenMemo = [desk, journal](std::int32_t n) {
        if (!MemoForm::EditPostingMemo(desk.session, desk.books, MemoCaller::Journal, n, journal)) return;
        desk.views.Mark(StaleView::Journal);
        journal->Returned();
    };
    hooks.AccountList = AccountListOpener(desk.session, desk.books, desk.mainWindow, *journal);
    journal->SetHooks(hooks);
    ShowListing(*journal, desk.mainWindow, desk.workspace);
    return journal;
}

// The overviews plan an account through the planning window, and open an
// account's planning memo from their "M" column; a memo added or deleted
// shows at once.
QWidget* OpenPlanOverview(const EvaluationDesk& desk, PlanOverviewWindow* overview, ReturnView view, MemoCaller caller,
                          StaleView stale) {
    overview->SetHooks(ClassListingHooks(desk));
    PlanOverviewWindow::PlanHooks hooks;
    if (desk.PlanAccount) hooks.PlanAccount = [desk, view](std::int32_t number) { desk.PlanAccount(view, number); };
    hooks.AskLastCompleteMonth = desk.AskLastCompleteMonth;
    hooks.OpenPlanningMemo = [desk, overview, caller, stale](int position) {
        if (!MemoForm::EditPlanningMemo(desk.session, desk.books, caller, position, overview)) return;
        desk.views.Mark(stale);
        overview->Returned();
    };
    overview->SetPlanHooks(hooks);
    ShowListing(*overview, desk.mainWindow, desk.workspace);
    overview->Start();
    return overview;
}

} // namespace

QWidget* OpenEvaluation(const EvaluationDesk& desk, Evaluation evaluation, EvaluationMode mode) {
    // The class listings read the balances by account: the index in account order first.
    EnsureAccountOrder(desk.session, desk.books);
    ListingWindow* window = nullptr;
    switch (evaluation) {
    case Evaluation::AccountSheet:
        desk.views.Origin.ReturnView = ReturnView::MainMenu;
        desk.views.Origin.PostingCaller = PostingCaller::MainMenu;
        return OpenAccountSheets(desk, mode);
    case Evaluation::Journal: return OpenJournal(desk, mode);
    case Evaluation::BalanceSheet: window = new BilanzForm(desk.session, desk.books, desk.views, mode); break;
    case Evaluation::SumsBalances: window = new SumSalForm(desk.session, desk.books, desk.views, mode); break;
    case Evaluation::MonthlyFigures: window = new MonEinAusForm(desk.session, desk.books, desk.views, mode); break;
    case Evaluation::YearOverview:
        return OpenPlanOverview(desk, new JahrUeberForm(desk.session, desk.books, desk.views, mode),
                                ReturnView::YearOverview, MemoCaller::YearOverview, StaleView::YearOverview);
    case Evaluation::MonthOverview:
        return OpenPlanOverview(desk, new MonUeberForm(desk.session, desk.books, desk.views, mode),
                                ReturnView::MonthOverview, MemoCaller::MonthOverview, StaleView::MonthOverview);
    }
    window->SetHooks(ClassListingHooks(desk));
    ShowListing(*window, desk.mainWindow, desk.workspace);
    return window;
}

} // namespace velmora::ui
