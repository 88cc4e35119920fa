#pragma once
// The turnover accounts linked to a tax definition (VerknüpfForm): after
// a posting with one of them as counter-account is stored, the tax
// sub-posting follows at once. The links are account numbers, so they
// stay with their accounts when the chart's rows move.
#include "model/bookkeeping.h"
#include "model/session.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

inline constexpr Text3 kAlreadyLinked{"Dieses Konto ist schon zugewiesen!", "This account is already allocated!",
                                      "Ce compte a d\xE9j\xE0 \xE9t\xE9 attribu\xE9!"};

// One entry of either list: the number and the account's name ("" for a
// number that is no longer in the chart).
struct LinkItem {
    std::int32_t Number = 0;
    std::string Name;
};

// The window's caption and its prompt, for the definition's own account.
std::string LinkWindowCaption(const Bookkeeping& bk, int row, UiLanguage lang);
std::string LinkPrompt(const Bookkeeping& bk, int row, UiLanguage lang);

// The right list: every detail account from the first expense row to the
// last revenue row, in chart order.
std::vector<LinkItem> LinkableAccounts(const Bookkeeping& bk);
// The left list: the row's links, sorted as the list shows them.
std::vector<LinkItem> LinkedItems(const Bookkeeping& bk, int row);

// Hinzufügen: V1 (false) when the number is linked already. The links are
// kept sorted; the table widens when the row needs more room than any
// before; the definition's own account is recorded.
bool AddLink(Session& session, Bookkeeping& bk, int row, std::int32_t number);
// Entfernen: the number leaves the row's links; false when it was not one.
bool RemoveLink(Bookkeeping& bk, int row, std::int32_t number);

} // namespace velmora
