#pragma once
// The windows that ask for an account number get the one account list of
// the main window here: each opens it beside itself, telling it who asked,
// and takes the number picked into the field that asked.
#include <functional>

class QWidget;

namespace velmora {
struct Bookkeeping;
struct Session;
}

namespace velmora::ui {

class AnschKontoForm;
class AutoBuDefForm;
class BuchenForm;
class JournalForm;
class PeribuDefForm;
class PlanKtoForm;
class UstVordeForm;
class StaBuDefForm;

// `owner` is the main window, which keeps the list between uses.
void ConnectAccountList(Session& session, Bookkeeping& books, QWidget* owner, BuchenForm& form);
// What the selection dialog's and the journal's list buttons do.
std::function<void()> AccountListOpener(Session& session, Bookkeeping& books, QWidget* owner, AnschKontoForm& selection);
std::function<void()> AccountListOpener(Session& session, Bookkeeping& books, QWidget* owner, JournalForm& journal);
// The definitions of the standard-posting list: the account field that had
// the focus last, and an automatic definition's own account.
std::function<void()> AccountListOpener(Session& session, Bookkeeping& books, QWidget* owner, StaBuDefForm& definition);
std::function<void()> AccountListOpener(Session& session, Bookkeeping& books, QWidget* owner, AutoBuDefForm& definition);
// A periodic posting: the account field that had the focus last.
std::function<void()> AccountListOpener(Session& session, Bookkeeping& books, QWidget* owner, PeribuDefForm& definition);
// The planning window's account field.
std::function<void()> AccountListOpener(Session& session, Bookkeeping& books, QWidget* owner, PlanKtoForm& planning);
// The account field of the VAT pre-declaration's lines.
std::function<void()> AccountListOpener(Session& session, Bookkeeping& books, QWidget* owner, UstVordeForm& lines);

} // namespace velmora::ui
