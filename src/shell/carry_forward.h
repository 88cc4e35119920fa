#pragma once
// The year-end carry forward: the open bookkeeping gives birth to the one
// of the next period, with its chart and definitions, the closing balances
// of the balance-sheet accounts as opening postings, last year's actual
// figures as planning values and the periodic postings moved into the new
// period. An existing next-period bookkeeping with the identical chart can
// be updated again: its later postings and planning stay.
//
// The new files are built completely under staged names and put in place
// together by one commit (model/books_commit.h), the structure file with
// them; the old bookkeeping's files are only read. A failure before the
// commit leaves both the old files and the open model as they were.
#include "model/bookkeeping.h"
#include "model/dates.h"
#include "model/session.h"
#include "platform/file_lock.h"
#include "shell/open_bookkeeping.h"

#include <filesystem>
#include <string>

namespace velmora {

// An existing next-period bookkeeping as read for an update. Its structure
// file stays locked from the reading until the update is written.
struct NextStructure {
    int ErrorField = 0;         // 0 = read and the charts agree
    bool ChartsDiffer = false;  // refused because the charts are not identical
    bool Unavailable = false;   // in use, unreadable or damaged (reported)
    std::string Name;
    ScramblingKey BookPassword; // its scrambling key
    std::string PasswordKeyLine;
    Bookkeeping Books;          // the file as read
    FileLock Lock;
};

// Reads NAME.VLM of the next period: the key line (its password is asked
// through askPassword unless it is the open bookkeeping's), then the whole
// structure. The chart must equal the open one position by position (class
// bounds, account count, numbers, levels); else ChartsDiffer. Damaged, old
// or busy files are reported here. The message for differing charts is the
// caller's.
NextStructure ReadNextStructure(Session& session, const Bookkeeping& open, const std::string& nextName,
                                const PasswordEntry& askPassword);

// Puts the items of the next period that an update takes over into the
// model: liquidity accounts, plan types, standard postings (not their linked
// accounts), level flags, PlanFileReady, NoDebtors/NoCreditors, line
// counts, posting options, periodic postings and SheetRecalcHintOff.
void TakeOverNextStructure(Bookkeeping& bk, const Bookkeeping& next);

// The new period as the dialog checked it.
struct NewPeriod {
    std::string StartText, EndText;   // as typed
    FullDate Start, End;              // as parsed
    std::string PrintHeaderText;
    std::int16_t StrictMode = 0;
};

// Puts the period into the model: texts, days, months, codes, year texts and
// centuries (the index is not rebased here), header line and strict mode.
void ApplyNewPeriod(Bookkeeping& bk, const NewPeriod& period);

// Where the next period's planning and transaction files are being built.
struct CarryFiles {
    std::filesystem::path PlanFile;
    std::filesystem::path TransactionFile;
};

// The model `next` is the new bookkeeping (new name and period, index
// rebased); the session's transaction file is still the old one. Writes the
// old period's monthly actual figures of the expense and revenue accounts
// as LastYear into the planning file, and the opening balances of the
// detail balance-sheet accounts as records 1, 2, ... of the transaction
// file. update is the next period read for an update, or null. 0, or 1
// after a reported failure.
int CarryPlanAndBalances(Session& session, Bookkeeping& next, const NextStructure* update, const CarryFiles& files);

// The years of the old period, to tell which days of the walk exist.
struct OldPeriod {
    int StartMonth = 0;
    int EndCode = 0;
    std::string StartYearText, EndYearText;
};

// Moves every periodic posting of `next` to its first occurrence after the
// old period's end and empties LastEntered.
void CarryPeriodicPostings(Session& session, Bookkeeping& next, const OldPeriod& old);

struct CarryForwardRequest {
    std::string NewName;
    NewPeriod Period;
    int OldFirstMonthCode = 0;  // the base of the index as it stands
    NextStructure* Update = nullptr; // set when an existing next period is updated
};

enum class CarryForwardStatus { Done, NotWritten, NotReopened };

// The whole carry forward. Done: the new bookkeeping is written, open in
// the model and locked, LASTSYS.NAM and the client list name it.
// NotWritten: reported; nothing changed. NotReopened: written, but opening
// it failed, or its files are not all in place yet and opening it completes
// them (reported); the model is empty.
CarryForwardStatus CarryForward(Session& session, Bookkeeping& bk, const CarryForwardRequest& request);

} // namespace velmora
