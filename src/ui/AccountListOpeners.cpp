#include "ui/AccountListOpeners.h"

#include "ui/AnschKontoForm.h"
#include "ui/BuchenForm.h"
#include "ui/JournalForm.h"
#include "ui/KontenlisteForm.h"

#include <QPointer>
#include <string>

namespace velmora::ui {

// The posting form keeps the list beside itself and enables it only while
// one of its account fields has the focus.
void ConnectAccountList(Session& session, Bookkeeping& books, QWidget* owner, BuchenForm& form) {
    QPointer<BuchenForm> guarded(&form);
    BuchenForm::AccountListHooks hooks;
    hooks.Open = [&session, &books, owner, guarded] {
        if (!guarded) return;
        ShowAccountList(session, books, owner, guarded,
                        {AccountListCaller::PostingForm, false, [guarded](std::int32_t number) {
                             if (guarded) guarded->TakeAccountNumber(number);
                         }});
    };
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
    QPointer<AnschKontoForm> guarded(&selection);
    return [&session, &books, owner, guarded] {
        if (!guarded) return;
        ShowAccountList(session, books, owner, guarded,
                        {AccountListCaller::SheetSelection, false, [guarded](std::int32_t number) {
                             if (guarded) guarded->TakeAccountNumber(std::to_string(number));
                         }});
    };
}

// The journal takes a number only into its account range fields; the list
// is told which of them asked (or that none did).
std::function<void()> AccountListOpener(Session& session, Bookkeeping& books, QWidget* owner, JournalForm& journal) {
    QPointer<JournalForm> guarded(&journal);
    return [&session, &books, owner, guarded] {
        if (!guarded) return;
        ShowAccountList(session, books, owner, guarded,
                        {guarded->AccountListCaller(), false, [guarded](std::int32_t number) {
                             if (guarded) guarded->TakeAccountNumber(std::to_string(number));
                         }});
    };
}

} // namespace velmora::ui
