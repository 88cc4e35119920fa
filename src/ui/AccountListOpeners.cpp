/*
 * Wires each form that asks for an account number to the account list that the main window keeps.
 * A shared template builds the callback: it guards the form with a QPointer, asks a per-form
 * function which caller to report to the list, and passes the number picked back through another
 * per-form function. Most forms report a fixed caller, while the journal reports whatever its own
 * state says. The posting form instead gets three hooks, to open, enable and hide the list.
 */
#include "ui/AccountListOpeners.h"

#include "ui/AnschKontoForm.h"
#include "ui/AutoBuDefForm.h"
#include "ui/BuchenForm.h"
#include "ui/JournalForm.h"
#include "ui/KontenlisteForm.h"
#include "ui/PeribuDefForm.h"
#include "ui/PlanKtoForm.h"
#include "ui/UstVordeForm.h"
#include "ui/StaBuDefForm.h"

#include <QPointer>
#include <string>

namespace velmora::ui {
namespace {

// The list beside `form`, told who asks (which the form may only know
// when the list opens) and handing the number picked to the form.
template <class Form>
std::function<void()> OpenerBeside(Session& session, Bookkeeping& books, QWidget* owner, Form& form,
                                   std::function<AccountListCaller(const Form&)> caller,
                                   std::function<void(Form&, std::int32_t)> take) {
    // The QPointer turns null once the form is destroyed. It is checked both when the list opens
    // and when a number comes back, so a list left open never reaches a deleted form.
    QPointer<Form> guarded(&form);
    // session and books are captured by reference and must outlive the returned function; caller
    // and take are moved in, so each opener owns its own copies.
    return [&session, &books, owner, guarded, caller = std::move(caller), take = std::move(take)] {
        if (!guarded) return;
        ShowAccountList(session, books, owner, guarded,
                        {caller(*guarded), false, [guarded, take](std::int32_t number) {
                             if (guarded) take(*guarded, number);
                         }});
    };
}

// Adapts a fixed caller to the per-form function that OpenerBeside expects, for the forms whose
// caller never depends on their state.
template <class Form>
std::function<AccountListCaller(const Form&)> Always(AccountListCaller caller) {
    return [caller](const Form&) { return caller; };
}

} // namespace

// The posting form keeps the list beside itself and enables it only while
// one of its account fields has the focus.
void ConnectAccountList(Session& session, Bookkeeping& books, QWidget* owner, BuchenForm& form) {
    BuchenForm::AccountListHooks hooks;
    // The posting form always reports PostingForm as its caller, which is what Enable and Hide
    // check below.
    hooks.Open = OpenerBeside<BuchenForm>(session, books, owner, form, Always<BuchenForm>(AccountListCaller::PostingForm),
                                          [](BuchenForm& f, std::int32_t number) { f.TakeAccountNumber(number); });
    // Enable and Hide act only on a visible list that the posting form itself opened. A list
    // opened by another form, or no list at all (AccountListOf returning null), is left alone.
    hooks.Enable = [owner](bool enabled) {
        KontenlisteForm* list = AccountListOf(owner);
        if (list != nullptr && list->isVisible() && list->Caller() == AccountListCaller::PostingForm)
            list->setEnabled(enabled);
    };
    hooks.Hide = [owner] {
        KontenlisteForm* list = AccountListOf(owner);
        if (list != nullptr && list->isVisible() && list->Caller() == AccountListCaller::PostingForm) list->PutAway();
    };
    form.SetAccountListHooks(std::move(hooks));
}

std::function<void()> AccountListOpener(Session& session, Bookkeeping& books, QWidget* owner, AnschKontoForm& selection) {
    // This form's field takes text, so the number is converted with std::to_string; the definition
    // forms take the integer.
    return OpenerBeside<AnschKontoForm>(
        session, books, owner, selection, Always<AnschKontoForm>(AccountListCaller::SheetSelection),
        [](AnschKontoForm& f, std::int32_t number) { f.TakeAccountNumber(std::to_string(number)); });
}

// The journal takes a number only into its account range fields; the list
// is told which of them asked (or that none did).
std::function<void()> AccountListOpener(Session& session, Bookkeeping& books, QWidget* owner, JournalForm& journal) {
    return OpenerBeside<JournalForm>(
        session, books, owner, journal, [](const JournalForm& j) { return j.AccountListCaller(); },
        [](JournalForm& j, std::int32_t number) { j.TakeAccountNumber(std::to_string(number)); });
}

std::function<void()> AccountListOpener(Session& session, Bookkeeping& books, QWidget* owner, StaBuDefForm& definition) {
    return OpenerBeside<StaBuDefForm>(session, books, owner, definition,
                                      Always<StaBuDefForm>(AccountListCaller::StandardDefinition),
                                      [](StaBuDefForm& f, std::int32_t number) { f.TakeAccountNumber(number); });
}

std::function<void()> AccountListOpener(Session& session, Bookkeeping& books, QWidget* owner, AutoBuDefForm& definition) {
    return OpenerBeside<AutoBuDefForm>(session, books, owner, definition,
                                       Always<AutoBuDefForm>(AccountListCaller::AutomaticDefinition),
                                       [](AutoBuDefForm& f, std::int32_t number) { f.TakeAccountNumber(number); });
}

std::function<void()> AccountListOpener(Session& session, Bookkeeping& books, QWidget* owner, PeribuDefForm& definition) {
    return OpenerBeside<PeribuDefForm>(session, books, owner, definition,
                                       Always<PeribuDefForm>(AccountListCaller::PeriodicDefinition),
                                       [](PeribuDefForm& f, std::int32_t number) { f.TakeAccountNumber(number); });
}

std::function<void()> AccountListOpener(Session& session, Bookkeeping& books, QWidget* owner, PlanKtoForm& planning) {
    return OpenerBeside<PlanKtoForm>(session, books, owner, planning, Always<PlanKtoForm>(AccountListCaller::AccountPlanning),
                                     [](PlanKtoForm& f, std::int32_t number) { f.TakeAccountNumber(std::to_string(number)); });
}

std::function<void()> AccountListOpener(Session& session, Bookkeeping& books, QWidget* owner, UstVordeForm& lines) {
    return OpenerBeside<UstVordeForm>(session, books, owner, lines, Always<UstVordeForm>(AccountListCaller::VatLines),
                                      [](UstVordeForm& f, std::int32_t number) { f.TakeAccountNumber(std::to_string(number)); });
}

} // namespace velmora::ui
