#pragma once
// The periodic postings as the user keeps them (PeriBuList_Form and
// PeribuDef_Form): slots 1..200 of a first date, amount, accounts, text
// and interval, PeriodicPostingCount of them in the list with gaps
// allowed. Every change sets StructureDirty.
#include "model/bookkeeping.h"
#include "model/session.h"
#include "posting/definition_list.h"

#include <string>

namespace velmora {

inline constexpr Text3 kPeriodicListCaption{"Periodische Automatikbuchungen definieren",
                                            "Define periodically recurring transactions",
                                            "D\xE9" "finition de transactions p\xE9riodiques"};
inline constexpr Text3 kPeriodicDefinitionCaption{"Eingabeformular f\xFCr periodische Automatikbuchungen",
                                                  "Entry form for periodically recurring transactions",
                                                  "Formulaire entr\xE9" "e transactions p\xE9riodiques"};
inline constexpr Text3 kIntervalMissing{"Periodizit\xE4t nicht definiert!", "Recurrence not defined!",
                                   "La d\xE9" "finition de la p\xE9riodicit\xE9 manque!"};

// One line of the list: first date, amount, account, counter-account,
// text and the interval's name.
struct PeriodicListRow {
    std::string FirstDate, Amount, Account, CounterAccount, Text, Interval;
    bool ShowsSomething() const;
};
PeriodicListRow PeriodicListRowOf(const Bookkeeping& bk, int slot, UiLanguage lang);
std::string PeriodicListHeader(UiLanguage lang, int column);
// Twenty-three rows while at most twenty are in use, then three more than in use.
int PeriodicListRowCount(const Bookkeeping& bk);

// Its first five texts are empty (a slot with only an interval is no posting).
bool IsEmptyPeriodicSlot(const PeriodicDefinition& slot);

// Define: the slot must be empty (else the occupied-line message, false);
// the count grows to cover it.
bool BeginPeriodicDefinition(Session& session, Bookkeeping& bk, int slot);
// Delete: the slot is emptied; the count drops by one when it was the last.
void DeletePeriodicSlot(Bookkeeping& bk, int slot);
// Insert and remove an empty line, as the standard postings' list does.
bool InsertEmptyPeriodicSlot(Session& session, Bookkeeping& bk, int slot);
void RemoveEmptyPeriodicSlot(Bookkeeping& bk, int slot);

struct PeriodicFields {
    std::string FirstDate, Amount, Account, CounterAccount, Text;
    int Interval = 0; // 1..9, 0 = none chosen
};
enum class PeriodicField { None, Date, Amount, Account, CounterAccount, Text, Interval };

PeriodicFields LoadPeriodicDefinition(const Bookkeeping& bk, int slot);

// OK: the posting rules check the fields (a posting on the period's first
// day allowed); an interval must be chosen; a first date on the 29th to
// 31st of an interval that repeats on the day of the month asks whether
// to correct it (Yes: Date returned). The amount and accounts are kept in
// normal form, the texts as typed (quotes as apostrophes). A new
// definition starts with no occurrence dealt with; an edited one keeps
// its LastEntered.
PeriodicField SavePeriodicDefinition(Session& session, Bookkeeping& bk, int slot, const PeriodicFields& typed,
                                     bool editMode);

} // namespace velmora
