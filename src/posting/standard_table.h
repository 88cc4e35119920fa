#pragma once
// The standard-posting table as the user manages it (StaBuList_Form and
// its picker StaBuShow_Form): rows 1..200 of prepared postings and of the
// automatic tax and discount definitions, StandardCount of them in use
// with empty rows allowed in between. A row is an automatic definition
// when its amount holds "%". Every change sets StructureDirty; the
// structure is saved when the list closes.
#include "model/bookkeeping.h"
#include "model/session.h"
#include "posting/definition_list.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

inline constexpr Text3 kStandardListCaption{"Standardbuchungen definieren",
                                            "Define standard (and automatic) transactions",
                                            "D\xE9" "finition de transactions standard (et automatiques)"};
inline constexpr Text3 kStandardPickerCaption{"Standardbuchungen", "Standard transactions",
                                              "Transactions standard (et automatiques)"};

// S1 and S2 are the lists' own (posting/definition_list.h).
inline constexpr Text3 kStandardKeyUsed{"Taste schon verwendet!", "Key already used!", "Touche d\xE9" "j\xE0 utilis\xE9" "e!"};

// Definition types that carry tax and may be linked to turnover accounts:
// input tax, value-added tax (also the flat rate) and the user's own tax.
bool IsTaxDefinitionType(int standardType);

// Its five texts are empty.
bool IsEmptyStandardRow(const StandardDefinition& row);
// Its amount holds a factor followed by "%".
bool IsAutomaticRow(const StandardDefinition& row);

// The row's linked account numbers, as many as LinkedCount says and the
// table holds.
std::vector<std::int32_t> LinkedNumbers(const StandardDefinition& row);

// One line of the list and of the picker: date, amount, account,
// counter-account, text, "Ctrl-X" and "ja"/"yes"/"oui" when linked.
struct StandardListRow {
    std::string Date, Amount, Account, CounterAccount, Text, HotKey, Linked;
    // Something shows in the first six columns.
    bool ShowsSomething() const;
};
StandardListRow StandardListRowOf(const Bookkeeping& bk, int row, UiLanguage lang);

// The column headers; `picker` chooses the picker's shorter "Verk." and the like.
std::string StandardListHeader(UiLanguage lang, int column, bool picker);

// Rows the list shows: room for three more beyond those in use once there
// are more than twenty, else twenty-three; the picker two more than in use.
int StandardListRowCount(const Bookkeeping& bk);
int StandardPickerRowCount(const Bookkeeping& bk);

// What Hinzufügen will create once one of the two type options is chosen.
enum class StandardKind { None, Standard, Automatic };

struct StandardListButtons {
    bool Define = false, Edit = false, Delete = false, Link = false, Insert = true, Remove = false;
};
StandardListButtons StandardListButtonsFor(const Bookkeeping& bk, int row, StandardKind kind);

// The row (1..200) whose hot key is the letter, other than `exceptRow`; 0 when none.
int HotKeyUser(const Bookkeeping& bk, char letter, int exceptRow);
// The code a typed hot key letter is kept as (a-z count as their
// capitals); 0 for none, -1 for anything but one letter A-Z.
int HotKeyCodeOf(const std::string& typed);
// "A".."Z" for a hot key code, "" for none.
std::string HotKeyLetter(std::int16_t hotKey);

// Hinzufügen: the row must be empty (else S1, false). StandardCount grows
// to cover the row.
bool BeginDefinition(Session& session, Bookkeeping& bk, int row);
// Loesch__Ctrl: clears the row entirely, links included.
void DeleteStandardRow(Bookkeeping& bk, int row);
// Insert_Ctrl: the rows from `row` on move one down, leaving `row` empty.
// Nothing beyond the rows in use or with 200 in use; S2 (false) when row
// 200 is occupied.
bool InsertEmptyStandardRow(Session& session, Bookkeeping& bk, int row);
// Entf_Ctrl on an empty row: the later rows move one up.
void RemoveEmptyStandardRow(Bookkeeping& bk, int row);

} // namespace velmora
