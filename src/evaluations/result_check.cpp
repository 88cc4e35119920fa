#include "evaluations/result_check.h"

namespace velmora {
namespace {

constexpr Text3 kMismatch{
    "Fehler in Buchhaltung! Bilanz und Erfolgsrechnung ergeben nicht denselben Gewinn/Verlust.",
    "Error in accounting system! The profit/loss values of the balance sheet and the income statement are not "
    "identical!",
    "Erreur dans la comptabilit\xE9! Le r\xE9sultat du bilan est diff\xE9rent de celui du compte de r\xE9sultat!"};
constexpr Text3 kMismatchTitle{"Fehler", "Error", "Erreur"};

} // namespace

bool ResultsDisagree(Session& session, const Bookkeeping& bk, Currency incomeResult, Currency balanceSheetResult) {
    const auto& cb = bk.ClassBounds;
    if (incomeResult == balanceSheetResult || cb[1] == 0 || cb[3] == 0 || cb[5] == 0 || cb[7] == 0) return false;
    session.prompter.Show(
        {session.Text(kMismatch), session.Text(kMismatchTitle), MessageIcon::Exclamation, MessageButtons::Ok});
    return true;
}

} // namespace velmora
