#pragma once
// The account picker's lists (Kontenliste_Form): the detail accounts of one
// class in chart order, or the debtors or creditors by name, each entry the
// account's number and name. The window and velmora-cli show them; the
// window hands a picked number to the field that asked for it.
#include "model/bookkeeping.h"
#include "model/ui_language.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The list shown (ListChoice); None before one is chosen.
enum class ListChoice : std::uint8_t {
    None,
    AlleAkt,    // assets, debtors and the interim account
    ExklDeb,    // assets without the debtors
    Debitoren,  // the debtors by name
    AllePass,   // liabilities, creditors, the interim and the capital account
    ExklKred,   // liabilities without the creditors
    Kreditoren, // the creditors by name
    Aufwand,    // expense
    Ertrag,     // revenue
};

// One entry: an account, or (Number 0) the empty entry a class list puts
// after every fifth account, so that the eye finds its place.
struct AccountListEntry {
    std::int32_t Number = 0;
    std::string Name;
    bool IsEmpty() const { return Number == 0; }
};

struct AccountList {
    ListChoice Choice = ListChoice::None;
    // Kontenliste(2): the debtors or creditors, sorted by name; otherwise
    // Kontenliste(1), the class in chart order.
    bool ByName = false;
    std::vector<AccountListEntry> Entries;
};

// The list of the choice from the chart as it stands: the rows of the
// choice's ClassBounds range, detail accounts (level 4) of its kinds only.
AccountList BuildAccountList(const Bookkeeping& bk, ListChoice choice);

bool IsListedByName(ListChoice choice);
// The design names ("AlleAkt" ...), as velmora-cli takes them.
std::optional<ListChoice> ListChoiceNamed(std::string_view name);
const char* ListChoiceName(ListChoice choice);

// "Alle Aktivkonten" and the like; "" for None.
std::string ListCaption(UiLanguage lang, ListChoice choice);
// "Kontenliste: " and the list's caption, or "Kontenliste" before a list is chosen.
std::string AccountListWindowCaption(UiLanguage lang, ListChoice choice);
// A debtor's or creditor's entry as one text: the name, three blanks and
// the number in brackets.
std::string ByNameEntryText(const AccountListEntry& entry);

} // namespace velmora
