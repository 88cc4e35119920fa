#pragma once
// The account list's six buttons (Command1 to Command6) and their menu
// entries: which list each shows, the key that presses it, and which of
// them the chart and the opener leave usable. A chart without debtors
// (NoDebtors) has no debtor list, and the asset button shows all assets;
// likewise for creditors. The account planning takes expense and revenue
// accounts only.
#include "chart/account_list.h"

#include <array>
#include <optional>

namespace velmora {

enum class ListButton : std::uint8_t { Assets = 1, Debtors, Liabilities, Creditors, Expense, Revenue };
inline constexpr std::array<ListButton, 6> kListButtons{ListButton::Assets,      ListButton::Debtors,
                                                         ListButton::Liabilities, ListButton::Creditors,
                                                         ListButton::Expense,     ListButton::Revenue};

// The list a button shows: the asset button "ExklDeb", or "AlleAkt" when
// the chart has no debtors; the liability button likewise.
ListChoice ChoiceOfButton(const Bookkeeping& bk, ListButton button);
// The button whose icon stands for the list shown (the asset button for
// both asset lists); nothing before a list is chosen.
std::optional<ListButton> ButtonOfChoice(ListChoice choice);
// A, D, P, K, U and E, capital or small.
std::optional<ListButton> ButtonOfKey(char key);

// Whether a button is shown, and whether the menu entry of a list is
// enabled, for an opener that is (planning) or is not the account planning.
bool ButtonShown(const Bookkeeping& bk, ListButton button, bool planning);
bool ChoiceUsable(const Bookkeeping& bk, ListChoice choice, bool planning);

} // namespace velmora
