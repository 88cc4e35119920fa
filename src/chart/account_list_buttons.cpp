/*
 * Maps the six list buttons to the list each one shows, a list back to its button, and a key to a
 * button, and decides which buttons and list choices the chart and the opener leave usable.
 * ChoiceOfButton, ButtonShown and ChoiceUsable read NoDebtors and NoCreditors, which are nonzero
 * when the chart has no account of that kind. Those flags are set by StoreClassStructure, so these
 * answers follow the chart as it was last stored.
 */
#include "chart/account_list_buttons.h"

namespace velmora {

ListChoice ChoiceOfButton(const Bookkeeping& bk, ListButton button) {
    switch (button) {
    // With no debtors there is no debtor list to split off, so the asset button shows every asset
    // (AlleAkt); otherwise the debtors have their own button.
    case ListButton::Assets: return bk.NoDebtors != 0 ? ListChoice::AlleAkt : ListChoice::ExklDeb;
    case ListButton::Debtors: return ListChoice::Debitoren;
    case ListButton::Liabilities: return bk.NoCreditors != 0 ? ListChoice::AllePass : ListChoice::ExklKred;
    case ListButton::Creditors: return ListChoice::Kreditoren;
    case ListButton::Expense: return ListChoice::Aufwand;
    case ListButton::Revenue: return ListChoice::Ertrag;
    }
    // Reached only for a value outside the six enumerators, such as a ListButton cast from 0.
    return ListChoice::None;
}

std::optional<ListButton> ButtonOfChoice(ListChoice choice) {
    switch (choice) {
    case ListChoice::AlleAkt:
    case ListChoice::ExklDeb: return ListButton::Assets;
    case ListChoice::Debitoren: return ListButton::Debtors;
    case ListChoice::AllePass:
    case ListChoice::ExklKred: return ListButton::Liabilities;
    case ListChoice::Kreditoren: return ListButton::Creditors;
    case ListChoice::Aufwand: return ListButton::Expense;
    case ListChoice::Ertrag: return ListButton::Revenue;
    // None has no button, so it falls through to nullopt.
    case ListChoice::None: break;
    }
    return std::nullopt;
}

std::optional<ListButton> ButtonOfKey(char key) {
    switch (key) {
    case 'A':
    case 'a': return ListButton::Assets;
    case 'D':
    case 'd': return ListButton::Debtors;
    case 'P':
    case 'p': return ListButton::Liabilities;
    case 'K':
    case 'k': return ListButton::Creditors;
    case 'U':
    case 'u': return ListButton::Expense;
    case 'E':
    case 'e': return ListButton::Revenue;
    default: return std::nullopt;
    }
}

bool ButtonShown(const Bookkeeping& bk, ListButton button, bool planning) {
    switch (button) {
    // The debtor button stays hidden both for the account planning and for a chart whose NoDebtors
    // flag says it has no debtors.
    case ListButton::Debtors: return !planning && bk.NoDebtors == 0;
    case ListButton::Creditors: return !planning && bk.NoCreditors == 0;
    case ListButton::Assets:
    case ListButton::Liabilities: return !planning;
    case ListButton::Expense:
    case ListButton::Revenue: return true;
    }
    return false;
}

bool ChoiceUsable(const Bookkeeping& bk, ListChoice choice, bool planning) {
    switch (choice) {
    case ListChoice::ExklDeb:
    // ExklDeb only differs from AlleAkt when debtors exist, so it is enabled together with the
    // debtor list.
    case ListChoice::Debitoren: return !planning && bk.NoDebtors == 0;
    case ListChoice::ExklKred:
    case ListChoice::Kreditoren: return !planning && bk.NoCreditors == 0;
    case ListChoice::AlleAkt:
    case ListChoice::AllePass: return !planning;
    case ListChoice::Aufwand:
    case ListChoice::Ertrag: return true;
    case ListChoice::None: break;
    }
    // Reached only for a value outside the enumerators.
    return false;
}

} // namespace velmora
