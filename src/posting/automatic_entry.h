#pragma once
// Entering a posting the program makes by itself (a due periodic posting,
// an imported line) as the posting form enters one: the posting rules'
// checks, the posting, and the sub-posting of an automatic definition its
// counter-account is linked to, written together. Before the first such
// posting of a run the user is asked once; after Yes the program says
// once where the entries can be found.
#include "model/bookkeeping.h"
#include "model/session.h"
#include "posting/stale_views.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

inline constexpr Text3 kRecurringDueQuestion{
    "VELMORA hat festgestellt, dass periodische Automatikbuchungen f\xE4llig sind. Soll VELMORA diese jetzt "
    "automatisch eingeben?",
    "VELMORA has detected that some recurring transactions are due to be entered. Do you want VELMORA to enter "
    "those now?",
    "VELMORA a d\xE9tect\xE9 qu'il est temps pour la saisie automatique de transactions p\xE9riodiques. Voulez vous "
    "qu'VELMORA proc\xE8" "de?"};
inline constexpr Text3 kRecurringTitle{"Periodische Automatikbuchungen", "Recurring transactions",
                                       "Transactions p\xE9riodiques"};

// Someone who shows the postings as they are entered: the posting form's
// list. velmora-cli has none.
class AutomaticEntryObserver {
public:
    virtual ~AutomaticEntryObserver() = default;
    virtual void PostingEntered(std::int32_t number) = 0;
};

// The run's answer: asked once, kept until the run ends.
struct AutomaticEntryRun {
    bool Declined = false; // AutoEntryDeclined: No was answered, nothing is entered
    bool Accepted = false; // Yes was answered: not asked again in this run
    AutomaticEntryObserver* Observer = nullptr;
};

// One posting to enter: its day (calendar day code), the amount as a plain
// number (a point or the first comma for the decimals), the two account
// numbers and the text; the periodic slot whose LastEntered it moves on,
// or 0.
struct AutomaticPosting {
    int DayCode = 0;
    std::string Amount, Account, CounterAccount, Text;
    int Slot = 0;
};

struct AutomaticEntryResult {
    std::vector<std::int32_t> Numbers; // what was stored, the posting first
    bool Declined = false;             // nothing entered: the user said No, now or before
    int ErrorField = 0;                // the posting rules refused it (quietly): the field, as they number it
    bool CapacityReached = false;      // the transaction file has no room for it and its sub-posting
    bool WriteFailed = false;          // the file refused it; the user has been told
};

// Asks the question unless AutoEntryConfirmed; true to go on.
bool ConfirmAutomaticEntry(Session& session, Bookkeeping& bk, AutomaticEntryRun& run);

// Enters the posting (and its linked sub-posting). The posting rules check
// it quietly: a posting they refuse, one whose accounts have gone from the
// chart say, is not entered and its slot keeps its LastEntered.
AutomaticEntryResult EnterAutomaticPosting(Session& session, Bookkeeping& bk, StaleViews& views,
                                           AutomaticEntryRun& run, const AutomaticPosting& posting);

} // namespace velmora
