#pragma once
// One prepared posting of the standard-posting table (StaBuDef_Form): the
// fields the posting form fills when the posting is called up, and its
// Ctrl hot key. Date and accounts are not checked here; the posting rules
// check them when the posting is entered.
#include "model/bookkeeping.h"
#include "model/session.h"

#include <string>

namespace velmora {

inline constexpr Text3 kStandardDefinitionCaption{"Eingabeformular f\xFCr Standardbuchungen",
                                                  "Entry form for standard transactions",
                                                  "Formulaire entr\xE9" "e transactions standard"};

// The fields as typed; HotKey one letter or empty.
struct StandardPostingFields {
    std::string Date, Amount, Account, CounterAccount, Text, HotKey;
};

enum class StandardPostingField { None, Date, Amount, Account, CounterAccount, Text, HotKey };

// The row's texts and hot key letter, to edit them.
StandardPostingFields LoadStandardPosting(const Bookkeeping& bk, int row);

// OK: the hot key may not belong to another row (S3, HotKey returned). A
// lower-case letter counts as its capital; anything but one letter A-Z is
// refused. An amount that cannot be read is refused with the posting
// rules' amount message (Amount returned). The amount and the accounts
// are put into normal form, an amount of 0 is kept empty, quotes become
// apostrophes; the row becomes a standard posting (type 0) and the
// structure is marked changed. None when stored.
StandardPostingField SaveStandardPosting(Session& session, Bookkeeping& bk, int row, const StandardPostingFields& typed);

// An amount as a standard posting keeps it: sign, digits, a point and two
// (or four) decimals, which every number setting reads back the same.
std::string PlainAmountText(Currency amount);

} // namespace velmora
